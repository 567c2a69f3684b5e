// Element names of the XML block from the names of floors and spaces.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <set>
#include <string>
#include <string_view>

#include "model/nombres_xml.h"

namespace {

struct CasoNombre {
    const char* nombre;
    const char* modelo;  // Windows-1252
    const char* xml;     // UTF-8
};

class NombreXML : public ::testing::TestWithParam<CasoNombre> {};

TEST_P(NombreXML, CodificaYVuelve) {
    const CasoNombre& c = GetParam();
    EXPECT_EQ(CodificarNombreXML(c.modelo), c.xml);
    EXPECT_EQ(DecodificarNombreXML(c.xml), c.modelo);
    // The element name is one the host's XML reader accepts.
    pugi::xml_document documento;
    const std::string texto = "<OZ_Espacio_" + std::string(c.xml) + "/>";
    EXPECT_TRUE(documento.load_string(texto.c_str())) << texto;
}

const CasoNombre kNombres[] = {
    {"ValidoSinCambios", "Cocina_1-B.2", "Cocina_1-B.2"},
    {"Acentos", "Sal\xF3n Ni\xF1os", "Sal\xC3\xB3n_x0020_Ni\xC3\xB1os"},
    {"BlancoYComa", "Dormitorio 1, planta", "Dormitorio_x0020_1_x002C__x0020_planta"},
    {"DosPuntos", "A:B", "A_x003A_B"},
    {"SignosDeLaPagina",
     "\x80 \xBF"
     "A\xD7"
     "B?",
     "\xE2\x82\xAC_x0020__x00BF_A_x00D7_B_x003F_"},
    {"Vacio", "", ""},
    {"GuionYEquis", "A_xB", "A_x005F_xB"},
    {"PatronLiteral", "A_x0020_B", "A_x005F_x0020_B"},
    {"PatronDeGuionLiteral", "_x005F_", "_x005F_x005F_"},
    {"PatronSeguidoDeBlanco", "_x0020 ", "_x005F_x0020_x0020_"},
    {"RayaPuntosYComillas",
     "Coc\x96ina \x85 \x93"
     "A\x94",
     "Coc_x2013_ina_x0020__x2026__x0020__x201C_A_x201D_"},
    {"GuionSinEquis", "Cocina_1", "Cocina_1"},
};

INSTANTIATE_TEST_SUITE_P(Tabla, NombreXML, ::testing::ValuesIn(kNombres),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Two names never share an element: a name holding a pattern and the name the pattern stands for.
TEST(NombreXMLCodificado, UnoAUno) {
    const char* nombres[] = {
        "A B", "A_x0020_B", "A_x005F_x0020_B", "A_x0020B",  "A_B",      "A_xB", "A_x",
        "_x",  "__x0020_",  "A\x96\x42",       "A_x2013_B", "P_x0041_", "PA",   "A_X0020_B"};
    std::set<std::string> elementos;
    for (const char* nombre : nombres) {
        const std::string elemento = CodificarNombreXML(nombre);
        EXPECT_TRUE(elementos.insert(elemento).second) << nombre << " -> " << elemento;
        EXPECT_EQ(DecodificarNombreXML(elemento), nombre) << elemento;
    }
}

// Earlier builds left a literal "_x" as it was: their spelling differs from today's exactly when
// the name holds "_x", and several names may share it.
TEST(NombreXMLCodificado, ElNombreQueEscribianLasVersionesAnteriores) {
    const struct {
        const char* nombre;
        const char* anterior;
    } casos[] = {{"P_x0041_", "P_x0041_"},
                 {"A_x0020_B", "A_x0020_B"},
                 {"A B", "A_x0020_B"},
                 {"A_xB", "A_xB"},
                 {"A_x005F_xB", "A_x005F_xB"},
                 {" _xB", "_x0020__xB"},
                 {"Coc\x96ina", "Coc_x2013_ina"},
                 {"Cocina_1", "Cocina_1"},
                 {"_x", "_x"}};
    for (const auto& caso : casos) {
        EXPECT_EQ(CodificacionAnterior(caso.nombre), caso.anterior) << caso.nombre;
        EXPECT_EQ(CodificacionAnterior(caso.nombre) != CodificarNombreXML(caso.nombre),
                  std::string_view(caso.nombre).find("_x") != std::string_view::npos)
            << caso.nombre;
    }
    EXPECT_EQ(DecodificarNombreXML("A_x0020_B"), "A B");
    EXPECT_EQ(DecodificarNombreXML("A_xB"), "A_xB");
}

// An element name holding a character that Windows-1252 lacks names no model name through a '?'.
TEST(NombreXMLDecodificado, CaracterSinFormaNoSeVuelveInterrogacion) {
    EXPECT_EQ(DecodificarNombreXML("Coc_x0159_na"), "Coc_x0159_na");
    EXPECT_EQ(DecodificarNombreXML("Coc\xC5\x99na"), "Coc_x0159_na");
    EXPECT_EQ(DecodificarNombreXML("A_x003F_"), "A?");
}

TEST(NombreXMLDecodificado, PatronIncompletoQuedaComoEsta) {
    EXPECT_EQ(DecodificarNombreXML("A_x00G1_"), "A_x00G1_");
    EXPECT_EQ(DecodificarNombreXML("A_x0020"), "A_x0020");
    EXPECT_EQ(DecodificarNombreXML("A_x00e9_"), "A\xE9");
}

}  // namespace
