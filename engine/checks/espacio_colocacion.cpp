// The building's placement chain and the two faces of an element outline.
#include <algorithm>

#include "common/leer_bdl.h"
#include "engine/checks/edificio.h"
#include "engine/core/error_fatal.h"
#include "engine/core/poliarea.h"

namespace motor {

namespace {

constexpr Punto2 kOrigen{0.0F, 0.0F};
constexpr Punto2 kEjeX{1.0F, 0.0F};

}  // namespace

std::unique_ptr<PoliArea> PoligonoDePuntos(std::span<const Point3> puntos, bool invertido,
                                           const std::string& elemento) {
    const int n = static_cast<int>(puntos.size());
    auto contorno = std::make_unique<PLinea>(n);
    for (int k = 0; k < n; ++k) {
        const int origen = invertido ? n - 1 - k : k;
        contorno->PonerNodo(k, puntos[static_cast<std::size_t>(origen)]);
    }
    auto poligono = std::make_unique<PoliArea>(1);
    poligono->PonerElemento(elemento);
    poligono->PonerContorno(0, std::move(contorno));
    poligono->Inicializar();
    return poligono;
}

void Edificio::TransformarPuntos(Punto2 p0, Punto2 p1, Punto2 q0, Punto2 q1, float azimut, float x,
                                 float y, std::span<Point3> puntos) {
    motor::TransformarPuntos(p0, p1, q0, q1, azimut, x, y, puntos);
}

void Edificio::SituarConAzimut(Punto2 p0, Punto2 p1, float azimut, float x, float y,
                               std::span<Point3> puntos) {
    motor::TransformarPuntos(p0, p1, kOrigen, kEjeX, azimut, x, y, puntos);
}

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

void Edificio::SituarEnVertice(const std::string& poligono, const std::string& clave, float azimut,
                               float x, float y, std::span<Point3> puntos) const {
    Punto2 a;
    Punto2 b;
    LeerAristaPoligono(poligono, clave, a, b);
    motor::TransformarPuntos(a, b, kOrigen, kEjeX, azimut, x, y, puntos);
}

void Edificio::SituarPuntosEspacio(std::span<Point3> puntos) const {
    const SituacionEspacio& e = espacioActual;
    if (e.enVertice) {
        SituarEnVertice(plantaActual.poligono, e.claveVertice, e.azimut, e.x, e.y, puntos);
        SituarConAzimut(kOrigen, kEjeX, plantaActual.azimut, plantaActual.x, plantaActual.y,
                        puntos);
    } else {
        SituarConAzimut(kOrigen, kEjeX, e.azimut, e.x, e.y, puntos);
    }
    motor::TransformarPuntos(kOrigen, kEjeX, kOrigen, kEjeX, azimutEdificio, xRef, yRef, puntos);
}

void Edificio::CrearContornos(std::string_view lado, std::span<const Point3> puntos,
                              std::unique_ptr<PoliArea>& primera,
                              std::unique_ptr<PoliArea>& segunda, const std::string& elemento) {
    const bool abajo = lado == "BOTTOM";
    primera = PoligonoDePuntos(puntos, abajo, elemento);
    segunda = PoligonoDePuntos(puntos, !abajo, elemento);
}

}  // namespace motor
