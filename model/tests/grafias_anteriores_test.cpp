// Elements of the ventilation block written by an earlier build, which left a literal "_x" of a
// name as it was, through a load and a "Guardar" of the project's XML file: an element goes to the
// one name of the model that could have written it, one that two names could claim is named and
// read for neither, and "Guardar" drops only the elements it writes anew, so a floor or space
// removed in the geometry window only keeps its element byte for byte. Each case is run for spaces
// and for floors, in a UTF-8 file and in an ISO-8859-1 one.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "common/tests/prueba_lista_errores.h"
#include "common/tests/prueba_modelo.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/fichero_anfitrion.h"
#include "model/planta.h"
#include "model/proyecto_xml.h"
#include "platform/codificacion.h"
#include "platform/ficheros.h"

namespace {

namespace fs = std::filesystem;

struct CasoGrafia {
    const char* caso;
    std::vector<std::string> nombres;    // the model's, Windows-1252
    std::vector<std::string> elementos;  // after the prefix, UTF-8; the k-th holds group "G<k+1>"
    std::vector<std::string> leidos;     // per name, the group it reads; "" for none
    // Each named element: its name after the prefix, then the names that claim it, in order.
    std::vector<std::vector<std::string>> disputas;
    std::vector<std::string> quitados;  // removed in the geometry window before "Guardar"
    bool seGuarda;
    std::vector<std::string> bloque;  // the saved block's elements of the kind, after the prefix
    std::vector<std::string> conservados;  // those of the old block it keeps byte for byte
    std::vector<std::string> releidos;     // per name, the group a reload of the whole model reads
    // The elements no name claims, named at load: after the prefix, UTF-8.
    std::vector<std::string> sinReclamar = {};
};

const CasoGrafia kCasos[] = {
    // An earlier build wrote "Coc_x0041_ina" for that name only.
    {"PatronLiteralYElNombreQueDecodifica",
     {"Coc_x0041_ina", "CocAina"},
     {"Coc_x0041_ina"},
     {"G1", ""},
     {},
     {},
     true,
     {"Coc_x005F_x0041_ina", "CocAina"},
     {},
     {"G1", ""}},
    {"PatronLiteralConLaGrafiaDeHoy",
     {"Coc_x0041_ina", "CocAina"},
     {"Coc_x005F_x0041_ina"},
     {"G1", ""},
     {},
     {},
     true,
     {"Coc_x005F_x0041_ina", "CocAina"},
     {},
     {"G1", ""}},
    // "A_x005F_xB" is today's spelling of "A_xB" and the earlier one of "A_x005F_xB": "Guardar"
    // would write the values of "A_xB" over it, and refuses.
    {"ActualDeUnoAnteriorDeOtro",
     {"A_xB", "A_x005F_xB"},
     {"A_x005F_xB"},
     {"", ""},
     {{"A_x005F_xB", "A_xB", "A_x005F_xB"}},
     {},
     false,
     {},
     {},
     {}},
    {"ActualDeUnoAnteriorDeOtroQuitadoElSegundo",
     {"A_xB", "A_x005F_xB"},
     {"A_x005F_xB"},
     {"", ""},
     {{"A_x005F_xB", "A_xB", "A_x005F_xB"}},
     {"A_x005F_xB"},
     false,
     {},
     {},
     {}},
    // With "A_xB" removed in the geometry window only, its element stays as it was, and a reload
    // gives it back.
    {"ActualDeUnoAnteriorDeOtroQuitadoElPrimero",
     {"A_xB", "A_x005F_xB"},
     {"A_x005F_xB"},
     {"", ""},
     {{"A_x005F_xB", "A_xB", "A_x005F_xB"}},
     {"A_xB"},
     true,
     {"A_x005F_x005F_x005F_xB", "A_x005F_xB"},
     {"A_x005F_xB"},
     {"G1", ""}},
    {"CadaUnoConElSuyo",
     {"A_xB", "A_x005F_xB"},
     {"A_x005F_x005F_x005F_xB", "A_x005F_xB"},
     {"G2", "G1"},
     {},
     {},
     true,
     {"A_x005F_xB", "A_x005F_x005F_x005F_xB"},
     {},
     {"G2", "G1"}},
    {"SoloElDeLaGrafiaAnterior",
     {"A_x005F_xB"},
     {"A_x005F_xB"},
     {"G1"},
     {},
     {},
     true,
     {"A_x005F_x005F_x005F_xB"},
     {},
     {"G1"}},
    // Earlier builds gave "A B" and "A_x0020_B" one element.
    {"BlancoYSuPatron",
     {"A B", "A_x0020_B"},
     {"A_x0020_B"},
     {"", ""},
     {{"A_x0020_B", "A B", "A_x0020_B"}},
     {},
     false,
     {},
     {},
     {}},
    {"BlancoYSuPatronQuitadoElBlanco",
     {"A B", "A_x0020_B"},
     {"A_x0020_B"},
     {"", ""},
     {{"A_x0020_B", "A B", "A_x0020_B"}},
     {"A B"},
     true,
     {"A_x005F_x0020_B", "A_x0020_B"},
     {"A_x0020_B"},
     {"G1", ""}},
    // Two earlier spellings alike and no name's of today: the element stays, nobody's.
    {"DosAnteriores",
     {" _xB", "_x0020__xB"},
     {"_x0020__xB"},
     {"", ""},
     {{"_x0020__xB", " _xB", "_x0020__xB"}},
     {},
     true,
     {"_x0020__x005F_xB", "_x005F_x0020__x005F_xB", "_x0020__xB"},
     {"_x0020__xB"},
     {"", ""}},
    // Spellings no build wrote for these names are kept as they are, nobody's.
    {"GrafiasQueNadieEscribio",
     {"B, C", "Sal\xF3n 1"},
     {"B_x002c__x0020_C", "Sal_x00F3_n_x0020_1"},
     {"", ""},
     {},
     {},
     true,
     {"B_x002C__x0020_C", "Sal\xC3\xB3n_x0020_1", "B_x002c__x0020_C", "Sal_x00F3_n_x0020_1"},
     {"B_x002c__x0020_C", "Sal_x00F3_n_x0020_1"},
     {"", ""},
     {"B_x002c__x0020_C", "Sal_x00F3_n_x0020_1"}},
    {"SinPatron",
     {"Cocina", "Sal\xF3n 1"},
     {"Sal\xC3\xB3n_x0020_1", "Cocina"},
     {"G2", "G1"},
     {},
     {},
     true,
     {"Cocina", "Sal\xC3\xB3n_x0020_1"},
     {},
     {"G2", "G1"}},
};

struct Clase {
    const char* prefijo;
    const char* nombre;  // as a finding names it
    const char* lista;   // the error list's prefix of its kind
};
const Clase kEspacios{"OZ_Espacio_", "espacio", "ESPACIO: "};
const Clase kPlantas{"OZ_Planta_", "planta", "PLANTA: "};

// A project of one kind (spaces of the floor "Planta", or floors) in a file of one encoding.
class PruebaGrafias : public PruebaListaErroresSobre<PruebaModelo> {
  protected:
    void SetUp() override {
        PruebaListaErroresSobre::SetUp();
        std::string nombre = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(nombre.begin(), nombre.end(), '/', '_');
        carpeta_ =
            fs::temp_directory_path() / ("grafias_" + nombre + "_" + std::to_string(::getpid()));
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
        ruta_ = carpeta_ / "Proyecto.xml";
    }
    void TearDown() override {
        fs::remove_all(carpeta_);
        PruebaListaErroresSobre::TearDown();
    }

    bool EsEspacio() const { return std::string(clase_.prefijo) == kEspacios.prefijo; }

    // The names as floors, or as spaces of the floor "Planta"; those of quitar left out, as the
    // geometry window removes them.
    Edificio& Modelo(const std::vector<std::string>& nombres) {
        LiberarEdificio();
        Edificio& edificio = ObtenerEdificio("Edificio");
        auto planta = std::make_unique<Planta>("Planta");
        for (const std::string& nombre : nombres) {
            if (EsEspacio()) {
                planta->AnadirHijo(std::make_unique<Espacio>(nombre));
            } else {
                edificio.AnadirHijo(std::make_unique<Planta>(nombre));
            }
        }
        if (EsEspacio()) {
            edificio.AnadirHijo(std::move(planta));
        }
        return edificio;
    }
    // The floor or space removed from the model, as the geometry window removes it.
    void Quitar(const std::string& nombre) {
        Edificio& edificio = ObtenerEdificio("Edificio");
        ObjetoBase* padre = EsEspacio() ? edificio.ObtenerHijo(0) : &edificio;
        for (int i = 0; i < padre->NumeroHijos(); ++i) {
            if (padre->ObtenerHijo(i)->TieneNombre(nombre)) {
                padre->QuitarHijo(padre->ObtenerHijo(i));
                return;
            }
        }
        ADD_FAILURE() << "sin " << nombre;
    }

    // The values of the name's floor or space: its group while its switch is on, else "".
    std::string Leido(const std::string& nombre) const {
        const Edificio& edificio = ObtenerEdificio("Edificio");
        const ObjetoBase* padre = EsEspacio() ? edificio.ObtenerHijo(0) : &edificio;
        for (int i = 0; i < padre->NumeroHijos(); ++i) {
            if (const auto* espacio = dynamic_cast<const Espacio*>(padre->ObtenerHijo(i));
                espacio != nullptr && espacio->TieneNombre(nombre)) {
                return espacio->ventilacionActiva ? espacio->grupoVentilacionDefecto : "";
            }
            if (const auto* planta = dynamic_cast<const Planta*>(padre->ObtenerHijo(i));
                planta != nullptr && planta->TieneNombre(nombre)) {
                return planta->ventilacionActiva ? planta->grupoVentilacionDefecto : "";
            }
        }
        return "<sin " + nombre + ">";
    }

    // The file: the block holds the building with the groups, and the elements of the kind, the
    // k-th holding the group "G<k+1>".
    std::string Proyecto(const std::vector<std::string>& elementos) const {
        std::string bloque =
            "<OZ_Edificio><listaGrupos><numeroLineas>4</numeroLineas><linea_0>G1</linea_0>"
            "<linea_1>G2</linea_1><linea_2>G3</linea_2><linea_3>G4</linea_3></listaGrupos>"
            "</OZ_Edificio>";
        for (std::size_t k = 0; k < elementos.size(); ++k) {
            const std::string nombre = clase_.prefijo + elementos[k];
            bloque += "<" + nombre + "><OZMIRA>true</OZMIRA><grupoVentilacionDefecto>G" +
                      std::to_string(k + 1) + "</grupoVentilacionDefecto></" + nombre + ">";
        }
        const std::string texto = "<?xml version=\"1.0\" encoding=\"" + codificacion_ +
                                  "\"?>\n<CTE-HE-XML><Otro/><Tramontel><Aerovia>" + bloque +
                                  "</Aerovia></Tramontel></CTE-HE-XML>\n";
        return codificacion_ == "UTF-8" ? texto : CodificarMarcado(texto, CodificacionXML::Latin1);
    }

    // Each element of the kind in the file's block, by name and as it is written, in order.
    std::vector<std::pair<std::string, std::string>> Elementos() const {
        auto lectura = DecodificarAnfitrion(plataforma::LeerFichero(ruta_).value_or(""));
        EXPECT_TRUE(lectura.fichero.has_value());
        pugi::xml_document documento;
        EXPECT_TRUE(lectura.fichero &&
                    documento.load_string(lectura.fichero->texto.c_str(),
                                          pugi::parse_default | pugi::parse_ws_pcdata_single));
        std::vector<std::pair<std::string, std::string>> elementos;
        for (pugi::xml_node hijo :
             documento.child("CTE-HE-XML").child("Tramontel").child("Aerovia").children()) {
            if (std::string nombre = hijo.name(); nombre.starts_with(clase_.prefijo)) {
                std::ostringstream texto;
                hijo.print(texto, "", pugi::format_raw);
                elementos.emplace_back(nombre.substr(std::string(clase_.prefijo).size()),
                                       texto.str());
            }
        }
        return elementos;
    }

    // The finding of an element and the names that claim it (Windows-1252).
    std::string TextoDisputa(const std::vector<std::string>& disputa) const {
        std::string texto;
        for (std::size_t k = 1; k < disputa.size(); ++k) {
            texto += std::string(k == 1 ? "" : ", ") + clase_.nombre + " \"" + disputa[k] + "\"";
        }
        return texto + ": elemento " + clase_.prefijo + plataforma::Cp1252DesdeUtf8(disputa[0]) +
               " (puede ser de cualquiera de ellos: no se lee para ninguno)";
    }

    Clase clase_ = kEspacios;
    std::string codificacion_ = "UTF-8";
    fs::path carpeta_;
    fs::path ruta_;
};

using Parametro = std::tuple<CasoGrafia, Clase, const char*>;

class GrafiasAnteriores : public PruebaGrafias, public ::testing::WithParamInterface<Parametro> {
  protected:
    void SetUp() override {
        PruebaGrafias::SetUp();
        clase_ = std::get<1>(GetParam());
        codificacion_ = std::get<2>(GetParam());
    }
};

TEST_P(GrafiasAnteriores, CadaElementoAlNombreQueLoEscribioYGuardarNoPierdeNinguno) {
    const CasoGrafia& c = std::get<0>(GetParam());
    const std::string fichero = Proyecto(c.elementos);
    ASSERT_TRUE(plataforma::EscribirFichero(ruta_, fichero));
    const auto antes = Elementos();
    ASSERT_EQ(antes.size(), c.elementos.size());

    Edificio& edificio = Modelo(c.nombres);
    ASSERT_EQ(LeerVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
    for (std::size_t k = 0; k < c.nombres.size(); ++k) {
        EXPECT_EQ(Leido(c.nombres[k]), c.leidos[k]) << c.nombres[k];
    }
    std::vector<std::string> hallazgos;
    for (const auto& disputa : c.disputas) {
        hallazgos.push_back(clase_.lista + TextoDisputa(disputa));
    }
    for (const std::string& elemento : c.sinReclamar) {
        hallazgos.push_back(clase_.lista + std::string("elemento ") + clase_.prefijo + elemento +
                            ": ninguna planta ni espacio del edificio se llama as\xED; sus "
                            "valores no se usan");
    }
    EXPECT_EQ(MensajesDeLaLista(), hallazgos);
    ASSERT_EQ(mensajes_.Llamadas().size(), hallazgos.empty() ? 0U : 1U);
    for (const auto& disputa : c.disputas) {
        EXPECT_NE(
            mensajes_.Llamadas()[0].texto.find(plataforma::Utf8DesdeCp1252(TextoDisputa(disputa))),
            std::string::npos)
            << mensajes_.Llamadas()[0].texto;
    }
    for (const std::string& elemento : c.sinReclamar) {
        EXPECT_NE(mensajes_.Llamadas()[0].texto.find("\n" + (clase_.prefijo + elemento)),
                  std::string::npos)
            << mensajes_.Llamadas()[0].texto;
    }

    for (const std::string& nombre : c.quitados) {
        Quitar(nombre);
    }
    const std::size_t mensajes = mensajes_.Llamadas().size();
    if (!c.seGuarda) {
        EXPECT_EQ(GuardarVentilacionProyecto(ruta_, edificio), EstadoXML::NoEscrito);
        EXPECT_EQ(plataforma::LeerFichero(ruta_).value_or(""), fichero);
        ASSERT_EQ(mensajes_.Llamadas().size(), mensajes + 1);
        for (const auto& disputa : c.disputas) {
            EXPECT_NE(mensajes_.Llamadas().back().texto.find(clase_.prefijo + disputa[0] + ": "),
                      std::string::npos)
                << mensajes_.Llamadas().back().texto;
        }
        return;
    }
    ASSERT_EQ(GuardarVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
    EXPECT_EQ(mensajes_.Llamadas().size(), mensajes);
    const auto despues = Elementos();
    std::vector<std::string> nombres;
    for (const auto& [nombre, texto] : despues) {
        nombres.push_back(nombre);
    }
    EXPECT_EQ(nombres, c.bloque);
    // Every element of the old block is given to a name, which writes it anew, or there byte for
    // byte.
    for (std::size_t k = 0; k < antes.size(); ++k) {
        const bool dado = std::find(c.leidos.begin(), c.leidos.end(),
                                    "G" + std::to_string(k + 1)) != c.leidos.end();
        const bool conservado = std::find(c.conservados.begin(), c.conservados.end(),
                                          antes[k].first) != c.conservados.end();
        EXPECT_NE(dado, conservado) << antes[k].second;
        EXPECT_EQ(std::find(despues.begin(), despues.end(), antes[k]) != despues.end(), conservado)
            << antes[k].second;
    }
    const std::string guardado = plataforma::LeerFichero(ruta_).value_or("");
    ASSERT_EQ(GuardarVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
    EXPECT_EQ(plataforma::LeerFichero(ruta_).value_or(""), guardado);  // nothing more changes

    // A reload of the building file, which still holds what was removed.
    Edificio& releido = Modelo(c.nombres);
    ASSERT_EQ(LeerVentilacionProyecto(ruta_, releido), EstadoXML::Correcto);
    for (std::size_t k = 0; k < c.nombres.size(); ++k) {
        EXPECT_EQ(Leido(c.nombres[k]), c.releidos[k]) << c.nombres[k];
    }
}

INSTANTIATE_TEST_SUITE_P(Tabla, GrafiasAnteriores,
                         ::testing::Combine(::testing::ValuesIn(kCasos),
                                            ::testing::Values(kEspacios, kPlantas),
                                            ::testing::Values("UTF-8", "ISO-8859-1")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).caso) + "_" +
                                    std::get<1>(info.param).nombre +
                                    (std::string(std::get<2>(info.param)) == "UTF-8" ? "_Utf8"
                                                                                     : "_Latin1");
                         });

// The same project saved by an earlier build and by today's: where the earlier spelling is one
// name's only, both load the same values and "Guardar" makes them one file.
struct Gemelos {
    const char* caso;
    std::vector<std::string> nombres;
    std::vector<std::string> anteriores;  // the elements an earlier build wrote, in order
    std::vector<std::string> actuales;    // today's, for the same names
};

const Gemelos kGemelos[] = {
    {"PatronLiteral", {"Coc_x0041_ina", "CocAina"}, {"Coc_x0041_ina"}, {"Coc_x005F_x0041_ina"}},
    {"GuionConEquis", {"A_xB", "Cocina"}, {"Cocina", "A_xB"}, {"Cocina", "A_x005F_xB"}},
    {"GuionDeHoyComoAnterior", {"A_x005F_xB"}, {"A_x005F_xB"}, {"A_x005F_x005F_x005F_xB"}},
    {"PatronDeBlanco", {"A_x0020_B", "A-B"}, {"A_x0020_B", "A-B"}, {"A_x005F_x0020_B", "A-B"}},
};

class GrafiaAnteriorYDeHoy
    : public PruebaGrafias,
      public ::testing::WithParamInterface<std::tuple<Gemelos, Clase, const char*>> {
  protected:
    void SetUp() override {
        PruebaGrafias::SetUp();
        clase_ = std::get<1>(GetParam());
        codificacion_ = std::get<2>(GetParam());
    }
};

TEST_P(GrafiaAnteriorYDeHoy, LeenLoMismoYSeGuardanIgual) {
    const Gemelos& g = std::get<0>(GetParam());
    std::vector<std::string> guardados;
    std::vector<std::vector<std::string>> leidos;
    for (const auto* elementos : {&g.anteriores, &g.actuales}) {
        ASSERT_TRUE(plataforma::EscribirFichero(ruta_, Proyecto(*elementos)));
        Edificio& edificio = Modelo(g.nombres);
        ASSERT_EQ(LeerVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
        leidos.emplace_back();
        for (const std::string& nombre : g.nombres) {
            leidos.back().push_back(Leido(nombre));
        }
        ASSERT_EQ(GuardarVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
        guardados.push_back(plataforma::LeerFichero(ruta_).value_or(""));
    }
    EXPECT_TRUE(mensajes_.Llamadas().empty());
    EXPECT_EQ(leidos[0], leidos[1]);
    EXPECT_EQ(std::count(leidos[0].begin(), leidos[0].end(), ""),
              static_cast<std::ptrdiff_t>(g.nombres.size() - g.actuales.size()));
    EXPECT_EQ(guardados[0], guardados[1]);
}

INSTANTIATE_TEST_SUITE_P(Pares, GrafiaAnteriorYDeHoy,
                         ::testing::Combine(::testing::ValuesIn(kGemelos),
                                            ::testing::Values(kEspacios, kPlantas),
                                            ::testing::Values("UTF-8", "ISO-8859-1")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).caso) + "_" +
                                    std::get<1>(info.param).nombre +
                                    (std::string(std::get<2>(info.param)) == "UTF-8" ? "_Utf8"
                                                                                     : "_Latin1");
                         });

// An ISO-8859-1 file holds a name's "€" as "_x20AC_", which is how an earlier build spelt the
// literal name "Salón _x20AC_" too: there the element is disputed, in UTF-8 it is that name's.
TEST_F(PruebaGrafias, UnCaracterQueLatin1NoTieneSeEscribeComoPatron) {
    const std::vector<std::string> nombres = {"Sal\xF3n \x80", "Sal\xF3n _x20AC_"};
    const struct {
        const char* codificacion;
        std::vector<std::string> leidos;
        std::size_t hallazgos;
    } casos[] = {{"UTF-8", {"", "G1"}, 0}, {"ISO-8859-1", {"", ""}, 1}};
    for (const auto& caso : casos) {
        codificacion_ = caso.codificacion;
        ASSERT_TRUE(plataforma::EscribirFichero(ruta_, Proyecto({"Sal\xC3\xB3n_x0020__x20AC_"})));
        Edificio& edificio = Modelo(nombres);
        ASSERT_EQ(LeerVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
        EXPECT_EQ(Leido(nombres[0]), caso.leidos[0]) << caso.codificacion;
        EXPECT_EQ(Leido(nombres[1]), caso.leidos[1]) << caso.codificacion;
        EXPECT_EQ(MensajesDeLaLista().size(), caso.hallazgos) << caso.codificacion;
    }
    EXPECT_EQ(MensajesDeLaLista(),
              std::vector<std::string>{"ESPACIO: " +
                                       TextoDisputa({"Sal\xC3\xB3n_x0020__x20AC_", "Sal\xF3n \x80",
                                                     "Sal\xF3n _x20AC_"})});
}

}  // namespace
