/*
 * Measures where enclosures lie from their computed points and reports each misplacement as a line
 * of text, without changing the model. A point list is first reduced to a place: a plan line with
 * its extent and heights for an upright element, a level with a plan region for a flat one.
 * FallosLugares checks each space on its own, gathering the flat places as it goes, and compares
 * those between spaces once the walk is over. FallosDescubiertos uses the same reduction the other
 * way round, subtracting flat places from a space's plan and reporting what remains. Elements that
 * are tilted or span no plane have no place and take no part in either comparison.
 */
#include "geometry/principal/tests/lugares_cerramientos.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/coordenadas.h"
#include "geometry/principal/generar_forjados.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/hijos.h"
#include "platform/regiones.h"

namespace invariantes {

namespace {

// Serves both as the largest gap still taken as contact and as the smallest overlap that counts,
// so walls that merely share an edge are not one place.
constexpr double kTolerancia = 0.01;      // 1 cm
constexpr double kAreaTolerada = 0.01;    // 1 dm2 of grid-rounding slivers
constexpr double kAreaDescubierta = 0.1;  // m2: the smallest piece a generation lays
constexpr double kHorizontal = 0.9999;    // |normal z| of a flat element
constexpr double kVertical = 0.0001;      // |normal z| of an upright one

std::vector<Vec3d> Puntos(const Coordenadas& coordenadas) {
    std::vector<Vec3d> puntos;
    for (int i = 0; i < coordenadas.NumeroPuntos(); ++i) {
        puntos.push_back(coordenadas.Punto(i));
    }
    return puntos;
}

// Newell's normal, relative to the first point so that site coordinates keep their digits;
// nothing when the points span no plane.
std::optional<Vec3d> Normal(const std::vector<Vec3d>& p) {
    if (p.size() < 3) {
        return std::nullopt;
    }
    Vec3d n;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec3d a{p[i].x - p[0].x, p[i].y - p[0].y, p[i].z - p[0].z};
        // The remainder brings the last point back to the first, closing the outline. For the unit
        // square (0,0), (1,0), (1,1), (0,1) the z sum is 2, twice the area, and positive because
        // the points run anticlockwise.
        const Vec3d& q = p[(i + 1) % p.size()];
        const Vec3d b{q.x - p[0].x, q.y - p[0].y, q.z - p[0].z};
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    const double modulo = Norma(n);
    // Points on one line add up to a vector of almost no length, which has no direction and could
    // not be divided by.
    if (modulo < 1e-9) {
        return std::nullopt;
    }
    return Vec3d{n.x / modulo, n.y / modulo, n.z / modulo};
}

// Distance in plan, heights ignored. An edge of no length in plan, such as a repeated point, gives
// t = 0 and so the distance to `a`. For p = (9,0) and the edge (0,0)-(6,0), t is 1.5, clamped to
// 1, and the distance is 3.
double DistanciaASegmento(const Vec3d& p, const Vec3d& a, const Vec3d& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double largo2 = dx * dx + dy * dy;
    double t = largo2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / largo2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// On or inside the plan outline, within the tolerance.
bool DentroDe(const Vec3d& p, const std::vector<Vec3d>& contorno) {
    bool dentro = false;
    const std::size_t n = contorno.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec3d& a = contorno[i];
        const Vec3d& b = contorno[j];
        // Tested before the crossings count, because a point on an edge or corner may fall on
        // either side by rounding, and walls have their points exactly there.
        if (DistanciaASegmento(p, a, b) <= kTolerancia) {
            return true;
        }
        // Counts the edges crossed by a ray towards greater x; an odd number means inside. The
        // first condition leaves out level edges, so b.y - a.y is never zero in the division, and
        // it counts a corner shared by two edges once.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            dentro = !dentro;
        }
    }
    return dentro;
}

// `vertical` decides which group of fields holds values; the other group keeps its defaults and
// must not be read.
struct Lugar {
    std::string nombre;
    bool vertical = false;
    // Upright: the plan line's ends, its direction and the heights.
    Vec3d inicio;
    // Of unit length in plan. `desde` and `hasta` are metres along it from `inicio`, and `desde`
    // is negative when the wall runs against it.
    Vec3d direccion;
    double desde = 0.0;
    double hasta = 0.0;
    double zMin = 0.0;
    double zMax = 0.0;
    // Flat: the level and the plan.
    double nivel = 0.0;
    plataforma::RegionPlano plano;
};

// Turns a point list into a place, or into nothing when the points span no plane or the plane is
// tilted. Callers must expect the empty result and skip the element.
std::optional<Lugar> LugarDe(const std::string& nombre, const std::vector<Vec3d>& p) {
    const std::optional<Vec3d> normal = Normal(p);
    if (!normal) {
        return std::nullopt;
    }
    Lugar lugar;
    lugar.nombre = nombre;
    if (std::fabs(normal->z) >= kHorizontal) {
        std::vector<plataforma::PuntoRejilla> rejilla;
        double suma = 0.0;
        for (const Vec3d& q : p) {
            rejilla.push_back(plataforma::PuntoEnRejilla(q.x, q.y));
            suma += q.z;
        }
        // The mean height, since a nearly flat element may have corners at slightly different
        // heights.
        lugar.nivel = suma / static_cast<double>(p.size());
        lugar.plano.AnadirContorno(std::move(rejilla));
        return lugar;
    }
    if (std::fabs(normal->z) > kVertical) {
        return std::nullopt;  // a tilted element: neither check applies
    }
    lugar.vertical = true;
    lugar.inicio = p[0];
    // Along the wall: the horizontal at right angles to its normal.
    const double largo = std::hypot(normal->x, normal->y);
    // Dividing by `largo` restores unit length, and it is close to 1 here because the normal has
    // almost no z. A normal of (0,-1,0) gives the direction (1,0,0); the opposite normal gives
    // (-1,0,0), and the same wall is then measured from -6 to 0 instead of 0 to 6.
    lugar.direccion = {-normal->y / largo, normal->x / largo, 0.0};
    lugar.desde = lugar.zMin = 1e300;
    lugar.hasta = lugar.zMax = -1e300;
    for (const Vec3d& q : p) {
        const double t = (q.x - p[0].x) * lugar.direccion.x + (q.y - p[0].y) * lugar.direccion.y;
        lugar.desde = std::min(lugar.desde, t);
        lugar.hasta = std::max(lugar.hasta, t);
        lugar.zMin = std::min(lugar.zMin, q.z);
        lugar.zMax = std::max(lugar.zMax, q.z);
    }
    return lugar;
}

// Length shared by two ranges, each given in ascending order; negative when they are apart. Ranges
// 0 to 6 and 4 to 9 share 2, while 0 to 3 and 3 to 6 share 0, so walls stacked on two floors do
// not clash.
double Solape(double a0, double a1, double b0, double b1) {
    return std::min(a1, b1) - std::max(a0, b0);
}

bool MismoLugar(const Lugar& a, const Lugar& b) {
    if (a.vertical != b.vertical) {
        return false;
    }
    if (!a.vertical) {
        if (std::fabs(a.nivel - b.nivel) > kTolerancia) {
            return false;
        }
        const plataforma::ResultadoRegion comun =
            plataforma::OperarRegiones(a.plano, b.plano, plataforma::kInterseccionRegiones);
        // Grid units are millimetres, so 1e-6 turns the area into m2. Slabs that only touch, or
        // overlap by a rounding sliver, stay under the limit.
        return comun.region && comun.region->Area() * 1e-6 > kAreaTolerada;
    }
    // For unit vectors this is the sine of the angle between the walls, close to zero for opposite
    // directions too. `apartada` is how far b's start lies from a's line.
    const double paralelas = a.direccion.x * b.direccion.y - a.direccion.y * b.direccion.x;
    const double dx = b.inicio.x - a.inicio.x;
    const double dy = b.inicio.y - a.inicio.y;
    const double apartada = std::fabs(dx * a.direccion.y - dy * a.direccion.x);
    if (std::fabs(paralelas) > 1e-4 || apartada > kTolerancia) {
        return false;
    }
    // b's extent measured along a's line.
    const double t = dx * a.direccion.x + dy * a.direccion.y;
    // Close to 1 or -1, as the lines are parallel by now. With a from (0,0) towards +x and b from
    // (6,0) towards -x, both 6 m long, t = 6 and b covers 6 down to 0; hence the min and max
    // below.
    const double sentido = a.direccion.x * b.direccion.x + a.direccion.y * b.direccion.y;
    const double b0 = t + sentido * b.desde;
    const double b1 = t + sentido * b.hasta;
    return Solape(a.desde, a.hasta, std::min(b0, b1), std::max(b0, b1)) > kTolerancia &&
           Solape(a.zMin, a.zMax, b.zMin, b.zMax) > kTolerancia;
}

// A flat place and the space it was reached from.
struct LugarPlano {
    std::string espacio;
    Lugar lugar;
};

// Adds to both lists without clearing them, so one pair of lists can collect the results of a
// whole building.
void FallosDeEspacio(const ObjetoBase& espacio, std::vector<std::string>& fallos,
                     std::vector<LugarPlano>& planos) {
    const Coordenadas* propias = espacio.ObtenerCoordenadas();
    // Without an outline there is nothing to measure against. The return also keeps the space's
    // flat enclosures out of `planos`, and so out of the comparison between spaces.
    if (propias == nullptr || propias->NumeroPuntos() < 3) {
        return;
    }
    const std::vector<Vec3d> contorno = Puntos(*propias);
    const std::string deEspacio = "space \"" + espacio.ObtenerNombre() + "\": ";
    std::vector<Lugar> lugares;
    for (const ObjetoBase* cerramiento : Hijos(espacio)) {
        const Coordenadas* suyas = cerramiento->ObtenerCoordenadas();
        if (suyas == nullptr || suyas->NumeroPuntos() == 0) {
            continue;
        }
        const std::vector<Vec3d> puntos = Puntos(*suyas);
        const std::string nombre = cerramiento->ObtenerNombre();
        // Stops at the first point outside, which gives one line per enclosure however many of its
        // corners are off.
        const auto fuera = std::find_if(puntos.begin(), puntos.end(),
                                        [&](const Vec3d& p) { return !DentroDe(p, contorno); });
        if (fuera != puntos.end()) {
            fallos.push_back(deEspacio + "enclosure \"" + nombre + "\" has a point at (" +
                             std::to_string(fuera->x) + ", " + std::to_string(fuera->y) +
                             ") off the space's outline");
        }
        // An enclosure already reported as off the outline still takes part in the pairs below, so
        // it can appear in two kinds of failure.
        if (std::optional<Lugar> lugar = LugarDe(nombre, puntos)) {
            lugares.push_back(std::move(*lugar));
        }
    }
    for (std::size_t i = 0; i < lugares.size(); ++i) {
        for (std::size_t j = i + 1; j < lugares.size(); ++j) {
            if (MismoLugar(lugares[i], lugares[j])) {
                fallos.push_back(deEspacio + "enclosures \"" + lugares[i].nombre + "\" and \"" +
                                 lugares[j].nombre + "\" cover one place");
            }
        }
    }
    // Must follow the pair comparison, because the places are moved out of `lugares`. Upright ones
    // are not passed on: walls are compared within their own space only.
    for (Lugar& lugar : lugares) {
        if (!lugar.vertical) {
            planos.push_back({espacio.ObtenerNombre(), std::move(lugar)});
        }
    }
}

// A slab is one place whether reached from the space below or from the one above, and two spaces
// of one floor that overlap share their floor's and their top's places too.
void FallosEntreEspacios(const std::vector<LugarPlano>& planos, std::vector<std::string>& fallos) {
    for (std::size_t i = 0; i < planos.size(); ++i) {
        for (std::size_t j = i + 1; j < planos.size(); ++j) {
            const LugarPlano& a = planos[i];
            const LugarPlano& b = planos[j];
            // Pairs of one space were already compared in FallosDeEspacio; asking for different
            // names keeps them from being reported twice.
            if (a.espacio != b.espacio && MismoLugar(a.lugar, b.lugar)) {
                fallos.push_back("spaces \"" + a.espacio + "\" and \"" + b.espacio +
                                 "\": enclosures \"" + a.lugar.nombre + "\" and \"" +
                                 b.lugar.nombre + "\" cover one place");
            }
        }
    }
}

plataforma::RegionPlano PlanoDe(const std::vector<Vec3d>& puntos) {
    std::vector<plataforma::PuntoRejilla> rejilla;
    for (const Vec3d& p : puntos) {
        rejilla.push_back(plataforma::PuntoEnRejilla(p.x, p.y));
    }
    plataforma::RegionPlano plano;
    plano.AnadirContorno(std::move(rejilla));
    return plano;
}

double MetrosCuadrados(const plataforma::RegionPlano& region) {
    return region.Area() * 1e-6;
}

}  // namespace

std::vector<std::string> FallosDescubiertos(const Edificio& edificio, const ObjetoBase& planta,
                                            Cara cara) {
    // Flat places are gathered from every floor, not just `planta`, because a top may be covered
    // by a slab that belongs to the space above.
    std::vector<Lugar> planos;
    for (const ObjetoBase* otra : Hijos(edificio)) {
        for (const ObjetoBase* espacio : Hijos(*otra)) {
            for (const ObjetoBase* cerramiento : Hijos(*espacio)) {
                const Coordenadas* suyas = cerramiento->ObtenerCoordenadas();
                if (suyas == nullptr || suyas->NumeroPuntos() == 0) {
                    continue;
                }
                std::optional<Lugar> lugar = LugarDe(cerramiento->ObtenerNombre(), Puntos(*suyas));
                if (lugar && !lugar->vertical) {
                    planos.push_back(std::move(*lugar));
                }
            }
        }
    }
    std::vector<std::string> fallos;
    for (const ObjetoBase* hijo : Hijos(planta)) {
        const auto* espacio = dynamic_cast<const ::Espacio*>(hijo);
        const Coordenadas* propias = hijo->ObtenerCoordenadas();
        if (espacio == nullptr || !GeneraHorizontales(*espacio) || propias == nullptr ||
            propias->NumeroPuntos() < 3) {
            continue;
        }
        const std::vector<Vec3d> contorno = Puntos(*propias);
        double nivel = 0.0;
        for (const Vec3d& p : contorno) {
            nivel += p.z / static_cast<double>(contorno.size());
        }
        // The outline gives the level of the floor; the top lies Altura higher. An outline at z =
        // 0 with Altura 3 is compared with slabs at level 3, within 1 cm.
        if (cara == Cara::Techo) {
            float altura = 0.0F;
            espacio->ObtenerReal("Altura", altura);
            nivel += altura;
        }
        // Starts as the whole plan and loses the part under each slab at this level. A 36 m2 plan
        // under slabs of 24 and 12 m2 ends with nothing left, whichever spaces own them.
        plataforma::RegionPlano descubierto = PlanoDe(contorno);
        for (const Lugar& lugar : planos) {
            if (std::fabs(lugar.nivel - nivel) > kTolerancia || descubierto.Vacia()) {
                continue;
            }
            plataforma::ResultadoRegion resto = plataforma::OperarRegiones(
                descubierto, lugar.plano, plataforma::kDiferenciaRegiones);
            descubierto = resto.region ? std::move(*resto.region) : plataforma::RegionPlano();
        }
        if (MetrosCuadrados(descubierto) >= kAreaDescubierta) {
            fallos.push_back("space \"" + espacio->ObtenerNombre() +
                             "\": " + (cara == Cara::Techo ? "top" : "floor") + " left bare over " +
                             std::to_string(MetrosCuadrados(descubierto)) + " m2");
        }
    }
    return fallos;
}

// The comparison between spaces waits until all floors have been walked, since a slab and its
// double may hang from spaces on different floors.
std::vector<std::string> FallosLugares(const Edificio& edificio) {
    std::vector<std::string> fallos;
    std::vector<LugarPlano> planos;
    for (const ObjetoBase* planta : Hijos(edificio)) {
        for (const ObjetoBase* espacio : Hijos(*planta)) {
            FallosDeEspacio(*espacio, fallos, planos);
        }
    }
    FallosEntreEspacios(planos, fallos);
    return fallos;
}

// The points are copied into a fresh list in building coordinates, and the area is taken from that
// copy rather than from the element's own list. The element must have a computed point list, as
// the pointer is used unchecked.
double AreaPropia(const ObjetoBase& elemento) {
    const Coordenadas& suyos = *elemento.ObtenerCoordenadas();
    Coordenadas puntos;
    puntos.CopiarDe(suyos.NumeroPuntos());
    for (int k = 0; k < suyos.NumeroPuntos(); ++k) {
        const Vec3d p = suyos.Punto(k);
        puntos.PonerPunto(k, p.x, p.y, p.z);
    }
    return puntos.Area();
}

// Gives 0 when no enclosure of the space is of that kind; those that are need computed points, as
// in AreaPropia.
double AreaDeTipo(const ObjetoBase& espacio, int tipo) {
    double area = 0.0;
    for (const ObjetoBase* muro : Hijos(espacio)) {
        if (muro->ObtenerTipo() == tipo) {
            area += AreaPropia(*muro);
        }
    }
    return area;
}

}  // namespace invariantes
