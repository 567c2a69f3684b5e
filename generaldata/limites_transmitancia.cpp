/*
 * Finds a limit by table lookup: the year band chooses the table, the exact zone text chooses the
 * row, and the element class chooses the column. A miss at any of these steps gives 0.
 */
#include "generaldata/limites_transmitancia.h"

#include <array>

namespace {

// Facades, roofs, floors.
using Limites = std::array<float, 3>;

struct FilaAntigua {
    std::string_view zona;
    Limites limites;
};

struct FilaCodigo {
    std::array<std::string_view, 4> zonas;  // empty entries fill the row
    Limites limites;
};

constexpr std::array<FilaAntigua, 4> kAntigua = {{
    {"W", {1.8F, 1.4F, -1.0F}},
    {"X", {1.6F, 1.2F, -1.0F}},
    {"Y", {1.4F, 0.9F, -1.0F}},
    {"Z", {1.4F, 0.7F, -1.0F}},
}};

// Walls U_Mlim, roofs U_Clim, floors U_Slim of the 2006 code.
constexpr std::array<FilaCodigo, 5> kCodigo = {{
    {{"A3", "A4", "", ""}, {0.94F, 0.50F, 0.53F}},
    {{"B3", "B4", "", ""}, {0.82F, 0.45F, 0.52F}},
    {{"C1", "C2", "C3", "C4"}, {0.73F, 0.41F, 0.50F}},
    {{"D1", "D2", "D3", ""}, {0.66F, 0.38F, 0.49F}},
    {{"E1", "", "", ""}, {0.57F, 0.35F, 0.48F}},
}};

// The class arrives as a plain int, so both ends are checked before it becomes an unsigned index:
// -1 or 3 gives 0 instead of reading outside the array.
float DeClase(const Limites& limites, int clase) {
    return clase >= 0 && clase < static_cast<int>(limites.size())
               ? limites[static_cast<std::size_t>(clase)]
               : 0.0F;
}

}  // namespace

float LimiteZonaAntigua(int clase, std::string_view zonaAntigua) {
    for (const FilaAntigua& fila : kAntigua) {
        if (fila.zona == zonaAntigua) {
            return DeClase(fila.limites, clase);
        }
    }
    return 0.0F;
}

float LimiteZonaCodigo(int clase, std::string_view zona) {
    // The unused places in kCodigo hold "", so without this test an empty zone would match the
    // first row and answer 0.94 for facades.
    if (zona.empty()) {
        return 0.0F;
    }
    for (const FilaCodigo& fila : kCodigo) {
        for (const std::string_view z : fila.zonas) {
            if (z == zona) {
                return DeClase(fila.limites, clase);
            }
        }
    }
    return 0.0F;
}

// Band "F", class 1 and zone "D3" give 0.38, whatever zonaAntigua holds.
float LimitePorBanda(int clase, std::string_view banda, std::string_view zona,
                     std::string_view zonaAntigua) {
    if (banda == "E") {
        return LimiteZonaAntigua(clase, zonaAntigua);
    }
    if (banda == "F") {
        return LimiteZonaCodigo(clase, zona);
    }
    return 0.0F;
}
