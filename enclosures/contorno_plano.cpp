#include "enclosures/contorno_plano.h"

#include "common/bd_poligonos.h"
#include "common/coordenadas.h"
#include "model/espacio.h"
#include "model/planta.h"

namespace {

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

std::unique_ptr<Poligono> PoligonoDeCoordenadas(const Coordenadas& puntos) {
    auto poligono = std::make_unique<Poligono>("");
    const int n = puntos.NumeroPuntos();
    poligono->PonerEntero("nVertices", n);
    for (int i = 0; i < n; ++i) {
        poligono->PonerRealIndexado("X", i, puntos.X(i));
        poligono->PonerRealIndexado("Y", i, puntos.Y(i));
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
    if (contornoPlanta.NumeroPuntos() >= 3 && contornoEspacio->NumeroPuntos() > 0) {
        return {PoligonoDeCoordenadas(contornoPlanta), PoligonoDeCoordenadas(*contornoEspacio)};
    }
    return {CopiaDeLista(planta->ObtenerNombrePoligono()),
            CopiaDeLista(espacio.ObtenerNombrePoligono())};
}
