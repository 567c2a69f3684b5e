// The sample project loads as the desktop program loads a project from its host: folders derived
// from the XML path, the general data and the project libraries from the project BDL file, the
// operating conditions over those of "COF.LIB", and the ventilation values of the XML block.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "common/contenedor.h"
#include "common/leer_bdl.h"
#include "common/mensajes_aerovia.h"
#include "common/tests/prueba_modelo.h"
#include "data/tests/muestra.h"
#include "envelope/construcciones_proyecto.h"
#include "generaldata/datos_generales.h"
#include "geometry/principal/tests/registro_tipos.h"
#include "library/directorios.h"
#include "library/gestor_bd.h"
#include "library/gestor_cof.h"
#include "library/libreria_acristalamientos.h"
#include "library/libreria_cerramientos.h"
#include "library/libreria_condiciones.h"
#include "library/libreria_descripciones.h"
#include "library/libreria_horarios.h"
#include "library/libreria_horarios_anuales.h"
#include "library/libreria_huecos.h"
#include "library/libreria_marcos.h"
#include "library/libreria_materiales.h"
#include "library/registro.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"
#include "model/proyecto_xml.h"
#include "platform/ajustes.h"
#include "platform/linea_comandos.h"
#include "ventilation/calculo_motor.h"

namespace {

namespace fs = std::filesystem;
using muestra::Cabecera;

class ProyectoMuestra : public PruebaModelo {
  protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        RegistrarTiposDelPrograma();
        // As the host starts the program: the XML path is the whole command line.
        plataforma::FijarLineaComandos(muestra::kXml.string());
        Registro::PonerEntorno({[] {
                                    return plataforma::Ajustes::DeTexto(
                                        "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\"
                                        "CurrentVersion\\Explorer\\Shell Folders]\n"
                                        "Personal=/home/prueba/Documentos\n");
                                },
                                nullptr, nullptr});
        lector_ = std::make_unique<LeerBDL>(Directorios::Instancia().RutaProyecto("NewBDL_UMZ.INP"),
                                            OpcionesLectorAerovia());
        ASSERT_NE(lector_->Contenido(), nullptr);
    }

    void TearDown() override {
        lector_.reset();
        plataforma::FijarLineaComandos("");
        PruebaModelo::TearDown();
    }

    // The names of the headers of a keyword, in text order.
    std::set<std::string> NombresDe(std::string_view palabra) const {
        std::set<std::string> nombres;
        for (const Cabecera& c : muestra::Cabeceras(*lector_)) {
            if (c.palabra == palabra) {
                nombres.insert(c.nombre);
            }
        }
        return nombres;
    }

    static std::set<std::string> NombresDe(const Contenedor& libreria) {
        ListaTextos nombres;
        libreria.ListarNombres(nombres);
        return {nombres.begin(), nombres.end()};
    }

    static std::string Texto(const ObjetoBase& objeto, std::string_view propiedad) {
        std::string valor;
        objeto.ObtenerTexto(propiedad, valor);
        return valor;
    }

    std::unique_ptr<LeerBDL> lector_;
};

TEST_F(ProyectoMuestra, LasCarpetasSalenDeLaRutaDelXml) {
    const Directorios& d = Directorios::Instancia();
    EXPECT_EQ(d.RutaProyecto("NewBDL_UMZ.INP"), muestra::kBdl);
    EXPECT_EQ(d.RutaProyectos(""), muestra::kDatos / "obra" / "Proyectos");
    EXPECT_EQ(d.RutaTemporal(""), muestra::kDatos / "obra" / "Temporales");
    EXPECT_TRUE(fs::is_directory(d.RutaTemporal("")));
}

// Windows-1252 with CR LF line ends, the geometry banner's capital E acute as one byte, and the
// inverted question mark closing the file without a line end.
TEST_F(ProyectoMuestra, ElFicheroTieneLaFormaDelAnfitrion) {
    std::ifstream fichero(muestra::kBdl, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(fichero),
                            std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty());
    for (std::size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1)) {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "byte " << i;
    }
    EXPECT_TRUE(bytes.starts_with("$ " + std::string(66, '-') +
                                  "\r\n$ Fichero de entrada de datos PAVEX\r\n"));
    EXPECT_NE(bytes.find("\r\n$ DATOS GEOM\xC9TRICOS \r\n"), std::string::npos);
    EXPECT_TRUE(bytes.ends_with("\r\n$#?\xBF"));
}

TEST_F(ProyectoMuestra, LosDatosGeneralesSeLeen) {
    // As the controller finds them: the first GENERAL-DATA object of the file.
    lector_->Rebobinar();
    std::string nombre;
    ASSERT_TRUE(lector_->SiguienteNombreObjeto("GENERAL-DATA", nombre));
    PonerComillas(nombre);
    bool encontrado = false;
    const auto bloque = LeerBDL::CrearDeObjeto(*lector_, "GENERAL-DATA", nombre, encontrado);
    ASSERT_TRUE(encontrado);
    DatosGenerales& datos = DatosGenerales::Instancia();
    datos.LeerDeBDL(*bloque);
    EXPECT_EQ(Texto(datos, "TipoVivienda"), "Unifamiliar");
    EXPECT_EQ(Texto(datos, "Comunidad"), "Castilla y Le\xF3n");
    EXPECT_EQ(Texto(datos, "Provincia"), "Burgos");
    EXPECT_EQ(Texto(datos, "Zona"), "E1");
    EXPECT_EQ(Texto(datos, "Altitud"), "861.00");

    // The ventilation run reads its two fields from the file on disk.
    std::string meteorologia;
    std::string zona;
    EXPECT_TRUE(LeerDatosGenerales(muestra::kBdl, meteorologia, zona));
    EXPECT_EQ(meteorologia, "Burgos.met");
    EXPECT_EQ(zona, "E1");
}

// Every library block of the file lands in the project library of its kind, and what the walls
// and windows name is there.
TEST_F(ProyectoMuestra, LasBibliotecasDelProyectoSeCargan) {
    GestorBD programa("Programa", 3);
    programa.LeerDeBDL(*lector_);
    EXPECT_EQ(NombresDe(*bdMateriales::Instancia(3)), NombresDe("MATERIAL"));
    EXPECT_EQ(NombresDe(*bdCerramientos::Instancia(3)), NombresDe("LAYERS"));
    EXPECT_EQ(NombresDe(*bdAcristalamientos::Instancia(3)), NombresDe("GLASS-TYPE"));
    EXPECT_EQ(NombresDe(*bdMarcos::Instancia(3)), NombresDe("NAME-FRAME"));
    EXPECT_EQ(NombresDe(*bdHuecos::Instancia(3)), NombresDe("GAP"));
    EXPECT_EQ(NombresDe("LAYERS").size(), 10U);

    for (const Cabecera& c : muestra::Cabeceras(*lector_)) {
        const auto bloque = muestra::Bloque(*lector_, c);
        if (c.palabra.ends_with("-WALL") || c.palabra == "ROOF") {
            EXPECT_NE(BuscarConstruccionPorNombre(muestra::Texto(*bloque, "CONSTRUCTION ")),
                      nullptr)
                << c.nombre;
        } else if (c.palabra == "WINDOW") {
            const ObjetoBase* hueco =
                bdHuecos::Instancia(3)->BuscarPorNombre(muestra::Texto(*bloque, "GAP "));
            ASSERT_NE(hueco, nullptr) << c.nombre;
            EXPECT_NE(bdAcristalamientos::Instancia(3)->BuscarPorNombreCompleto(
                          Texto(*hueco, "Acristalamiento")),
                      nullptr)
                << c.nombre;
            EXPECT_NE(bdMarcos::Instancia(3)->BuscarPorNombre(Texto(*hueco, "Marco")), nullptr)
                << c.nombre;
        }
    }
}

// Every construction of the catalogue and of the project is one a dwelling may take: the wall
// dialog of a single-family house or a block of flats lists it.
TEST_F(ProyectoMuestra, CadaComposicionSeOfreceALasViviendas) {
    GestorBD estandar("Estandar", 0);
    estandar.CargarLibreria(muestra::kDatos / "BDCatalogo.bdc");
    GestorBD programa("Programa", 3);
    programa.LeerDeBDL(*lector_);
    for (int tipo : {0, 3}) {
        const bdCerramientos& libreria = *bdCerramientos::Instancia(tipo);
        ASSERT_GE(libreria.NumeroHijos(), 10) << tipo;
        for (int i = 0; i < libreria.NumeroHijos(); ++i) {
            const ObjetoBase& construccion = *libreria.ObtenerHijo(i);
            ListaTextos edificios;
            construccion.ObtenerLista("Tipo edificio", edificios);
            EXPECT_EQ(edificios, (ListaTextos{"Unifamiliar", "Bloque"}))
                << tipo << " " << construccion.ObtenerNombre();
        }
        ListaTextos todas;
        ListaTextos viviendas;
        ListaTextos imagenes;
        libreria.ListarNombresCompletosDeGrupoVigentes("Vigencia", "B", "Fachadas", todas);
        libreria.ListarNombresCompletosPorZonaVigenciaYEdificio("Vigencia", "B", "Fachadas",
                                                                "Unifamiliar", imagenes, viviendas);
        EXPECT_FALSE(viviendas.empty()) << tipo;
        EXPECT_EQ(viviendas, todas) << tipo;
    }
}

// The project's own conditions, descriptions and schedules join those of "COF.LIB", in the
// order the import reads them; every schedule a condition names is then there (an unconditioned
// space names no set-point or operating schedule).
TEST_F(ProyectoMuestra, LasCondicionesYSusHorariosSeCargan) {
    GestorCOF::Instancia(0)->CargarCOF();
    bdDescripcionCondicion::Instancia().LeerDeBDL(*lector_);
    bdCondicionOperacion* condiciones = bdCondicionOperacion::Instancia(0);
    condiciones->LeerDeBDL(*lector_);
    lector_->Rebobinar();
    bdHorariosDiarios::Instancia(0)->LeerDeBDL(*lector_);
    bdHorariosSemanales::Instancia(0)->LeerDeBDL(*lector_);
    bdHorariosAnuales* anuales = bdHorariosAnuales::Instancia(0);
    anuales->LeerDeBDL(*lector_);

    EXPECT_EQ(NombresDe(bdDescripcionCondicion::Instancia()), NombresDe("DESCRIPTION-CONDICTION"));
    const ObjetoBase* garaje = condiciones->BuscarPorNombre("Cond-Garaje");
    ASSERT_NE(garaje, nullptr);
    EXPECT_EQ(Texto(*garaje, "Horario Infiltración"), "H_GARAJE_INF");
    EXPECT_EQ(Texto(*garaje, "Descripción Equipo"), "Equipos-Garaje");
    // The project's "Residencial" is read over the library's.
    const ObjetoBase* residencial = condiciones->BuscarPorNombre("Residencial");
    ASSERT_NE(residencial, nullptr);
    float renovacion = 0.0F;
    residencial->ObtenerReal("Renovación", renovacion);
    EXPECT_FLOAT_EQ(renovacion, 0.63F);

    for (const std::string& nombre : NombresDe("SPACE-CONDITIONS")) {
        const ObjetoBase* condicion = condiciones->BuscarPorNombre(nombre);
        ASSERT_NE(condicion, nullptr) << nombre;
        for (const char* horario :
             {"Horario Ocupación", "Horario Iluminación", "Horario Equipo", "Horario Infiltración",
              "Horario máximo", "Horario mínimo", "Horario funcionamiento"}) {
            const std::string nombrado = Texto(*condicion, horario);
            EXPECT_TRUE(nombrado == "Ninguno" || anuales->BuscarPorNombre(nombrado) != nullptr)
                << nombre << ": " << horario << " " << nombrado;
        }
    }
}

// The XML block holds an element for every floor and space of the file, under the names the
// model gives them (a space's LONG-NAME when it has one).
TEST_F(ProyectoMuestra, LaVentilacionDelXmlSeLee) {
    Edificio& edificio = ObtenerEdificio("Edificio");
    Planta* planta = nullptr;
    for (const Cabecera& c : muestra::Cabeceras(*lector_)) {
        if (c.palabra == "FLOOR") {
            planta = dynamic_cast<Planta*>(
                edificio.BuscarPorNombre(edificio.CrearHijoConNombre(c.nombre, 1, false)));
            ASSERT_NE(planta, nullptr);
            planta->LeerDeBDL(*muestra::Bloque(*lector_, c));
        } else if (c.palabra == "SPACE") {
            ASSERT_NE(planta, nullptr);
            ObjetoBase* espacio =
                planta->BuscarPorNombre(planta->CrearHijoConNombre(c.nombre, 2, false));
            ASSERT_NE(espacio, nullptr);
            espacio->LeerDeBDL(*muestra::Bloque(*lector_, c));
        }
    }
    ASSERT_EQ(LeerVentilacionProyecto(muestra::kXml, edificio), EstadoXML::Correcto);
    EXPECT_TRUE(Textos().empty());

    EXPECT_TRUE(edificio.ventilacionActiva);
    EXPECT_EQ(edificio.grupoEspaciosDefecto, "Dormitorios");
    EXPECT_FLOAT_EQ(edificio.permOpacos, 0.5F);
    EXPECT_EQ(edificio.listaGrupos, (ListaTextos{"Dormitorios", "Zonas h\xFAmedas", "Trasteros"}));
    EXPECT_EQ(edificio.listaRejillas.size(), 5U);
    std::string asignacion;
    edificio.BuscarAsignacionGrupo("Zonas h\xFAmedas", asignacion);
    EXPECT_EQ(asignacion, "Zonas h\xFAmedas>>>Simple nivel<<<Higrorregulable");

    struct Esperado {
        const char* planta;
        const char* espacio;
        bool activa;
        const char* uso;
    };
    for (const Esperado& e : {Esperado{"Planta-Baja", "Estar-Cocina", true, "Cocina"},
                              Esperado{"Planta-Baja", "Garaje", false, "No habitable"},
                              Esperado{"Planta-Primera", "Dormitorios", true, "Dormitorio"},
                              Esperado{"Planta-Primera", "Vivienda-Repetida", false, "Dormitorio"},
                              Esperado{"Planta-Primera", "Bano", true, "Aseo"}}) {
        auto* p = dynamic_cast<Planta*>(edificio.BuscarPorNombre(e.planta));
        ASSERT_NE(p, nullptr) << e.planta;
        EXPECT_TRUE(p->ventilacionActiva) << e.planta;
        auto* espacio = dynamic_cast<Espacio*>(p->BuscarPorNombre(e.espacio));
        ASSERT_NE(espacio, nullptr) << e.espacio;
        EXPECT_EQ(espacio->ventilacionActiva, e.activa) << e.espacio;
        EXPECT_EQ(espacio->usoEspaciosDefecto, e.uso) << e.espacio;
    }
    EXPECT_EQ(edificio.NumeroHijos(), 2);
}

}  // namespace
