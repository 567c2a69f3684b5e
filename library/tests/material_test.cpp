// Materials: properties typed by the user, the MATERIAL block read and written in its three forms,
// the copy.

#include "library/material.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "library/libreria_materiales.h"
#include "library/tests/prueba_catalogo.h"
#include "platform/ficheros.h"

namespace {

using MaterialTest = PruebaCatalogo;

// Decimals vary by property: three for the thickness, none for the density or the vapour factor.
// The default image is a file next to the executable, so the expected path is built at run time.
TEST_F(MaterialTest, UnoNuevoTieneLosValoresPorDefecto) {
    const Material m("Yeso");
    EXPECT_EQ(Texto(m, "Densidad"), "1500");
    EXPECT_EQ(Texto(m, "Espesor"), "0.100");
    EXPECT_EQ(Texto(m, "Vapor P"), "1");
    EXPECT_EQ(Texto(m, "Tipologia"), "PROPIEDADES");
    EXPECT_EQ(Texto(m, "Grupo"), "Otro");
    EXPECT_EQ(Texto(m, "Nombre completo"), "Yeso");
    EXPECT_EQ(Texto(m, "Vantora"), "");
    EXPECT_EQ(Texto(m, "Imagen"), (plataforma::CarpetaEjecutable() / "Ladrillo.bmp").string());
    // Starts at the opposite of the expected value, so a getter that wrote nothing would fail the
    // check.
    bool cambio = false;
    m.ObtenerLogico("Cambio Espesor", cambio);
    EXPECT_TRUE(cambio);
    EXPECT_FALSE(m.EstaUtilizado());
    EXPECT_EQ(m.ObtenerTipo(), 13);
    for (const char* p : {"Nombre", "Tipologia", "Espesor", "Conductividad", "Vapor R"}) {
        EXPECT_EQ(Color(m, p), kColorVerde) << p;
    }
}

// A material answers an unknown text, number or colour with empty, 0 or green, where a frame
// leaves the output untouched. The logical getter does leave it: "Utilizado" cannot be read this
// way, and EstaUtilizado serves for it.
TEST_F(MaterialTest, UnaPropiedadDesconocidaDaVacioCeroYVerde) {
    const Material m("Yeso");
    EXPECT_EQ(Texto(m, "Color"), "");
    EXPECT_EQ(Real(m, "Color"), 0.0F);
    EXPECT_EQ(Color(m, "Color"), kColorVerde);
    bool valor = true;
    m.ObtenerLogico("Utilizado", valor);
    EXPECT_TRUE(valor);
}

class PropiedadDeMaterial : public PruebaCatalogoCon<CasoPropiedadTecleada> {};

// A new material for each row, so a refused value ends at the class default: 0.100 for a thickness
// of 6, or 0.600 for a conductivity of 0.
TEST_P(PropiedadDeMaterial, GuardaValorColorYMensaje) {
    Material item("Yeso");
    ComprobarPropiedadTecleada(*this, item, GetParam());
}

// Accepted numbers turn black and refused ones red with one message. The two thickness bounds stay
// green even when refused, and a refused "EspesorMaximo" ends at 0.100, the default thickness, not
// at the 2 that a new material writes. Typing the default "PROPIEDADES" leaves its colour green,
// while "RESISTENCIA" turns it black.
INSTANTIATE_TEST_SUITE_P(
    Tabla, PropiedadDeMaterial,
    ::testing::Values(
        CasoPropiedadTecleada{"Espesor", "Espesor", "0.25", "0.250", kColorNegro, 0},
        CasoPropiedadTecleada{"EspesorSobreElMaximo", "Espesor", "6", "0.100", kColorRojo, 1},
        CasoPropiedadTecleada{"ConductividadCero", "Conductividad", "0", "0.600", kColorRojo, 1},
        CasoPropiedadTecleada{"ConductividadNoNumero", "Conductividad", "abc", "0.600", kColorRojo,
                              1},
        CasoPropiedadTecleada{"Densidad", "Densidad", "2000", "2000", kColorNegro, 0},
        CasoPropiedadTecleada{"VaporP", "Vapor P", "15", "15", kColorNegro, 0},
        CasoPropiedadTecleada{"VaporRBajoElMinimo", "Vapor R", "0.01", "0.055", kColorRojo, 1},
        CasoPropiedadTecleada{"Resistencia", "Resistencia", "0.5", "0.500", kColorNegro, 0},
        CasoPropiedadTecleada{"CalorSobreElMaximo", "Calor especifico", "9000", "800", kColorRojo,
                              1},
        // The thickness bounds take those of "Espesor"; their colours are not shown.
        CasoPropiedadTecleada{"EspesorMinimo", "EspesorMinimo", "0.01", "0.010", kColorVerde, 0},
        CasoPropiedadTecleada{"EspesorMaximo", "EspesorMaximo", "1.5", "1.500", kColorVerde, 0},
        CasoPropiedadTecleada{"EspesorMaximoFuera", "EspesorMaximo", "6", "0.100", kColorVerde, 1},
        CasoPropiedadTecleada{"Tipologia", "Tipologia", "RESISTENCIA", "RESISTENCIA", kColorNegro,
                              0},
        CasoPropiedadTecleada{"TipologiaPorDefecto", "Tipologia", "PROPIEDADES", "PROPIEDADES",
                              kColorVerde, 0},
        CasoPropiedadTecleada{"Grupo", "Grupo", "Aislantes", "Aislantes", kColorVerde, 0},
        CasoPropiedadTecleada{"Imagen", "Imagen", "lana.bmp", "lana.bmp", kColorVerde, 0}),
    kPorNombre);

// The setter used by code bypasses the checks on typed text: a conductivity of 0 goes in without
// message or colour change. It does not reach the thickness bounds, so "EspesorMinimo" keeps its
// 0.001.
TEST_F(MaterialTest, PonerRealGuardaSinComprobarNiColorear) {
    Material m("Yeso");
    m.PonerReal("Conductividad", 0.0F);
    EXPECT_EQ(Real(m, "Conductividad"), 0.0F);
    EXPECT_EQ(Color(m, "Conductividad"), kColorVerde);
    m.PonerReal("EspesorMinimo", 0.3F);
    EXPECT_EQ(Real(m, "EspesorMinimo"), 0.001F);
    EXPECT_TRUE(Textos().empty());
}

// The text must be exactly "YES"; "yes" removes the mark just set. The logical setter also works
// for a material, both for this mark and for the use mark.
TEST_F(MaterialTest, LibreriaYUtilizado) {
    Material m("Yeso");
    m.PonerTexto("Libreria", "YES");
    EXPECT_TRUE(m.EsDeLibreria());
    m.PonerTexto("Libreria", "yes");
    EXPECT_FALSE(m.EsDeLibreria());
    m.PonerLogico("Libreria", true);
    m.PonerLogico("Utilizado", true);
    m.PonerLogico("Cambio Espesor", false);
    EXPECT_TRUE(m.EsDeLibreria());
    EXPECT_TRUE(m.EstaUtilizado());
    bool cambio = true;
    m.ObtenerLogico("Cambio Espesor", cambio);
    EXPECT_FALSE(cambio);
}

// One renaming: the label that names the test, the text typed, the name the material should end
// with and the colour of that name.
struct CasoNombre {
    const char* nombre;
    const char* texto;
    const char* queda;
    PropiedadColor color;
};

class RenombrarMaterial : public PruebaCatalogoCon<CasoNombre> {};

// The material is created inside project library 3, because a name can be refused on account of
// the library that holds it.
TEST_P(RenombrarMaterial, NombreYColor) {
    const CasoNombre& caso = GetParam();
    bdMateriales* libreria = bdMateriales::Instancia(3);
    libreria->CrearHijoConNombre("Yeso", 13, false);
    ObjetoBase* m = libreria->BuscarPorNombre("Yeso");
    m->PonerTexto("Nombre", caso.texto);
    EXPECT_EQ(m->ObtenerNombre(), caso.queda);
    EXPECT_EQ(Color(*m, "Nombre"), caso.color);
}

// The two refusals look different. A forbidden character such as "/" turns the name red, while the
// library's own name, matched without regard to case, is turned down and leaves it black.
INSTANTIATE_TEST_SUITE_P(
    Tabla, RenombrarMaterial,
    ::testing::Values(CasoNombre{"Valido", "Yeso fino-2, blanco", "Yeso fino-2, blanco",
                                 kColorNegro},
                      CasoNombre{"CaracterNoPermitido", "Yeso/fino", "Yeso", kColorRojo},
                      CasoNombre{"NombreDeLaLibreria", "programa", "Yeso", kColorNegro}),
    kPorNombre);

// ---------------------------------------------------------------------------------------------
// Reading.

TEST_F(MaterialTest, UnBloqueDeResistenciaSoloCambiaLaResistencia) {
    Material m("Camara");
    // Not the default 0.100, so the later check can tell a thickness that was kept from one that
    // was reset.
    m.PonerReal("Espesor", 0.3F);
    const auto bloque = Bloque(
        "\"Camara\" = MATERIAL\n   TYPE = RESISTANCE\n   RESISTANCE = 0.5\n   GROUP = \"\"\n"
        "   UTIL = YES\n   LIBRARY = YES\n   ..\n",
        "MATERIAL", "Camara");
    // With TYPE = RESISTANCE the thickness and conductivity are left alone: 0.3 and 0.6 stay and
    // the thickness keeps its green. The name and the resistance turn blue as read, and an empty
    // GROUP does not replace "Otro".
    m.LeerDeBDL(*bloque);
    EXPECT_EQ(Texto(m, "Tipologia"), "RESISTENCIA");
    EXPECT_EQ(Real(m, "Resistencia"), 0.5F);
    EXPECT_EQ(Real(m, "Espesor"), 0.3F);
    EXPECT_EQ(Real(m, "Conductividad"), 0.6F);
    EXPECT_EQ(Texto(m, "Grupo"), "Otro");
    EXPECT_EQ(Color(m, "Nombre"), kColorAzul);
    EXPECT_EQ(Color(m, "Resistencia"), kColorAzul);
    EXPECT_EQ(Color(m, "Espesor"), kColorVerde);
    bool cambio = false;
    m.ObtenerLogico("Cambio Espesor", cambio);
    // The block has no THICKNESS_CHANGE, so the default of true remains.
    EXPECT_TRUE(cambio);
    EXPECT_TRUE(m.EstaUtilizado());
    EXPECT_TRUE(m.EsDeLibreria());
}

TEST_F(MaterialTest, SinUtilSeBorraElUsoYConNoNoCambiaElEspesor) {
    Material m("Yeso");
    // Set beforehand so that the missing UTIL has something to clear: on reading, no UTIL means
    // not used.
    m.PonerLogico("Utilizado", true);
    const auto bloque = Bloque(
        "\"Yeso\" = MATERIAL\n   TYPE = PROPERTIES\n   THICKNESS_CHANGE = NO\n"
        "   LIBRARY = NO\n   ..\n",
        "MATERIAL", "Yeso");
    m.PonerTexto("Libreria", "YES");
    m.LeerDeBDL(*bloque);
    EXPECT_FALSE(m.EstaUtilizado());
    // LIBRARY = NO does not remove a mark already set, so a material that came from a library
    // stays so after reading.
    EXPECT_TRUE(m.EsDeLibreria());
    bool cambio = true;
    m.ObtenerLogico("Cambio Espesor", cambio);
    EXPECT_FALSE(cambio);
    // The block gives no THICKNESS, yet its colour turns blue: for a material of properties the
    // colour follows the type of block, not the presence of the key. A frame, in contrast, keeps
    // the colour of a missing key.
    EXPECT_EQ(Color(m, "Espesor"), kColorAzul);
}

// LeerCatalogo expects TH, COND, DENS, S-H and V-DIF, where EscribirBDL uses the long names. It
// also stores an empty GROUP as it comes, while LeerDeBDL would keep "Otro".
TEST_F(MaterialTest, LaFormaDeCatalogoUsaClavesCortas) {
    Material m("Lana");
    const auto bloque = Bloque(
        "\"Lana\" = MATERIAL\n   TYPE = PROPERTIES\n   TH = 0.05\n   COND = 0.035\n"
        "   DENS = 40\n   S-H = 1000\n   V-DIF = 1.5\n   GROUP = \"\"\n   ..\n",
        "MATERIAL", "Lana");
    m.LeerCatalogo(*bloque);
    EXPECT_EQ(Real(m, "Espesor"), 0.05F);
    EXPECT_EQ(Real(m, "Conductividad"), 0.035F);
    EXPECT_EQ(Real(m, "Densidad"), 40.0F);
    EXPECT_EQ(Real(m, "Calor especifico"), 1000.0F);
    EXPECT_EQ(Real(m, "Vapor P"), 1.5F);
    EXPECT_EQ(Texto(m, "Grupo"), "");
}

// ---------------------------------------------------------------------------------------------
// Writing.

// A used material with every value of its own.
std::unique_ptr<Material> Ladrillo() {
    // Most values differ from their defaults, so a round trip or a copy cannot match by accident.
    // "LP" matters for the calculation form, which uses it as the block's name.
    auto m = std::make_unique<Material>("Ladrillo");
    m->PonerReal("Espesor", 0.115F);
    m->PonerReal("Conductividad", 0.667F);
    m->PonerReal("Densidad", 1140.0F);
    m->PonerReal("Calor especifico", 1000.0F);
    m->PonerReal("Vapor P", 10.0F);
    m->PonerTexto("Grupo", "Fabricas");
    m->PonerTexto("Imagen", "ladrillo.bmp");
    m->PonerTexto("Vantora", "LP");
    m->PonerLogico("Utilizado", true);
    return m;
}

TEST_F(MaterialTest, BloqueCompletoConSuLineaSinFin) {
    auto m = Ladrillo();
    // THICKNESS_CHANGE has no line end in this form, so THICKNESS_MAX follows on the same line
    // after four spaces. The expected text pins that layout, and the round trip below checks that
    // LeerDeBDL still reads both keys from it.
    EXPECT_EQ(Escrito([&](std::ostream& s) { m->EscribirBDL(s); }),
              "\"Ladrillo\" = MATERIAL\n"
              "    TYPE              = PROPERTIES\n"
              "    THICKNESS         =          0.115\n"
              "    THICKNESS_CHANGE  =        YES"
              "    THICKNESS_MAX         =              2\n"
              "    THICKNESS_MIN         =          0.001\n"
              "    CONDUCTIVITY      =          0.667\n"
              "    DENSITY           =           1140\n"
              "    SPECIFIC-HEAT     =           1000\n"
              "    VAPOUR-DIFFUSIVITY-FACTOR =             10\n"
              "    NAME          = \"Ladrillo\"\n"
              "    GROUP         = \"Fabricas\"\n"
              "    IMAGE          = \"ladrillo.bmp\"\n"
              "    NAME_VANTORA   = \"LP\"\n"
              "    LIBRARY       = NO\n"
              "    UTIL          =  YES\n"
              "    ..\n");
}

TEST_F(MaterialTest, BloqueDeLibreriaDeUnaResistencia) {
    // A resistance writes its own three values in place of thickness, conductivity and density. An
    // empty group drops the GROUP line, but an empty image or NAME_VANTORA is still written as "".
    // The diffusivity factor of 1 is the default.
    Material m("Camara");
    m.PonerTexto("Tipologia", "RESISTENCIA");
    m.PonerReal("Resistencia", 0.18F);
    m.PonerReal("Vapor R", 0.05F);
    m.PonerTexto("Grupo", "");
    m.PonerTexto("Imagen", "");
    EXPECT_EQ(Escrito([&](std::ostream& s) { m.EscribirBDLSinLibreria(s, true); }),
              "\"Camara\" = MATERIAL\n"
              "    TYPE               = RESISTANCE\n"
              "    RESISTANCE         =           0.18\n"
              "    VAPOUR-RESISTIVITY =           0.05\n"
              "    VAPOUR-DIFFUSIVITY-FACTOR =              1\n"
              "    NAME          = \"Camara\"\n"
              "    IMAGE          = \"\"\n"
              "    NAME_VANTORA   = \"\"\n"
              "    LIBRARY       = NO\n"
              "    UTIL          =  NO\n"
              "    ..\n");
}

// The counterpart of the full form: here the THICKNESS_CHANGE line does end, and THICKNESS_MAX
// starts a line of its own.
TEST_F(MaterialTest, ElBloqueDeLibreriaCierraSuLineaDeCambio) {
    auto m = Ladrillo();
    m->PonerLogico("Cambio Espesor", false);
    const std::string texto = Escrito([&](std::ostream& s) { m->EscribirBDLSinLibreria(s, true); });
    EXPECT_NE(texto.find("    THICKNESS_CHANGE         = NO\n    THICKNESS_MAX"),
              std::string::npos);
}

// A library material is left out of both forms, including the one that writes a library frame with
// LIBRARY = NO.
TEST_F(MaterialTest, UnElementoDeLibreriaNoSeEscribeYUnoSinUsoNoEntraEnElCalculo) {
    auto m = Ladrillo();
    m->PonerTexto("Libreria", "YES");
    EXPECT_EQ(Escrito([&](std::ostream& s) { m->EscribirBDL(s); }), "");
    EXPECT_EQ(Escrito([&](std::ostream& s) { m->EscribirBDLSinLibreria(s, true); }), "");
    m->PonerLogico("Utilizado", false);
    EXPECT_EQ(Escrito([&](std::ostream& s) { m->EscribirBDLCalculo(s); }), "");
}

TEST_F(MaterialTest, BloqueDeCalculo) {
    // The header carries "LP", the "Vantora" text, instead of the material's name. The thickness
    // bounds, the vapour factor, the group and the image are left out.
    auto m = Ladrillo();
    EXPECT_EQ(Escrito([&](std::ostream& s) { m->EscribirBDLCalculo(s); }),
              "\"LP\" = MATERIAL\n"
              "    TYPE              = PROPERTIES\n"
              "    THICKNESS         =          0.115\n"
              "    CONDUCTIVITY      =          0.667\n"
              "    DENSITY           =           1140\n"
              "    SPECIFIC-HEAT     =           1000\n"
              "    ..\n");
    // With no "Vantora" text the name itself goes in the header. The resistance was never set, so
    // the 0.2 is its default.
    Material camara("Camara");
    camara.PonerTexto("Tipologia", "RESISTENCIA");
    camara.PonerLogico("Utilizado", true);
    EXPECT_EQ(Escrito([&](std::ostream& s) { camara.EscribirBDLCalculo(s); }),
              "\"Camara\" = MATERIAL\n"
              "    TYPE               = RESISTANCE\n"
              "    RESISTANCE         =            0.2\n"
              "    ..\n");
}

// 37 - 32 = 5, so the first five characters, "Bloqu", are dropped and the header starts with "e de
// hormigon". Keeping the end preserves the digits, which could be all that tells two long names
// apart.
TEST_F(MaterialTest, UnNombreLargoEntraEnElCalculoPorSusUltimos32Caracteres) {
    const std::string nombre = "Bloque de hormigon aligerado 12345678";  // 37 characters
    Material m(nombre);
    m.PonerLogico("Utilizado", true);
    const std::string texto = Escrito([&](std::ostream& s) { m.EscribirBDLCalculo(s); });
    const std::string corto = nombre.substr(nombre.size() - 32);
    EXPECT_EQ(texto.substr(0, texto.find('\n')), "\"" + corto + "\" = MATERIAL");
    // Writing changes the material: the shortened name is stored in "Vantora" and can be read from
    // there afterwards.
    EXPECT_EQ(Texto(m, "Vantora"), corto);
}

// ---------------------------------------------------------------------------------------------
// Round trips and the copy.

void EsperarIguales(const Material& a, const Material& b) {
    for (const char* p :
         {"Tipologia", "Espesor", "EspesorMinimo", "EspesorMaximo", "Conductividad", "Densidad",
          "Calor especifico", "Vapor P", "Resistencia", "Grupo", "Imagen", "Vantora"}) {
        EXPECT_EQ(Texto(a, p), Texto(b, p)) << p;
    }
    // Started at different values, so if neither getter wrote anything the comparison would still
    // fail.
    bool ca = false;
    bool cb = true;
    a.ObtenerLogico("Cambio Espesor", ca);
    b.ObtenerLogico("Cambio Espesor", cb);
    EXPECT_EQ(ca, cb);
}

class IdaYVueltaDeMaterial : public PruebaCatalogoCon<bool> {};

// True takes EscribirBDL and false the library form. The thickness change is set to false because
// true is the default, which a reader that missed the key would also show.
TEST_P(IdaYVueltaDeMaterial, LeeLoQueEscribe) {
    auto m = Ladrillo();
    m->PonerLogico("Cambio Espesor", false);
    const std::string texto = Escrito([&](std::ostream& s) {
        GetParam() ? m->EscribirBDL(s) : m->EscribirBDLSinLibreria(s, true);
    });
    Material leido("Ladrillo");
    // The text is parsed again and searched by type and name, so the header has to be readable
    // too. UTIL = YES brings back the use mark, and LIBRARY = NO leaves the new material outside
    // the library.
    leido.LeerDeBDL(*Bloque(texto, "MATERIAL", "Ladrillo"));
    EsperarIguales(*m, leido);
    EXPECT_TRUE(leido.EstaUtilizado());
    EXPECT_FALSE(leido.EsDeLibreria());
}

// Turns the parameter into a readable test name: "Completa" for true, "DeLibreria" for false.
INSTANTIATE_TEST_SUITE_P(Formas, IdaYVueltaDeMaterial, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Completa" : "DeLibreria");
});

// The copy keeps its own name and stays unused, but takes the library mark and the full name. It
// also takes "Vantora", so source and copy would have the same header in the calculation form.
TEST_F(MaterialTest, CopiarDeDejaNombreYUso) {
    auto origen = Ladrillo();
    origen->PonerTexto("Libreria", "YES");
    origen->PonerTexto("Nombre completo", "Ladrillo perforado");
    Material copia("Copia");
    copia.CopiarDe(*origen);
    EsperarIguales(*origen, copia);
    EXPECT_EQ(copia.ObtenerNombre(), "Copia");
    EXPECT_EQ(Texto(copia, "Nombre completo"), "Ladrillo perforado");
    EXPECT_FALSE(copia.EstaUtilizado());
    EXPECT_TRUE(copia.EsDeLibreria());
}

}  // namespace
