#include "engine/checks/forjado_repetido.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/checks/tests/elementos_prueba.h"

namespace motor {
namespace {

using namespace prueba;

// The garage (space 0, id -1) and the room beside it (space 2, id -3) from 0 to 3 m, the
// bathroom (space 1, id -2) above the garage from 3 to 6 m, and a room beside the bathroom (space
// 3, id -4).
const std::vector<AlturaEspacio> kEspacios = {
    {0, 3, true}, {3, 3, true}, {0, 3, true}, {3, 3, true}};

enum class Clase { kInterior, kExterior, kTerreno };

// A level slab of plan x0..x1 x y0..y1 at z, written in space `propio` (a space's id): face 1
// toward what lies beyond it (`otro`, a space's id, or an outside surface), face 2 toward its
// own space, which lies above it when the slab is at its floor.
struct Placa {
    Clase clase;
    int otro, propio;
    float x0, y0, x1, y1, z;
};

// The plan point (x, y) turned by `grados` about the origin and moved to (dx, dy).
struct Sitio {
    float grados, dx, dy;
    Point3 operator()(float x, float y, float z) const {
        const double a = grados * std::acos(-1.0) / 180.0;
        return Point3(static_cast<float>(dx + x * std::cos(a) - y * std::sin(a)),
                      static_cast<float>(dy + x * std::sin(a) + y * std::cos(a)), z);
    }
};

std::unique_ptr<Elemento> Forjado(const std::string& nombre, const Placa& l, const Sitio& s) {
    const AlturaEspacio& espacio = kEspacios[static_cast<std::size_t>(-1 - l.propio)];
    std::vector<Point3> p = {s(l.x0, l.y0, l.z), s(l.x1, l.y0, l.z), s(l.x1, l.y1, l.z),
                             s(l.x0, l.y1, l.z)};
    if (l.z < espacio.suelo + espacio.altura / 2) {
        p = {p[0], p[3], p[2], p[1]};  // face 1 looks down, away from the space above
    }
    if (l.clase == Clase::kTerreno) {
        return Terreno(nombre, l.otro, l.propio, p);
    }
    return Muro(nombre, l.otro, l.propio, p);
}

constexpr int kFuera = 7;  // an outside surface's number

// Two slabs of two spaces, one above the other, in every form the project may write them: the
// same answer at the origin and at site coordinates turned by an azimuth, where a float keeps a
// northing to 0.5 m.
TEST(ForjadoRepetido, OneSlabWrittenFromBothSpacesInAnyForm) {
    const Placa techo = {Clase::kInterior, -2, -1, 0, 0, 4, 5, 3};  // the garage's TOP
    struct Caso {
        const char* que;
        Placa primera;
        Placa segunda;
        bool repetido;
        int espacioA, espacioB;
        bool solapados = false;  // two slabs overlapping, sharing `area` m2
        double area = 0.0;
        // The area measured: a float 4e6 m out keeps the plan to 0.5 m only.
        bool medida = false;
    };
    const Caso casos[] = {
        {"the same slab from the space above",
         techo,
         {Clase::kInterior, -1, -2, 0, 0, 4, 5, 3},
         true,
         -1,
         -2},
        {"part of it from the space above",
         techo,
         {Clase::kInterior, -1, -2, 1, 2, 3, 7, 3},
         true,
         -1,
         -2},
        {"the same slab written twice from below",
         techo,
         {Clase::kInterior, -2, -1, 0, 0, 4, 5, 3},
         true,
         -1,
         -2},
        {"the same slab 5 mm off",
         techo,
         {Clase::kInterior, -1, -2, 0, 0, 4, 5, 3.005F},
         true,
         -1,
         -2},
        {"the floor above as an exterior floor",
         techo,
         {Clase::kExterior, kFuera, -2, 0, 0, 4, 5, 3},
         true,
         -1,
         -2},
        {"the floor above as a ground floor",
         techo,
         {Clase::kTerreno, kFuera, -2, 0, 0, 4, 5, 3},
         true,
         -1,
         -2},
        {"the floor above as an adiabatic floor",
         techo,
         {Clase::kInterior, -2, -2, 0, 0, 4, 5, 3},
         true,
         -1,
         -2},
        // Taken as two slabs of different spaces: the floor was judged beside the ceiling.
        {"the floor above next to the room beside",
         techo,
         {Clase::kInterior, -3, -2, 0, 0, 4, 5, 3},
         true,
         -1,
         -2},
        {"the garage's ceiling as a roof",
         {Clase::kExterior, kFuera, -1, 0, 0, 4, 5, 3},
         {Clase::kInterior, -1, -2, 0, 0, 4, 5, 3},
         true,
         -1,
         -2},
        {"a 3 x 3 m floor of its own under the whole ceiling",
         techo,
         {Clase::kInterior, -1, -2, 0, 0, 3, 3, 3},
         true,
         -1,
         -2},
        {"a 1 cm strip of a floor over the ceiling",
         techo,
         {Clase::kInterior, -1, -2, 3.99F, 0, 8, 5, 3},
         false,
         0,
         0},
        {"a second slab beside it", techo, {Clase::kInterior, -1, -2, 4, 0, 8, 5, 3}, false, 0, 0},
        {"a second slab touching a corner",
         techo,
         {Clase::kInterior, -1, -2, 4, 5, 8, 9, 3},
         false,
         0,
         0},
        {"a slab above it", techo, {Clase::kInterior, -1, -2, 0, 0, 4, 5, 6}, false, 0, 0},
        // The slab's thickness between the ceiling and the floor above.
        {"the floor above 2 cm over it",
         techo,
         {Clase::kInterior, -1, -2, 0, 0, 4, 5, 3.02F},
         true,
         -1,
         -2},
        {"the floor above 30 cm over it, as an exterior floor",
         techo,
         {Clase::kExterior, kFuera, -2, 0, 0, 4, 5, 3.3F},
         true,
         -1,
         -2},
        {"a slab 51 cm above it",
         techo,
         {Clase::kInterior, -1, -2, 0, 0, 4, 5, 3.51F},
         false,
         0,
         0},
        {"a slab 2 cm below it", techo, {Clase::kInterior, -1, -2, 0, 0, 4, 5, 2.98F}, false, 0, 0},
        // A ceiling and a floor make a slab; two of either kind at one height do not.
        {"two ceilings at one height",
         techo,
         {Clase::kExterior, kFuera, -3, 0, 0, 4, 5, 3},
         false,
         0,
         0},
        {"two floors at one height",
         {Clase::kExterior, kFuera, -4, 0, 0, 4, 5, 3},
         {Clase::kInterior, -1, -2, 0, 0, 4, 5, 3},
         false,
         0,
         0},
        // Two slabs that share more than a 1 cm strip but not the bulk of either overlap.
        {"the floor above moved 4 cm over the ceiling",
         techo,
         {Clase::kInterior, -1, -2, 0, 4.96F, 4, 9.96F, 3},
         true,
         -1,
         -2,
         true,
         0.16,
         true},
        {"the floor above moved 1.5 cm over the ceiling, 30 cm up",
         techo,
         {Clase::kInterior, -1, -2, 0, 4.985F, 4, 9.985F, 3.3F},
         true,
         -1,
         -2,
         true,
         0.06,
         true},
        {"the floor above over 40% of the ceiling",
         techo,
         {Clase::kInterior, -1, -2, 0, 3, 4, 8, 3},
         true,
         -1,
         -2,
         true,
         8,
         true},
        {"a second ceiling written from below 4 cm over it",
         techo,
         {Clase::kInterior, -2, -1, 0, 4.96F, 4, 9.96F, 3},
         true,
         -1,
         -1,
         true,
         0.16,
         true},
        {"the floor above over half, the garage's roof on the other",
         {Clase::kExterior, kFuera, -1, 2, 0, 4, 5, 3},
         {Clase::kInterior, -1, -2, 0, 0, 2, 5, 3},
         false,
         0,
         0},
        {"the garage's ceiling and the roof of the room beside",
         techo,
         {Clase::kExterior, kFuera, -3, 4, 0, 8, 5, 3},
         false,
         0,
         0},
    };
    for (const Sitio& s :
         {Sitio{0, 0, 0}, Sitio{23, 12.5F, -7.25F}, Sitio{23, 440127.485F, 4474311.76F},
          Sitio{-157, 440127.485F, 4474311.76F}}) {
        for (const Caso& c : casos) {
            if (c.medida && std::fabs(s.dy) > 1e5F) {
                continue;
            }
            TablaElementos elementos;
            elementos.push_back(Muro("\"Sur\"", 0, -1, Pared(s.dx, s.dy, s.dx + 4, s.dy, 0, 3)));
            elementos.push_back(Forjado("\"Techo\"", c.primera, s));
            elementos.push_back(Forjado("\"Suelo\"", c.segunda, s));
            const auto r = BuscarForjadoRepetido(elementos, kEspacios);
            ASSERT_EQ(c.repetido, r.has_value()) << c.que << " at " << s.grados;
            if (r) {
                EXPECT_EQ(r->primero, 1U) << c.que;
                EXPECT_EQ(r->segundo, 2U) << c.que;
                EXPECT_EQ(r->espacioA, c.espacioA) << c.que;
                EXPECT_EQ(r->espacioB, c.espacioB) << c.que;
                EXPECT_EQ(r->solapados, c.solapados) << c.que;
                if (c.solapados) {
                    EXPECT_NEAR(r->areaComun, c.area, 2e-3 * c.area) << c.que;
                }
            }
        }
    }
}

// A ceiling and a floor above it at the heights the host writes: the space's height under the
// floor-to-floor height, the slab's thickness between, or the floor drawn a few millimetres low.
// Either may stand in the index's height layer below the other's (layers are whole metres).
TEST(ForjadoRepetido, CeilingAndFloorAtAStoreysHeights) {
    struct Caso {
        float techo, suelo;  // heights (m)
        bool repetido;
    };
    const Caso casos[] = {
        {3.0F, 2.995F, true}, {3.0F, 2.992F, true}, {3.0F, 2.985F, false}, {3.0F, 3.0F, true},
        {3.0F, 3.02F, true},  {2.6F, 2.9F, true},   {2.8F, 3.1F, true},    {2.7F, 3.195F, true},
        {2.7F, 3.21F, false}, {2.9F, 2.6F, false},  {0.8F, 1.2F, true},    {-0.2F, 0.25F, true},
    };
    for (const Sitio& s : {Sitio{0, 0, 0}, Sitio{23, 440127.485F, 4474311.76F}}) {
        for (const Caso& c : casos) {
            const std::vector<AlturaEspacio> espacios = {{c.techo - 2.6F, 2.6F, true},
                                                         {c.suelo, 2.6F, true}};
            TablaElementos elementos;
            elementos.push_back(
                Muro("\"Techo\"", -2, -1,
                     {s(0, 0, c.techo), s(4, 0, c.techo), s(4, 5, c.techo), s(0, 5, c.techo)}));
            elementos.push_back(
                Muro("\"Suelo\"", -1, -2,
                     {s(0, 0, c.suelo), s(0, 5, c.suelo), s(4, 5, c.suelo), s(4, 0, c.suelo)}));
            const auto r = BuscarForjadoRepetido(elementos, espacios);
            EXPECT_EQ(c.repetido, r.has_value())
                << "ceiling at " << c.techo << ", floor at " << c.suelo << ", " << s.grados;
            if (r) {
                EXPECT_FALSE(r->solapados);
                EXPECT_EQ(r->espacioA, -1);
                EXPECT_EQ(r->espacioB, -2);
            }
        }
    }
}

// The first pair in table order, whatever else lies between and around them.
TEST(ForjadoRepetido, FirstPairInTableOrder) {
    const Sitio origen{0, 0, 0};
    TablaElementos elementos;
    elementos.push_back(
        Forjado("\"Techo-Estar\"", {Clase::kInterior, -2, -3, 4, 0, 8, 5, 3}, origen));
    elementos.push_back(Forjado("\"Techo\"", {Clase::kInterior, -2, -1, 0, 0, 4, 5, 3}, origen));
    elementos.push_back(
        Forjado("\"Cubierta\"", {Clase::kExterior, kFuera, -2, 0, 0, 8, 5, 6}, origen));
    elementos.push_back(
        Forjado("\"Suelo-1\"", {Clase::kExterior, kFuera, -2, 5, 0, 8, 5, 3}, origen));
    elementos.push_back(Forjado("\"Suelo-2\"", {Clase::kInterior, -1, -2, 0, 0, 4, 5, 3}, origen));
    const auto r = BuscarForjadoRepetido(elementos, kEspacios);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->primero, 0U);
    EXPECT_EQ(r->segundo, 3U);
    EXPECT_EQ(r->espacioA, -3);
    EXPECT_EQ(r->espacioB, -2);
}

// The index visits a pair from its smaller slab: the first pair in table order is still the one
// reported, and one slab written twice before two slabs that overlap.
TEST(ForjadoRepetido, FirstPairInTableOrderWhateverTheirSizes) {
    const Sitio origen{0, 0, 0};
    // A wide ceiling first, its floor last; a small slab written twice far from it between.
    TablaElementos elementos;
    elementos.push_back(
        Forjado("\"Techo-Ancho\"", {Clase::kInterior, -2, -1, 0, 0, 8, 10, 3}, origen));
    elementos.push_back(
        Forjado("\"Techo-Lejos\"", {Clase::kExterior, kFuera, -3, 20, 0, 24, 5, 3}, origen));
    elementos.push_back(
        Forjado("\"Suelo-Lejos\"", {Clase::kExterior, kFuera, -4, 20, 0, 24, 5, 3}, origen));
    elementos.push_back(
        Forjado("\"Suelo-Ancho\"", {Clase::kInterior, -1, -2, 0, 0, 4, 5, 3}, origen));
    auto r = BuscarForjadoRepetido(elementos, kEspacios);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->primero, 0U);
    EXPECT_EQ(r->segundo, 3U);
    EXPECT_FALSE(r->solapados);

    // Two overlapping slabs before them: still the slab written twice.
    elementos.insert(
        elementos.begin(),
        Forjado("\"Suelo-Corrido\"", {Clase::kInterior, -1, -2, 0, 9.9F, 4, 14.9F, 3}, origen));
    r = BuscarForjadoRepetido(elementos, kEspacios);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->primero, 1U);
    EXPECT_EQ(r->segundo, 4U);
    EXPECT_FALSE(r->solapados);

    // Overlaps only: the first in table order, the wide ceiling's again.
    elementos.clear();
    elementos.push_back(
        Forjado("\"Techo-Ancho\"", {Clase::kInterior, -2, -1, 0, 0, 8, 10, 3}, origen));
    elementos.push_back(
        Forjado("\"Techo-Lejos\"", {Clase::kExterior, kFuera, -3, 20, 0, 24, 5, 3}, origen));
    elementos.push_back(
        Forjado("\"Suelo-Lejos\"", {Clase::kExterior, kFuera, -4, 20, 4.9F, 24, 9.9F, 3}, origen));
    elementos.push_back(
        Forjado("\"Suelo-Corrido\"", {Clase::kInterior, -1, -2, 0, 9.9F, 4, 14.9F, 3}, origen));
    r = BuscarForjadoRepetido(elementos, kEspacios);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->primero, 0U);
    EXPECT_EQ(r->segundo, 3U);
    EXPECT_TRUE(r->solapados);
    EXPECT_NEAR(r->areaComun, 0.4, 1e-4);
}

// A storey of many rooms under a storey of as many: each room's ceiling meets only the floors
// of its neighbours, and the one room written from both sides is found among them.
TEST(ForjadoRepetido, ManyRoomsOneSlabWrittenTwice) {
    constexpr int kLado = 40;
    std::vector<AlturaEspacio> espacios;
    TablaElementos elementos;
    for (int i = 0; i < kLado * kLado; ++i) {
        const auto x = static_cast<float>(i % kLado) * 4;
        const auto y = static_cast<float>(i / kLado) * 5;
        const int abajo = -1 - 2 * i;
        const int arriba = -2 - 2 * i;
        espacios.push_back({0, 3, true});
        espacios.push_back({3, 3, true});
        elementos.push_back(Muro("\"T\"", arriba, abajo, Losa(x, y, x + 4, y + 5, 3, false)));
        if (i == kLado * kLado - 7) {
            elementos.push_back(Muro("\"S\"", abajo, arriba, Losa(x, y, x + 4, y + 5, 3, true)));
        }
    }
    const auto r = BuscarForjadoRepetido(elementos, espacios);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(elementos[r->primero]->nombre, "\"T\"");
    EXPECT_EQ(r->segundo, r->primero + 1);
    elementos.erase(elementos.begin() + static_cast<std::ptrdiff_t>(r->segundo));
    EXPECT_FALSE(BuscarForjadoRepetido(elementos, espacios).has_value());
}

TEST(ForjadoRepetido, ElMensajeNombraLosDosBloquesYSusEspacios) {
    const Sitio origen{0, 0, 0};
    const std::vector<std::string> nombres = {"\"Garaje\"", "\"Bano\"", "\"Estar\""};
    const auto techo =
        Forjado("\"Forjado-Garaje\"", {Clase::kInterior, -2, -1, 0, 0, 4, 5, 3}, origen);
    struct Caso {
        Placa suelo;
        ForjadoRepetido repetido;
    };
    // As an interior floor next to the garage, next to the room beside, or an exterior floor.
    for (const Caso& c : {Caso{{Clase::kInterior, -1, -2, 0, 0, 4, 5, 3}, {1, 2, -1, -2}},
                          Caso{{Clase::kInterior, -3, -2, 0, 0, 4, 5, 3}, {1, 2, -1, -2}},
                          Caso{{Clase::kExterior, kFuera, -2, 0, 0, 4, 5, 3}, {1, 2, -1, -2}}}) {
        const auto suelo = Forjado("\"Suelo-Bano\"", c.suelo, origen);
        EXPECT_EQ(MensajeForjadoRepetido(*techo, *suelo, c.repetido, nombres),
                  "El forjado entre los espacios \"Garaje\" y \"Bano\" est\xE1 escrito dos veces: "
                  "\"Forjado-Garaje\" en el espacio \"Garaje\" y \"Suelo-Bano\" en el espacio "
                  "\"Bano\". Un forjado se escribe desde uno solo de sus espacios");
    }
}

// Two slabs that overlap: each block with the space it is written in, and the area they share,
// to the square centimetre when it is small.
TEST(ForjadoRepetido, ElMensajeDeDosForjadosSolapadosNombraElAreaComun) {
    const Sitio origen{0, 0, 0};
    const std::vector<std::string> nombres = {"\"Garaje\"", "\"Bano\"", "\"Estar\""};
    const auto techo =
        Forjado("\"Forjado-Estar\"", {Clase::kInterior, -2, -3, 0, 0, 4, 5, 3}, origen);
    const auto suelo =
        Forjado("\"Suelo-Bano\"", {Clase::kInterior, -1, -2, 0, 4.96F, 4, 9.96F, 3}, origen);
    for (const auto& [area, texto] :
         {std::pair{0.24, "0.24"}, std::pair{12.345, "12.35"}, std::pair{0.0009, "0.0009"}}) {
        ForjadoRepetido solape{0, 1, -3, -2, true, area};
        EXPECT_EQ(MensajeForjadoRepetido(*techo, *suelo, solape, nombres),
                  std::string("Los forjados \"Forjado-Estar\" del espacio \"Estar\" y "
                              "\"Suelo-Bano\" del espacio \"Bano\" se solapan en ") +
                      texto + " m2. Dos forjados distintos no ocupan el mismo sitio");
    }
}

}  // namespace
}  // namespace motor
