// From given vertices to the enclosure's own outline, normal, tilt, azimuth and position; the
// level tests.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/bd_poligonos.h"
#include "common/contenedor.h"
#include "common/mensajes_aerovia.h"
#include "common/poliarea_plana.h"
#include "common/poligono.h"
#include "envelope/muro.h"
#include "platform/codificacion.h"

namespace {

constexpr double kRadianesAGrados = 180.0 / std::numbers::pi;
constexpr int kTipoPoligonoLibreria = 9;

// The vector divided by its length; a length below 1e-10 leaves it as it is.
Vec3d Normalizado(Vec3d v) {
    const double modulo = Norma(v);
    if (modulo < 1e-10) {
        return v;
    }
    return {v.x / modulo, v.y / modulo, v.z / modulo};
}

Vec3d Doble(const Space3& v) {
    return {v.x, v.y, v.z};
}

// Degrees clockwise from +y of a plan direction already normalised.
double AzimutPlano(const Vec3d& h) {
    // Rounding can leave the component slightly beyond 1, where acos gives no number, hence the
    // clamp. As acos only covers 0 to 180, a negative x takes the other half: (-1, 0) gives 90 and
    // then 270.
    double grados = std::acos(std::clamp(h.y, -1.0, 1.0)) * kRadianesAGrados;
    if (h.x < 0.0) {
        grados = 360.0 - grados;
    }
    return grados;
}

}  // namespace

// Clearing both marks lets the outline and the orientation be derived again. Neither is derived
// here; the caller does that, or uses PonerVertices.
void Muro::AsignarVertices(std::vector<Vec3d> lista) {
    vertices = std::move(lista);
    PoligonoConstruido = false;
    OrientacionCalculada = false;
}

void Muro::AsignarVertices(const std::vector<Point3>& lista) {
    std::vector<Vec3d> dobles;
    for (const Point3& p : lista) {
        dobles.push_back({p.x, p.y, p.z});
    }
    AsignarVertices(std::move(dobles));
}

void Muro::PonerVertices(const Coordenadas& puntos) {
    std::vector<Vec3d> lista;
    for (int i = 0; i < puntos.NumeroPuntos(); ++i) {
        lista.push_back(puntos.Punto(i));
    }
    AsignarVertices(std::move(lista));
    // The outline goes first because the orientation needs the normal and the outline name that it
    // sets.
    ConstruirPoligono();
    CalcularOrientacion();
}

void Muro::ConstruirPoligono() {
    ConstruirPoligonoConSentido(false);
}

void Muro::ConstruirPoligonoConSentido(bool invertir) {
    const int n = static_cast<int>(vertices.size());
    // This return comes before the normal is reset, so an outline already built keeps its normal.
    if (PoligonoConstruido) {
        return;
    }
    // Fewer than three vertices span no plane; a normal of older vertices must not outlive them.
    normal.reset();
    if (n < 3) {
        return;
    }
    // Subtracting the first vertex in double precision keeps the detail that float would lose:
    // near 4,000,000 neighbouring floats are 0.25 apart.
    const auto Desde0 = [this](std::size_t i) {
        return Vec3d{vertices[i].x - vertices[0].x, vertices[i].y - vertices[0].y,
                     vertices[i].z - vertices[0].z};
    };
    const Vec3d e1 = Normalizado(Desde0(1));
    // The plane of the vertices less the first, wherever they stand.
    std::vector<Point3> relativos;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec3d d = Desde0(i);
        relativos.emplace_back(static_cast<float>(d.x), static_cast<float>(d.y),
                               static_cast<float>(d.z));
    }
    const auto area = PoliAreaDePuntos(relativos);
    area->InicializarConReintento();
    Vector3 bruta;
    area->DameNormal(bruta);
    // Vertices on one line give no normal. The method then leaves normal empty, and the
    // orientation step stops on that.
    if (Modulo(bruta) < 1e-10) {
        return;
    }
    const Vec3d unitaria = Normalizado(Doble(bruta));
    normal = Vector3(static_cast<float>(unitaria.x), static_cast<float>(unitaria.y),
                     static_cast<float>(unitaria.z));
    const Vec3d nz = Doble(*normal);
    // The local x axis is horizontal and lies in the plane. For a normal of (0, -1, 0) it is (1,
    // 0, 0), and the y axis comes out as (0, 0, 1), straight up. A flat element would give a zero
    // vector here, so its first edge is used instead.
    const Vec3d ex = std::fabs(normal->z) == 1.0F ? e1 : Normalizado({-nz.y, nz.x, 0.0});
    const Vec3d ey = Cruz(nz, ex);

    bdPoligonos& poligonos = bdPoligonos::Instancia();
    nombrePoligonoPropio = poligonos.CrearHijo(Nombre + "_Poligono", kTipoPoligonoLibreria);
    ObjetoBase* nuevo = poligonos.BuscarPoligono(nombrePoligonoPropio);
    if (nuevo == nullptr) {
        MensajesAerovia().Mostrar("No se encuentra el poligono", "Error Interno");
        return;
    }
    nuevo->PonerEntero("nVertices", n);
    for (int k = 0; k < n; ++k) {
        // When inverted, four vertices are read as 0, 3, 2, 1 and their axes swapped, as in
        // PrepararPoligonoBDL, so the sense of the outline is kept.
        const int i = invertir && k > 0 ? n - k : k;
        const Vec3d d = Desde0(static_cast<std::size_t>(i));
        const auto px = static_cast<float>(Punto(ex, d));
        const auto py = static_cast<float>(Punto(ey, d));
        nuevo->PonerRealIndexado("X", k, invertir ? py : px);
        nuevo->PonerRealIndexado("Y", k, invertir ? px : py);
    }
    // Set only once all points are stored, so that an early return leaves the outline open to
    // another try.
    PoligonoConstruido = true;
}

void Muro::CalcularOrientacion() {
    CalcularOrientacionConGiro(true);
}

void Muro::CalcularOrientacionSinGiro() {
    CalcularOrientacionConGiro(false);
}

const ObjetoBase* Muro::EspacioDeOrigen() const {
    if (PlantaDelEspacio == nullptr) {
        return nullptr;
    }
    // The floor's look-up by name: a generation names the space of each piece it lays.
    if (const auto* planta = dynamic_cast<const Contenedor*>(PlantaDelEspacio)) {
        return planta->BuscarHijo(NombreEspacio);
    }
    for (int i = 0; i < PlantaDelEspacio->NumeroHijos(); ++i) {
        const ObjetoBase* hijo = PlantaDelEspacio->ObtenerHijo(i);
        if (hijo->TieneNombre(NombreEspacio)) {
            return hijo;
        }
    }
    return nullptr;
}

// The extra quarter turn affects flat elements only; for the others the azimuth comes from the
// normal.
void Muro::CalcularOrientacionConGiro(bool conGiro) {
    const ObjetoBase* espacio = EspacioDeOrigen();
    // Nothing to derive without a plane or without the space the generation named.
    if (OrientacionCalculada || !normal || vertices.size() < 3 || espacio == nullptr) {
        return;
    }
    // Any colour but green counts as given, so the derived values will be written and used by the
    // 3-D geometry. The origin is cleared because the position now comes from the vertices and not
    // from a side.
    colorX = colorY = colorZ = kColorNegro;
    PonerOrigen("Ninguno", kColorNegro);
    colorPoligono = colorInclinacion = colorAzimut = kColorNegro;

    float azimutEspacio = NO_DEFINIDO;
    espacio->ObtenerReal("Azimuth", azimutEspacio);
    // This only warns: the space's azimuth is not taken into the calculation that follows.
    if (std::fabs(azimutEspacio) >= 0.01F && std::fabs(azimutEspacio) <= 10000.0F) {
        MensajesAerovia().Mostrar("El espacio " + plataforma::Utf8DesdeCp1252(NombreEspacio) +
                                      " tiene definido un azimtut sobre la planta. \nEl elemento " +
                                      plataforma::Utf8DesdeCp1252(Nombre) +
                                      " puede NO SER CORRECTO.",
                                  "Información");
    }

    // The floor above the element's space, through the parent links.
    const ObjetoBase* planta = padre != nullptr && padre->ObtenerPadre() != nullptr
                                   ? padre->ObtenerPadre()
                                   : PlantaDelEspacio;
    float zPlanta = 0.0F;
    // The floor can't be null here: a space was found above, which needs PlantaDelEspacio, the
    // fallback.
    planta->ObtenerReal("Z", zPlanta);
    x = vertices[0].x;
    y = vertices[0].y;
    // Height is kept relative to the floor: a first vertex at 6.5 over a floor at 3 gives 3.5.
    z = static_cast<float>(vertices[0].z - zPlanta);

    const Vec3d nz = Doble(*normal);
    double azimutGrados = 0.0;
    double inclinacionRadianes = 0.0;
    // A normal within about 0.8 degrees of the vertical counts as flat, and its tilt becomes
    // exactly 0 or 180.
    if (std::fabs(nz.z) <= 0.9999) {
        azimutGrados = AzimutPlano(Normalizado({nz.x, nz.y, 0.0}));
        inclinacionRadianes = std::acos(std::clamp(nz.z, -1.0, 1.0));
    } else {
        inclinacionRadianes = nz.z < 0.0 ? std::numbers::pi : 0.0;
        // A flat element's normal has no direction in plan, so the first edge supplies it. An edge
        // along +y gives 0, or 90 with the turn.
        const Vec3d e =
            Normalizado({vertices[1].x - vertices[0].x, vertices[1].y - vertices[0].y, 0.0});
        azimutGrados = AzimutPlano(e) + (conGiro ? 90.0 : 0.0);
    }
    // One subtraction is enough, since the sum can't exceed 450.
    if (azimutGrados >= 360.0) {
        azimutGrados -= 360.0;
    }
    azimut = static_cast<float>(azimutGrados);
    inclinacion = static_cast<float>(inclinacionRadianes * kRadianesAGrados);
    poligono = nombrePoligonoPropio;
    OrientacionCalculada = true;
}

bool Muro::EstaAlNivelDelSuelo() const {
    const ObjetoBase* planta = padre != nullptr ? padre->ObtenerPadre() : nullptr;
    if (planta == nullptr || coordenadas.NumeroPuntos() == 0) {
        return false;
    }
    float zPlanta = 0.0F;
    planta->ObtenerReal("Z", zPlanta);
    // Compares the mean height of the points with the floor's own Z, leaving out the Z of the
    // space.
    return std::fabs(zPlanta - coordenadas.AlturaMedia()) < 0.01F;
}

bool Muro::EstaAlNivelDelTecho() const {
    const ObjetoBase* planta = padre != nullptr ? padre->ObtenerPadre() : nullptr;
    if (planta == nullptr || coordenadas.NumeroPuntos() == 0) {
        return false;
    }
    float zPlanta = 0.0F;
    float zEspacio = 0.0F;
    float alturaEspacio = 0.0F;
    planta->ObtenerReal("Z", zPlanta);
    padre->ObtenerReal("Z", zEspacio);
    padre->ObtenerReal("Altura", alturaEspacio);
    // With a floor at 3, a space at 0 and a height of 2.7, the mean height must lie within 0.01 of
    // 5.7.
    return std::fabs(zPlanta + zEspacio + alturaEspacio - coordenadas.AlturaMedia()) < 0.01F;
}
