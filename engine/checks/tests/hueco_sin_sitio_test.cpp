#include "engine/checks/hueco_sin_sitio.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/checks/creacion_muros.h"

namespace motor {
namespace {

// A window or door on the ground or on a party wall is refused naming it and its wall, as the
// user wrote them; on any other wall it stands.
TEST(HuecoSinSitio, OnTheGroundOrOnAPartyWall) {
    struct Caso {
        int clase;
        const char* tipoInterior;
        bool conVecino;
        std::string mensaje;  // "" where the opening stands
    };
    const std::string inicio = "El hueco \"V 1\" est\xE1 en el cerramiento \"Muro Este\", ";
    const std::string fin = ", que no puede tener huecos";
    const Caso casos[] = {
        {kMuroEnterrado, "", false, inicio + "en contacto con el terreno (UNDERGROUND-WALL)" + fin},
        {kMuroEnterrado, "", true, inicio + "en contacto con el terreno (UNDERGROUND-WALL)" + fin},
        {kMuroInterior, "ADIABATIC", false,
         inicio + "una medianera (INT-WALL-TYPE = ADIABATIC)" + fin},
        // Written ADIABATIC and beside a space: no window crosses it either.
        {kMuroInterior, "ADIABATIC", true,
         inicio + "una medianera (INT-WALL-TYPE = ADIABATIC)" + fin},
        // Beside no space the engine takes an interior wall for a party wall.
        {kMuroInterior, "", false, inicio + "una medianera (INTERIOR-WALL sin NEXT-TO)" + fin},
        {kMuroInterior, "STANDARD", false,
         inicio + "una medianera (INTERIOR-WALL sin NEXT-TO)" + fin},
        {kMuroInterior, "", true, ""},
        {kMuroInterior, "STANDARD", true, ""},
        {kMuroExterior, "", false, ""},
        {kMuroExterior, "ADIABATIC", false, ""},
        {kCubierta, "", false, ""},
    };
    for (const Caso& c : casos) {
        const auto mensaje =
            HuecoSinSitio({c.clase, "\"Muro Este\"", c.tipoInterior, c.conVecino}, "\"V 1\"");
        EXPECT_EQ(mensaje.value_or(""), c.mensaje)
            << c.clase << " " << c.tipoInterior << " " << c.conVecino;
    }
}

}  // namespace
}  // namespace motor
