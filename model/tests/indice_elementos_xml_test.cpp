// The block's floor or space elements given to the model's names: an element goes to the one name
// that could have written it, under its present spelling or the one earlier builds gave it; one
// that two names of the model could claim goes to neither and is a dispute. Each case is run for
// floors and spaces (the other kind's elements beside them), with the model's names in either
// order and with the block's elements in either order: the same names get the same elements.

#include "model/indice_elementos_xml.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Origen = ElementoLeidoXML;

struct Dado {
    std::string nombre;
    int elemento;  // its position in the case's elements (withheld when Disputado); -1 for none
    Origen origen;
};

struct CasoReparto {
    const char* caso;
    std::vector<std::string> nombres;    // the model's, Windows-1252
    std::vector<std::string> elementos;  // after the prefix, UTF-8, in the block's order
    std::vector<Dado> dados;
    // Each dispute: its element's position and the names that claim it.
    std::vector<std::pair<int, std::set<std::string>>> disputas;
};

const CasoReparto kCasos[] = {
    // An earlier build wrote "Coc_x0041_ina" for that name only: "CocAina" it wrote "CocAina".
    {"PatronLiteralYElNombreQueDecodifica",
     {"Coc_x0041_ina", "CocAina"},
     {"Coc_x0041_ina"},
     {{"Coc_x0041_ina", 0, Origen::Anterior}, {"CocAina", -1, Origen::Ninguno}},
     {}},
    {"PatronLiteralYElNombreQueDecodificaConElSuyo",
     {"Coc_x0041_ina", "CocAina"},
     {"CocAina", "Coc_x0041_ina"},
     {{"Coc_x0041_ina", 1, Origen::Anterior}, {"CocAina", 0, Origen::Actual}},
     {}},
    // "A_x005F_xB" is today's spelling of "A_xB" and the earlier one of "A_x005F_xB".
    {"ActualDeUnoAnteriorDeOtro",
     {"A_xB", "A_x005F_xB"},
     {"A_x005F_xB"},
     {{"A_xB", 0, Origen::Disputado}, {"A_x005F_xB", 0, Origen::Disputado}},
     {{0, {"A_xB", "A_x005F_xB"}}}},
    {"ActualDeUnoAnteriorDeOtroSinEse",
     {"A_x005F_xB"},
     {"A_x005F_xB"},
     {{"A_x005F_xB", 0, Origen::Anterior}, {"A_xB", -1, Origen::Ninguno}},
     {}},
    {"CadaUnoConSuElementoDeHoy",
     {"A_xB", "A_x005F_xB"},
     {"A_x005F_x005F_x005F_xB", "A_x005F_xB"},
     {{"A_xB", 1, Origen::Actual}, {"A_x005F_xB", 0, Origen::Actual}},
     {}},
    // Earlier builds gave "A B" and "A_x0020_B" one element.
    {"BlancoYSuPatron",
     {"A B", "A_x0020_B"},
     {"A_x0020_B"},
     {{"A B", 0, Origen::Disputado}, {"A_x0020_B", 0, Origen::Disputado}},
     {{0, {"A B", "A_x0020_B"}}}},
    {"BlancoYSuPatronConElSuyo",
     {"A B", "A_x0020_B"},
     {"A_x0020_B", "A_x005F_x0020_B"},
     {{"A B", 0, Origen::Actual}, {"A_x0020_B", 1, Origen::Actual}},
     {}},
    {"BlancoSolo", {"A B"}, {"A_x0020_B"}, {{"A B", 0, Origen::Actual}}, {}},
    {"PatronSolo", {"A_x0020_B"}, {"A_x0020_B"}, {{"A_x0020_B", 0, Origen::Anterior}}, {}},
    // Two earlier spellings alike, neither name with today's: " _xB" and "_x0020__xB".
    {"DosAnteriores",
     {" _xB", "_x0020__xB", "Otro"},
     {"Otro", "_x0020__xB"},
     {{" _xB", 1, Origen::Disputado},
      {"_x0020__xB", 1, Origen::Disputado},
      {"Otro", 0, Origen::Actual}},
     {{1, {" _xB", "_x0020__xB"}}}},
    {"DosAnterioresUnoConElSuyo",
     {" _xB", "_x0020__xB"},
     {"_x0020__xB", "_x0020__x005F_xB"},
     {{" _xB", 1, Origen::Actual}, {"_x0020__xB", 0, Origen::Anterior}},
     {}},
    // Today's spelling wins over the earlier one of the same name; the earlier one is nobody's.
    {"GuionConLasDosGrafias", {"A_xB"}, {"A_xB", "A_x005F_xB"}, {{"A_xB", 1, Origen::Actual}}, {}},
    {"GuionConLaAnterior", {"A_xB"}, {"A_xB"}, {{"A_xB", 0, Origen::Anterior}}, {}},
    // Spellings no build wrote for these names (a hex digit in lower case, a letter or a
    // character Windows-1252 lacks as a pattern) are theirs no more than another's.
    {"GrafiasQueNadieEscribio",
     {"B, C", "Sal\xF3n 1", "PA", "Coc_x0159_na"},
     {"B_x002c__x0020_C", "Sal_x00F3_n_x0020_1", "P_x0041_", "Coc\xC5\x99na"},
     {{"B, C", -1, Origen::Ninguno},
      {"Sal\xF3n 1", -1, Origen::Ninguno},
      {"PA", -1, Origen::Ninguno},
      {"Coc_x0159_na", -1, Origen::Ninguno}},
     {}},
    {"RepetidosElPrimero", {"P1", "P1"}, {"P1", "P1"}, {{"P1", 0, Origen::Actual}}, {}},
    {"MayusculasCuentan",
     {"p1", "Planta_P1"},
     {"P1", "Planta_P1"},
     {{"p1", -1, Origen::Ninguno}, {"Planta_P1", 1, Origen::Actual}},
     {}},
    {"Vacio", {"", "X"}, {}, {{"", -1, Origen::Ninguno}, {"X", -1, Origen::Ninguno}}, {}},
};

class RepartoElementos
    : public ::testing::TestWithParam<std::tuple<CasoReparto, const char*, bool, bool>> {};

TEST_P(RepartoElementos, CadaElementoAlNombreQueLoPudoEscribir) {
    const auto& [c, prefijo, nombresAlReves, bloqueAlReves] = GetParam();
    const std::string otro = std::string(prefijo) == "OZ_Planta_" ? "OZ_Espacio_" : "OZ_Planta_";
    std::vector<int> orden(c.elementos.size());
    for (std::size_t k = 0; k < orden.size(); ++k) {
        orden[k] = static_cast<int>(k);
    }
    // Repeated names keep their order: the first of them is the one a walk finds.
    const bool repetidos =
        std::set<std::string>(c.elementos.begin(), c.elementos.end()).size() < c.elementos.size();
    if (bloqueAlReves && !repetidos) {
        std::reverse(orden.begin(), orden.end());
    }
    // Each element marked by its position; the other kind's elements of the same names, a
    // comment and an element of the prefix nested deeper stand beside them.
    std::string texto = "<A>texto<!-- " + std::string(prefijo) + "P1 --><OZ_Edificio/>";
    for (const int k : orden) {
        const std::string nombre = c.elementos[static_cast<std::size_t>(k)];
        texto += "<" + otro + nombre + "/><" + prefijo + nombre + "><i>" + std::to_string(k) +
                 "</i></" + prefijo + nombre + ">";
        texto += "<Otro><" + std::string(prefijo) + nombre + "><i>-2</i></" + prefijo + nombre +
                 "></Otro>";
    }
    texto += "</A>";
    pugi::xml_document documento;
    ASSERT_TRUE(documento.load_string(texto.c_str())) << texto;
    std::vector<std::string> nombres = c.nombres;
    if (nombresAlReves) {
        std::reverse(nombres.begin(), nombres.end());
    }

    const IndiceElementosXML indice(documento.child("A"), prefijo, nombres);
    for (const Dado& dado : c.dados) {
        const IndiceElementosXML::Elemento elemento = indice.Buscar(dado.nombre);
        EXPECT_EQ(elemento.nodo ? elemento.nodo.child("i").text().as_int() : -1, dado.elemento)
            << dado.nombre;
        EXPECT_EQ(elemento.origen, dado.origen) << dado.nombre;
    }
    ASSERT_EQ(indice.Disputas().size(), c.disputas.size());
    for (std::size_t k = 0; k < c.disputas.size(); ++k) {
        const IndiceElementosXML::Disputa& disputa = indice.Disputas()[k];
        const auto& [posicion, reclaman] = c.disputas[k];
        EXPECT_EQ(disputa.elemento, prefijo + c.elementos[static_cast<std::size_t>(posicion)]);
        EXPECT_EQ(std::set<std::string>(disputa.nombres.begin(), disputa.nombres.end()), reclaman);
        // Named in the order the names were given.
        std::vector<std::string> enOrden;
        std::copy_if(nombres.begin(), nombres.end(), std::back_inserter(enOrden),
                     [&](const std::string& n) { return reclaman.contains(n); });
        EXPECT_EQ(disputa.nombres, enOrden);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, RepartoElementos,
    ::testing::Combine(::testing::ValuesIn(kCasos), ::testing::Values("OZ_Planta_", "OZ_Espacio_"),
                       ::testing::Bool(), ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).caso) +
               (std::string(std::get<1>(info.param)) == "OZ_Planta_" ? "_Plantas" : "_Espacios") +
               (std::get<2>(info.param) ? "_NombresAlReves" : "") +
               (std::get<3>(info.param) ? "_BloqueAlReves" : "");
    });

// A name the index was not built with gets nothing, even under its own spelling.
TEST(RepartoElementosSinNombre, NadaParaUnNombreQueNoSeDio) {
    pugi::xml_document documento;
    ASSERT_TRUE(documento.load_string("<A><OZ_Espacio_P1/></A>"));
    const IndiceElementosXML indice(documento.child("A"), "OZ_Espacio_", {"P2"});
    EXPECT_FALSE(indice.Buscar("P1").nodo);
    EXPECT_EQ(indice.Buscar("P1").origen, Origen::Ninguno);
}

}  // namespace
