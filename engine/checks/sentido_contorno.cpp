/*
 * Finds an outline's sense from the sign of the triangles fanned out from its first vertex; fewer
 * than three vertices, or a zero sum, count as not clockwise.
 */
#include "engine/checks/sentido_contorno.h"

namespace motor {

bool ContornoHorario(std::span<const Punto2Exacto> vertices) {
    if (vertices.size() < 3) {
        return false;
    }
    const Punto2Exacto o = vertices.front();
    double doble = 0.0;
    for (std::size_t i = 1; i + 1 < vertices.size(); ++i) {
        const double ax = vertices[i].x - o.x;
        const double ay = vertices[i].y - o.y;
        const double bx = vertices[i + 1].x - o.x;
        const double by = vertices[i + 1].y - o.y;
        doble += ax * by - ay * bx;
    }
    return doble < 0.0;
}

}  // namespace motor
