/*
 * Exercises the general-data dialog through its form, with a script in the user's place. Rellenar
 * carries the properties of DatosGenerales into the form, the script edits it, and PulsarAceptar
 * checks it and writes it back, which also marks the project as changed. Each view case first
 * installs its own locality table, since the zone, locality and altitude boxes depend on it. The
 * rules for edit texts and building-type boxes are tested on their own, without a view.
 */
#include "generaldata/vista_datos_generales.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/cambios.h"
#include "common/tests/dialogo_guion.h"
#include "generaldata/ciudad.h"
#include "generaldata/datos_generales.h"
#include "generaldata/tests/prueba_generales.h"
#include "library/directorios.h"

namespace {

namespace fs = std::filesystem;

struct Localidad {
    const char* nombre;
    const char* zona;
    float altitud;
};

// The locality table filled with the given localities (empty when none).
void Localidades(std::vector<Localidad> localidades) {
    // Replaces both the settings that list the climate folders and the loader that fills the
    // records. The loader ignores the path it is given, so nothing is read from disk, and it holds
    // its own copy of the list because it can run after this function has returned.
    Ciudad::PonerEntorno(
        {[] {
             return plataforma::Ajustes::DeTexto(
                 "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Solveira\\Datos Climaticos\\Uno]\n"
                 "directorio=/clima\n");
         },
         [localidades](const std::string&, RegistrosCiudad& registros) {
             for (const Localidad& l : localidades) {
                 auto registro = std::make_unique<ObjetoCiudad>();
                 registro->Ciudad = l.nombre;
                 registro->Zona = l.zona;
                 registro->Altitud = l.altitud;
                 registros.push_back(std::move(registro));
             }
         }});
}

// The rows are out of order, so sorted boxes prove that the view sorts them. "Uno_Localidad" is
// listed under its own zone but left out when all zones are shown.
const std::vector<Localidad> kTabla = {{"Valencia", "B3", 15.0F},
                                       {"Burgos", "E1", 856.0F},
                                       {"Madrid", "D3", 667.0F},
                                       {"Aranda", "E1", 798.0F},
                                       {"Uno_Localidad", "E1", 1.0F}};

class VistaDatosGeneralesTest : public PruebaGenerales {
  protected:
    static DatosGenerales& Datos() { return DatosGenerales::Instancia(); }
    // The text starts empty, so a property that is not filled in reads as empty.
    static std::string Texto(std::string_view nombre) {
        std::string texto;
        Datos().ObtenerTexto(nombre, texto);
        return texto;
    }
    // Only a view that is shown runs its script; cases that just inspect the form call Rellenar
    // themselves.
    static std::unique_ptr<VistaDatosGenerales> Vista(
        std::function<void(VistaDatosGenerales&)> guion = {}) {
        return std::make_unique<VistaDatosGenerales>(Datos(), ConGuion<VistaDatosGenerales>(guion));
    }
};

TEST_F(VistaDatosGeneralesTest, RellenaZonaLocalidadYAltitudDeLaTabla) {
    Localidades(kTabla);
    Datos().PonerTexto("Población", "Burgos");
    Datos().PonerTexto("Zona", "E1");
    auto vista = Vista();
    vista->Rellenar();
    const FormularioDatosGenerales& f = vista->Formulario();
    // The three "E1" rows give one zone, and the entry for all zones stays ahead of the sorted
    // ones.
    EXPECT_EQ(f.zonas.elementos, (ListaTextos{"-- Todas --", "B3", "D3", "E1"}));
    EXPECT_EQ(f.zonas.texto, "E1");
    EXPECT_EQ(f.localidades.elementos, (ListaTextos{"Aranda", "Burgos", "Uno_Localidad"}));
    EXPECT_EQ(f.localidades.texto, "Burgos");
    EXPECT_EQ(f.altitud.texto, "856.00");
    // The altitude came from the table, so the user may not edit it.
    EXPECT_FALSE(f.altitudHabilitada);
}

// The boxes keep their items as the Spanish locale sorts them: case ignored, an accented letter
// beside its base letter, "ñ" after "n" (the texts are Windows-1252).
TEST_F(VistaDatosGeneralesTest, ZonasYLocalidadesOrdenadasComoElIdioma) {
    // The escapes are Windows-1252 letters: D1 is "Ñ", C1 is "Á" and ED is "í". The last name is
    // split in two literals because a hexadecimal escape would swallow the "a" after it. Plain
    // byte order would put "almería" and "Ávila" after "Oviedo", and "b3" after "E1".
    Localidades({{"Oviedo", "D1", 0.0F},
                 {"\xD1ora", "b3", 0.0F},
                 {"Burgos", "E1", 0.0F},
                 {"\xC1vila", "E1", 0.0F},
                 {"Noja", "C1", 0.0F},
                 {"almer\xED"
                  "a",
                  "A4", 0.0F}});
    Datos().PonerTexto("Zona", "-- Todas --");
    auto vista = Vista();
    vista->Rellenar();
    const FormularioDatosGenerales& f = vista->Formulario();
    EXPECT_EQ(f.zonas.elementos, (ListaTextos{"-- Todas --", "A4", "b3", "C1", "D1", "E1"}));
    EXPECT_EQ(f.localidades.elementos,
              (ListaTextos{"almer\xED"
                           "a",
                           "\xC1vila", "Burgos", "Noja", "\xD1ora", "Oviedo"}));
}

// The two fallbacks differ: an unknown locality gives the first one of the chosen zone, an unknown
// zone gives the entry for all zones.
TEST_F(VistaDatosGeneralesTest, ZonaOLocalidadAusentesEligenElPrimerElemento) {
    Localidades(kTabla);
    Datos().PonerTexto("Población", "Soria");
    Datos().PonerTexto("Zona", "E1");
    auto vista = Vista();
    vista->Rellenar();
    EXPECT_EQ(vista->Formulario().localidades.texto, "Aranda");
    Datos().PonerTexto("Zona", "C9");
    // Filling a second time must rebuild the lists, not add to them.
    vista->Rellenar();
    EXPECT_EQ(vista->Formulario().zonas.texto, "-- Todas --");
    EXPECT_EQ(vista->Formulario().localidades.elementos,
              (ListaTextos{"Aranda", "Burgos", "Madrid", "Valencia"}));
}

TEST_F(VistaDatosGeneralesTest, CambiarZonaYLocalidadLasMantieneCoherentesYAceptarLasGuarda) {
    Localidades(kTabla);
    Datos().PonerTexto("Población", "Burgos");
    Datos().PonerTexto("Zona", "E1");
    auto vista = Vista([](VistaDatosGenerales& v) {
        FormularioDatosGenerales& f = v.Formulario();
        // Index 0 is the entry for all zones, so 1 is the first real zone. The change filters the
        // localities, selects one and brings its altitude along.
        v.CambiarZona(1);  // B3
        EXPECT_EQ(f.localidades.elementos, ListaTextos{"Valencia"});
        EXPECT_EQ(f.localidades.texto, "Valencia");
        EXPECT_EQ(f.altitud.texto, "15.00");
        v.CambiarZona(0);  // every locality, the one shown kept
        // Four of the five rows: "Uno_Localidad" is not offered here.
        EXPECT_EQ(f.localidades.elementos.size(), 4U);
        // The index counts in the sorted list Aranda, Burgos, Madrid, Valencia. Picking a locality
        // while all zones are shown moves the zone box to that locality's zone.
        v.CambiarLocalidad(2);  // Madrid
        EXPECT_EQ(f.zonas.texto, "D3");
        EXPECT_EQ(f.localidades.texto, "Madrid");
        EXPECT_EQ(f.altitud.texto, "667.00");
        EXPECT_TRUE(v.PulsarAceptar());
    });
    EXPECT_TRUE(vista->MostrarModal());
    EXPECT_EQ(Texto("Población"), "Madrid");
    EXPECT_EQ(Texto("Zona"), "D3");
    EXPECT_EQ(Texto("Altitud"), "667.00");
    EXPECT_TRUE(Cambios::Instancia().ObtenerEstado("Cambios"));
}

// The program's locality table is always empty: accepting keeps the project's locality and zone,
// and the altitude is typed.
TEST_F(VistaDatosGeneralesTest, ConLaTablaVaciaAceptarConservaPoblacionYZona) {
    Localidades({});
    Datos().PonerTexto("Población", "Burgos");
    Datos().PonerTexto("Zona", "E1");
    auto vista = Vista([](VistaDatosGenerales& v) {
        FormularioDatosGenerales& f = v.Formulario();
        // With no rows there is nothing to select, so accepting must not write the empty locality
        // or the all-zones entry over the stored values.
        EXPECT_EQ(f.zonas.elementos, ListaTextos{"-- Todas --"});
        EXPECT_TRUE(f.localidades.elementos.empty());
        EXPECT_TRUE(f.altitudHabilitada);
        f.altitud.texto = "900";
        EXPECT_TRUE(v.PulsarAceptar());
    });
    EXPECT_TRUE(vista->MostrarModal());
    EXPECT_EQ(Texto("Población"), "Burgos");
    EXPECT_EQ(Texto("Zona"), "E1");
    EXPECT_EQ(Texto("Comunidad"), "");
    // The typed "900" is stored with two decimals, in the same form as altitudes from the table.
    EXPECT_EQ(Texto("Altitud"), "900.00");
}

TEST_F(VistaDatosGeneralesTest, UnValorRechazadoDejaElDialogoAbiertoSinCambios) {
    Localidades({});
    auto vista = Vista([](VistaDatosGenerales& v) {
        // A text that is not a number is refused before anything is marked as changed, and the
        // same dialog can then be corrected and accepted.
        v.Formulario().altitud.texto = "alto";
        EXPECT_FALSE(v.PulsarAceptar());
        EXPECT_EQ(v.Formulario().aceptado, 0);
        EXPECT_FALSE(Cambios::Instancia().ObtenerEstado("Cambios"));
        v.Formulario().altitud.texto = "12";
        EXPECT_TRUE(v.PulsarAceptar());
    });
    EXPECT_TRUE(vista->MostrarModal());
    EXPECT_TRUE(Cambios::Instancia().ObtenerEstado("Cambios"));
    // Cancelling makes the modal call return false, the one sign the caller has that nothing was
    // accepted.
    EXPECT_FALSE(Vista([](VistaDatosGenerales& v) { v.PulsarCancelar(); })->MostrarModal());
}

TEST_F(VistaDatosGeneralesTest, LosTextosVuelvenALasPropiedadesYLasImagenesALasDos) {
    Localidades({});
    auto vista = Vista([](VistaDatosGenerales& v) {
        FormularioDatosGenerales& f = v.Formulario();
        f.campos[kEdProyecto].texto = "Casa Azul";
        // This one box feeds two properties, PathfilePro and ImgEdif, which must end up equal.
        f.campos[kEdPathfileEdif].texto = "casa.bmp";
        f.campos[kEdTelefono].texto = "947000000";
        f.pruebas.texto = "Ninguna";
        CambiarCertificacion(f, true, false);
        // Ticking this box also switches the definition to surface, which is why TipoDefinición is
        // checked below although the script never sets it.
        CambiarCasillaTipo(f, CasillaTipo::GranTerciario, true);
        f.anio = 5;
        EXPECT_TRUE(v.PulsarAceptar());
    });
    vista->Mostrar();
    EXPECT_EQ(Texto("NomPro"), "Casa Azul");
    EXPECT_EQ(Texto("PathfilePro"), "casa.bmp");
    EXPECT_EQ(Texto("ImgEdif"), "casa.bmp");
    EXPECT_EQ(Texto("TelAut"), "947000000");
    EXPECT_EQ(Texto("PruebasPro"), "Ninguna");
    // The two certification marks exclude each other: the chosen one holds "X" and the other a
    // single space, not an empty text.
    EXPECT_EQ(Texto("EAPro"), " ");
    EXPECT_EQ(Texto("PMPro"), "X");
    EXPECT_EQ(Texto("TipoVivienda"), "Gran");
    EXPECT_EQ(Texto("TipoDefinición"), "Superficie");
    EXPECT_EQ(Texto("Anio"), "F");
    // No plan chosen: both plan texts hold the placeholder.
    EXPECT_EQ(Texto("PathfileAut"), Cp("Especifique ruta del Plano de Situación"));
    EXPECT_EQ(Texto("ImgPlano"), Texto("PathfileAut"));
    // Accepting also writes the keys file into the project folder.
    EXPECT_TRUE(fs::exists(Directorios::Instancia().RutaProyecto("RDG.txt")));
}

struct CasoImagen {
    std::uintmax_t tamano;
    bool admitida;
};

class ImagenesDatosGenerales : public PruebaGeneralesCon<CasoImagen> {};

TEST_P(ImagenesDatosGenerales, LaVistaPreviaAdmiteMenosDeCincoMillonesDeBytes) {
    Localidades({});
    const fs::path edificio = Imagenes() / "edificio.bmp";
    std::ofstream(edificio, std::ios::binary).close();
    // Resizing the empty file gives it the wanted length without writing picture data, so size
    // alone decides the result.
    fs::resize_file(edificio, GetParam().tamano);
    DatosGenerales::Instancia().PonerTexto("ImgEdif", "edificio.bmp");
    VistaDatosGenerales vista(DatosGenerales::Instancia(), ConGuion<VistaDatosGenerales>());
    vista.Rellenar();
    // A refused building picture leaves the preview empty and gives exactly one message.
    EXPECT_EQ(vista.Formulario().vistaEdificio.empty(), !GetParam().admitida);
    EXPECT_EQ(mensajes_.Llamadas().size(), GetParam().admitida ? 0U : 1U);

    const fs::path plano = Carpeta() / "plano.bmp";
    std::ofstream(plano, std::ios::binary).close();
    fs::resize_file(plano, GetParam().tamano);
    // The plan lies outside the image folder and is given by its full path. When it is refused,
    // the box goes back to the guide text and does not keep the path.
    vista.ExaminarPlano(plano.string());
    EXPECT_EQ(vista.Formulario().vistaPlano == plano, GetParam().admitida);
    EXPECT_EQ(vista.Formulario().campos[kEdPathfilePlano].texto,
              GetParam().admitida ? plano.string() : Cp("Especifique ruta del Plano de Situación"));
}

// The limit is strict and decimal: 4,999,999 bytes pass and 5,000,000 do not.
INSTANTIATE_TEST_SUITE_P(Tamanos, ImagenesDatosGenerales,
                         ::testing::Values(CasoImagen{4'999'999, true},
                                           CasoImagen{5'000'000, false}),
                         [](const auto& info) { return std::to_string(info.param.tamano); });

TEST_F(VistaDatosGeneralesTest, ImagenesAusentesAvisanSalvoLosTextosDeEspera) {
    Localidades({});
    // The guide text means that no picture has been chosen, so it is not looked up as a file and
    // causes no warning.
    Datos().PonerTexto("ImgEdif", "Especifique ruta del Edificio");
    auto vista = Vista();
    vista->Rellenar();
    EXPECT_TRUE(mensajes_.Llamadas().empty());
    Datos().PonerTexto("ImgEdif", "no-esta.bmp");
    vista->Rellenar();
    ASSERT_EQ(Textos().size(), 1U);
    EXPECT_EQ(Textos()[0], "No se encuentra el archivo especificado como imagen del edificio");
    vista->ExaminarEdificio((Carpeta() / "tampoco.bmp").string());
    EXPECT_EQ(mensajes_.Llamadas().back().titulo, "Error");
}

TEST(TextoAdmitido, LasEdicionesRechazanComillasDobles) {
    EXPECT_EQ(TextoAdmitido("Casa \"Azul\"", Regla(kEdProyecto)), "Casa Azul");
    // Characters are filtered before the length is cut: 1a2"34567 becomes 1234567 and then 1234.
    // Cutting to four first would leave only 12.
    EXPECT_EQ(TextoAdmitido("1a2\"34567", Regla(kEdNumero)), "1234");
    EXPECT_EQ(TextoAdmitido(std::string(60, 'x'), Regla(kEdUso)), std::string(50, 'x'));
    EXPECT_EQ(TextoAdmitido("C:\\a\"b.bmp", Regla(kEdPathfilePlano)), "C:\\ab.bmp");
}

TEST(ReglaTipoEdificio, ExactamenteUnaCasillaQuedaMarcada) {
    FormularioDatosGenerales f;
    // Unticking the box that is ticked has no effect, since one of the three must stay ticked.
    CambiarCasillaTipo(f, CasillaTipo::Vivienda, false);
    EXPECT_TRUE(f.vivienda);
    // Ticking one box clears the other two. The large tertiary type also disables the typology
    // controls and sets the definition to surface; ticking the dwelling box further down brings
    // both back.
    CambiarCasillaTipo(f, CasillaTipo::GranTerciario, true);
    EXPECT_FALSE(f.vivienda);
    EXPECT_FALSE(f.terciario);
    EXPECT_FALSE(f.tipologiaHabilitada);
    EXPECT_FALSE(f.tiposViviendaHabilitados);
    EXPECT_EQ(f.definicion, Definicion::Superficie);
    CambiarCasillaTipo(f, CasillaTipo::Terciario, true);
    EXPECT_FALSE(f.granTerciario);
    CambiarCasillaTipo(f, CasillaTipo::Vivienda, true);
    EXPECT_EQ(f.definicion, Definicion::Tipologia);
    EXPECT_TRUE(f.tipologiaHabilitada && f.tiposViviendaHabilitados);
    EXPECT_FALSE(f.terciario || f.granTerciario);
}

TEST_F(VistaDatosGeneralesTest, AlMostrarMarcaLaPropuestaSiEAProNoEsX) {
    Localidades({});
    // Neither mark is "X" here, so showing the form has to choose one. AlMostrar works on the form
    // that Rellenar has filled, hence the order of the calls.
    Datos().PonerTexto("EAPro", " ");
    Datos().PonerTexto("PMPro", " ");
    auto vista = Vista();
    vista->Rellenar();
    vista->AlMostrar();
    EXPECT_FALSE(vista->Formulario().estadoActual);
    EXPECT_TRUE(vista->Formulario().modificacion);
    EXPECT_EQ(vista->Formulario().encabezado,
              Directorios::Instancia().RutaLibreria("encabezado.bmp"));
}

}  // namespace
