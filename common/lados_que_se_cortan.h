#pragma once
// Sides of a closed plan outline that cross, or that lie along one another over a stretch (the
// outline walked twice, a loop retraced inside it, a side turning back over the one before it).
// Such an outline does not bound what it encloses once: the area its vertices give, and the
// walls laid along its sides, are not the space's.

#include <cstddef>
#include <optional>
#include <vector>

struct VerticePlano {
    double x;
    double y;
};

// Side i runs from vertex i to vertex i + 1, the last one back to vertex 0; primero < segundo.
struct LadosQueSeCortan {
    std::size_t primero;
    std::size_t segundo;
};

// A point within this of a side's line lies on it: the millimetre to which coordinates are
// written, turned by an azimuth, moves a point about that far off a side it lies on.
inline constexpr double kHolguraLados = 2e-3;  // metres

// The first pair, in the order of (primero, segundo), of sides that share no vertex and each of
// which has its ends on either side of the other's line, or of any two sides that lie along one
// another (the shorter one's ends on the longer one's line, sharing more than the holgura of it);
// nothing for fewer than three vertices. Sides that only touch (a vertex on another side, a
// vertex written twice) are no such pair. Measured from the first vertex, so that an outline in
// site coordinates gets its origin twin's answer. A sweep along x compares only sides whose x
// ranges meet: an outline of many vertices is not compared pair by pair.
std::optional<LadosQueSeCortan> BuscarLadosQueSeCortan(const std::vector<VerticePlano>& vertices);
