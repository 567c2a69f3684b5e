/*
 * Builds ground-contact elements from short BDL texts and checks their layers, transmittances,
 * class by tilt, log warning and fatal errors against values worked out by hand. A text is put
 * together from an optional building block, the element and a shared catalogue, parsed into a
 * reader, and handed to the constructor with fixed area, perimeter and ground data. Most tests
 * need no global context; the log test installs one and must clear it again before it goes out of
 * scope.
 */
#include "engine/checks/underground.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/leer_bdl.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"

namespace motor {
namespace {

// Ground layer 0.5 m of conductivity 2: 0.25 m²K/W.
DefectosTerreno Suelo() {
    DefectosTerreno d;
    d.groundL = 0.5F;
    d.groundK = 2.0F;
    d.groundRo = 2000.0F;
    d.groundSh = 1000.0F;
    d.groundRv = 50.0F;
    d.factorVapor = 1.0F;
    return d;
}

const std::string kCatalogo = R"(
"C-SOLERA" = CONSTRUCTION
   TYPE = LAYERS
   LAYERS = "L-SOLERA"
   ..
"L-SOLERA" = LAYERS
   MATERIAL = ( "HORMIGON", "EPS" )
   THICKNESS = ( 0.2, -1 )
   ..
"HORMIGON" = MATERIAL
   TYPE = PROPERTIES
   THICKNESS = 0.1
   CONDUCTIVITY = 2.0
   DENSITY = 2400
   SPECIFIC-HEAT = 1000
   VAPOUR-DIFFUSIVITY-FACTOR = 80
   ..
"EPS" = MATERIAL
   TYPE = PROPERTIES
   THICKNESS = 0.05
   CONDUCTIVITY = 0.05
   DENSITY = 30
   SPECIFIC-HEAT = 1400
   VAPOUR-DIFFUSIVITY-FACTOR = 60
   ..
"C-U" = CONSTRUCTION
   TYPE = U-VALUE
   U-VALUE = 0.5
   ..
)";

const std::string kAislamiento = R"(
"EDIFICIO" = BUILD-PARAMETERS
   D-AISLAMIENTO-PERIMETRAL = 0.9
   RA-AISLAMIENTO-PERIMETRAL = 1.5
   ..
)";

std::unique_ptr<LeerBDL> Lector(const std::string& muro, bool conAislamiento) {
    return LeerBDL::CrearDeTexto((conAislamiento ? kAislamiento : "") + muro + kCatalogo,
                                 OpcionesLectorMotor());
}

// The two measures are the area, 20, and the perimeter, 18, which give B' = 20 / (18 / 2) = 20 /
// 9. The id list ends with -1. The element gets the reader's address, and the tests keep the
// reader in a local declared before the element, so it outlives it.
std::unique_ptr<Underground> Crear(const LeerBDL& lector, float nivelSuelo,
                                   std::string nombre = "\"T1\"") {
    const float medidas[] = {20.0F, 18.0F};
    const int ids[] = {0, -1};
    return std::make_unique<Underground>(nombre, 2, medidas, ids, 3.0F, nivelSuelo, true, &lector,
                                         Suelo(), DefectosElemento{});
}

const std::string kSolera = R"(
"T1" = UNDERGROUND-WALL
   CONSTRUCTION = "C-SOLERA"
   LOCATION = BOTTOM
   ..
)";

TEST(Underground, SoleraConAislamientoPerimetral) {
    const auto lector = Lector(kSolera, true);
    const auto t = Crear(*lector, 0.0F);
    EXPECT_EQ(t->tipo, "underground_wall");
    EXPECT_TRUE(t->esSuelo);
    EXPECT_FALSE(t->esMuro);
    ASSERT_EQ(t->capas.size(), 3U);
    // Ground layer first; concrete 0.2 from the THICKNESS list; EPS keeps its 0.05 (-1).
    EXPECT_FLOAT_EQ(t->capas[0].espesor, 0.5F);
    EXPECT_FLOAT_EQ(t->capas[1].espesor, 0.2F);
    EXPECT_FLOAT_EQ(t->capas[2].espesor, 0.05F);
    // D = 0.9 adds 2/3 x 0.9 x 1.5 = 0.9 to the EPS: 0.05 / (1.0 + 0.9).
    EXPECT_NEAR(t->capas[2].conductividad, 0.05F / 1.9F, 1e-7);
    // R = 0.25 + 0.1 + 1.9
    EXPECT_NEAR(t->transmitancia, 1.0F / 2.25F, 1e-6);
    // The width and resistance stay as they were given. The 0.9 here is the width D; the
    // resistance folded into the EPS happens to be 0.9 as well.
    EXPECT_FLOAT_EQ(t->anchoAislamiento, 0.9F);
    EXPECT_FLOAT_EQ(t->resistenciaAislamiento, 1.5F);
    // Equivalent air-layer thicknesses: 0.5 x 50, 0.2 x 80, 0.05 x 60.
    EXPECT_NEAR(t->capas[0].resistenciaVapor, 25.0F, 1e-4);
    EXPECT_NEAR(t->capas[1].resistenciaVapor, 16.0F, 1e-4);
    EXPECT_NEAR(t->capas[2].resistenciaVapor, 3.0F, 1e-4);

    // B' = 20 / 9, Rf = 2.25 - 0.25 - 1.5 = 0.5: the slab formula with D 0.9, RA 1.5.
    float ua = 0.0F;
    // With films the result is the ground formula's U times the 20 m2, about 14.25. DameUA below
    // takes no films and uses the layers' transmittance, 20 / 2.25 = 8.89, so the two are not
    // interchangeable.
    t->DameUAConPeliculas(ua, 25.0F, 7.69F);
    EXPECT_NEAR(ua, 20.0F * 0.712583F, 1e-3);
    float ub = 0.0F;
    t->DameUA(ub);
    EXPECT_NEAR(ub, 20.0F / 2.25F, 1e-4);
    // The first metre, B' = 1.
    float up = 0.0F;
    t->DameUAislamientoPerimetral(up, 0.9F, 1.5F, 25.0F, 7.69F);
    EXPECT_NEAR(up, 0.827033F, 2e-5);
}

TEST(Underground, SoleraSinAislamientoPerimetral) {
    const auto lector = Lector(kSolera, false);
    const auto t = Crear(*lector, 0.0F);
    // Nothing folded in; D = 1.5 and RA = the EPS's 1.0 afterwards.
    EXPECT_NEAR(t->capas[2].conductividad, 0.05F, 1e-7);
    // 0.25 of ground, 0.1 of concrete and the plain 1.0 of the EPS make 1.35.
    EXPECT_NEAR(t->transmitancia, 1.0F / 1.35F, 1e-6);
    EXPECT_FLOAT_EQ(t->anchoAislamiento, 1.5F);
    EXPECT_FLOAT_EQ(t->resistenciaAislamiento, 1.0F);
}

TEST(Underground, SueloEnterrado) {
    const auto lector = Lector(kSolera, true);
    // The level of -3 passed in becomes the depth, as the text has no Z-GROUND.
    const auto t = Crear(*lector, -3.0F);
    EXPECT_FLOAT_EQ(t->profundidad, -3.0F);
    // Rx = 0.5 + 1.5 - 0.17 = 1.83:
    // 2/B' x 0.6366 x ln((1.5708 B' + 0.295 + 1.83 + 2.3562) / (0.295 + 1.83 + 2.3562))
    EXPECT_NEAR(t->CalcularUTerreno(), 0.330029F, 2e-5);
}

TEST(Underground, MuroEnterradoDeTransmitanciaDada) {
    const auto lector = Lector(R"(
"T1" = UNDERGROUND-WALL
   CONSTRUCTION = "C-U"
   TILT = 90
   Z-GROUND = 2
   ..
)",
                               false);
    // The level passed in is 0, so the depth of -2 can come from Z-GROUND alone: the key wins over
    // the argument.
    const auto t = Crear(*lector, 0.0F);
    EXPECT_TRUE(t->esMuro);
    EXPECT_FLOAT_EQ(t->profundidad, -2.0F);  // a positive Z-GROUND is taken as a depth
    // 1 / (0.25 + 2.0)
    EXPECT_NEAR(t->transmitancia, 0.444444F, 1e-6);
    // RA = 2.0 (the construction), Rf = 0: (1/2) x 1.27389 x ln((2 + 1.57) / 2)
    EXPECT_NEAR(t->CalcularUTerreno(), 0.369056F, 2e-5);
}

TEST(Underground, ClaseSegunInclinacion) {
    struct Caso {
        const char* clave;
        bool muro, techo, suelo;
    };
    // Both 90 and 270 are walls, 0 is a roof and 180 a floor. LOCATION can stand in for TILT, and
    // with neither the element is taken as a wall.
    const Caso casos[] = {
        {"TILT = 90", true, false, false},      {"TILT = 180", false, false, true},
        {"TILT = 0", false, true, false},       {"TILT = 270", true, false, false},
        {"LOCATION = TOP", false, true, false}, {"", true, false, false},
    };
    for (const auto& c : casos) {
        const auto lector = Lector(std::string("\"T1\" = UNDERGROUND-WALL\n   CONSTRUCTION = "
                                               "\"C-U\"\n   ") +
                                       c.clave + "\n   ..\n",
                                   false);
        const auto t = Crear(*lector, -1.0F);
        EXPECT_EQ(t->esMuro, c.muro) << c.clave;
        EXPECT_EQ(t->esTecho, c.techo) << c.clave;
        EXPECT_EQ(t->esSuelo, c.suelo) << c.clave;
    }
}

// The warning is a line of its own among the log's result lines, not glued to the next one.
TEST(Underground, SinTiltAvisaEnElLog) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto carpeta =
        std::filesystem::temp_directory_path() / ("underground_tilt_" + std::to_string(::getpid()));
    std::filesystem::create_directories(carpeta);
    {
        // The inner block ends the life of the log's owner before the file is read back. The
        // context is given the address of this local, so it has to be reset before the block
        // closes or it would be left pointing at a dead object.
        Global2 global(carpeta / "Error.log");
        global.PonerModo("DEMANDA");
        global.LeerParametrosGenerales(*LeerBDL::CrearDeTexto("$\n", OpcionesLectorMotor()),
                                       carpeta / "res.txt");
        PonerGlobal2Motor(&global);
        const auto lector =
            Lector("\"T1\" = UNDERGROUND-WALL\n   CONSTRUCTION = \"C-U\"\n   ..\n", false);
        EXPECT_TRUE(Crear(*lector, -1.0F)->esMuro);
        global.EscribirResultadoFinal();
        ReiniciarContextoMotor();
    }
    // Binary mode leaves the CR LF pairs as they were written. The expected text has its accented
    // letters as single Latin-1 bytes, hence the \xE1 escapes.
    std::ifstream f(carpeta / "Error.log", std::ios::binary);
    const std::string log{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    EXPECT_EQ(log,
              "El cerramiento en contacto con el terreno \"T1\" est\xE1 mal definido\r\n"
              "falta TILT. Se tomar\xE1 por defecto  90\r\n"
              "CUMPLE\r\n"
              "0, Tiempo de c\xE1lculo del edificio objeto en segundos\r\n");
    // A failed EXPECT does not leave the test, so the folder is removed even when the texts
    // differ.
    std::filesystem::remove_all(carpeta);
}

TEST(Underground, ErroresDeEntradaFatales) {
    const auto sinConstruccion =
        Lector("\"T1\" = UNDERGROUND-WALL\n   LOCATION = BOTTOM\n   ..\n", false);
    // A try block rather than EXPECT_THROW, because the message is compared too. FAIL returns from
    // the test if nothing was thrown.
    try {
        Crear(*sinConstruccion, 0.0F);
        FAIL();
    } catch (const ErrorFatal& e) {
        EXPECT_STREQ(e.what(), "CONSTRUCTION del muro \"T1\" esta mal definida");
    }
    const auto lector = Lector(kSolera, false);
    // The text defines \"T1\" alone, so an element of another name is fatal.
    EXPECT_THROW(Crear(*lector, 0.0F, "\"T2\""), ErrorFatal);

    // No perimeter: B' would be infinite.
    const float medidas[] = {20.0F, 0.0F};
    const int ids[] = {0, -1};
    try {
        // Built directly, since Crear always passes a perimeter of 18.
        Underground t("\"T1\"", 2, medidas, ids, 3.0F, 0.0F, true, lector.get(), Suelo(),
                      DefectosElemento{});
        FAIL();
    } catch (const ErrorFatal& e) {
        EXPECT_NE(std::string(e.what()).find("\"T1\""), std::string::npos);
    }
}

}  // namespace
}  // namespace motor
