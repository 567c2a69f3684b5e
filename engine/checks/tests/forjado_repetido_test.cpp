#include "engine/checks/forjado_repetido.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/checks/tests/elementos_prueba.h"

namespace motor {
namespace {

using namespace prueba;

// A slab as its block writes it: face 1 toward the other space, face 2 toward its own.
std::unique_ptr<Elemento> Forjado(const std::string& nombre, int otro, int propio, float x0,
                                  float y0, float x1, float y1, float z, bool haciaAbajo) {
    return Muro(nombre, otro, propio, Losa(x0, y0, x1, y1, z, haciaAbajo));
}

// One slab written twice, or two slabs of one pair of spaces: the same answer at the origin and
// at site coordinates, where a float keeps a northing to 0.5 m.
TEST(ForjadoRepetido, UnoEscritoDesdeSusDosEspacios) {
    struct Caso {
        const char* que;
        float x0b, y0b, x1b, y1b, zb;  // the second block's slab; the first is 0..4 x 0..5 at 3
        int otro, propio;              // the second block's faces
        bool repetido;
    };
    const Caso casos[] = {
        {"the same slab from the space above", 0, 0, 4, 5, 3, -1, -2, true},
        {"part of it from the space above", 1, 2, 3, 7, 3, -1, -2, true},
        {"the same slab written twice from below", 0, 0, 4, 5, 3, -2, -1, true},
        {"the same slab 5 mm off", 0, 0, 4, 5, 3.005F, -1, -2, true},
        {"a second slab beside it", 4, 0, 8, 5, 3, -1, -2, false},
        {"a second slab touching a corner", 4, 5, 8, 9, 3, -1, -2, false},
        {"a slab above it", 0, 0, 4, 5, 6, -1, -2, false},
        {"a slab 2 cm above it", 0, 0, 4, 5, 3.02F, -1, -2, false},
        {"a slab to a third space", 0, 0, 4, 5, 3, -3, -2, false},
    };
    for (const auto& [x, y] : {std::pair{0.0F, 0.0F}, std::pair{440127.485F, 4474311.76F}}) {
        for (const Caso& c : casos) {
            TablaElementos elementos;
            elementos.push_back(Muro("Sur", 0, -1, Pared(x, y, x + 4, y, 0, 3)));
            elementos.push_back(Forjado("\"Techo\"", -2, -1, x, y, x + 4, y + 5, 3, false));
            const bool desdeArriba = c.propio == -2;
            elementos.push_back(Forjado("\"Suelo\"", c.otro, c.propio, x + c.x0b, y + c.y0b,
                                        x + c.x1b, y + c.y1b, c.zb, desdeArriba));
            const auto r = BuscarForjadoRepetido(elementos);
            ASSERT_EQ(c.repetido, r.has_value()) << c.que << " at " << x << ", " << y;
            if (r) {
                EXPECT_EQ(r->primero, 1U);
                EXPECT_EQ(r->segundo, 2U);
            }
        }
    }
}

TEST(ForjadoRepetido, ElMensajeNombraLosDosBloquesYSusEspacios) {
    const auto techo = Forjado("\"Forjado-Garaje\"", -2, -1, 0, 0, 4, 5, 3, false);
    const auto suelo = Forjado("\"Suelo-Bano\"", -1, -2, 0, 0, 4, 5, 3, true);
    const std::vector<std::string> nombres = {"\"Garaje\"", "\"Bano\""};
    EXPECT_EQ(MensajeForjadoRepetido(*techo, *suelo, nombres),
              "El forjado entre los espacios \"Garaje\" y \"Bano\" est\xE1 escrito dos veces: "
              "\"Forjado-Garaje\" en el espacio \"Garaje\" y \"Suelo-Bano\" en el espacio "
              "\"Bano\". Un forjado se escribe desde uno solo de sus espacios");
}

}  // namespace
}  // namespace motor
