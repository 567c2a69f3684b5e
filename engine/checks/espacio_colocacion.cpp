// The building's placement chain and the two faces of an element outline.

#include "common/leer_bdl.h"
#include "engine/checks/edificio.h"
#include "engine/core/error_fatal.h"
#include "engine/core/poliarea.h"

namespace motor {

namespace {

// Origin and unit x axis form the identity frame. Passed as both frames of a transform, they give
// a turn of 0 and a shift of 0 wherever the azimuth, x or y is not given.
constexpr Punto2 kOrigen{0.0F, 0.0F};
constexpr Punto2 kEjeX{1.0F, 0.0F};
constexpr Punto2Exacto kOrigenExacto{0.0, 0.0};
constexpr Punto2Exacto kEjeXExacto{1.0, 0.0};

}  // namespace

std::unique_ptr<PoliArea> PoligonoDePuntos(std::span<const Point3> puntos, bool invertido,
                                           const std::string& elemento) {
    const int n = static_cast<int>(puntos.size());
    auto contorno = std::make_unique<PLinea>(n);
    for (int k = 0; k < n; ++k) {
        // With four points and invertido set, nodes 0, 1, 2, 3 take points 3, 2, 1, 0.
        const int origen = invertido ? n - 1 - k : k;
        contorno->PonerNodo(k, puntos[static_cast<std::size_t>(origen)]);
    }
    auto poligono = std::make_unique<PoliArea>(1);
    poligono->PonerElemento(elemento);
    poligono->PonerContorno(0, std::move(contorno));
    poligono->Inicializar();
    return poligono;
}

// The motor:: prefix is needed: without it the name would find this member again and the call
// would never end.
void Edificio::TransformarPuntos(Punto2 p0, Punto2 p1, Punto2 q0, Punto2 q1, float azimut, float x,
                                 float y, std::span<Point3> puntos) {
    motor::TransformarPuntos(p0, p1, q0, q1, azimut, x, y, puntos);
}

void Edificio::SituarConAzimut(Punto2 p0, Punto2 p1, float azimut, float x, float y,
                               std::span<Point3> puntos) {
    motor::TransformarPuntos(p0, p1, kOrigen, kEjeX, azimut, x, y, puntos);
}

// Gives the edge a-b stored under the key. If the read fails or yields fewer than two values, the
// edge becomes the unit x axis, which as a frame neither turns nor moves the points.
void Edificio::LeerAristaPoligono(const std::string& poligono, const std::string& clave, Punto2& a,
                                  Punto2& b) const {
    const auto bloque = ObjetoRequerido(lector_, "POLYGON ", poligono);
    std::vector<float> va;
    std::vector<float> vb;
    if (bloque->LeerCoordenadas(clave, 2, va, vb) != 0 || va.size() < 2 || vb.size() < 2) {
        a = kOrigen;
        b = kEjeX;
        return;
    }
    a = {va[0], va[1]};
    b = {vb[0], vb[1]};
}

void Edificio::LeerAristaPoligono(const std::string& poligono, const std::string& clave,
                                  Punto2Exacto& a, Punto2Exacto& b) const {
    const auto bloque = ObjetoRequerido(lector_, "POLYGON ", poligono);
    std::vector<double> va;
    std::vector<double> vb;
    if (bloque->LeerCoordenadas(clave, 2, va, vb) != 0 || va.size() < 2 || vb.size() < 2) {
        a = {0.0, 0.0};
        b = {1.0, 0.0};
        return;
    }
    a = {va[0], va[1]};
    b = {vb[0], vb[1]};
}

// With no azimuth, turns the points' x axis onto the polygon's edge; with no x or y, moves their
// origin to its first vertex. A given x or y replaces that vertex's coordinate and is not added to
// it.
void Edificio::SituarEnVertice(const std::string& poligono, const std::string& clave, float azimut,
                               float x, float y, std::span<Point3> puntos) const {
    Punto2 a;
    Punto2 b;
    LeerAristaPoligono(poligono, clave, a, b);
    motor::TransformarPuntos(a, b, kOrigen, kEjeX, azimut, x, y, puntos);
}

// Carries points from the space's frame up to the building's. With enObra the points must be
// relative to origenEspacio, and FijarOrigenEspacio must have run for this space: the steps here
// only turn, and desplazamientoEspacio makes the whole move. PosicionExacta follows the same
// chain, so a change in one needs the same change in the other.
void Edificio::SituarPuntosEspacio(std::span<Point3> puntos) const {
    const SituacionEspacio& e = espacioActual;
    if (enObra) {
        // Turned about the space's origin in single precision, as a twin at the map's origin
        // is turned; the offsets were taken in double.
        if (e.enVertice) {
            Punto2Exacto a;
            Punto2Exacto b;
            LeerAristaPoligono(plantaActual.poligono, e.claveVertice, a, b);
            // Subtracted in double, then narrowed. Ends at 4470000.25 and 4470004.75 give 4.5;
            // rounded to float first they would give 5. Only the edge's direction matters here,
            // since the shifts are given as 0.
            const Punto2 lado{static_cast<float>(b.x - a.x), static_cast<float>(b.y - a.y)};
            motor::TransformarPuntos(kOrigen, lado, kOrigen, kEjeX, e.azimut, 0.0F, 0.0F, puntos);
            motor::TransformarPuntos(kOrigen, kEjeX, kOrigen, kEjeX, plantaActual.azimut, 0.0F,
                                     0.0F, puntos);
        } else {
            motor::TransformarPuntos(kOrigen, kEjeX, kOrigen, kEjeX, e.azimut, 0.0F, 0.0F, puntos);
        }
        motor::TransformarPuntos(kOrigen, kEjeX, kOrigen, kEjeX, azimutEdificio, 0.0F, 0.0F,
                                 puntos);
        // The offset is already in the building's axes, so it is added after the last turn; added
        // earlier, it would be turned as well.
        if (desplazamientoEspacio.x != 0.0F || desplazamientoEspacio.y != 0.0F) {
            for (Point3& p : puntos) {
                p.x += desplazamientoEspacio.x;
                p.y += desplazamientoEspacio.y;
            }
        }
        return;
    }
    // Only a space at a floor vertex goes through the floor's azimuth and position. Otherwise its
    // own azimuth, x and y lead straight to the building's turn.
    if (e.enVertice) {
        SituarEnVertice(plantaActual.poligono, e.claveVertice, e.azimut, e.x, e.y, puntos);
        SituarConAzimut(kOrigen, kEjeX, plantaActual.azimut, plantaActual.x, plantaActual.y,
                        puntos);
    } else {
        SituarConAzimut(kOrigen, kEjeX, e.azimut, e.x, e.y, puntos);
    }
    motor::TransformarPuntos(kOrigen, kEjeX, kOrigen, kEjeX, azimutEdificio, xRef, yRef, puntos);
}

// Takes one point through the space, floor and building steps in double, with each step's shift
// included, where the enObra branch of SituarPuntosEspacio only turns.
Punto2Exacto Edificio::PosicionExacta(const SituacionPlanta& planta, const SituacionEspacio& e,
                                      Punto2Exacto punto) const {
    if (e.enVertice) {
        Punto2Exacto a;
        Punto2Exacto b;
        LeerAristaPoligono(planta.poligono, e.claveVertice, a, b);
        punto = TransformarPuntoExacto(a, b, kOrigenExacto, kEjeXExacto, e.azimut, e.xyExacto.x,
                                       e.xyExacto.y, punto);
        punto = TransformarPuntoExacto(kOrigenExacto, kEjeXExacto, kOrigenExacto, kEjeXExacto,
                                       planta.azimut, planta.xyExacto.x, planta.xyExacto.y, punto);
    } else {
        punto = TransformarPuntoExacto(kOrigenExacto, kEjeXExacto, kOrigenExacto, kEjeXExacto,
                                       e.azimut, e.xyExacto.x, e.xyExacto.y, punto);
    }
    return TransformarPuntoExacto(kOrigenExacto, kEjeXExacto, kOrigenExacto, kEjeXExacto,
                                  azimutEdificio, refExacta.x, refExacta.y, punto);
}

// Needs plantaActual and espacioActual already set for the space. The vertex is placed in double
// and origenLocal taken off before narrowing: a vertex landing at x 440012.5 with a local origin
// at 440000 leaves 12.5, which a float holds exactly.
void Edificio::FijarOrigenEspacio(Punto2Exacto primerVertice) {
    if (!enObra) {
        return;
    }
    origenEspacio = primerVertice;
    const Punto2Exacto p = PosicionExacta(plantaActual, espacioActual, primerVertice);
    desplazamientoEspacio = {static_cast<float>(p.x - origenLocal.x),
                             static_cast<float>(p.y - origenLocal.y)};
}

void Edificio::LeerAristaEspacio(const std::string& clave, Punto2& a, Punto2& b) const {
    if (!enObra) {
        LeerAristaPoligono(espacioActual.poligono, clave, a, b);
        return;
    }
    // The ends stay in double until XEspacio and YEspacio, so they are not rounded at the size of
    // map coordinates.
    Punto2Exacto ea;
    Punto2Exacto eb;
    LeerAristaPoligono(espacioActual.poligono, clave, ea, eb);
    a = {XEspacio(ea.x), YEspacio(ea.y)};
    b = {XEspacio(eb.x), YEspacio(eb.y)};
}

void Edificio::SituarEnLadoEspacio(const std::string& clave, float azimut, float x, float y,
                                   std::span<Point3> puntos) const {
    Punto2 a;
    Punto2 b;
    LeerAristaEspacio(clave, a, b);
    motor::TransformarPuntos(a, b, kOrigen, kEjeX, azimut, x, y, puntos);
}

void Edificio::SituarPoligonoPropio(const MuroDeVentanas& muro, std::span<Point3> puntos) const {
    // A given azimuth is turned half round, 90 becoming 270. One out of range becomes kNoDado, so
    // the turn comes from the side's direction, or is 0 for a free polygon.
    const float azimut = AzimutDado(muro.azimut) ? muro.azimut + 180.0F : kNoDado;
    if (!muro.libre) {
        SituarEnLadoEspacio(muro.claveVertice, azimut, muro.x, muro.y, puntos);
        return;
    }
    // Its frame is the space's: the turn goes about the building's centre, from the space's
    // origin.
    const Punto2 centro{static_cast<float>(centroPoligonosPropios.x - origenEspacio.x),
                        static_cast<float>(centroPoligonosPropios.y - origenEspacio.y)};
    // The centre is taken off, the turn made about the origin, and the centre put back as the
    // shift. With centre (5, 5) and a turn of 180, point (7, 5) becomes (2, 0), then (-2, 0), and
    // ends at (3, 5).
    for (Point3& p : puntos) {
        p.x -= centro.x;
        p.y -= centro.y;
    }
    motor::TransformarPuntos(kOrigen, kEjeX, kOrigen, kEjeX, azimut, centro.x, centro.y, puntos);
}

// The two faces get the same points in opposite order. For points A, B, C, BOTTOM gives primera C,
// B, A and segunda A, B, C; any other side gives the reverse.
void Edificio::CrearContornos(std::string_view lado, std::span<const Point3> puntos,
                              std::unique_ptr<PoliArea>& primera,
                              std::unique_ptr<PoliArea>& segunda, const std::string& elemento) {
    const bool abajo = lado == "BOTTOM";
    primera = PoligonoDePuntos(puntos, abajo, elemento);
    segunda = PoligonoDePuntos(puntos, !abajo, elemento);
}

}  // namespace motor
