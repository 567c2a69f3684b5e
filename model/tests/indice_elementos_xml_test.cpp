// The block's elements filed by name answer every look-up as the walk over the block does: the
// first child that the name matches, as written or once decoded, whichever comes first; letter
// case counts; other prefixes, texts and comments are passed over.

#include "model/indice_elementos_xml.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "model/ventilacion_xml.h"

namespace {

struct CasoIndice {
    const char* nombre;
    const char* bloque;  // the children of <A>
};

class IndiceElementos : public ::testing::TestWithParam<CasoIndice> {};

TEST_P(IndiceElementos, AnswersAsTheWalk) {
    pugi::xml_document documento;
    ASSERT_TRUE(documento.load_string((std::string("<A>") + GetParam().bloque + "</A>").c_str()));
    const pugi::xml_node bloque = documento.child("A");
    const std::vector<std::string> nombres{
        "P1",         "p1", "PA", "P_x0041_", "B, C",      "B_x002c__x0020_C",
        "Sal\xF3n 1", "S",  "",   "_x",       "Planta_P1", "X"};
    for (const char* prefijo : {"OZ_Planta_", "OZ_Espacio_"}) {
        const IndiceElementosXML indice(bloque, prefijo);
        for (const std::string& nombre : nombres) {
            const pugi::xml_node esperado = BuscarElementoXML(bloque, prefijo, nombre);
            EXPECT_EQ(indice.Buscar(nombre), esperado) << prefijo << nombre;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bloques, IndiceElementos,
    ::testing::Values(
        CasoIndice{"Vacio", ""},
        CasoIndice{"Repetidos",
                   "<OZ_Planta_P1><a/></OZ_Planta_P1><OZ_Planta_P1><b/></OZ_Planta_P1>"
                   "<OZ_Espacio_P1/><OZ_Espacio_P1/>"},
        // "P_x0041_" decoded is "PA": a name is found under either spelling, the first wins.
        CasoIndice{
            "DecodificadoAntes",
            "<OZ_Espacio_P_x0041_><a/></OZ_Espacio_P_x0041_><OZ_Espacio_PA><b/></OZ_Espacio_PA>"},
        CasoIndice{
            "EscritoAntes",
            "<OZ_Espacio_PA><a/></OZ_Espacio_PA><OZ_Espacio_P_x0041_><b/></OZ_Espacio_P_x0041_>"},
        CasoIndice{"Codificados",
                   "<OZ_Espacio_B_x002c__x0020_C/><OZ_Espacio_B_x002C__x0020_C/>"
                   "<OZ_Espacio_Sal\xC3\xB3n_x0020_1/><OZ_Planta__x/><OZ_Planta__x005F_x/>"},
        CasoIndice{"Mayusculas", "<OZ_Planta_p1/><OZ_PLANTA_P1/><oz_planta_P1/><OZ_Planta_P1/>"},
        CasoIndice{"OtrosNodos",
                   "texto<!-- OZ_Planta_P1 --><OZ_Planta_/><OZ_Edificio/><OZ_Planta_Planta_P1/>"
                   "<OZ_Espacio_S><OZ_Planta_X/></OZ_Espacio_S><OZ_Planta_P1/>"}),
    [](const ::testing::TestParamInfo<CasoIndice>& info) { return info.param.nombre; });

}  // namespace
