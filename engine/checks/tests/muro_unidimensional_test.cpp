/*
 * Builds one-dimensional walls and checks their U-value, mass, films, condensation checks and
 * fatal errors against hand-worked numbers. Most tests compose a small input text, which the
 * fixture parses together with a shared material list and hands to the wall's constructor. Results
 * are then read either from the wall itself or from the numbered message lists of the fixture's
 * global object, which the condensation checks write to. Generated partitions take the other
 * constructor, which needs neither text nor a name and gets its construction from the defaults.
 */
#include "engine/checks/muro_unidimensional.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "common/leer_bdl.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"

namespace motor {
namespace {

// Films of the defaults: exterior 20 + 5 = 25, interior 3.0 + 4.69 = 7.69 W/m2K.
DefectosMuro Defectos() {
    DefectosMuro d;
    d.hcExt = 20.0F;
    d.hrExt = 5.0F;
    d.hcInt = 3.0F;
    d.hrInt = 4.69F;
    d.factorVapor = 1.0F;
    return d;
}

DefectosElemento DefectosElem() {
    DefectosElemento d;
    d.hcInt = 3.0F;
    d.hrInt = 4.69F;
    // Two hours, so index 1 in the film arrays checked by MuroDeTresCapas is the second hour.
    d.numHoras = 2;
    return d;
}

// A PROPERTIES layer has resistance thickness / conductivity and mass thickness x density: the
// brick gives 0.24 / 0.6 = 0.4 and 0.24 x 1200 = 288 kg/m2. A RESISTANCE layer gives its
// resistance directly and adds no mass. Changing a number here shifts the expected values of
// several tests.
const char* kMateriales =
    "\"Revoco\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.015\n CONDUCTIVITY = 1.0\n"
    " DENSITY = 2000\n SPECIFIC-HEAT = 1000\n VAPOUR-DIFFUSIVITY-FACTOR = 10\n ..\n"
    "\"Ladrillo\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.24\n CONDUCTIVITY = 0.6\n"
    " DENSITY = 1200\n SPECIFIC-HEAT = 1000\n VAPOUR-DIFFUSIVITY-FACTOR = 10\n ..\n"
    "\"Yeso\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.015\n CONDUCTIVITY = 0.5\n"
    " DENSITY = 1000\n SPECIFIC-HEAT = 1000\n VAPOUR-DIFFUSIVITY-FACTOR = 6\n ..\n"
    "\"Lamina\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.005\n CONDUCTIVITY = 0.17\n"
    " DENSITY = 900\n SPECIFIC-HEAT = 1000\n VAPOUR-DIFFUSIVITY-FACTOR = 2000\n ..\n"
    "\"Aislante\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.08\n CONDUCTIVITY = 0.04\n"
    " DENSITY = 30\n SPECIFIC-HEAT = 1000\n VAPOUR-DIFFUSIVITY-FACTOR = 1\n ..\n"
    "\"Camara\" = MATERIAL\n TYPE = RESISTANCE\n RESISTANCE = 0.18\n ..\n"
    "\"Hueco\" = MATERIAL\n TYPE = RESISTANCE\n RESISTANCE = 0\n ..\n";

// `claves` go into the LAYERS object after its MATERIAL list.
std::string Muro(const std::string& nombre, const std::string& capas, const std::string& extra = "",
                 const std::string& claves = "") {
    // Three linked objects: the wall names "C-" + nombre, that construction names "L-" + nombre,
    // and the layers object lists the materials from outside to inside. `extra` lands inside the
    // wall object, so it must hold whole lines ending in a newline. `capas` must carry its own
    // quotes and commas.
    return "\"" + nombre + "\" = EXTERIOR-WALL\n CONSTRUCTION = \"C-" + nombre + "\"\n" + extra +
           " ..\n\"C-" + nombre + "\" = CONSTRUCTION\n TYPE = LAYERS\n LAYERS = \"L-" + nombre +
           "\"\n ..\n\"L-" + nombre + "\" = LAYERS\n MATERIAL = ( " + capas + " )\n" + claves +
           " ..\n";
}

class MuroTest : public ::testing::Test {
  protected:
    void SetUp() override { PonerGlobal2Motor(&global_); }
    // Runs before the fixture's members are destroyed, so the engine context stops pointing at
    // global_ while it still exists.
    void TearDown() override { ReiniciarContextoMotor(); }

    // Each call replaces lector_ and so destroys the reader given to the previous wall. A test
    // with two walls should finish with the first before creating the second, as the interstitial
    // test does.
    std::unique_ptr<Muro1D> Crear(const std::string& texto, const std::string& nombre,
                                  float area = 10.0F) {
        lector_ = LeerBDL::CrearDeTexto(texto + kMateriales);
        const std::array<float, 2> medidas = {area, 12.0F};
        // Face 0 is an outside face and -1 is the first space: negative values encode a space
        // index as -1 - index.
        const std::array<int, 2> caras = {0, -1};
        return std::make_unique<Muro1D>(1, "\"" + nombre + "\"", 2, medidas, caras,
                                        std::vector<std::string>{}, false, lector_.get(),
                                        Defectos(), DefectosElem());
    }

    // New for each test, so message counts start at zero, but they accumulate over the calls
    // within one test.
    Global2 global_{"Error.log"};
    std::unique_ptr<LeerBDL> lector_;
};

TEST_F(MuroTest, MuroDeTresCapas) {
    auto m = Crear(Muro("M1", "\"Revoco\", \"Ladrillo\", \"Yeso\""), "M1");
    // R = 0.015 + 0.4 + 0.03 = 0.445: U = 2.2472; mass 30 + 288 + 15 = 333 kg/m2.
    EXPECT_EQ(m->numCapas, 3);
    EXPECT_NEAR(m->transmitancia, 2.24719F, 1e-4F);
    EXPECT_NEAR(m->masaSuperficial, 333.0F, 1e-3F);
    EXPECT_EQ(m->tipo, "onedimensional_wall");
    EXPECT_EQ(m->adyacencia, "none");
    EXPECT_TRUE(m->comprobarRequisitos);
    // UA with the defaults' films over 10 m2: 10 / (0.445 + 0.04 + 0.130039) = 16.2591 W/K.
    float ua = 0.0F;
    // The two films are added as resistances: 1 / 25 = 0.04 and 1 / 7.69 = 0.130039.
    m->DameUAConPeliculas(ua, 25.0F, 7.69F);
    EXPECT_NEAR(ua, 16.2591F, 1e-3F);
    // Without films, UA is just U times area: 2.24719 x 10. The same variable is overwritten, not
    // added to.
    m->DameUA(ua);
    EXPECT_NEAR(ua, 22.4719F, 1e-3F);
    EXPECT_FLOAT_EQ(m->hcExterior[1], 20.0F);
    EXPECT_FLOAT_EQ(m->hrInterior[0][1], 4.69F);
}

TEST_F(MuroTest, CondensacionSuperficialEnDosClimas) {
    // fRsi = 1 − 0.25 · 1.62591 = 0.5935: passes zone C (0.56), fails zone E (0.64).
    auto m = Crear(Muro("M1", "\"Revoco\", \"Ladrillo\", \"Yeso\""), "M1");
    EXPECT_NEAR(m->FactorTemperatura(25.0F, 7.69F), 0.59352F, 1e-4F);
    m->ComprobarCondensacionSuperficial(0.56F, 25.0F, 7.69F);
    EXPECT_EQ(global_.NumMensajes(1), 0);
    // The earlier pass left list 1 empty, so the single message expected next comes from this call
    // alone.
    m->ComprobarCondensacionSuperficial(0.64F, 25.0F, 7.69F);
    ASSERT_EQ(global_.NumMensajes(1), 1);
    // Both factors are written with two decimals, so 0.59352 appears as 0.59.
    EXPECT_EQ(global_.Mensajes(1)[0], "\"M1\": fRsi = 0.59 fRsi_minimo = 0.64");
}

TEST_F(MuroTest, CondensacionIntersticialSegunElOrdenDeCapas) {
    std::array<float, 12> te = {2, 2, 5, 10, 15, 20, 20, 20, 15, 10, 5, 2};
    std::array<float, 12> hre = {85, 85, 80, 75, 70, 65, 65, 65, 70, 75, 80, 85};
    std::array<float, 12> ti{};
    std::array<float, 12> hri{};
    ti.fill(20.0F);
    // With 2 degrees outside, the sheet's inner face in "Frio" is near 2.6 degrees, where
    // saturation is about 735 Pa. Nearly all the vapour resistance lies in the sheet, so indoor
    // vapour reaches that face at about 1630 Pa and condenses.
    hri.fill(70.0F);
    // Sheet outside (10 m of air) and insulation inside: 16.9 kg/m2 left over the year at
    // their interface. Reversed, the interface stays far below saturation.
    auto frio = Crear(Muro("Frio", "\"Lamina\", \"Aislante\""), "Frio");
    frio->ComprobarCondensacionIntersticial(0.5F, 25.0F, 7.69F, te, ti, hre, hri);
    auto caliente = Crear(Muro("Caliente", "\"Aislante\", \"Lamina\""), "Caliente");
    caliente->ComprobarCondensacionIntersticial(0.5F, 25.0F, 7.69F, te, ti, hre, hri);
    // Interstitial results go to list 2 and carry only the wall's name; one entry means "Caliente"
    // added none.
    ASSERT_EQ(global_.NumMensajes(2), 1);
    EXPECT_EQ(global_.Mensajes(2)[0], "\"Frio\"");
    EXPECT_EQ(global_.NumMensajes(1), 0);
}

TEST_F(MuroTest, AdyacenciaYRequisitos) {
    struct Caso {
        std::string extra;
        std::string adyacencia;
        bool comprobar;
    };
    // A NEXT-TO name keeps its quotes, an adiabatic wall becomes "PARTY-WALL", and "none" is the
    // value when neither key is given. Requirements are checked unless the key says NO.
    const std::vector<Caso> casos = {
        {" INT-WALL-TYPE = ADIABATIC\n", "PARTY-WALL", true},
        {" NEXT-TO = \"Garaje\"\n", "\"Garaje\"", true},
        {" COMPROBAR-REQUISITOS-MINIMOS = NO\n", "none", false},
        {" COMPROBAR-REQUISITOS-MINIMOS = YES\n", "none", true},
    };
    for (const Caso& c : casos) {
        auto m = Crear(Muro("M2", "\"Ladrillo\"", c.extra), "M2");
        EXPECT_EQ(m->adyacencia, c.adyacencia) << c.extra;
        EXPECT_EQ(m->comprobarRequisitos, c.comprobar) << c.extra;
    }
}

TEST_F(MuroTest, ConstruccionPorUYCapaDeResistencia) {
    auto u = Crear(
        "\"MU\" = ROOF\n CONSTRUCTION = \"CU\"\n ..\n\"CU\" = CONSTRUCTION\n TYPE = U-VALUE\n"
        " U-VALUE = 0.4\n ABSORPTANCE = 0.6\n ..\n",
        "MU");
    // A U-VALUE construction has no layers, so U is taken as written and the mass stays 0.
    EXPECT_EQ(u->numCapas, 0);
    EXPECT_FLOAT_EQ(u->transmitancia, 0.4F);
    EXPECT_FLOAT_EQ(u->masaSuperficial, 0.0F);
    EXPECT_FLOAT_EQ(u->absorptividad1, 0.6F);
    // Brick 0.4 + air gap 0.18: U = 1 / 0.58.
    auto r = Crear(Muro("MR", "\"Ladrillo\", \"Camara\""), "MR");
    EXPECT_NEAR(r->transmitancia, 1.0F / 0.58F, 1e-5F);
}

TEST_F(MuroTest, ListaDeEspesoresDeLasCapas) {
    struct Caso {
        std::string capas;
        std::string espesores;
        float transmitancia;
        float masa;
    };
    const std::vector<Caso> casos = {
        // Plaster 0.02 (R 0.02, 40 kg/m2); the brick has no entry: thickness 0, R 0.
        // U = 1 / 0.02 = 50.
        {"\"Revoco\", \"Ladrillo\"", "( 0.02 )", 50.0F, 40.0F},
        // Plaster 0.02; the air gap is resistance only and ignores 0.5 (R 0.18); -1 keeps the
        // brick's 0.24 (R 0.4, 288 kg/m2); the gypsum has no entry (0).
        // U = 1 / (0.02 + 0.18 + 0.4) = 1.66667; mass 40 + 288 = 328.
        {"\"Revoco\", \"Camara\", \"Ladrillo\", \"Yeso\"", "( 0.02, 0.5, -1 )", 1.0F / 0.6F,
         328.0F},
        // Entries beyond the materials are not used: plaster 0.03, U = 1 / 0.03, 60 kg/m2.
        {"\"Revoco\"", "( 0.03, 0.5 )", 1.0F / 0.03F, 60.0F},
    };
    for (const Caso& c : casos) {
        // The thickness list is matched to the materials by position and replaces their own
        // thicknesses, except where an entry is -1.
        auto m = Crear(Muro("ME", c.capas, "", " THICKNESS = " + c.espesores + "\n"), "ME");
        EXPECT_NEAR(m->transmitancia, c.transmitancia, 1e-3F) << c.espesores;
        EXPECT_NEAR(m->masaSuperficial, c.masa, 1e-3F) << c.espesores;
    }
}

TEST_F(MuroTest, ConstruccionesMalDefinidasSonFatales) {
    struct Caso {
        std::string texto;
        std::string mensaje;
    };
    const std::vector<Caso> casos = {
        // No layer at all would leave U at 0.
        {Muro("MX", ""), "CONSTRUCTION del muro mal definida: \"MX\""},
        // No resistance at all would give an infinite U.
        {Muro("MX", "\"Hueco\""), "CONSTRUCTION del muro mal definida: \"MX\""},
        {"\"MX\" = EXTERIOR-WALL\n CONSTRUCTION = \"Nada\"\n ..\n", "No se encuentra: \"Nada\""},
        {"\"MX\" = EXTERIOR-WALL\n HCEXT = 20\n ..\n",
         "CONSTRUCTION del muro mal definida: \"MX\""},
        {Muro("MX", "\"Madera\""), "No se encuentra: \"Madera\""},
        {"", "No se encuentra: \"MX\""},
    };
    for (const Caso& c : casos) {
        try {
            Crear(c.texto, "MX");
            // Reached only if the constructor did not throw. ADD_FAILURE records it and lets the
            // remaining cases run.
            ADD_FAILURE() << c.mensaje;
        } catch (const ErrorFatal& e) {
            EXPECT_EQ(std::string(e.what()), c.mensaje);
        }
    }
}

TEST_F(MuroTest, AreaNetaNulaDaUnFactorDefinido) {
    // With zero area UA is 0 too, so a factor obtained as UA / area would be 0 / 0. The result
    // must equal that of the 10 m2 wall.
    auto m = Crear(Muro("M1", "\"Revoco\", \"Ladrillo\", \"Yeso\""), "M1", 0.0F);
    EXPECT_NEAR(m->FactorTemperatura(25.0F, 7.69F), 0.59352F, 1e-4F);
}

TEST_F(MuroTest, ParticionGenerada) {
    DefectosMuro d = Defectos();
    d.typePartition = "PROPERTIES";
    d.conPartition = 0.5F;
    d.thPartition = 0.1F;
    d.denPartition = 1000.0F;
    d.shPartition = 800.0F;
    d.absPartition = 0.4F;
    const std::array<float, 2> medidas = {8.0F, 12.0F};
    // Decoded as -1 - id, these are spaces 2 and 5, hence E002-E005 in the name; the first
    // constructor argument, 7, is padded to 007.
    const std::array<int, 2> caras = {-3, -6};
    Muro1D p(7, 2, medidas, caras, d, DefectosElem());
    EXPECT_EQ(p.nombre, "PARTICION-007-E002-E005");
    EXPECT_EQ(p.adyacencia, "partition");
    EXPECT_NEAR(p.transmitancia, 5.0F, 1e-5F);  // 0.5 / 0.1
    EXPECT_NEAR(p.masaSuperficial, 100.0F, 1e-4F);
    EXPECT_FLOAT_EQ(p.absorptividad1, 0.4F);

    // The layer values set above stay in `d`, but this type ignores them and takes U from
    // uPartition.
    d.typePartition = "U-VALUE";
    d.uPartition = 1.7F;
    Muro1D q(8, 2, medidas, caras, d, DefectosElem());
    EXPECT_EQ(q.numCapas, 0);
    EXPECT_FLOAT_EQ(q.transmitancia, 1.7F);

    // With the direct method on, the same U-value partition that was just accepted must be
    // refused, as it has no layers.
    d.metodoDirecto = true;
    EXPECT_THROW(Muro1D(9, 2, medidas, caras, d, DefectosElem()), ErrorFatal);
}

}  // namespace
}  // namespace motor
