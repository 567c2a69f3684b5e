#include "engine/checks/objetos_en_texto.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/leer_bdl.h"
#include "engine/core/error_fatal.h"

namespace motor {
namespace {

// Two spaces; the first space's exterior wall is followed by a ground wall and the next space
// before the roof, which belongs to the second space.
const char* const kEntrada = R"("E1" = SPACE
   AREA = 20 ..
"Sur" = EXTERIOR-WALL
   LOCATION = SPACE-V1 ..
"V1" = WINDOW
   WIDTH = 1 ..
"Solera" = UNDERGROUND-WALL
   LOCATION = BOTTOM ..
"V2" = WINDOW
   WIDTH = 1 ..
"E2" = SPACE
   AREA = 10 ..
"V3" = WINDOW
   WIDTH = 1 ..
"Tejado" = ROOF
   LOCATION = TOP ..
"V4" = WINDOW
   WIDTH = 1 ..
"Tabique" = INTERIOR-WALL
   NEXT-TO = "E1" ..
"Norte" = EXTERIOR-WALL
   LOCATION = SPACE-V3 ..
"V5" = WINDOW
   WIDTH = 1 ..
)";

class ObjetosEnTexto : public ::testing::Test {
  protected:
    std::unique_ptr<LeerBDL> lector_ = LeerBDL::CrearDeTexto(kEntrada, OpcionesLectorMotor());

    ObjetoEnTexto Objeto(const std::string& palabra, const std::string& nombre) {
        for (ObjetoEnTexto& o : ObjetosEnTramo(*lector_, 0, LeerBDL::npos, palabra)) {
            if (o.nombre == nombre) {
                return o;
            }
        }
        ADD_FAILURE() << palabra << " " << nombre;
        return {};
    }
};

TEST_F(ObjetosEnTexto, CadaObjetoConDondeEstaSuCabecera) {
    const std::string& texto = *lector_->Contenido();
    const auto muros = ObjetosEnTramo(*lector_, 0, LeerBDL::npos, "EXTERIOR-WALL ");
    ASSERT_EQ(muros.size(), 2U);
    EXPECT_EQ(muros[0].nombre, "\"Sur\"");
    EXPECT_EQ(muros[1].nombre, "\"Norte\"");
    for (const ObjetoEnTexto& m : muros) {
        EXPECT_EQ(texto.compare(m.cabecera, 14, "EXTERIOR-WALL "), 0) << m.nombre;
        EXPECT_LT(texto.rfind(m.nombre, m.cabecera), m.cabecera);
    }
    EXPECT_EQ(NombresEnTramo(*lector_, 0, LeerBDL::npos, "SPACE "),
              (std::vector<std::string>{"\"E1\"", "\"E2\""}));
}

TEST_F(ObjetosEnTexto, UnTramoDeUnEspacioHastaElSiguiente) {
    const ObjetoEnTexto e1 = Objeto("SPACE ", "\"E1\"");
    const std::size_t fin = SiguienteCabecera(*lector_, "SPACE ", e1.cabecera + 1);
    EXPECT_EQ(fin, Objeto("SPACE ", "\"E2\"").cabecera);
    EXPECT_EQ(NombresEnTramo(*lector_, e1.cabecera, fin, "EXTERIOR-WALL "),
              std::vector<std::string>{"\"Sur\""});
    EXPECT_EQ(NombresEnTramo(*lector_, e1.cabecera, fin, "UNDERGROUND-WALL "),
              std::vector<std::string>{"\"Solera\""});
    EXPECT_EQ(SiguienteCabecera(*lector_, "SPACE ", fin + 1), LeerBDL::npos);
}

// The next exterior wall, roof, interior wall, space or floor ends a wall's windows; a ground
// wall does not: "V2", written after the ground slab, is the exterior wall's before it, and one
// written after the next space's header ("V3") is no wall's of the space before. A ground wall's
// own text ends at the next ground wall too.
TEST_F(ObjetosEnTexto, LasVentanasDeCadaMuro) {
    struct Caso {
        const char* palabra;
        const char* nombre;
        std::vector<std::string> ventanas;
    };
    const Caso casos[] = {
        {"EXTERIOR-WALL ", "\"Sur\"", {"\"V1\"", "\"V2\""}},
        {"ROOF ", "\"Tejado\"", {"\"V4\""}},
        {"INTERIOR-WALL ", "\"Tabique\"", {}},
        {"EXTERIOR-WALL ", "\"Norte\"", {"\"V5\""}},
    };
    for (const Caso& c : casos) {
        const std::size_t cabecera = Objeto(c.palabra, c.nombre).cabecera;
        EXPECT_EQ(VentanasDeMuro(*lector_, cabecera), c.ventanas) << c.nombre;
        const auto primero = PrimerHuecoDeMuro(*lector_, cabecera);
        EXPECT_EQ(primero ? primero->nombre : "", c.ventanas.empty() ? "" : c.ventanas.front())
            << c.nombre;
    }
    const std::size_t solera = Objeto("UNDERGROUND-WALL ", "\"Solera\"").cabecera;
    EXPECT_EQ(FinDeMuro(*lector_, solera, true), Objeto("SPACE ", "\"E2\"").cabecera);
    const auto trasSolera = PrimerHuecoDeMuro(*lector_, solera, true);
    ASSERT_TRUE(trasSolera.has_value());
    EXPECT_EQ(trasSolera->nombre, "\"V2\"");
    const auto dosSoleras = LeerBDL::CrearDeTexto(
        "\"S1\" = UNDERGROUND-WALL\n   LOCATION = BOTTOM ..\n\"S2\" = UNDERGROUND-WALL\n"
        "   LOCATION = BOTTOM ..\n\"P\" = DOOR\n   WIDTH = 1 ..\n",
        OpcionesLectorMotor());
    const auto soleras = ObjetosEnTramo(*dosSoleras, 0, LeerBDL::npos, "UNDERGROUND-WALL");
    ASSERT_EQ(soleras.size(), 2U);
    EXPECT_FALSE(PrimerHuecoDeMuro(*dosSoleras, soleras[0].cabecera, true).has_value());
    EXPECT_TRUE(PrimerHuecoDeMuro(*dosSoleras, soleras[1].cabecera, true).has_value());
    // A door counts as an opening of its wall, in text order with the windows.
    const auto lector = LeerBDL::CrearDeTexto(
        "\"S\" = UNDERGROUND-WALL\n   LOCATION = BOTTOM ..\n\"P\" = DOOR\n   WIDTH = 1 ..\n"
        "\"V\" = WINDOW\n   WIDTH = 1 ..\n",
        OpcionesLectorMotor());
    const auto puerta = PrimerHuecoDeMuro(
        *lector, ObjetosEnTramo(*lector, 0, LeerBDL::npos, "UNDERGROUND-WALL").at(0).cabecera,
        true);
    ASSERT_TRUE(puerta.has_value());
    EXPECT_EQ(puerta->nombre, "\"P\"");
    // A floor's header ends them too, and so does a Trombe wall, which holds those after it.
    for (const std::string otro :
         {"\"P2\" = FLOOR\n   Z = 3 ..\n", "\"T\" = TROMBE-WALL\n   ..\n"}) {
        const auto conOtro = LeerBDL::CrearDeTexto(
            "\"S\" = EXTERIOR-WALL\n   LOCATION = SPACE-V1 ..\n" + otro +
                "\"V\" = WINDOW\n   WIDTH = 1 ..\n\"P\" = DOOR\n   WIDTH = 1 ..\n",
            OpcionesLectorMotor());
        const std::size_t sur =
            ObjetosEnTramo(*conOtro, 0, LeerBDL::npos, "EXTERIOR-WALL").at(0).cabecera;
        EXPECT_TRUE(VentanasDeMuro(*conOtro, sur).empty()) << otro;
        EXPECT_FALSE(PrimerHuecoDeMuro(*conOtro, sur).has_value()) << otro;
    }
}

TEST_F(ObjetosEnTexto, ElCursorDelLectorQuedaDondeEstaba) {
    lector_->PonerCursor(7);
    ObjetosEnTramo(*lector_, 0, LeerBDL::npos, "WINDOW");
    SiguienteCabecera(*lector_, "ROOF", 0);
    VentanasDeMuro(*lector_, Objeto("ROOF ", "\"Tejado\"").cabecera);
    EXPECT_EQ(lector_->ObtenerCursor(), 7U);
}

}  // namespace
}  // namespace motor
