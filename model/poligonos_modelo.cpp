/*
 * Holds the one pointer through which the model reaches the polygon library, without owning it.
 */
#include "model/poligonos_modelo.h"

#include "common/singletons.h"

namespace {

PoligonosModelo*& Poligonos() {
    static PoligonosModelo* poligonos = nullptr;
    return poligonos;
}

void OlvidarPoligonos() {
    Poligonos() = nullptr;
}

}  // namespace

PoligonosModelo* ObtenerPoligonosModelo() {
    return Poligonos();
}

void PonerPoligonosModelo(PoligonosModelo* poligonos) {
    // Registered before the pointer is set, so that releasing the singletons resets it to null and
    // later searches find nothing.
    singletons::RegistrarLiberacion(OlvidarPoligonos);
    Poligonos() = poligonos;
}

std::optional<std::vector<VerticePlano>> BuscarVerticesPoligono(std::string_view nombre) {
    if (Poligonos() == nullptr) {
        return std::nullopt;
    }
    return Poligonos()->Vertices(nombre);
}
