/*
 * Handles a flat polygon in space, with contour 0 as the outline and the later ones as holes.
 * Preparation derives an origin, the axes U_, V_ and N_ and a bounding box from the outline; point
 * tests, areas, grid cells and ray hits then work from that state, so contours must be in place
 * and prepared first. The engine's preparation stops the run on bad geometry and also checks
 * planarity and repeated nodes, while the interactive one answers false. Coordinates are stored as
 * float but the arithmetic runs in double.
 */
#include "engine/core/poliarea.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <stdexcept>

#include "engine/core/error_fatal.h"

namespace {

constexpr double kCasiCero = 1e-10;

Vector3 AFlotante(const Vec3d& v) {
    return Vector3(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
}

Vec3d ADoble(const Space3& v) {
    return {v.x, v.y, v.z};
}

// Truncation toward zero into an int; NaN gives 0 and values beyond the range are clamped.
int Truncar(double x) {
    // Converting NaN or an out-of-range double to int is undefined behaviour, so these cases are
    // settled before the cast.
    if (std::isnan(x)) {
        return 0;
    }
    if (x >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (x <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(x);
}

// The ends may come in either order, since a side can run toward smaller coordinates.
bool EnRangoCerrado(double x, double a, double b) {
    return x >= std::min(a, b) && x <= std::max(a, b);
}
bool EnRangoAbierto(double x, double a, double b) {
    return x > std::min(a, b) && x < std::max(a, b);
}

// Sides E (e0 → e1) and F (f0 → f1) cross in plan. Each side is the line y = m x + b through its
// ends; an upright side (both x equal) has none, and a crossing with it must lie strictly between
// the ends of both sides.
bool LadosSeCortan(const Point3& e0, const Point3& e1, const Point3& f0, const Point3& f1) {
    const bool verticalE = e0.x == e1.x;
    const bool verticalF = f0.x == f1.x;
    if (verticalE && verticalF) {
        return false;  // parallel
    }
    // An upright side gets slope 0 only to avoid dividing by zero. That slope is not used
    // afterwards, because each upright branch works with the other side's line and returns.
    const double mE =
        verticalE ? 0.0 : (static_cast<double>(e1.y) - e0.y) / (static_cast<double>(e1.x) - e0.x);
    const double bE = e0.y - mE * e0.x;
    const double mF =
        verticalF ? 0.0 : (static_cast<double>(f1.y) - f0.y) / (static_cast<double>(f1.x) - f0.x);
    const double bF = f0.y - mF * f0.x;
    if (verticalE) {
        const double y = mF * e0.x + bF;
        return EnRangoAbierto(y, e0.y, e1.y) && EnRangoAbierto(e0.x, f0.x, f1.x);
    }
    if (verticalF) {
        const double y = mE * f0.x + bE;
        return EnRangoAbierto(y, f0.y, f1.y) && EnRangoAbierto(f0.x, e0.x, e1.x);
    }
    // Parallel sides, overlapping ones on the same line included, count as not crossing; leaving
    // here also keeps the next division away from zero.
    if (mE == mF) {
        return false;
    }
    // Sides (0,0)-(2,2) and (0,2)-(2,0) have slopes 1 and -1 and intercepts 0 and 2, so x = 2 / 2
    // = 1 and y = -1 + 2 = 1, inside both.
    const double x = (bF - bE) / (mE - mF);
    const double y = mF * x + bF;
    if (!EnRangoCerrado(x, e0.x, e1.x) || !EnRangoCerrado(x, f0.x, f1.x)) {
        return false;
    }
    if (EnRangoCerrado(y, e0.y, e1.y) && EnRangoCerrado(y, f0.y, f1.y)) {
        return true;
    }
    // A level side takes a crossing that rounding put just beside it.
    return e0.y == e1.y && std::fabs(y - e0.y) <= 1e-5;
}

}  // namespace

PoliArea::PoliArea(int numContornos, OpcionesPoligono opciones) : opciones_(opciones) {
    if (numContornos < 0) {
        FaltaMemoriaPoligono(opciones_.variante, "No hay memoria para el objeto POLIAREA");
    }
    try {
        contornos_.resize(static_cast<std::size_t>(numContornos));
    } catch (const std::bad_alloc&) {
        FaltaMemoriaPoligono(opciones_.variante, "No hay memoria para el objeto POLIAREA");
    }
}

// Takes ownership and replaces whatever the slot held. The contour receives the polygon's variant
// and element so that its own failures behave and read like the polygon's; a null pointer empties
// the slot.
void PoliArea::PonerContorno(int k, std::unique_ptr<PLinea> contorno) {
    if (k < 0 || k >= NumeroContornos()) {
        throw std::out_of_range("PoliArea::PonerContorno");
    }
    if (contorno) {
        contorno->PonerVariante(opciones_.variante);
        contorno->PonerElemento(elemento_);
    }
    contornos_[static_cast<std::size_t>(k)] = std::move(contorno);
}

// Reaches the contours already placed; those placed later get the name in PonerContorno, so the
// two calls can come in either order.
void PoliArea::PonerElemento(const std::string& elemento) {
    elemento_ = elemento;
    for (auto& contorno : contornos_) {
        if (contorno) {
            contorno->PonerElemento(elemento_);
        }
    }
}

void PoliArea::Parar(std::string_view texto) const {
    Fatal(MensajePoligono(texto, elemento_));
}

PLinea* PoliArea::DameContorno(int k) const {
    if (k < 0 || k >= NumeroContornos()) {
        return nullptr;
    }
    return contornos_[static_cast<std::size_t>(k)].get();
}

// ---- Preparation ----

bool PoliArea::Inicializar() {
    if (opciones_.variante == VariantePoligono::Aerovia) {
        return PrepararInteractivo(false);
    }
    return InicializarMotor();
}

bool PoliArea::InicializarConReintento() {
    if (opciones_.variante == VariantePoligono::Aerovia) {
        return PrepararInteractivo(true);
    }
    return InicializarMotor();  // the engine's preparation always retries
}

// Puts the origin on node 0 and U_ along the first side. The caller must have checked that both
// nodes exist. False means the side has practically no length, in which case U_ is left undivided
// and is not a unit vector.
bool PoliArea::FijarOrigenYEje(const PLinea& exterior) {
    origen_ = *exterior.Nodo(0);
    const Vec3d u = Diferencia(*exterior.Nodo(1), origen_);
    double longitud = Norma(u);
    const bool corto = longitud < kCasiCero;
    if (corto) {
        longitud = 1.0;
    }
    U_ = AFlotante({u.x / longitud, u.y / longitud, u.z / longitud});
    return !corto;
}

// Makes the outline run counter-clockwise about N_, so that its signed area comes out positive as
// DameArea requires. At a reflex first corner the cross product that gave N_ points the opposite
// way, and the negative area reveals it. V_ must be computed after the flip, since it depends on
// the final N_.
void PoliArea::OrientarNormal() {
    if (AreaDesdeOrigen() < 0.0) {
        N_ = Vector3(-N_.x, -N_.y, -N_.z);
    }
    V_ = Vectorial(N_, U_);
}

bool PoliArea::InicializarMotor() {
    const PLinea* exterior = DameContorno(0);
    // Every outer node is read while the normal is sought, so all must be there.
    if (exterior == nullptr || exterior->NumeroNodos() <= 2 || !exterior->Completo()) {
        Parar();
    }
    const int n = exterior->NumeroNodos();
    FijarOrigenYEje(*exterior);
    const Vec3d u = ADoble(U_);
    // With U_ of unit length, the norm of this product is the node's distance from the line of the
    // first side. The last node is tried first: U_ = (1,0,0) and a last node at (0,1,0) from the
    // origin give (0,0,1).
    Vec3d normal = Cruz(u, Diferencia(*exterior->Nodo(n - 1), origen_));
    int k = 2;
    // Passes over nodes nearer that line than the tolerance, walking back from node n - 2 to node
    // 3 at most. With six nodes k takes 2 and 3, which are nodes 4 and 3; with four the loop does
    // not run.
    for (; Norma(normal) < opciones_.tolerancia && k < n - 2; ++k) {
        normal = Cruz(u, Diferencia(*exterior->Nodo(n - k), origen_));
    }
    // The bounded search can stop on a node still on the first side's line (a quadrilateral
    // whose last node is): a zero normal would make every later measure meaningless, so the
    // remaining nodes are tried before giving up.
    for (; Norma(normal) < kCasiCero && k <= n - 2; ++k) {
        normal = Cruz(u, Diferencia(*exterior->Nodo(n - k), origen_));
    }
    const double longitud = Norma(normal);
    // Nodes all on the line of the first side leave no plane to work in.
    if (longitud < kCasiCero) {
        Parar();
    }
    N_ = AFlotante({normal.x / longitud, normal.y / longitud, normal.z / longitud});
    OrientarNormal();
    // The order matters: this check needs N_, and it also proves that each contour exists and is
    // complete, which the next two calls rely on when they dereference without asking.
    ComprobarPlanitud();
    ValidarContornos();
    CalcularLimites();
    return true;
}

// Unlike the engine's preparation, it does not look at planarity, repeated nodes or the holes. A
// false answer can come after the origin and axes have been overwritten, so the polygon must not
// be measured with them.
bool PoliArea::PrepararInteractivo(bool reintentar) {
    const PLinea* exterior = DameContorno(0);
    if (exterior == nullptr || exterior->NumeroNodos() <= 2 || !exterior->Completo()) {
        return false;
    }
    const int n = exterior->NumeroNodos();
    if (!FijarOrigenYEje(*exterior) && !reintentar) {
        return false;
    }
    const Vec3d u = ADoble(U_);
    Vec3d normal = Cruz(u, Diferencia(*exterior->Nodo(n - 1), origen_));
    if (reintentar) {
        // Only an exactly zero product moves on to another node here; a tiny one ends the search
        // and is refused by the length test below.
        for (int k = 2; Norma(normal) == 0.0 && k < n - 2; ++k) {
            normal = Cruz(u, Diferencia(*exterior->Nodo(n - k), origen_));
        }
    }
    const double longitud = Norma(normal);
    if (longitud < kCasiCero) {
        return false;
    }
    N_ = AFlotante({normal.x / longitud, normal.y / longitud, normal.z / longitud});
    if (std::fabs(AreaDesdeOrigen()) < kCasiCero) {
        return false;
    }
    OrientarNormal();
    CalcularLimites();
    return true;
}

// Signed area of the outline as a fan of triangles from origin_. Since origin_ is node 0, the
// triangle of the first side is null and the closing side needs no turn of its own. It is usable
// before V_ exists, needing just the origin and N_.
double PoliArea::AreaDesdeOrigen() const {
    const PLinea* exterior = DameContorno(0);
    if (exterior == nullptr || !exterior->Completo()) {
        return 0.0;
    }
    double area = 0.0;
    for (int i = 0; i + 1 < exterior->NumeroNodos(); ++i) {
        const Vec3d t = Cruz(Diferencia(*exterior->Nodo(i), origen_),
                             Diferencia(*exterior->Nodo(i + 1), origen_));
        const double mitad = Norma(t) / 2.0;
        area += Punto(t, N_) >= 0.0 ? mitad : -mitad;
    }
    return area;
}

void PoliArea::ComprobarPlanitud() const {
    for (const auto& contorno : contornos_) {
        if (contorno == nullptr || contorno->NumeroNodos() <= 2 || !contorno->Completo()) {
            Parar();
        }
        for (int i = 0; i < contorno->NumeroNodos(); ++i) {
            const double fuera = Punto(Diferencia(*contorno->Nodo(i), origen_), N_);
            // The distance from the plane is measured along N_, on either side. Writing the test
            // negated makes a NaN coordinate stop the run too.
            if (!(std::fabs(fuera) < opciones_.tolerancia)) {
                Parar();
            }
        }
    }
}

void PoliArea::ValidarContornos() const {
    const int numContornos = NumeroContornos();
    for (int c = 0; c < numContornos; ++c) {
        const PLinea& contorno = *contornos_[c];
        for (int i = 0; i < contorno.NumeroNodos(); ++i) {
            const Point3& nodo = *contorno.Nodo(i);
            // Starting at contour c, and after node i within it, compares each pair of nodes once.
            // An outline and a hole of four nodes each give 8 * 7 / 2 = 28 comparisons.
            for (int d = c; d < numContornos; ++d) {
                const PLinea& otro = *contornos_[d];
                for (int j = (d == c ? i + 1 : 0); j < otro.NumeroNodos(); ++j) {
                    if (PuntosIguales(nodo, *otro.Nodo(j))) {
                        Parar("Error en los polígonos: No se pueden repetir nodos");
                    }
                }
            }
        }
    }
}

void PoliArea::CalcularLimites() {
    // Node 0 is the origin, so its u and v are both 0 and the loop can start at node 1. The minima
    // can be negative: (0,0), (4,0), (3,2), (-1,2) give u from -1 to 4 and v from 0 to 2.
    umin_ = vmin_ = umax_ = vmax_ = 0.0F;
    const PLinea& exterior = *contornos_[0];
    for (int i = 1; i < exterior.NumeroNodos(); ++i) {
        const Vec3d d = Diferencia(*exterior.Nodo(i), origen_);
        const auto u = static_cast<float>(Punto(d, U_));
        const auto v = static_cast<float>(Punto(d, V_));
        umin_ = std::min(umin_, u);
        umax_ = std::max(umax_, u);
        vmin_ = std::min(vmin_, v);
        vmax_ = std::max(vmax_, v);
    }
}

// ---- Questions ----

bool PoliArea::PuntoInterior(const Point3& p) const {
    const PLinea* exterior = DameContorno(0);
    if (exterior == nullptr) {
        return FallaGeometrica(opciones_.variante, elemento_);
    }
    // The contour test counts its border as inside, so a point on the outline belongs to the
    // polygon, whereas one on the edge of a hole is rejected below.
    if (!exterior->PuntoEnContorno(p, N_)) {
        return false;
    }
    for (int k = 1; k < NumeroContornos(); ++k) {
        const PLinea* hueco = contornos_[k].get();
        if (hueco == nullptr) {
            FallaGeometrica(opciones_.variante, elemento_);
            // Reached in the interactive variant, where a missing hole is ignored.
            continue;
        }
        if (hueco->PuntoEnContorno(p, N_)) {
            return false;
        }
    }
    return true;
}

namespace {

// The outer contour's measure and the sum of the holes' measures; an outer measure that is not
// positive, or a missing hole, is a geometry failure that answers false.
template <typename MedidaExterior, typename MedidaHueco>
bool MedirContornos(const std::vector<std::unique_ptr<PLinea>>& contornos,
                    VariantePoligono variante, const std::string& elemento,
                    MedidaExterior medidaExterior, MedidaHueco medida, double& exterior,
                    double& huecos) {
    exterior = !contornos.empty() && contornos[0] != nullptr ? medidaExterior(*contornos[0]) : 0.0;
    huecos = 0.0;
    // The negated comparison also refuses NaN. A null or missing outline arrives here as 0.
    if (!(exterior > 0.0)) {
        FallaGeometrica(variante, elemento);
        return false;
    }
    for (std::size_t k = 1; k < contornos.size(); ++k) {
        if (contornos[k] == nullptr) {
            FallaGeometrica(variante, elemento);
            return false;
        }
        huecos += medida(*contornos[k]);
    }
    return true;
}

}  // namespace

// Holes may run in either direction, hence the absolute value of their areas; the outline must
// agree with N_. An outline of 10 by 10 with a hole of 2 by 3 gives 100 - 6 = 94.
double PoliArea::DameArea() const {
    double exterior = 0.0;
    double huecos = 0.0;
    const bool medido = MedirContornos(
        contornos_, opciones_.variante, elemento_,
        [this](const PLinea& c) { return c.AreaContorno(N_); },
        [this](const PLinea& c) { return std::fabs(c.AreaContorno(N_)); }, exterior, huecos);
    return medido ? exterior - huecos : 0.0;
}

double PoliArea::DamePerimetro() const {
    double exterior = 0.0;
    double huecos = 0.0;
    const auto longitud = [](const PLinea& c) { return c.LongitudContorno(); };
    const bool medido = MedirContornos(contornos_, opciones_.variante, elemento_, longitud,
                                       longitud, exterior, huecos);
    // Edges of holes add to the outline: the same 10 by 10 polygon with a 2 by 3 hole gives 40 +
    // 10 = 50.
    return medido ? exterior + huecos : 0.0;
}

// Mean of up to four leading nodes, not the centroid of the area: further nodes and the holes have
// no influence. Empty slots are skipped, and with no node at all the answer is origin_.
void PoliArea::DameCentro(Point3& centro) const {
    const PLinea* exterior = DameContorno(0);
    double x = 0.0, y = 0.0, z = 0.0;
    int cuenta = 0;
    if (exterior != nullptr) {
        // Four nodes give their mean, as the engine always took; a triangle gives its own.
        for (int i = 0; i < std::min(4, exterior->NumeroNodos()); ++i) {
            if (const Point3* p = exterior->Nodo(i)) {
                x += p->x;
                y += p->y;
                z += p->z;
                ++cuenta;
            }
        }
    }
    if (cuenta == 0) {
        centro = origen_;
        return;
    }
    centro = Point3(static_cast<float>(x / cuenta), static_cast<float>(y / cuenta),
                    static_cast<float>(z / cuenta));
}

std::unique_ptr<Point3> PoliArea::CrearCentro() const {
    auto centro = std::make_unique<Point3>();
    DameCentro(*centro);
    return centro;
}

void PoliArea::PasarAGlobal(Vector3& global, const Vector3& local) const {
    // Copying the components first lets global and local be the same object. The origin is not
    // added, because this turns a direction and does not place a point.
    const double a = local.x, b = local.y, c = local.z;
    global = AFlotante({a * U_.x + b * V_.x + c * N_.x, a * U_.y + b * V_.y + c * N_.y,
                        a * U_.z + b * V_.z + c * N_.z});
}

std::unique_ptr<Vector3> PoliArea::CrearVectorGlobal(const Vector3& local) const {
    auto global = std::make_unique<Vector3>();
    PasarAGlobal(*global, local);
    return global;
}

// Splits the bounding box into nu by nv nearly square cells, about celdas in total; rounding can
// move the product, as 10 cells on a square give 3 by 3.
void PoliArea::CalcularDivisiones(double celdas, int& nu, int& nv) const {
    const double ancho = static_cast<double>(umax_) - umin_;
    const double alto = static_cast<double>(vmax_) - vmin_;
    if (!(ancho * alto > 0.0)) {
        // A box without area is one strip of cells along its only extent.
        if (ancho > 0.0) {
            nv = 1;
            nu = std::max(0, Truncar(celdas));
        } else {
            nu = 1;
            nv = std::max(0, Truncar(celdas));
        }
        return;
    }
    // Cells per unit of length. A box of 4 by 1 with 16 cells gives s = 2, hence nu = 8 and nv =
    // 2. A negative celdas makes s NaN, which Truncar turns into 0, and the result is 1 by 0.
    const double s = std::sqrt(celdas / (ancho * alto));
    nu = Truncar(s * ancho + 0.5);
    if (nu < 1) {
        nu = 1;
        nv = std::max(0, Truncar(celdas));
        return;
    }
    nv = Truncar(s * alto + 0.5);
    // A box too narrow for half a cell becomes a single strip holding the whole count: 100 by 1
    // with 9 cells gives s = 0.3, nu = 30 and nv = 0, corrected to 9 by 1.
    if (nv < 1) {
        nv = 1;
        nu = std::max(0, Truncar(celdas));
    }
}

std::unique_ptr<Point3> PoliArea::CrearPuntoCelda(int j, int nj, int i, int ni) const {
    if (ni <= 0 || nj <= 0) {
        return nullptr;
    }
    // The fraction is the middle of cell i: with ni = 4, cells 0 to 3 give 0.125, 0.375, 0.625 and
    // 0.875. The indices are not checked against ni and nj.
    const double fu = (2.0 * i + 1.0) / (2.0 * ni) * (static_cast<double>(umax_) - umin_);
    const double fv = (2.0 * j + 1.0) / (2.0 * nj) * (static_cast<double>(vmax_) - vmin_);
    return std::make_unique<Point3>(static_cast<float>(origen_.x + U_.x * fu + V_.x * fv),
                                    static_cast<float>(origen_.y + U_.y * fu + V_.y * fv),
                                    static_cast<float>(origen_.z + U_.z * fu + V_.z * fv));
}

// False has two meanings: without cells punto is set to origin_, while for a cell whose centre
// falls outside the polygon or in a hole punto still holds that centre.
bool PoliArea::DamePuntoCelda(Point3& punto, int j, int nj, int i, int ni) const {
    const auto celda = CrearPuntoCelda(j, nj, i, ni);
    if (!celda) {
        punto = origen_;
        return false;
    }
    punto = *celda;
    return PuntoInterior(punto);
}

bool PoliArea::IntersecarRayo(const Rayo& rayo, Point3& impacto, double& distancia) {
    const Point3& o = rayo.origen;
    const Vector3& d = rayo.direccion;
    // Height of the ray's start above the plane, positive on the side N_ points to; the polygon
    // can be hit from that side only.
    const double separacion = Punto(Diferencia(o, origen_), N_);
    if (separacion < kCasiCero) {
        return false;  // starts on or behind the plane
    }
    const double modulo = Modulo(d);
    // The direction must be a unit vector within the tolerance, because t is handed back as a
    // distance.
    if (!(modulo > 1.0 - opciones_.tolerancia && modulo < 1.0 + opciones_.tolerancia)) {
        return FallaGeometrica(opciones_.variante, elemento_);
    }
    const double dn = Escalar(N_, d);
    if (dn > -kCasiCero) {
        return false;  // does not travel toward the plane
    }
    const double t = std::fabs(dn) <= kCasiCero ? 0.0 : -separacion / dn;
    // Written before the contour test, so distancia can change although the answer is false;
    // impacto changes only once the point proves interior. From 3 above the plane, straight down,
    // dn = -1 and t = 3.
    distancia = t;
    const Point3 p(static_cast<float>(o.x + t * d.x), static_cast<float>(o.y + t * d.y),
                   static_cast<float>(o.z + t * d.z));
    if (!PuntoInterior(p)) {
        return false;
    }
    impacto = p;
    return t >= kCasiCero;
}

// Tests the outline alone, comparing x and y and ignoring z. An incomplete outline answers false,
// the same as one without crossings. The nodes (0,0), (2,2), (2,0), (0,2) answer true, as the
// first and third sides meet at (1,1).
bool PoliArea::ComprobarAutointerseccion() const {
    const PLinea* contorno = DameContorno(0);
    if (contorno == nullptr || contorno->NumeroNodos() <= 2 || !contorno->Completo()) {
        return false;
    }
    const int n = contorno->NumeroNodos();
    for (int i = 0; i <= n - 3; ++i) {
        const Point3* e0 = contorno->Nodo(i);
        const Point3* e1 = contorno->Nodo(i + 1);
        // Starting at i + 2 skips the neighbouring side, which shares a node, and visits each pair
        // once.
        for (int j = i + 2; j <= n - 1; ++j) {
            const Point3* f0 = contorno->Nodo(j);
            const Point3* f1 = contorno->Nodo(j == n - 1 ? 0 : j + 1);
            // Compares node identity, not coordinates. It happens when i = 0 meets the closing
            // side, which ends at node 0; that is the last j, so leaving the loop skips no other
            // pair.
            if (f0 == e0 || f0 == e1 || f1 == e0 || f1 == e1) {
                break;
            }
            if (LadosSeCortan(*e0, *e1, *f0, *f1)) {
                return true;
            }
        }
    }
    return false;
}
