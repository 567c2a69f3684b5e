// Element names of the XML block from the names of floors and spaces.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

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
};

INSTANTIATE_TEST_SUITE_P(Tabla, NombreXML, ::testing::ValuesIn(kNombres),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(NombreXMLCodificado, UnNombreValidoNoCambiaAunqueParezcaUnPatron) {
    EXPECT_EQ(CodificarNombreXML("P_x0041_"), "P_x0041_");
}

TEST(NombreXMLDecodificado, PatronIncompletoQuedaComoEsta) {
    EXPECT_EQ(DecodificarNombreXML("A_x00G1_"), "A_x00G1_");
    EXPECT_EQ(DecodificarNombreXML("A_x0020"), "A_x0020");
    EXPECT_EQ(DecodificarNombreXML("A_x00e9_"), "A\xE9");
}

}  // namespace
