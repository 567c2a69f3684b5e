/*
 * Converts double-precision building points to single-precision polygons, taking off a floor's
 * kilometre origin before narrowing. Outlines and points compared with one another must share the
 * same origin. The wall generation gets both its outlines from one source, computed points or the
 * stored polygon list.
 */
#include "enclosures/contorno_plano.h"

#include "common/bd_poligonos.h"
#include "common/coordenadas.h"
#include "model/espacio.h"
#include "model/planta.h"

namespace {

// The caller owns the copy and can change it without touching the stored polygon; an unknown name
// gives null.
std::unique_ptr<Poligono> CopiaDeLista(std::string_view nombre) {
    const ObjetoBase* guardado = bdPoligonos::Instancia().BuscarPoligono(nombre);
    if (guardado == nullptr) {
        return nullptr;
    }
    auto copia = std::make_unique<Poligono>(std::string(nombre));
    copia->CopiarDe(*guardado);
    return copia;
}

}  // namespace

OrigenPlano OrigenLocal(const ObjetoBase& planta) {
    const auto* dePlanta = dynamic_cast<const Planta*>(&planta);
    const Coordenadas* puntos =
        dePlanta != nullptr ? &dePlanta->ObtenerContorno() : planta.ObtenerCoordenadas();
    // Children without coordinates or points are passed over; the first that has points ends the
    // search.
    for (int i = 0; (puntos == nullptr || puntos->NumeroPuntos() == 0) && i < planta.NumeroHijos();
         ++i) {
        puntos = planta.ObtenerHijo(i)->ObtenerCoordenadas();
    }
    if (puntos == nullptr || puntos->NumeroPuntos() == 0) {
        return {};
    }
    const Vec3d primero = puntos->Punto(0);
    return {OrigenKilometrico(primero.x), OrigenKilometrico(primero.y)};
}

PuntoLocal EnMarcoLocal(double x, double y, const OrigenPlano& origen) {
    // With y = 4512345.67 and origin 4512000, the double difference 345.67 narrows with an error
    // well below a millimetre. Narrowing y first would already have rounded it to a half metre.
    return {static_cast<float>(x - origen.x), static_cast<float>(y - origen.y)};
}

PuntoLocal MedioDeLaBase(const Coordenadas& puntos, const OrigenPlano& origen) {
    // Needs at least two points; the caller has to see to that, as the count is not tested here.
    const Vec3d a = puntos.Punto(0);
    const Vec3d b = puntos.Punto(1);
    return EnMarcoLocal(0.5 * (a.x + b.x), 0.5 * (a.y + b.y), origen);
}

std::unique_ptr<Poligono> PoligonoDeCoordenadas(const Coordenadas& puntos,
                                                const OrigenPlano& origen) {
    auto poligono = std::make_unique<Poligono>("");
    const int n = puntos.NumeroPuntos();
    poligono->PonerEntero("nVertices", n);
    for (int i = 0; i < n; ++i) {
        const Vec3d punto = puntos.Punto(i);
        const PuntoLocal p = EnMarcoLocal(punto.x, punto.y, origen);
        poligono->PonerRealIndexado("X", i, p.x);
        poligono->PonerRealIndexado("Y", i, p.y);
    }
    return poligono;
}

ContornosDeEspacio ContornosParaMuros(const Espacio& espacio) {
    const auto* planta = dynamic_cast<const Planta*>(espacio.ObtenerPadre());
    if (planta == nullptr) {
        return {};
    }
    const Coordenadas& contornoPlanta = planta->ObtenerContorno();
    const Coordenadas* contornoEspacio = espacio.ObtenerCoordenadas();
    // The choice is made for the pair: one outline in the local frame and one as stored could
    // differ by whole kilometres.
    if (contornoPlanta.NumeroPuntos() >= 3 && contornoEspacio->NumeroPuntos() > 0) {
        const OrigenPlano origen = OrigenLocal(*planta);
        return {PoligonoDeCoordenadas(contornoPlanta, origen),
                PoligonoDeCoordenadas(*contornoEspacio, origen)};
    }
    return {CopiaDeLista(planta->ObtenerNombrePoligono()),
            CopiaDeLista(espacio.ObtenerNombrePoligono())};
}
