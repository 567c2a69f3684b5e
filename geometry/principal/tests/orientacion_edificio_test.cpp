// The building's orientation field, the show handler that fills it, and the hidden coordinate
// readout of the 3-D view.

#include "geometry/principal/orientacion_edificio.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "geometry/principal/tests/prueba_comandos.h"
#include "platform/numeros_usuario.h"

namespace {

// A row of the folding table; an empty `plegado` means that the angle is refused, not folded to
// zero.
struct CasoPliegue {
    const char* nombre;
    double grados;
    std::optional<double> plegado;
};

class Pliegue : public ::testing::TestWithParam<CasoPliegue> {};

TEST_P(Pliegue, FoldsByWholeTurnsUpTo1000Degrees) {
    EXPECT_EQ(PlegarOrientacion(GetParam().grados), GetParam().plegado);
}

// Whole turns are taken off towards zero and the sign is kept: 725 - 720 = 5, -400 + 360 = -40,
// 1000 - 720 = 280. Exactly one turn stays as it is, and both limits are still accepted, while
// 1001 and -1000.5 give no value.
const CasoPliegue kPliegues[] = {
    {"Inside", 45.0, 45.0},
    {"Over720", 725.0, 5.0},
    {"UnderMinus360", -400.0, -40.0},
    {"TurnStays", 360.0, 360.0},
    {"MinusTurnStays", -360.0, -360.0},
    {"Limit", 1000.0, 280.0},
    {"MinusLimit", -1000.0, -280.0},
    {"OverLimit", 1001.0, std::nullopt},
    {"UnderMinusLimit", -1000.5, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Tabla, Pliegue, ::testing::ValuesIn(kPliegues),
                         [](const auto& info) { return std::string(info.param.nombre); });

class Orientacion : public PruebaComandos {
  protected:
    // The base runs first because it installs a service that answers Yes, which Responder then
    // replaces. The comma is set here since the tests below depend on it to tell "12,5" from
    // "12.5".
    void SetUp() override {
        PruebaComandos::SetUp();
        plataforma::PonerSeparadorDecimal(',');
        Responder(plataforma::Respuesta::Aceptar);
        ImportarMuestra();
    }
    void TearDown() override {
        // The separator is shared by the whole process, so leaving the comma set would change how
        // later tests read and write numbers.
        plataforma::RestablecerSeparadorDecimal();
        PruebaComandos::TearDown();
    }
    float Angulo() {
        // Starts at a value that no test here expects, so an angle that was never written shows up
        // as a mismatch.
        float angulo = -1.0F;
        ElEdificio().ObtenerReal("Ángulo", angulo);
        return angulo;
    }
};

TEST_F(Orientacion, ATypedAngleIsFoldedIntoTheBuilding) {
    std::string texto = "725";
    EXPECT_EQ(edOrientacionEdiExit(*estado_, texto), 5.0);
    EXPECT_FLOAT_EQ(Angulo(), 5.0F);
    EXPECT_EQ(texto, "725");  // the field keeps what was typed
    texto = "12,5";
    EXPECT_EQ(edOrientacionEdiExit(*estado_, texto), 12.5);
    EXPECT_TRUE(Mensajes().empty());
}

TEST_F(Orientacion, TextThatIsNoAngleGivesTheBuildingsAngleBack) {
    // A valid angle is entered first, giving the building a known 30 degrees to which each refused
    // text must return.
    std::string texto = "30";
    edOrientacionEdiExit(*estado_, texto);
    // Four ways to fail: a number beyond the limit, a word, an empty field, and a point where the
    // comma is the separator.
    for (const char* malo : {"1001", "norte", "", "12.5"}) {
        texto = malo;
        EXPECT_EQ(edOrientacionEdiExit(*estado_, texto), std::nullopt) << malo;
        EXPECT_EQ(texto, "30") << malo;
        EXPECT_FLOAT_EQ(Angulo(), 30.0F) << malo;
    }
    // One message for each refused text and none for the valid "30".
    EXPECT_EQ(Mensajes(), std::vector<std::string>(4, "Error: El ángulo introducido no es válido"));
}

TEST_F(Orientacion, ShowingTheWindowRoundsTheAngleToWholeDegrees) {
    ElEdificio().PonerReal("Ángulo", 12.6F);
    // The tree is emptied so that a root found afterwards can only come from FormShow.
    estado_->arbol.Vaciar();
    std::string texto;
    FormShow(*estado_, texto);
    EXPECT_EQ(texto, "13");
    // The rounding reaches the model as well as the field: 12.6 is stored as 13.
    EXPECT_FLOAT_EQ(Angulo(), 13.0F);
    ASSERT_NE(estado_->arbol.raiz, nullptr);  // the tree was filled again
}

TEST_F(Orientacion, ShowingAWindowWithoutBuildingDoesNothing) {
    // A state of its own, with no building, in place of the fixture's, which already holds the
    // imported sample.
    EstadoVentanaPrincipal vacio;
    std::string texto = "sin tocar";
    FormShow(vacio, texto);
    EXPECT_EQ(texto, "sin tocar");
    EXPECT_EQ(vacio.arbol.raiz, nullptr);
}

struct CasoLectura {
    const char* nombre;
    char separador;
    double z;
    const char* lectura;
};

class Lectura : public ::testing::TestWithParam<CasoLectura> {
  protected:
    // Each case sets the separator for the whole process, so it is put back even when the
    // expectation fails.
    void TearDown() override { plataforma::RestablecerSeparadorDecimal(); }
};

TEST_P(Lectura, TheWorkspaceLevelReadsZeroWithEitherSeparator) {
    plataforma::PonerSeparadorDecimal(GetParam().separador);
    EXPECT_EQ(LecturaAltura(GetParam().z), GetParam().lectura);
}

// Heights have two decimals, and -0.01 reads as zero without a minus sign. So does -0.0051, which
// rounds to -0.01. The neighbours -0.02 and 0.01 keep their values, so the zero reading does not
// spread to them.
const CasoLectura kLecturas[] = {
    {"PlaneComma", ',', -0.01, "0,00"},  {"PlanePoint", '.', -0.01, "0.00"},
    {"NearPlane", '.', -0.0051, "0.00"}, {"BelowPlane", ',', -0.02, "-0,02"},
    {"AbovePlane", '.', 0.01, "0.01"},   {"Height", ',', 2.7, "2,70"},
};

INSTANTIATE_TEST_SUITE_P(Tabla, Lectura, ::testing::ValuesIn(kLecturas),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
