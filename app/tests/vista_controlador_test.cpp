// The application controller on the shipped sample project: paths from the command line, the
// project's load, the ventilation block read and saved, and the failures that leave the program
// usable.

#include "app/vista_controlador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/geometria_sin_ventana.h"
#include "app/rutas_proyecto.h"
#include "app/tests/prueba_aplicacion.h"
#include "app/vista_edificio.h"
#include "common/cambios.h"
#include "common/fichero_log.h"
#include "common/tests/dialogo_guion.h"
#include "common/tests/prueba_lista_errores.h"
#include "generaldata/datos_generales.h"
#include "geometry/principal/exportar_bdl.h"
#include "library/directorios.h"
#include "model/edificio.h"
#include "model/planta.h"
#include "platform/codificacion.h"
#include "platform/ficheros.h"
#include "platform/linea_comandos.h"
#include "ventilation/tozmira.h"

namespace {

namespace fs = std::filesystem;

class Controlador : public PruebaAplicacion, public VentanaAplicacion {
  protected:
    void TearDown() override {
        controlador_.reset();
        PruebaAplicacion::TearDown();
    }

    void PonerTitulo(const std::string& titulo) override { titulos_.push_back(titulo); }
    void MostrarAceptarGeometria() override { aceptarVisible_ = true; }

    VistaControlador& Crear() {
        controlador_ = std::make_unique<VistaControlador>(
            *this,
            [this] {
                auto geometria = std::make_unique<GeometriaSinVentana>();
                geometria_ = geometria.get();
                return geometria;
            },
            ConGuion<VistaDatosGenerales>());
        return *controlador_;
    }

    std::vector<std::string> Plantas() const {
        std::vector<std::string> nombres;
        const Edificio& edificio = ObtenerEdificio("Edificio");
        for (int i = 0; i < edificio.NumeroHijos(); ++i) {
            nombres.push_back(edificio.ObtenerHijo(i)->ObtenerNombre());
        }
        return nombres;
    }

    // The findings of the error list as written.
    std::vector<std::string> Hallazgos() const {
        return MensajesDeLista(Leer(Temporales() / "Tessvo.log"));
    }
    // The one message at the end of a load that added that many findings.
    std::string AnuncioDeCarga(std::size_t hallazgos) const {
        return std::string(hallazgos == 1 ? "Al leer el proyecto se ha anotado 1 aviso"
                                          : "Al leer el proyecto se han anotado " +
                                                std::to_string(hallazgos) + " avisos") +
               " en la lista de errores. Cada uno nombra el elemento y el motivo; la "
               "lista est\xC3\xA1 en:\n" +
               (Temporales() / "Tessvo.log").string();
    }

    std::unique_ptr<VistaControlador> controlador_;
    GeometriaSinVentana* geometria_ = nullptr;
    std::vector<std::string> titulos_;
    bool aceptarVisible_ = false;
};

TEST_F(Controlador, CargaLaMuestraConSusDatosGeneralesYSuBloqueDeVentilacion) {
    Crear().CargarProyecto(Xml());
    EXPECT_EQ(titulos_, std::vector<std::string>{"Tramontel: Ventilaci\xC3\xB3n"});
    EXPECT_EQ(controlador_->RutaProyecto(), CarpetaProyecto() / "NewBDL_UMZ.INP");
    EXPECT_EQ(Plantas(), (std::vector<std::string>{"Planta-Baja", "Planta-Primera"}));
    std::string zona;
    DatosGenerales::Instancia().ObtenerTexto("Zona", zona);
    EXPECT_EQ(zona, "E1");
    const Edificio& edificio = ObtenerEdificio("Edificio");
    EXPECT_TRUE(edificio.ventilacionActiva);
    EXPECT_EQ(edificio.grupoEspaciosDefecto, "Dormitorios");
    ASSERT_NE(geometria_, nullptr);
    EXPECT_EQ(forVentanaPrincipal(), geometria_);
    EXPECT_FALSE(geometria_->Estado().arbol.Nodos().empty());
    // Filled by the import, then again with the ventilation values.
    EXPECT_EQ(geometria_->ArbolesRellenados(), 2);
    EXPECT_TRUE(aceptarVisible_);
    EXPECT_FALSE(Cambios2::Instancia().ObtenerEstado("Cambios"));
    // The error list writes into the project's temporary folder; what the load added to it (the
    // sample's Trombe wall, which is not read) is announced once.
    const std::vector<std::string> hallazgos = Hallazgos();
    EXPECT_TRUE(std::any_of(hallazgos.begin(), hallazgos.end(), [](const std::string& h) {
        return h.find("Muro-Trombe-Dormitorios") != std::string::npos;
    }));
    EXPECT_EQ(Textos(), std::vector<std::string>{AnuncioDeCarga(hallazgos.size())});
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Advertencia");
}

struct CasoHallazgo {
    const char* nombre;
    std::function<void(std::string&)> danar;  // the sample's building file, damaged
    const char* hallazgo;                     // a finding of the list, whole
    // The ventilation block's warning before the count: elements of what was not read.
    const char* avisoXML = nullptr;
};

class HallazgosDeLaCarga : public Controlador,
                           public ::testing::WithParamInterface<CasoHallazgo> {};

// Each finding names its element and cause, and the load ends with one message that says how
// many there are and where the list is. No box names a cause that is not the one.
TEST_P(HallazgosDeLaCarga, SeAnunciaUnaVezYCadaUnoNombraSuElemento) {
    const fs::path bdl = CarpetaProyecto() / "NewBDL_UMZ.INP";
    std::string texto = Leer(bdl);
    GetParam().danar(texto);
    ASSERT_TRUE(plataforma::EscribirFichero(bdl, texto));
    Crear().CargarProyecto(Xml());
    const std::vector<std::string> hallazgos = Hallazgos();
    EXPECT_NE(std::find(hallazgos.begin(), hallazgos.end(), GetParam().hallazgo), hallazgos.end())
        << GetParam().hallazgo;
    std::vector<std::string> esperados;
    if (GetParam().avisoXML != nullptr) {
        esperados.emplace_back(GetParam().avisoXML);
    }
    esperados.push_back(AnuncioDeCarga(hallazgos.size()));
    EXPECT_EQ(Textos(), esperados);
}

void Reemplazar(std::string& texto, std::string_view tras, std::string_view de,
                std::string_view a) {
    const std::size_t i = texto.find(de, texto.find(tras));
    ASSERT_NE(i, std::string::npos) << de;
    texto.replace(i, de.size(), a);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, HallazgosDeLaCarga,
    ::testing::Values(
        // The wall is named with the side it asks for; its space's outline is defined.
        CasoHallazgo{"MuroEnUnLadoQueSuEspacioNoTiene",
                     [](std::string& t) {
                         Reemplazar(t, "\"Fachada-Sur-PB\" = EXTERIOR-WALL", "SPACE-V1",
                                    "SPACE-V9");
                     },
                     "MURO EXTERIOR: Fachada-Sur-PB: est\xE1 en el lado V9, que el pol\xEDgono "
                     "Poligono-6x6, de 4 lados, no tiene; el muro no se sit\xFA"
                     "a ni se dibuja."},
        CasoHallazgo{
            "CortadoDentroDeUnaPlanta",
            [](std::string& t) {
                t.resize(t.find("\n", t.find("\"Planta-Primera\" = FLOOR")) + 1);
            },
            "El fichero termina dentro del bloque \"Planta-Primera\" = FLOOR, que no "
            "tiene \"..\": est\xE1 cortado y el edificio puede estar incompleto.",
            "Elementos de ventilaci\xC3\xB3n de Vivienda-Burgos.xml de ninguna planta ni "
            "espacio del edificio (ninguno se llama as\xC3\xAD; sus valores no se "
            "usan):\nOZ_Espacio_Dormitorios\nOZ_Espacio_Vivienda-Repetida\nOZ_Espacio_Bano"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Controlador, GuardarReescribeSoloSuBloqueYLoVuelveALeer) {
    std::string xml = Leer(Xml());
    const std::string otro = "    <OtroPrograma>valor</OtroPrograma>\r\n";
    xml.insert(xml.find("    <Aerovia>"), otro);
    ASSERT_TRUE(plataforma::EscribirFichero(Xml(), xml));
    Crear().CargarProyecto(Xml());
    ObtenerEdificio("Edificio").grupoEspaciosDefecto =
        "Zonas h\xFA"
        "medas";

    ASSERT_TRUE(controlador_->GuardarXML(Xml()));
    const std::string guardado = Leer(Xml());
    const std::size_t bloque = guardado.find("<Aerovia>");
    ASSERT_NE(bloque, std::string::npos);
    EXPECT_EQ(guardado.substr(0, bloque), xml.substr(0, xml.find("<Aerovia>")));
    EXPECT_NE(guardado.find(otro), std::string::npos);
    EXPECT_NE(guardado.find("<grupoEspaciosDefectoOZMIRA>Zonas h\xFAmedas<"), std::string::npos);
    ASSERT_TRUE(controlador_->GuardarXML(Xml()));
    EXPECT_EQ(Leer(Xml()), guardado);

    ObtenerEdificio("Edificio").grupoEspaciosDefecto = "Otro";
    ASSERT_TRUE(controlador_->LeerXML(Xml()));
    EXPECT_EQ(ObtenerEdificio("Edificio").grupoEspaciosDefecto,
              "Zonas h\xFA"
              "medas");
}

TEST_F(Controlador, SinFicheroDelProyectoUnMensajeYNingunaVentana) {
    fs::remove(CarpetaProyecto() / "NewBDL_UMZ.INP");
    Crear().CargarProyecto(Xml());
    EXPECT_EQ(Textos(), std::vector<std::string>{"No se ha le\xC3\xAD"
                                                 "do el edificio del fichero " +
                                                 (CarpetaProyecto() / "NewBDL_UMZ.INP").string() +
                                                 ": no existe."});
    EXPECT_EQ(mensajes_.Llamadas().back().titulo, "Error");
    EXPECT_EQ(geometria_, nullptr);
    EXPECT_EQ(forVentanaPrincipal(), nullptr);
    EXPECT_FALSE(aceptarVisible_);
    EXPECT_TRUE(controlador_->RutaProyecto().empty());
}

struct CasoCarpetaTemporal {
    const char* nombre;
    // What stands where the temporary folder or its list should be.
    std::function<void(const fs::path& temporales)> preparar;
    std::vector<std::string> mensajes;  // before the findings' one; "$T" is the folder
    bool escrita;                       // the error list is written in the folder
};

class CarpetaTemporal : public Controlador,
                        public ::testing::WithParamInterface<CasoCarpetaTemporal> {};

// A missing temporary folder is made at load, and the error list written there. When it cannot
// be made, or the list cannot be written in it, one message says so, the project loads all the
// same, and the findings' message points to no file.
TEST_P(CarpetaTemporal, SeCreaOSeDiceUnaVezYNoSeSenalaUnFicheroSinEscribir) {
    GetParam().preparar(Temporales());
    Crear().CargarProyecto(Xml());
    EXPECT_NE(forVentanaPrincipal(), nullptr);
    EXPECT_TRUE(aceptarVisible_);
    std::vector<std::string> esperados;
    for (std::string mensaje : GetParam().mensajes) {
        if (const std::size_t t = mensaje.find("$T"); t != std::string::npos) {
            mensaje.replace(t, 2, Temporales().string());
        }
        esperados.push_back(mensaje);
    }
    const fs::path lista = Temporales() / "Tessvo.log";
    EXPECT_EQ(fs::is_regular_file(lista), GetParam().escrita);
    const std::size_t hallazgos = FicheroLog::Instancia().NumeroMensajes();
    ASSERT_GT(hallazgos, 0U);  // the sample's Trombe wall
    if (GetParam().escrita) {
        EXPECT_EQ(Hallazgos().size(), hallazgos);
        esperados.push_back(AnuncioDeCarga(hallazgos));
    } else {
        esperados.push_back("Al leer el proyecto se han anotado " + std::to_string(hallazgos) +
                            " avisos en la lista de errores. Cada uno nombra el elemento y el "
                            "motivo; la lista no se ha podido escribir.");
    }
    EXPECT_EQ(Textos(), esperados);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CarpetaTemporal,
    ::testing::Values(
        CasoCarpetaTemporal{"NoExiste", [](const fs::path& t) { fs::remove_all(t); }, {}, true},
        CasoCarpetaTemporal{"UnFicheroEnSuLugar",
                            [](const fs::path& t) {
                                fs::remove_all(t);
                                ASSERT_TRUE(plataforma::EscribirFichero(t, "no es una carpeta"));
                            },
                            {"No se puede crear la carpeta temporal $T: la lista de errores "
                             "(Tessvo.log) no se escribir\xC3\xA1."},
                            false},
        CasoCarpetaTemporal{"UnaCarpetaEnLugarDeLaLista",
                            [](const fs::path& t) { fs::create_directories(t / "Tessvo.log"); },
                            {"No se puede abrir el fichero: Tessvo.log.\n"},
                            false}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A project in a folder of the user's own, not in a "Proyectos" folder: the folder two levels
// above it is not the host's, so no "Temporales" is made there. One message says why the error
// list is not written; the project loads, and "Calcular" refuses before writing anything.
TEST_F(Controlador, FueraDeProyectosNoSeCreaLaCarpetaTemporalYSeDiceUnaVez) {
    const fs::path carpeta = raiz_ / "casa" / "K";
    fs::create_directories(carpeta);
    for (const char* fichero : {"NewBDL_UMZ.INP", "Vivienda-Burgos.xml"}) {
        fs::copy_file(CarpetaProyecto() / fichero, carpeta / fichero);
    }
    const fs::path xml = carpeta / "Vivienda-Burgos.xml";
    const std::string bytes = Leer(xml);
    plataforma::FijarLineaComandos(xml.string());
    Directorios::LiberarInstancia();
    Crear().CargarProyecto(xml);
    EXPECT_NE(forVentanaPrincipal(), nullptr);
    EXPECT_EQ(Plantas(), (std::vector<std::string>{"Planta-Baja", "Planta-Primera"}));
    EXPECT_FALSE(fs::exists(raiz_ / "Temporales"));
    EXPECT_TRUE(FicheroLog::Instancia().RutaFichero().empty());
    const std::size_t hallazgos = FicheroLog::Instancia().NumeroMensajes();
    ASSERT_GT(hallazgos, 0U);  // the sample's Trombe wall
    EXPECT_EQ(Textos(),
              (std::vector<std::string>{
                  "La carpeta del proyecto " + carpeta.string() +
                      " no est\xC3\xA1 dentro de una carpeta \"Proyectos\": no se crea la carpeta "
                      "temporal \"Temporales\", la lista de errores (Tessvo.log) no se "
                      "escribir\xC3\xA1 y no se podr\xC3\xA1 calcular.",
                  "Al leer el proyecto se han anotado " + std::to_string(hallazgos) +
                      " avisos en la lista de errores. Cada uno nombra el elemento y el motivo; "
                      "la lista no se ha podido escribir."}));

    TOZMIRA& ozmira = TOZMIRA::Instancia();
    ozmira.FijarRutas(controlador_->Rutas());
    EXPECT_EQ(ozmira.PrepararDatos(), Preparacion::Rechazada);
    ASSERT_EQ(Textos().size(), 3U);
    EXPECT_EQ(Textos()[2],
              "El proyecto no est\xC3\xA1 dentro de una carpeta \"Proyectos\" y no tiene carpeta "
              "temporal (\"Temporales\") donde escribir los ficheros del c\xC3\xA1lculo. No se ha "
              "calculado nada.");
    EXPECT_FALSE(fs::exists(raiz_ / "Temporales"));
    EXPECT_FALSE(fs::exists(carpeta / "NewBDL_UMZ.OZMIRA"));
    EXPECT_EQ(Leer(xml), bytes);
    // "Guardar" needs no temporary folder.
    EXPECT_TRUE(controlador_->GuardarXML(xml));
    EXPECT_EQ(Textos().size(), 3U);
}

// The sample's first floor removed in the geometry window only, and the building's default
// group changed: the group "Dormitorios" is named by no element of the model, but the block keeps
// the floor and its space naming it. It is not removed, and "Guardar" keeps it, its assignment
// and its mark of use, so that a reload finds the group those elements name.
TEST_F(Controlador, UnGrupoQueSoloNombranUnaPlantaYUnEspacioConservadosSeQueda) {
    Crear().CargarProyecto(Xml());
    Edificio& edificio = ObtenerEdificio("Edificio");
    ASSERT_EQ(edificio.listaGrupos.size(), 3U);
    ASSERT_EQ(edificio.listaGrupos[0], "Dormitorios");
    const std::string humedas = edificio.listaGrupos[1];
    const ListaTextos asignaciones = edificio.listaAsignacionesGrupos;
    auto quitada = edificio.QuitarHijo(edificio.BuscarPorNombre("Planta-Primera"));
    ASSERT_NE(quitada, nullptr);
    const std::size_t carga = Textos().size();

    VistaEdificio vista(edificio, ConGuion<VistaEdificio>(), Xml());
    vista.Rellenar();
    vista.Formulario().grupoDefecto.Seleccionar(humedas);
    vista.Aceptar();
    ASSERT_EQ(edificio.grupoEspaciosDefecto, humedas);
    vista.ElegirGrupo(0);
    vista.EliminarGrupo();
    ASSERT_EQ(Textos().size(), carga + 1);
    EXPECT_EQ(Textos().back(),
              "El grupo Dormitorios no se puede eliminar: lo usan la planta Planta-Primera y el "
              "espacio Dormitorios, que ya no est\xC3\xA1n en el edificio pero cuyos valores de "
              "ventilaci\xC3\xB3n conserva el proyecto");
    EXPECT_EQ(edificio.listaGrupos[0], "Dormitorios");

    ASSERT_TRUE(controlador_->GuardarXML(Xml()));
    quitada.reset();
    controlador_->CargarProyecto(Xml());
    Edificio& leido = ObtenerEdificio("Edificio");
    EXPECT_EQ(leido.listaGrupos[0], "Dormitorios");
    EXPECT_EQ(leido.listaAsignacionesGrupos, asignaciones);
    ASSERT_FALSE(leido.listaGruposUsados.empty());
    EXPECT_EQ(leido.listaGruposUsados[0], "SI");
    const auto* planta = dynamic_cast<const Planta*>(leido.BuscarPorNombre("Planta-Primera"));
    ASSERT_NE(planta, nullptr);
    EXPECT_EQ(planta->grupoVentilacionDefecto, "Dormitorios");
}

struct CasoSinProyecto {
    const char* nombre;
    const char* linea;    // the command line below the case's folder; empty: none at all
    const char* mensaje;  // "$P" is the path named
};

class SinProyecto : public Controlador, public ::testing::WithParamInterface<CasoSinProyecto> {};

// Without a project to open the load says so in one message, reads nothing, writes nothing
// where the project's folders would be, and "Guardar" refuses.
TEST_P(SinProyecto, UnMensajeYNadaSeLeeNiSeEscribe) {
    const fs::path obra = raiz_ / "nada";
    fs::create_directories(obra / "Proyectos" / "Casa" / "casa.xml" / "carpeta");
    const fs::path xml =
        std::string(GetParam().linea).empty() ? fs::path() : obra / GetParam().linea;
    plataforma::FijarLineaComandos(xml.string());
    Directorios::LiberarInstancia();
    const bool temporalesAntes = fs::exists(plataforma::CarpetaEjecutable() / "Temporales");
    Crear().CargarProyecto(xml);
    std::string mensaje = GetParam().mensaje;
    if (const std::size_t p = mensaje.find("$P"); p != std::string::npos) {
        mensaje.replace(p, 2, xml.string());
    }
    EXPECT_EQ(Textos(), std::vector<std::string>{mensaje});
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Error");
    EXPECT_EQ(forVentanaPrincipal(), nullptr);
    EXPECT_FALSE(aceptarVisible_);
    EXPECT_FALSE(fs::exists(obra / "Temporales"));
    EXPECT_EQ(fs::exists(plataforma::CarpetaEjecutable() / "Temporales"), temporalesAntes);
    EXPECT_TRUE(FicheroLog::Instancia().RutaFichero().empty());

    EXPECT_FALSE(controlador_->GuardarXML(xml));
    ASSERT_EQ(Textos().size(), 2U);
    EXPECT_EQ(Textos()[1], mensaje + "\nNo se ha guardado nada.");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SinProyecto,
    ::testing::Values(CasoSinProyecto{"SinArgumento", "",
                                      "No se ha indicado ning\xC3\xBAn proyecto: el programa se "
                                      "abre con la ruta del fichero XML del proyecto."},
                      CasoSinProyecto{"NoExiste", "Proyectos/Casa/otra.xml",
                                      "No existe el fichero del proyecto $P."},
                      CasoSinProyecto{"UnaCarpeta", "Proyectos/Casa/casa.xml",
                                      "No existe el fichero del proyecto $P."}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Controlador, UnXmlIlegibleSeAvisaYElProyectoQuedaCargado) {
    ASSERT_TRUE(plataforma::EscribirFichero(Xml(), "<CTE-HE-XML><Tramontel>"));
    Crear().CargarProyecto(Xml());
    ASSERT_EQ(Textos().size(), 2U);
    EXPECT_NE(Textos()[0].find(Xml().string()), std::string::npos);
    EXPECT_EQ(Textos()[1], AnuncioDeCarga(Hallazgos().size()));
    EXPECT_NE(forVentanaPrincipal(), nullptr);
    EXPECT_TRUE(aceptarVisible_);
    EXPECT_FALSE(controlador_->GuardarXML(Xml()));
    EXPECT_EQ(Leer(Xml()), "<CTE-HE-XML><Tramontel>");
}

struct CasoSinLeer {
    const char* nombre;
    const char* contenido;  // of the building file; nullptr: none, "/": a folder in its place
    const char* motivo;
};

// The building file's bytes in place of a host's: 30 kB of noise.
constexpr char kAleatorio[] = "#aleatorio";

class EdificioSinLeer : public Controlador, public ::testing::WithParamInterface<CasoSinLeer> {
  protected:
    fs::path Bdl() const { return CarpetaProyecto() / "NewBDL_UMZ.INP"; }
    std::string SinLeer() const {
        return "No se ha le\xC3\xAD"
               "do el edificio del fichero " +
               Bdl().string() + ": " + GetParam().motivo + ".";
    }
    void PrepararEdificio() {
        const fs::path bdl = Bdl();
        fs::remove(bdl);
        if (GetParam().contenido == nullptr) {
            return;
        }
        if (GetParam().contenido == std::string_view("/")) {
            fs::create_directory(bdl);
            return;
        }
        if (GetParam().contenido == std::string_view(kAleatorio)) {
            std::mt19937 generador(53);
            std::string ruido(30 * 1024, '\0');
            for (char& c : ruido) {
                c = static_cast<char>(generador() & 0xFFU);
            }
            ASSERT_TRUE(plataforma::EscribirFichero(bdl, ruido));
            return;
        }
        std::string texto = Leer(fs::path(AT_DATA_DIR) / "obra" / "Proyectos" / "Vivienda-Burgos" /
                                 "NewBDL_UMZ.INP");
        for (std::size_t i = texto.find("= FLOOR"); i != std::string::npos;
             i = texto.find("= FLOOR", i)) {
            texto.replace(i, 7, GetParam().contenido);
        }
        ASSERT_TRUE(plataforma::EscribirFichero(bdl, GetParam().contenido[0] == '\0' ? "" : texto));
    }
};

// The load says at once, as an error, that the building was not read, naming the file and the
// cause; the error list says it too, under a building category that is no longer "bien".
TEST_P(EdificioSinLeer, LaCargaLoDiceComoErrorYLaListaTambien) {
    PrepararEdificio();
    Crear().CargarProyecto(Xml());
    ASSERT_FALSE(Textos().empty());
    EXPECT_EQ(Textos()[0], SinLeer());
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Error");
    EXPECT_EQ(mensajes_.Llamadas()[0].icono, plataforma::Icono::Error);
    const std::string lista = Leer(Temporales() / "Tessvo.log");
    EXPECT_NE(lista.find("EDIFICIO  =mal\r\n"), std::string::npos) << lista;
    EXPECT_NE(lista.find("EDIFICIO: " + plataforma::Cp1252DesdeUtf8(SinLeer()) + "\r\n"),
              std::string::npos)
        << lista;
    // The other findings have the load's one message, which does not count this one again.
    const std::size_t otros = Hallazgos().size() - 1;
    const std::vector<std::string> esperados =
        otros == 0 ? std::vector<std::string>{SinLeer()}
                   : std::vector<std::string>{SinLeer(), AnuncioDeCarga(otros)};
    EXPECT_EQ(Textos(), esperados);
}

// A building file that could not be read, or gave no floor, leaves nothing to save: "Guardar"
// says so and the XML file keeps every byte, the ventilation block included.
TEST_P(EdificioSinLeer, GuardarSeNiegaYElXmlQuedaIgual) {
    const fs::path bdl = Bdl();
    PrepararEdificio();
    const std::string xml = Leer(Xml());
    Crear().CargarProyecto(Xml());
    const std::size_t antes = Textos().size();
    EXPECT_FALSE(controlador_->GuardarXML(Xml()));
    EXPECT_EQ(Leer(Xml()), xml);
    ASSERT_EQ(Textos().size(), antes + 1);
    EXPECT_EQ(Textos().back(),
              "No se ha le\xC3\xAD"
              "do el edificio del fichero " +
                  bdl.string() + ": " + GetParam().motivo +
                  ".\nNo se ha guardado nada: el fichero " + Xml().string() +
                  " queda como estaba.");
    EXPECT_EQ(mensajes_.Llamadas().back().titulo, "Error");
}

INSTANTIATE_TEST_SUITE_P(Casos, EdificioSinLeer,
                         ::testing::Values(CasoSinLeer{"NoExiste", nullptr, "no existe"},
                                           CasoSinLeer{"UnaCarpeta", "/",
                                                       "es una carpeta, no un fichero"},
                                           CasoSinLeer{"Ruido", kAleatorio,
                                                       "no se ha le\xC3\xAD"
                                                       "do ninguna planta de \xC3\xA9l"},
                                           CasoSinLeer{"Vacio", "",
                                                       "no se ha le\xC3\xAD"
                                                       "do ninguna planta de \xC3\xA9l"},
                                           CasoSinLeer{"SinNingunaPlanta", "= FLOR-X",
                                                       "no se ha le\xC3\xAD"
                                                       "do ninguna planta de \xC3\xA9l"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoUtf16 {
    const char* nombre;
    bool bigEndian;
    bool marca;
};

class EdificioEnUtf16 : public Controlador, public ::testing::WithParamInterface<CasoUtf16> {
  protected:
    // The Windows-1252 text as UTF-16 (every character of the code page is one unit).
    static std::string EnUtf16(const std::string& cp1252, bool bigEndian, bool marca) {
        std::string salida = marca ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
        for (const char b : cp1252) {
            const char32_t c = plataforma::PuntoDeByte(static_cast<unsigned char>(b));
            const char alta = static_cast<char>(c >> 8U);
            const char baja = static_cast<char>(c & 0xFFU);
            salida += bigEndian ? alta : baja;
            salida += bigEndian ? baja : alta;
        }
        return salida;
    }
    // The model as the export writes it, and the floors.
    std::string Exportado(const std::string& nombre) {
        const fs::path ruta = raiz_ / nombre;
        EXPECT_TRUE(ExportarBDL(geometria_->Estado(), ruta.string()));
        return Leer(ruta);
    }
};

// The building file saved in UTF-16 loads as its Windows-1252 twin: the same model, exported
// byte for byte alike, and "Guardar" is not refused.
TEST_P(EdificioEnUtf16, SeCargaComoSuGemeloWindows1252) {
    const fs::path bdl = CarpetaProyecto() / "NewBDL_UMZ.INP";
    const std::string cp1252 = Leer(bdl);
    ASSERT_NE(cp1252.find('\xF3'), std::string::npos);  // accents to carry over
    Crear().CargarProyecto(Xml());
    const std::vector<std::string> plantas = Plantas();
    const std::string gemelo = Exportado("gemelo.inp");
    controlador_.reset();

    ASSERT_TRUE(
        plataforma::EscribirFichero(bdl, EnUtf16(cp1252, GetParam().bigEndian, GetParam().marca)));
    Crear().CargarProyecto(Xml());
    EXPECT_EQ(Plantas(), plantas);
    EXPECT_EQ(Exportado("utf16.inp"), gemelo);
    EXPECT_TRUE(controlador_->GuardarXML(Xml()));
}

INSTANTIATE_TEST_SUITE_P(Codificaciones, EdificioEnUtf16,
                         ::testing::Values(CasoUtf16{"LittleEndianConMarca", false, true},
                                           CasoUtf16{"BigEndianConMarca", true, true},
                                           CasoUtf16{"LittleEndianSinMarca", false, false},
                                           CasoUtf16{"BigEndianSinMarca", true, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoLinea {
    const char* nombre;
    std::vector<const char*> argumentos;  // after the program's name
    const char* proyecto;                 // below the case's folder
    const char* temporal;                 // empty: none
};

class RutasDeLaLineaDeComandos : public PruebaAplicacionCon<CasoLinea> {};

TEST_P(RutasDeLaLineaDeComandos, ProyectoJuntoAlXmlYTemporalesDosNivelesArriba) {
    std::vector<std::string> textos = {"aerovia"};
    for (const char* argumento : GetParam().argumentos) {
        std::string texto = argumento;
        const std::size_t marca = texto.find("RAIZ");
        if (marca != std::string::npos) {
            texto.replace(marca, 4, raiz_.string());
        }
        textos.push_back(texto);
    }
    std::vector<const char*> argv;
    for (const std::string& texto : textos) {
        argv.push_back(texto.c_str());
    }
    plataforma::FijarLineaComandos(static_cast<int>(argv.size()), argv.data());
    Directorios::LiberarInstancia();
    const RutasVentilacion rutas = RutasDelProyecto(plataforma::LineaComandos());
    EXPECT_EQ(rutas.proyectoBDL, raiz_ / GetParam().proyecto);
    const std::string temporal = GetParam().temporal;
    EXPECT_EQ(rutas.carpetaTemporal, temporal.empty() ? fs::path() : raiz_ / temporal);
}

INSTANTIATE_TEST_SUITE_P(
    Lineas, RutasDeLaLineaDeComandos,
    ::testing::Values(
        CasoLinea{"Sencilla",
                  {"RAIZ/obra/Proyectos/Casa/casa.xml"},
                  "obra/Proyectos/Casa/NewBDL_UMZ.INP",
                  "obra/Temporales"},
        CasoLinea{"ConBlancos",
                  {"RAIZ/Mis", "obras/Proyectos/Casa", "Uno/casa", "nueva.xml"},
                  "Mis obras/Proyectos/Casa Uno/NewBDL_UMZ.INP",
                  "Mis obras/Temporales"},
        CasoLinea{"EntreComillas",
                  {"\"RAIZ/Mis", "obras/Proyectos/Casa/casa.xml\""},
                  "Mis obras/Proyectos/Casa/NewBDL_UMZ.INP",
                  "Mis obras/Temporales"},
        // Outside the host's layout the project has no temporary folder.
        CasoLinea{"FueraDeProyectos", {"RAIZ/casa/K/casa.xml"}, "casa/K/NewBDL_UMZ.INP", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
