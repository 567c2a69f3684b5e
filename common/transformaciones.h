#pragma once
// Reference-system transforms of plan points: a point list drawn in a local system is turned and
// shifted into the system of its floor, or of the building. The reference is a side P1 -> P2 (of
// an outline, or two given points) and a second direction O -> A (the x axis in every front end):
// - angle mode: an angle in degrees from -1e8 to 1e8 (both included) turns the points clockwise
//   by that angle, the sense in which azimuths are counted;
// - direction mode: an angle below -1e8 or above 1e8 turns them by the angle between the two
//   directions, so that the local x axis runs along P1 -> P2 (with O -> A the x axis);
// then each point is shifted by (dx, dy), where kSinDesplazamiento stands for P1's coordinate.
// Angles are single precision, as they are stored; shifts and points are worked in double (a shift
// in site coordinates keeps its millimetres) and written back in the precision of the output's
// members.
//
// Nothing here depends on the model: the front end that takes the reference side from a named
// outline looks the outline up and hands its vertices to LadoReferencia.

#include <cstddef>
#include <functional>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Carried in double precision: a chain of changes keeps the millimetres of points in site
// coordinates (northings near 4.5e6 m), which single precision rounds to half a metre.
struct PuntoPlano {
    double x = 0.0;
    double y = 0.0;
};

struct LadoPlano {
    PuntoPlano inicio;
    PuntoPlano fin;
};

inline constexpr float kGradosARadianes = 0.017453292F;
inline constexpr float kLimiteModoAngulo = 100000000.0F;
inline constexpr float kSinDesplazamiento = -10000000000.0F;

// The direction angle of the vector (dx, dy) in radians: pi minus its polar angle, up to whole
// turns (pi/2 for a vertical vector pointing up, 3pi/2 pointing down or of zero length).
float AnguloDireccion(float dx, float dy);

// One change of system, worked out once and applied point by point.
class CambioSistema {
  public:
    CambioSistema(PuntoPlano p1, PuntoPlano p2, PuntoPlano o, PuntoPlano a, float angulo, double dx,
                  double dy);

    PuntoPlano Aplicar(PuntoPlano p) const;

  private:
    double coseno_;
    double seno_;
    double tx_;
    double ty_;
};

// Writes to salida the x and y of each point of entrada, changed of system; any other member of
// the output points (a z) is left as it is. Both are ranges of points with members x and y
// (a vector, an array, a span of the first n); salida may be entrada itself, and must hold at
// least as many points.
template <std::ranges::forward_range Salida, std::ranges::input_range Entrada>
void CambiarSistemaReferencia(PuntoPlano p1, PuntoPlano p2, PuntoPlano o, PuntoPlano a,
                              float angulo, double dx, double dy, Salida&& salida,
                              const Entrada& entrada) {
    const CambioSistema cambio(p1, p2, o, a, angulo, dx, dy);
    // The whole input is read before anything is written.
    std::vector<PuntoPlano> leidos;
    for (const auto& p : entrada) {
        leidos.push_back({p.x, p.y});
    }
    if (static_cast<std::size_t>(std::ranges::distance(salida)) < leidos.size()) {
        throw std::invalid_argument("CambiarSistemaReferencia: salida menor que la entrada");
    }
    auto destino = std::ranges::begin(salida);
    for (const PuntoPlano& p : leidos) {
        const PuntoPlano q = cambio.Aplicar(p);
        using Miembro = std::remove_cvref_t<decltype(destino->x)>;
        destino->x = static_cast<Miembro>(q.x);
        destino->y = static_cast<Miembro>(q.y);
        ++destino;
    }
}

// The same with the reference side P1 -> P2 against the x axis, O = (0, 0), A = (1, 0).
template <std::ranges::forward_range Salida, std::ranges::input_range Entrada>
void CambiarSistemaReferenciaPuntos(PuntoPlano p1, PuntoPlano p2, float angulo, double dx,
                                    double dy, Salida&& salida, const Entrada& entrada) {
    CambiarSistemaReferencia(p1, p2, PuntoPlano{0.0F, 0.0F}, PuntoPlano{1.0F, 0.0F}, angulo, dx, dy,
                             std::forward<Salida>(salida), entrada);
}

// The side number that a side text names: "V" followed by digits, or any six characters followed
// by "V" and digits ("ESPCO-V12", "SPACE-V3"), all of the digits read; "V0" gives 0. Nothing for
// any other text, and for a number beyond numeroVertices or a 0 that is not "V0": such a side
// names nothing on the outline, whatever the file says.
std::optional<int> NumeroLado(std::string_view texto, int numeroVertices);

// The reference side that a side text names on an outline of numeroVertices vertices, given by
// vertice(i) for i from 0: side n runs from vertex n - 1 to vertex n, the last one back to vertex
// 0; "V0" is (0, 0) -> (1, 0) on any outline. Nothing when NumeroLado gives nothing.
std::optional<LadoPlano> LadoReferencia(std::string_view texto, int numeroVertices,
                                        const std::function<PuntoPlano(int)>& vertice);
