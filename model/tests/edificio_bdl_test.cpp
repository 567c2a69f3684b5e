// The building's BUILD-PARAMETERS block: what is read, what is written, and the writer's effects.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "common/leer_bdl.h"
#include "common/tests/prueba_modelo.h"
#include "model/defectos.h"
#include "model/edificio.h"

namespace {

// Adds the header and the end line, so a test gives only its keys, one per line.
void Leer(Edificio& e, const std::string& claves) {
    auto lector = LeerBDL::CrearDeTexto("\"Edificio\" = BUILD-PARAMETERS\n" + claves + "\n   ..\n");
    e.LeerDeBDL(*lector);
}

std::string Escribir(Edificio& e) {
    std::ostringstream salida;
    e.EscribirBDL(salida);
    return salida.str();
}

// Starts at -1, a value no test here expects, so a name the building does not answer cannot pass
// for a real 0.
float Real(const Edificio& e, std::string_view nombre) {
    float v = -1.0F;
    e.ObtenerReal(nombre, v);
    return v;
}

// Starts at false, so true can only come from the building.
bool Logico(const Edificio& e, std::string_view nombre) {
    bool v = false;
    e.ObtenerLogico(nombre, v);
    return v;
}

// The two angles are separate values: angulo is what "Ángulo" answers, azimutGeometria the one
// used for the geometry.
struct CasoLectura {
    const char* nombre;
    const char* claves;
    float angulo;
    float azimutGeometria;
    bool peninsular;
    bool aislamiento;
    float ancho;
    float resistencia;
};

class EdificioLectura : public PruebaModeloCon<CasoLectura> {};

TEST_P(EdificioLectura, LeeLasCombinacionesDeClaves) {
    const CasoLectura& c = GetParam();
    Edificio& e = ObtenerEdificio("Edificio");
    Leer(e, c.claves);
    EXPECT_EQ(Real(e, "Ángulo"), c.angulo);
    // The geometry azimuth is reached in three ways, and a read must leave them equal: the method,
    // the "Building" property and the copy kept in the shared defaults.
    EXPECT_EQ(e.ObtenerAzimut(), c.azimutGeometria);
    EXPECT_EQ(Real(e, "Building"), c.azimutGeometria);
    EXPECT_EQ(ObtenerDefectos().azimutEdificio, c.azimutGeometria);
    EXPECT_EQ(Logico(e, "Peninsular"), c.peninsular);
    EXPECT_EQ(Logico(e, "Aislamiento"), c.aislamiento);
    EXPECT_EQ(Real(e, "Ancho aislamiento"), c.ancho);
    EXPECT_EQ(Real(e, "Resistencia aislamiento"), c.resistencia);
}

// AZIMUTH sets both angles, and a following ANGLE replaces only the first: 45 then 30 gives 30 and
// 45, while ANGLE alone leaves the geometry at 0. ISPENINSULAR is false for the exact text NO;
// "no" counts as yes. The width key is what turns the insulation on, so a resistance alone is
// stored with the insulation still off.
INSTANTIATE_TEST_SUITE_P(
    Tabla, EdificioLectura,
    ::testing::Values(
        CasoLectura{"SoloAngle", "ANGLE = 30", 30.0F, 0.0F, true, false, 0.0F, 0.0F},
        CasoLectura{"SoloAzimuth", "AZIMUTH = 45", 45.0F, 45.0F, true, false, 0.0F, 0.0F},
        CasoLectura{"AngleYAzimuth", "AZIMUTH = 45\nANGLE = 30", 30.0F, 45.0F, true, false, 0.0F,
                    0.0F},
        CasoLectura{"NoPeninsular", "ISPENINSULAR = NO", 0.0F, 0.0F, false, false, 0.0F, 0.0F},
        CasoLectura{"NoEnMinusculasEsPeninsular", "ISPENINSULAR = no", 0.0F, 0.0F, true, false,
                    0.0F, 0.0F},
        CasoLectura{"YesEsPeninsular", "ISPENINSULAR = YES", 0.0F, 0.0F, true, false, 0.0F, 0.0F},
        CasoLectura{"AislamientoPerimetral",
                    "D-AISLAMIENTO-PERIMETRAL = 0.5\nRA-AISLAMIENTO-PERIMETRAL = 1.25", 0.0F, 0.0F,
                    true, true, 0.5F, 1.25F},
        CasoLectura{"SoloResistenciaNoEsAislamiento", "RA-AISLAMIENTO-PERIMETRAL = 1.25", 0.0F,
                    0.0F, true, false, 0.0F, 1.25F},
        CasoLectura{"SoloAncho", "D-AISLAMIENTO-PERIMETRAL = 0.6", 0.0F, 0.0F, true, true, 0.6F,
                    0.0F}),
    [](const auto& info) { return std::string(info.param.nombre); });

class EdificioBDL : public PruebaModelo {};

// The insulation flag is an exception to the rule that a missing key keeps its value: each read
// sets it anew from whether the width key is there.
TEST_F(EdificioBDL, SinAnchoSeBorraUnAislamientoPrevio) {
    Edificio& e = ObtenerEdificio("Edificio");
    e.PonerLogico("Aislamiento", true);
    Leer(e, "HR = 2");
    EXPECT_FALSE(Logico(e, "Aislamiento"));
}

TEST_F(EdificioBDL, LeeTextosFechasYClase) {
    Edificio& e = ObtenerEdificio("Edificio");
    Leer(e,
         "NOMBRE = \"Casa\"\nCOND-OPER = \"Oficinas\"\nTYPE-OPER = Vivienda\n"
         "LOCALIDAD = \"Burgos\"\nZONE = E1\nLATITUDE = 42.3\nALTITUDE = 860\n"
         "X-REF = 10\nY-REF = -5\nEND-MONTH = 6\nEND-DAY = 15\nCLASE-HIGROMETRIA = 4\n"
         "TYPE-BUILD = Terciario\nHR = 0.8\nSTOP-AFTER-MINIMUM-REQUIREMENTS = \"NO\"");
    EXPECT_EQ(e.ObtenerNombre(), "Casa");
    std::string t;
    e.ObtenerTexto("SpaceCondition", t);
    EXPECT_EQ(t, "Oficinas");
    e.ObtenerTexto("Tipo Espacio", t);
    EXPECT_EQ(t, "Vivienda");
    e.ObtenerTexto("Localidad", t);
    EXPECT_EQ(t, "Burgos");
    e.ObtenerTexto("Zona", t);
    EXPECT_EQ(t, "E1");
    e.ObtenerTexto("Tipo edificio", t);
    EXPECT_EQ(t, "Terciario");
    e.ObtenerTexto("Parar cálculos", t);
    EXPECT_EQ(t, "NO");
    // END-DAY and END-MONTH are answered as texts under "Dia" and "Mes".
    e.ObtenerTexto("Dia", t);
    EXPECT_EQ(t, "15");
    e.ObtenerTexto("Mes", t);
    EXPECT_EQ(t, "6");
    EXPECT_EQ(Real(e, "Latitud"), 42.3F);
    EXPECT_EQ(Real(e, "Altitud"), 860.0F);
    EXPECT_EQ(Real(e, "XRef"), 10.0F);
    EXPECT_EQ(Real(e, "YRef"), -5.0F);
    EXPECT_EQ(Real(e, "Renovaciones"), 0.8F);
    int clase = 0;
    e.ObtenerEntero("Clase higrometría", clase);
    EXPECT_EQ(clase, 4);
    // Starts at black, which is neither the green of an initial value nor the blue of one read
    // from the block, so an unanswered colour would show.
    PropiedadColor color = kColorNegro;
    e.ObtenerColor("Mes", color);
    EXPECT_EQ(color, kColorAzul);
    e.ObtenerColor("Latitud", color);
    EXPECT_EQ(color, kColorAzul);
}

// A key that is not in the block leaves both the value and its colour alone: green says that the
// zone is still the initial one.
TEST_F(EdificioBDL, UnaClaveAusenteConservaValorYColor) {
    Edificio& e = ObtenerEdificio("Edificio");
    Leer(e, "HR = 2");
    PropiedadColor color = kColorNegro;
    e.ObtenerColor("Zona", color);
    EXPECT_EQ(color, kColorVerde);
    std::string zona;
    e.ObtenerTexto("Zona", zona);
    EXPECT_EQ(zona, "-- Todas --");
}

// For the type "Bloque" the writer puts 4 air changes in place of the 1.5 set here. The end date
// read from the block does not reach the output either: the run period is written up to 31
// December.
TEST_F(EdificioBDL, UnBloqueConTipoBloqueEscribeCuatroRenovaciones) {
    Edificio& e = ObtenerEdificio("Edificio");
    e.PonerTexto("Tipo edificio", "Bloque");
    e.PonerTexto("Renovaciones", "1.5");
    Leer(e, "END-DAY = 15\nEND-MONTH = 6");
    EXPECT_EQ(Escribir(e),
              "         \"Run Period 1\" = RUN-PERIOD-PD\n"
              "           END-MONTH = 12\n"
              "           END-DAY   = 31\n"
              "           ..\n"
              "    \"Edificio\" = BUILD-PARAMETERS\n"
              "$          NOMBRE    = \"Edificio\"\n"
              "           ISPENINSULAR  = YES\n"
              "           AZIMUTH   = 0.000000\n"
              "           CLASE-HIGROMETRIA  = 3\n"
              "           HEATING-PERIOD = (  1, 2, 3, 4, 5, 10, 11, 12)\n"
              "           COOLING-PERIOD = (  6, 7, 8, 9)\n"
              "           INTERNAL-PARTITIONS = CUSTOM\n"
              "           TYPE-BUILD         = Bloque\n"
              "           HR                 = 4.000000\n"
              "           STOP-AFTER-MINIMUM-REQUIREMENTS = \"YES\"\n"
              "           ..\n");
    // Writing changes the building: the 4 is stored back, so a caller that reads the air changes
    // after a write gets 4, not 1.5.
    EXPECT_EQ(Real(e, "Renovaciones"), 4.0F);
    PropiedadColor color = kColorVerde;
    e.ObtenerColor("Renovaciones", color);
    EXPECT_EQ(color, kColorNegro);  // the writer changes the value, not its colour
}

// "Terciario" keeps the air changes it was given, and its heating and cooling periods both list
// the twelve months, where "Bloque" splits the year into 1-5 with 10-12 and 6-9. The header takes
// the name from NOMBRE.
TEST_F(EdificioBDL, UnBloqueTerciarioEscribeSusPropiosValores) {
    Edificio& e = ObtenerEdificio("Edificio");
    Leer(e,
         "AZIMUTH = 45\nANGLE = 30.5\nISPENINSULAR = NO\nX-REF = 100\nY-REF = 50\n"
         "CLASE-HIGROMETRIA = 5\nTYPE-BUILD = Terciario\nHR = 2.5\n"
         "D-AISLAMIENTO-PERIMETRAL = 0.5\nRA-AISLAMIENTO-PERIMETRAL = 1.25\n"
         "STOP-AFTER-MINIMUM-REQUIREMENTS = \"NO\"\nNOMBRE = \"Oficinas\"");
    // The AZIMUTH line carries the value of ANGLE, 30.5, not the 45 read from AZIMUTH. The
    // reference point and the insulation appear here because the block gave them values.
    EXPECT_EQ(Escribir(e),
              "         \"Run Period 1\" = RUN-PERIOD-PD\n"
              "           END-MONTH = 12\n"
              "           END-DAY   = 31\n"
              "           ..\n"
              "    \"Oficinas\" = BUILD-PARAMETERS\n"
              "$          NOMBRE    = \"Oficinas\"\n"
              "           ISPENINSULAR  = NO\n"
              "           AZIMUTH   = 30.500000\n"
              "           CLASE-HIGROMETRIA  = 5\n"
              "           X-REF     = 100.000000\n"
              "           Y-REF     = 50.000000\n"
              "           HEATING-PERIOD = (  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)\n"
              "           COOLING-PERIOD = (  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)\n"
              "           INTERNAL-PARTITIONS = CUSTOM\n"
              "           TYPE-BUILD         = Terciario\n"
              "           HR                 = 2.500000\n"
              "           D-AISLAMIENTO-PERIMETRAL  = 0.500000\n"
              "           RA-AISLAMIENTO-PERIMETRAL = 1.250000\n"
              "           STOP-AFTER-MINIMUM-REQUIREMENTS = \"NO\"\n"
              "           ..\n");
    EXPECT_EQ(Real(e, "Renovaciones"), 2.5F);
    // The geometry azimuth is still 45 after the write, although the block says 30.5.
    EXPECT_EQ(e.ObtenerAzimut(), 45.0F);
}

// The reference point and insulation keys are left out while they hold their initial values.
// Looking for "AISLAMIENTO" covers the width and the resistance key at once.
TEST_F(EdificioBDL, UnEdificioNuevoNoEscribeReferenciaNiAislamiento) {
    const std::string bloque = Escribir(ObtenerEdificio("Edificio"));
    EXPECT_EQ(bloque.find("X-REF"), std::string::npos);
    EXPECT_EQ(bloque.find("Y-REF"), std::string::npos);
    EXPECT_EQ(bloque.find("AISLAMIENTO"), std::string::npos);
    // The line break is part of the text looked for, so a longer type name that begins the same
    // way would not match.
    EXPECT_NE(bloque.find("TYPE-BUILD         = Unifamiliar\n"), std::string::npos);
    EXPECT_NE(bloque.find("HR                 = 4.000000\n"), std::string::npos);
}

}  // namespace
