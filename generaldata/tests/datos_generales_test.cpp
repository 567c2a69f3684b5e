/*
 * Exercises the general data through property names: defaults, setting with its colour, the check
 * of the altitude, the return to defaults and the release of the instance. Tests set a value by
 * its set name and then read text and colour back by the read name. Green marks a default or
 * reference text, black an accepted change and red a rejected altitude. Repeated checks are tables
 * of cases whose first field names the test. The instance, the decimal separator and the command
 * line are shared state, so their order against the calls matters.
 */
#include "generaldata/datos_generales.h"

#include <gtest/gtest.h>

#include <string>

#include "generaldata/tests/prueba_generales.h"
#include "library/directorios.h"
#include "platform/numeros_usuario.h"

namespace {

using DatosGeneralesTest = PruebaGenerales;

// Every display name with its default as a new instance answers it.
struct CasoDefecto {
    // Kept apart from `propiedad` because a GoogleTest name takes only ASCII letters, digits and
    // underscores, while a property may be called "TipoDefinición".
    const char* nombre;
    const char* propiedad;
    std::string valor;  // Windows-1252
};

class ValoresPorDefecto : public PruebaGeneralesCon<CasoDefecto> {};

TEST_P(ValoresPorDefecto, UnaInstanciaNuevaLosDaEnVerde) {
    const DatosGenerales& datos = DatosGenerales::Instancia();
    EXPECT_EQ(Texto(datos, GetParam().propiedad), GetParam().valor);
    EXPECT_EQ(Color(datos, GetParam().propiedad), kColorVerde);
}

// Values with accents go through Cp to become Windows-1252; plain ASCII is the same in both
// encodings and needs no conversion. The image paths are left to a test of their own because they
// depend on the library folder.
INSTANTIATE_TEST_SUITE_P(
    Tabla, ValoresPorDefecto,
    ::testing::Values(
        CasoDefecto{"TipoVivienda", "TipoVivienda", "Unifamiliar"},
        CasoDefecto{"Anio", "Anio", "B"},
        CasoDefecto{"TipoDefinicion", "TipoDefinición", Cp("Tipología")},
        CasoDefecto{"Comunidad", "Comunidad", "Andalucia"},
        CasoDefecto{"Provincia", "Provincia", ""}, CasoDefecto{"Poblacion", "Población", ""},
        CasoDefecto{"Zona", "Zona", "-- Todas --"}, CasoDefecto{"Altitud", "Altitud", "0.00"},
        CasoDefecto{"NomPro", "NomPro", "Nombre del Proyecto"},
        CasoDefecto{"UsoPro", "UsoPro", "Uso"}, CasoDefecto{"CpPro", "CpPro", Cp("Código Postal")},
        CasoDefecto{"BlqPro", "BlqPro", "- "}, CasoDefecto{"PuertaPro", "PuertaPro", "-"},
        CasoDefecto{"PruebasPro", "PruebasPro",
                    Cp("Descripción de las pruebas, comprobaciones e inspecciones llevadas a cabo "
                       "durante la ejecución de Rehabilitación del edificio.")},
        CasoDefecto{"EAPro", "EAPro", "X"}, CasoDefecto{"PMPro", "PMPro", " "},
        CasoDefecto{"TelAut", "TelAut", "-"},
        CasoDefecto{"PathfileAut", "PathfileAut", Cp("Especifique ruta del Plano de Situación")}),
    kPorNombre);

TEST_F(DatosGeneralesTest, LasImagenesPorDefectoEstanEnLaLibreriaDelPrograma) {
    const DatosGenerales& datos = DatosGenerales::Instancia();
    const Directorios& directorios = Directorios::Instancia();
    // The stored default is only a name relative to the library folder, so the expected path is
    // built with the same service and not written out. PathfilePro and ImgEdif share this picture.
    const std::string edificio = directorios.RutaLibreria("imagenes_casos\\image29.bmp").string();
    EXPECT_EQ(Texto(datos, "PathfilePro"), edificio);
    EXPECT_EQ(Texto(datos, "ImgEdif"), edificio);
    EXPECT_EQ(Texto(datos, "ImgPlano"),
              directorios.RutaLibreria("imagenes_proyectos\\blanco.bmp").string());
}

TEST_F(DatosGeneralesTest, UnNombreDesconocidoNoCambiaNadaNiSeGuarda) {
    DatosGenerales& datos = DatosGenerales::Instancia();
    datos.PonerTexto("NomPro", "Otro");  // read name, not the set name
    datos.PonerTexto("Nombre", "Otro");
    EXPECT_EQ(Texto(datos, "NomPro"), "Nombre del Proyecto");
    // Set names and read names are separate: "NombrePro" sets the project name but does not read
    // it. Case counts as well, so "tipovivienda" finds nothing.
    EXPECT_EQ(Texto(datos, "NombrePro"), "<sin respuesta>");
    EXPECT_EQ(Texto(datos, "tipovivienda"), "<sin respuesta>");
    EXPECT_EQ(Color(datos, "Desconocida"), 0x123456U);
    // The band is a text, so asking for "Anio" as an integer leaves the 7 in place; the number is
    // answered under "AnioMedio".
    int entero = 7;
    datos.ObtenerEntero("Anio", entero);
    EXPECT_EQ(entero, 7);
}

// A band as it is set in "Anio" and the year that "AnioMedio" must then give.
struct CasoAnio {
    const char* nombre;
    const char* banda;
    int anio;
};

class AnioMedio : public PruebaGeneralesCon<CasoAnio> {};

TEST_P(AnioMedio, EsElAnioRepresentativoDeLaBanda) {
    DatosGenerales& datos = DatosGenerales::Instancia();
    datos.PonerTexto("Anio", GetParam().banda);
    // Starting at -1 shows that an unknown band really writes 0 and does not just leave the
    // variable alone.
    int anio = -1;
    datos.ObtenerEntero("AnioMedio", anio);
    EXPECT_EQ(anio, GetParam().anio);
}

// Only a single capital from A to F has a year. The lower-case "e", the empty text, "G" and the
// two letters "EF" fall through to 0.
INSTANTIATE_TEST_SUITE_P(Tabla, AnioMedio,
                         ::testing::Values(CasoAnio{"A", "A", 1900}, CasoAnio{"B", "B", 1920},
                                           CasoAnio{"C", "C", 1950}, CasoAnio{"D", "D", 1970},
                                           CasoAnio{"E", "E", 2000}, CasoAnio{"F", "F", 2006},
                                           CasoAnio{"Vacia", "", 0}, CasoAnio{"Minuscula", "e", 0},
                                           CasoAnio{"Otra", "G", 0},
                                           CasoAnio{"DosLetras", "EF", 0}),
                         kPorNombre);

// PonerTexto on a fresh instance: the text afterwards and its colour.
struct CasoPoner {
    const char* nombre;
    const char* propiedad;  // set name
    const char* lectura;    // read name
    // `texto` is what is set and `muestra` what is read back; they differ for the altitude, where
    // "640.5" returns as "640.50".
    std::string texto;
    std::string muestra;
    PropiedadColor color;
};

class PonerTexto : public PruebaGeneralesCon<CasoPoner> {};

TEST_P(PonerTexto, GuardaYColorea) {
    const CasoPoner& caso = GetParam();
    DatosGenerales& datos = DatosGenerales::Instancia();
    datos.PonerTexto(caso.propiedad, caso.texto);
    EXPECT_EQ(Texto(datos, caso.lectura), caso.muestra);
    EXPECT_EQ(Color(datos, caso.lectura), caso.color);
    // An accepted value is silent, whatever its colour: no message is shown and the error flag
    // stays down.
    EXPECT_TRUE(Textos().empty());
    EXPECT_FALSE(datos.ErrorAcumulado());
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, PonerTexto,
    ::testing::Values(
        CasoPoner{"CambiadoEsNegro", "TipoVivienda", "TipoVivienda", "Bloque", "Bloque",
                  kColorNegro},
        CasoPoner{"IgualAlDefectoNoCambia", "TipoVivienda", "TipoVivienda", "Unifamiliar",
                  "Unifamiliar", kColorVerde},
        // The reference text, not the default, makes a property green.
        CasoPoner{"ReferenciaEsVerde", "TipoVivienda", "TipoVivienda", "Vivienda", "Vivienda",
                  kColorVerde},
        CasoPoner{"NombreDelProyecto", "NombrePro", "NomPro", "Nombre del Proyecto",
                  "Nombre del Proyecto", kColorVerde},
        CasoPoner{"ProyectoNuevo", "NombrePro", "NomPro", "Casa Rio", "Casa Rio", kColorNegro},
        CasoPoner{"ComunidadConTilde", "Comunidad", "Comunidad", Cp("Andalucía"), Cp("Andalucía"),
                  kColorVerde},
        CasoPoner{"BloqueVacio", "BlqPro", "BlqPro", "", "", kColorVerde},
        CasoPoner{"Telefono", "TelAut", "TelAut", "Telefono del Autor", "Telefono del Autor",
                  kColorVerde},
        CasoPoner{"AltitudValida", "Altitud", "Altitud", "640.5", "640.50", kColorNegro},
        CasoPoner{"AltitudEnElLimite", "Altitud", "Altitud", "-100000", "-100000.00", kColorNegro},
        CasoPoner{"AltitudIgualNoCambia", "Altitud", "Altitud", "0", "0.00", kColorVerde}),
    kPorNombre);

struct CasoAltitud {
    const char* nombre;
    const char* texto;
};

class AltitudRechazada : public PruebaGeneralesCon<CasoAltitud> {};

TEST_P(AltitudRechazada, GuardaCeroEnRojoYLevantaElError) {
    DatosGenerales& datos = DatosGenerales::Instancia();
    // A valid 250 goes in first, so the 0.00 read afterwards must come from the rejection and
    // cannot be the untouched default.
    datos.PonerTexto("Altitud", "250");
    datos.PonerTexto("Altitud", GetParam().texto);
    EXPECT_EQ(Texto(datos, "Altitud"), "0.00");
    EXPECT_EQ(Color(datos, "Altitud"), kColorRojo);
    EXPECT_TRUE(datos.ErrorAcumulado());
    // Exactly one message: the valid altitude gave none and the rejected one gave a single
    // warning, not one per check.
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Error");
}

// Two cases are not numbers, the empty text among them, and two fall just outside the range:
// -100000.5 is half a unit below the accepted minimum, and 100001 is over the maximum.
INSTANTIATE_TEST_SUITE_P(Tabla, AltitudRechazada,
                         ::testing::Values(CasoAltitud{"NoEsNumero", "alto"},
                                           CasoAltitud{"Vacia", ""},
                                           CasoAltitud{"BajoElMinimo", "-100000.5"},
                                           CasoAltitud{"SobreElMaximo", "100001"}),
                         kPorNombre);

TEST_F(DatosGeneralesTest, LaAltitudSeMuestraConElSeparadorDelUsuario) {
    // The separator serves both ways: "12,5" is understood as twelve and a half and shown again as
    // "12,50".
    plataforma::PonerSeparadorDecimal(',');
    DatosGenerales& datos = DatosGenerales::Instancia();
    datos.PonerTexto("Altitud", "12,5");
    EXPECT_EQ(Texto(datos, "Altitud"), "12,50");
    EXPECT_EQ(Color(datos, "Altitud"), kColorNegro);
}

TEST_F(DatosGeneralesTest, PonerValoresPorDefectoLoDevuelveTodo) {
    DatosGenerales& datos = DatosGenerales::Instancia();
    // Taken from the fresh instance before it is changed, since the default path depends on where
    // the library folder is.
    const std::string imagen = Texto(datos, "ImgEdif");
    datos.PonerTexto("TipoVivienda", "Gran");
    datos.PonerTexto("ImgEdif", "C:\\fotos\\casa.bmp");
    datos.PonerTexto("Altitud", "90");
    datos.PonerValoresPorDefecto();
    EXPECT_EQ(Texto(datos, "TipoVivienda"), "Unifamiliar");
    EXPECT_EQ(Texto(datos, "ImgEdif"), imagen);
    EXPECT_EQ(Texto(datos, "Altitud"), "0.00");
    // The colours have to return with the values; otherwise a restored default would still look
    // like a change made by the user.
    for (const char* propiedad : {"TipoVivienda", "ImgEdif", "Altitud"}) {
        EXPECT_EQ(Color(datos, propiedad), kColorVerde) << propiedad;
    }
}

TEST_F(DatosGeneralesTest, LiberarDaUnaInstanciaNuevaYLiberaLasCarpetas) {
    DatosGenerales::Instancia().PonerTexto("Anio", "F");
    // A new command line is seen only by a new folder service.
    plataforma::FijarLineaComandos("/obras/Proyectos/Caso1/Caso1.xml");
    // Releasing the general data has to let go of the folder service too. Otherwise Directorios
    // would keep the folders worked out before the command line changed, and the last check would
    // fail.
    DatosGenerales::LiberarInstancia();
    const DatosGenerales& nueva = DatosGenerales::Instancia();
    EXPECT_EQ(Texto(nueva, "Anio"), "B");
    EXPECT_EQ(Color(nueva, "Anio"), kColorVerde);
    // An empty name asks for the project folder itself, which is the path of the command line
    // without "Caso1.xml".
    EXPECT_EQ(Directorios::Instancia().RutaProyecto("").string(), "/obras/Proyectos/Caso1");
}

TEST_F(DatosGeneralesTest, SeLlamaDatosGenerales) {
    EXPECT_EQ(DatosGenerales::Instancia().ObtenerNombre(), "DatosGenerales");
}

}  // namespace
