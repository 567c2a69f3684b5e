/*
 * Stores the corners of a planar element and derives its area, normal, orientation, plan region
 * and mean height from them. The normal and the region are kept results that do not follow the
 * points. Area or ComprobarPoligono must run again after a change before Orientacion describes the
 * new points, and Liberar before PonerContorno overlaps them. The plane is worked out from offsets
 * to the first point, because single precision would lose the small distances in large site
 * coordinates.
 */
#include "common/coordenadas.h"

#include <algorithm>
#include <cmath>

#include "common/mensajes_aerovia.h"
#include "common/poliarea_plana.h"
#include "common/radio_seleccion.h"
#include "platform/numeros_usuario.h"

namespace {

constexpr double kSinNormal = 1e-10;
constexpr float kMismoPunto = 0.001F;

bool Dentro(int i, const std::vector<Vec3d>& puntos) {
    return i >= 0 && i < static_cast<int>(puntos.size());
}

bool Finito(const Vec3d& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

double Distancia(const Vec3d& a, const Vec3d& b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    const double dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

Coordenadas::Coordenadas() = default;
Coordenadas::~Coordenadas() = default;

void Coordenadas::CopiarDe(int n) {
    puntos_.assign(static_cast<std::size_t>(std::max(n, 0)), Vec3d());
}

void Coordenadas::PonerPunto(int i, double x, double y, double z) {
    if (Dentro(i, puntos_)) {
        puntos_[static_cast<std::size_t>(i)] = {x, y, z};
    }
}

Vec3d Coordenadas::Punto(int i) const {
    return Dentro(i, puntos_) ? puntos_[static_cast<std::size_t>(i)] : Vec3d();
}

float Coordenadas::X(int i) const {
    return static_cast<float>(Punto(i).x);
}

float Coordenadas::Y(int i) const {
    return static_cast<float>(Punto(i).y);
}

float Coordenadas::Z(int i) const {
    return static_cast<float>(Punto(i).z);
}

std::vector<Point3> Coordenadas::Relativos() const {
    std::vector<Point3> relativos;
    relativos.reserve(puntos_.size());
    for (const Vec3d& p : puntos_) {
        // With the first point at x = 440000 and another at 440000.01, the offset keeps the 0.01;
        // the second x cast directly to float would round to 440000.
        const Vec3d& o = puntos_.front();
        relativos.emplace_back(static_cast<float>(p.x - o.x), static_cast<float>(p.y - o.y),
                               static_cast<float>(p.z - o.z));
    }
    return relativos;
}

void Coordenadas::ObtenerPunto(int i, float& x, float& y, float& z) const {
    x = X(i);
    y = Y(i);
    z = Z(i);
}

float Coordenadas::Area() {
    const auto poligono = PoliAreaDePuntos(Relativos());
    poligono->Inicializar();
    // Runs before the size check, so that a list too short to have an area still replaces the
    // normal left by earlier points.
    GuardarNormal(*poligono);
    if (puntos_.size() < 3) {
        return 0.0F;
    }
    // Half the length of the sum of the fan's cross products: each triangle counts with its sign,
    // so a concave outline measures what it encloses whatever normal its preparation found.
    const Vec3d& o = puntos_.front();
    const auto Desde = [&o](const Vec3d& p) { return Vec3d{p.x - o.x, p.y - o.y, p.z - o.z}; };
    Vec3d suma;
    for (std::size_t i = 1; i + 1 < puntos_.size(); ++i) {
        // For the concave outline (4,0), (1,1), (0,4), (0,0) the two cross products have z -8 and
        // 16; their sum 8 gives an area of 4, where adding absolute values would give 12.
        const Vec3d c = Cruz(Desde(puntos_[i]), Desde(puntos_[i + 1]));
        suma.x += c.x;
        suma.y += c.y;
        suma.z += c.z;
    }
    return static_cast<float>(Norma(suma) / 2.0);
}

const Vector3* Coordenadas::ComprobarPoligono() {
    const auto poligono = PoliAreaDePuntos(Relativos());
    poligono->Inicializar();
    GuardarNormal(*poligono);
    // The pointer leads into the stored normal, so a later Area or ComprobarPoligono changes or
    // clears what it refers to; copy the vector to keep it longer.
    return normal_ ? &*normal_ : nullptr;
}

// Expects a polygon on which Inicializar has already run, as both callers ensure.
void Coordenadas::GuardarNormal(const PoliArea& estricto) {
    Vector3 normal;
    estricto.DameNormal(normal);
    if (Modulo(normal) < kSinNormal) {
        // A first point in the middle of a straight side leaves the strict preparation without
        // a normal; the retrying one looks further along the outline.
        const auto reintento = PoliAreaDePuntos(Relativos());
        reintento->InicializarConReintento();
        reintento->DameNormal(normal);
    }
    if (Modulo(normal) < kSinNormal) {
        // When the second attempt finds nothing either, the old normal is dropped, so that
        // Orientacion gives an empty text instead of the direction of earlier points.
        normal_.reset();
    } else {
        normal_ = normal;
    }
}

std::string Coordenadas::Orientacion() const {
    return normal_ ? TextoOrientacion(*normal_) : std::string();
}

std::string TextoOrientacion(const Vector3& normal) {
    // The absolute value takes normals pointing up and down alike.
    if (std::fabs(1.0 - std::fabs(static_cast<double>(normal.z))) < 0.01) {
        return "Horizontal";
    }
    // Rounding can leave a unit component just beyond 1.
    double angulo = std::acos(std::clamp(static_cast<double>(normal.y), -1.0, 1.0)) * 57.2957795786;
    // The arc cosine covers only 0 to 180 degrees, so the sign of x chooses the side: the normal
    // (-1, 0, 0) gives 90 and becomes 270.
    if (normal.x < -0.01F) {
        angulo = 360.0 - angulo;
    }
    for (const double recto : {90.0, 180.0, 270.0, 0.0}) {
        if (std::fabs(angulo - recto) < 0.01) {
            angulo = recto;
            break;
        }
    }
    return plataforma::FormatoNumero(angulo, "0.0");
}

double OrigenKilometrico(double coordenada) {
    constexpr double kKilometro = 1000.0;
    // Truncation goes toward zero on both sides: 440250 gives 440000, -1500 gives -1000, and
    // anything between -1000 and 1000 gives 0.
    return std::isfinite(coordenada) ? std::trunc(coordenada / kKilometro) * kKilometro : 0.0;
}

void Coordenadas::Liberar() {
    // Dropped before the check for points, so an emptied list does not keep its former region.
    region_.reset();
    if (puntos_.empty()) {
        return;
    }
    std::vector<plataforma::PuntoRejilla> rejilla;
    rejilla.reserve(puntos_.size());
    for (const Vec3d& p : puntos_) {
        rejilla.push_back(plataforma::PuntoEnRejilla(p.x, p.y));
    }
    region_ = std::make_unique<plataforma::RegionPlano>();
    region_->AnadirContorno(std::move(rejilla));
}

std::unique_ptr<plataforma::RegionPlano> Coordenadas::PonerContorno(const Coordenadas* otra) const {
    if (otra == nullptr) {
        MensajesAerovia().Mostrar("Error en las coordenadas del espacio", "Error");
        return nullptr;
    }
    // Stands in for the region of a list that has none, so the operation still receives two
    // operands.
    const plataforma::RegionPlano vacia;
    plataforma::ResultadoRegion resultado = plataforma::OperarRegiones(
        region_ ? *region_ : vacia, otra->region_ ? *otra->region_ : vacia,
        plataforma::kInterseccionRegiones);
    return resultado.estado == 0 ? std::move(resultado.region) : nullptr;
}

const Vec3d* Coordenadas::BuscarPuntoCercano(double x, double y, int& indice) const {
    const double radio = RadioSeleccion();
    // The lowest index within the radius wins, even when a later point lies nearer.
    for (std::size_t i = 0; i < puntos_.size(); ++i) {
        indice = static_cast<int>(i);
        const double dx = x - puntos_[i].x;
        const double dy = y - puntos_[i].y;
        if (std::sqrt(dx * dx + dy * dy) <= radio) {
            return &puntos_[i];
        }
    }
    indice = -1;
    return nullptr;
}

void Coordenadas::CopiarPuntos() {
    // An empty list has no position after its first point, so it must not reach the reversal.
    if (puntos_.size() > 1) {
        std::reverse(puntos_.begin() + 1, puntos_.end());
    }
}

float Coordenadas::AlturaMedia() const {
    if (puntos_.empty()) {
        return 0.0F;
    }
    float suma = 0.0F;
    for (const Vec3d& p : puntos_) {
        suma += static_cast<float>(p.z);
    }
    return suma / static_cast<float>(puntos_.size());
}

bool Coordenadas::Coinciden(const Coordenadas& otra) const {
    const std::size_t n = puntos_.size();
    // A distance that is NaN makes every comparison false, so the "greater than" test below would
    // accept such a point as equal; both lists are therefore checked first.
    if (n == 0 || otra.puntos_.size() != n || !std::ranges::all_of(puntos_, Finito) ||
        !std::ranges::all_of(otra.puntos_, Finito)) {
        return false;
    }
    // Looks for the place s where the other list holds this list's first point, then walks both
    // from there, wrapping round. For [A, B, C] against [C, A, B], s is 1 and the other list is
    // read at 1, 2, 0.
    for (std::size_t s = 0; s < n; ++s) {
        if (Distancia(otra.puntos_[s], puntos_[0]) < kMismoPunto) {
            for (std::size_t i = 0; i < n; ++i) {
                if (Distancia(otra.puntos_[(s + i) % n], puntos_[i]) > kMismoPunto) {
                    return false;
                }
            }
            return true;
        }
    }
    return false;
}
