#pragma once
// The one judgement of a closed plan outline's sides, for the load and the wall generation alike:
// sides that cross or touch (the outline walked twice, a loop retraced inside it, a side turning
// back over the one before it, a figure-eight through one of its vertices, a vertex on another
// side), or that pass nearer than the holgura without meeting. Such an outline does not bound what
// it encloses once: the area its vertices give, and the walls laid along its sides, are not the
// space's.

#include <cstddef>
#include <optional>
#include <vector>

struct VerticePlano {
    double x;
    double y;
};

enum class ComoSeTocanLados {
    SeCortan,  // they cross, touch, or lie along one another
    MuyCerca,  // they come within the holgura of one another without meeting
};

// Side i runs from vertex i to vertex i + 1, the last one back to vertex 0; primero < segundo.
struct LadosQueSeCortan {
    std::size_t primero;
    std::size_t segundo;
    ComoSeTocanLados como = ComoSeTocanLados::SeCortan;
};

// Coordinates are written to the millimetre: turned by an azimuth, a point that lies on a side
// moves about that far off it. Sides nearer than this are judged as meeting, so that a
// site-coordinate twin gets its origin twin's verdict.
inline constexpr double kHolguraLados = 2e-3;  // metres
// Nearer than this the sides meet ("SeCortan"): far below what a file writes, far above rounding.
inline constexpr double kLadosQueSeTocan = 1e-6;  // metres

// Below a square millimetre an outline encloses nothing the engine input could write.
inline constexpr double kSinSuperficie = 1e-6;  // m2

// Whether the vertices lie on the line of the first two, to the rounding of their extent.
bool VerticesAlineados(const std::vector<VerticePlano>& vertices);
// The area of the outline (m2), measured from the first vertex; 0 within the rounding of its
// extent. The loops of an outline that crosses itself add up with their signs.
double SuperficieEncerrada(const std::vector<VerticePlano>& vertices);

// The first pair, in the order of (primero, segundo), of sides that come within kHolguraLados of
// one another, other than sides joined at a vertex or by a stretch of outline no longer than the
// holgura (a vertex written twice, a side of a millimetre); of such joined sides, those that lie
// along one another over more than the holgura (a side turning back). Nothing for fewer than
// three vertices. Measured from the first vertex, so that an outline in site coordinates gets its
// origin twin's answer. Sides are found through a tree of the boxes of runs of consecutive sides:
// each side is compared only with the sides whose boxes come near it.
std::optional<LadosQueSeCortan> BuscarLadosQueSeCortan(const std::vector<VerticePlano>& vertices);
