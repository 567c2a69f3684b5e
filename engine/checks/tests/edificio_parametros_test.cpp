/*
 * Checks how the building-wide parameters are read from a BUILD-PARAMETERS block, which hygrometry
 * is inherited from them, and how a FUNCTION block is turned into one expression. The helpers wrap
 * a few key lines into a complete block, parse it in memory and hand it to the reading function,
 * so a case states only the keys it is about. Values that were not given are told apart from zero
 * through Dado and kNoDado, and broken input must raise ErrorFatal with an exact message.
 */
#include "engine/checks/edificio_parametros.h"

#include <gtest/gtest.h>

#include "common/leer_bdl.h"
#include "engine/core/error_fatal.h"

namespace motor {
namespace {

std::unique_ptr<LeerBDL> Texto(const std::string& t) {
    return LeerBDL::CrearDeTexto(t, OpcionesLectorMotor());
}

// The " .." added here closes the block, so claves must hold whole lines, each ending in a
// newline. An empty claves still gives a block, just one without keys. The temporary reader lives
// until the call returns.
ParametrosEdificio Parametros(const std::string& claves) {
    return LeerParametrosEdificio(*Texto("\"P\" = BUILD-PARAMETERS\n" + claves + " ..\n"));
}

TEST(ParametrosEdificio, WithoutTheBlockEverythingKeepsItsDefault) {
    const ParametrosEdificio p = LeerParametrosEdificio(*Texto("\"E\" = SPACE\n AREA = 2 ..\n"));
    EXPECT_FALSE(p.hayBloque);
    EXPECT_EQ(p.tipo, "Unifamiliar");
    // Azimuth and reference stay "not given" instead of 0, while the edge insulation below does
    // default to 0.
    EXPECT_FALSE(Dado(p.azimut));
    EXPECT_FALSE(Dado(p.xRef));
    EXPECT_FALSE(Dado(p.yRef));
    EXPECT_FLOAT_EQ(p.higrometria.clase, 5.0F);
    EXPECT_FLOAT_EQ(p.dAislamientoPerimetral, 0.0F);
    EXPECT_FLOAT_EQ(p.raAislamientoPerimetral, 0.0F);
}

TEST(ParametrosEdificio, ReadsPlacementTypeAndEdgeInsulation) {
    const ParametrosEdificio p = Parametros(
        " TYPE-BUILD = Bloque\n AZIMUTH = 30\n X-REF = 5\n Y-REF = -2\n"
        " D-AISLAMIENTO-PERIMETRAL = 0.8\n RA-AISLAMIENTO-PERIMETRAL = 1.25\n");
    EXPECT_TRUE(p.hayBloque);
    EXPECT_EQ(p.tipo, "Bloque");
    EXPECT_FLOAT_EQ(p.azimut, 30.0F);
    EXPECT_FLOAT_EQ(p.xRef, 5.0F);
    EXPECT_FLOAT_EQ(p.yRef, -2.0F);
    EXPECT_FLOAT_EQ(p.dAislamientoPerimetral, 0.8F);
    EXPECT_FLOAT_EQ(p.raAislamientoPerimetral, 1.25F);
    EXPECT_FLOAT_EQ(p.higrometria.clase, 5.0F);  // no hygrometry key
}

TEST(ParametrosEdificio, BuildingHygrometry) {
    struct Caso {
        std::string claves;
        float hr, g, n, clase;
    };
    // Humidity is accepted as a fraction or a percentage: 0.6 and 60 both end as 60. Giving
    // humidity or the G and n pair leaves the class not given; the default class 5 appears only in
    // the row without keys.
    const Caso casos[] = {
        {" HIGROMETRIA-HR = 0.6\n", 60.0F, kNoDado, kNoDado, kNoDado},
        {" HIGROMETRIA-HR = 60\n", 60.0F, kNoDado, kNoDado, kNoDado},
        {" HIGROMETRIA-G = 0.4\n HIGROMETRIA-n = 0.7\n", kNoDado, 0.4F, 0.7F, kNoDado},
        {" CLASE-HIGROMETRIA = 4\n", kNoDado, kNoDado, kNoDado, 4.0F},
        {"", kNoDado, kNoDado, kNoDado, 5.0F},
    };
    for (const Caso& c : casos) {
        const Higrometria h = Parametros(c.claves).higrometria;
        EXPECT_FLOAT_EQ(h.hr, c.hr) << c.claves;
        EXPECT_FLOAT_EQ(h.g, c.g) << c.claves;
        EXPECT_FLOAT_EQ(h.n, c.n) << c.claves;
        EXPECT_FLOAT_EQ(h.clase, c.clase) << c.claves;
    }
}

TEST(ParametrosEdificio, BrokenHygrometryIsFatal) {
    for (const char* claves :
         {" HIGROMETRIA-HR = 0\n", " HIGROMETRIA-HR = -3\n", " HIGROMETRIA-G = 0.4\n",
          " HIGROMETRIA-G = 0\n HIGROMETRIA-n = 1\n", " HIGROMETRIA-G = 1\n HIGROMETRIA-n = 0\n",
          " CLASE-HIGROMETRIA = 2\n", " CLASE-HIGROMETRIA = 3.5\n"}) {
        try {
            Parametros(claves);
            // ADD_FAILURE records the failure without leaving the loop, so the remaining texts are
            // still tried.
            ADD_FAILURE() << "accepted: " << claves;
        } catch (const ErrorFatal& e) {
            EXPECT_STREQ(e.what(), "Error en definición de higrometría del edificio.") << claves;
        }
    }
}

TEST(ParametrosEdificio, InheritedHygrometry) {
    // The same object is filled step by step, so each check shows a precedence: humidity beats G
    // and n, these beat the class, and class 5 is the fallback. The class 3 set earlier is still
    // there when G and n win, yet the result leaves it out.
    Higrometria edificio;
    EXPECT_FLOAT_EQ(HigrometriaHeredada(edificio).clase, 5.0F);
    edificio.clase = 3.0F;
    EXPECT_FLOAT_EQ(HigrometriaHeredada(edificio).clase, 3.0F);
    edificio.g = 0.2F;
    edificio.n = 0.5F;
    const Higrometria conG = HigrometriaHeredada(edificio);
    EXPECT_FLOAT_EQ(conG.g, 0.2F);
    EXPECT_FLOAT_EQ(conG.n, 0.5F);
    EXPECT_FALSE(Dado(conG.clase));
    edificio.hr = 55.0F;
    const Higrometria conHr = HigrometriaHeredada(edificio);
    EXPECT_FLOAT_EQ(conHr.hr, 55.0F);
    EXPECT_FALSE(Dado(conHr.g));
    EXPECT_FALSE(Dado(conHr.clase));
}

TEST(Funciones, LeadingQuotesAreStripped) {
    EXPECT_EQ(QuitarComillasIniciales("\"ABC\""), "ABC");
    // Text after the closing quote is dropped, and quotes that do not open the string are left
    // alone, as in the A"B" case below.
    EXPECT_EQ(QuitarComillasIniciales("\"ABC\"DEF"), "ABC");
    EXPECT_EQ(QuitarComillasIniciales("ABC"), "ABC");
    EXPECT_EQ(QuitarComillasIniciales("A\"B\""), "A\"B\"");
    EXPECT_EQ(QuitarComillasIniciales("\"ABC"), "ABC");  // no closing quote: the rest is kept
    EXPECT_EQ(QuitarComillasIniciales(""), "");
}

Funcion LeerFuncionDeTexto(const std::string& claves) {
    const auto texto = Texto("\"F1\" = FUNCTION\n" + claves + " ..\n");
    bool encontrado = false;
    const auto bloque = LeerBDL::CrearDeObjeto(*texto, "FUNCTION ", "\"F1\"", encontrado);
    // ASSERT_TRUE cannot be used here, because it returns without a value and this function
    // returns a Funcion.
    EXPECT_TRUE(encontrado);
    return LeerFuncion(*bloque, "\"F1\"");
}

TEST(Funciones, ExtraKeysAreExpandedAndVariablesKept) {
    const Funcion f = LeerFuncionDeTexto(
        " VARIABLE = ( \"T\", \"HR\" )\n CALCULATE = \"X1*X3+X2\"\n X3 = \"2*X4\"\n X4 = "
        "\"5+X1\"\n");
    EXPECT_EQ(f.nombre, "\"F1\"");
    EXPECT_EQ(f.variables, (std::vector<std::string>{"T", "HR"}));
    // X1 and X2 are the two variables and stay; X4 becomes (5+X1) inside X3, which becomes
    // (2*(5+X1)). The parentheses keep the meaning: with X1 = 1 and X2 = 0 the result is 12, but
    // 11 without them.
    EXPECT_EQ(f.expresion, "X1*(2*(5+X1))+X2");
}

TEST(Funciones, NoExtraKeys) {
    const Funcion f = LeerFuncionDeTexto(" VARIABLE = ( \"T\" )\n CALCULATE = \"X1*2\"\n");
    EXPECT_EQ(f.expresion, "X1*2");
}

TEST(Funciones, UnresolvableKeysAreFatal) {
    struct Caso {
        std::string claves;
        std::string mensaje;
    };
    // Both texts declare one variable, so X2 has to come from a key. The first has no such key; in
    // the second X2 contains itself and its expansion would have no end.
    const Caso casos[] = {
        {" VARIABLE = ( \"T\" )\n CALCULATE = \"X1+X2\"\n",
         "Error en FUNCTION \"F1\": no se encuentra X2"},
        {" VARIABLE = ( \"T\" )\n CALCULATE = \"X1+X2\"\n X2 = \"1+X2\"\n",
         "Error en FUNCTION \"F1\": X2 se define a partir de sí misma"},
    };
    for (const Caso& c : casos) {
        try {
            LeerFuncionDeTexto(c.claves);
            ADD_FAILURE() << "accepted: " << c.claves;
        } catch (const ErrorFatal& e) {
            EXPECT_EQ(std::string(e.what()), c.mensaje);
        }
    }
}

}  // namespace
}  // namespace motor
