#pragma once
// The reference-system transforms with the reference side taken from a named outline of the
// project's polygon list.

#include <optional>
#include <string_view>
#include <utility>

#include "common/transformaciones.h"

// The side that the text names on the named outline: "V0" is (0, 0) -> (1, 0); side n runs from
// vertex n - 1 to vertex n, the last one back to vertex 0. An outline the list lacks shows
// message 8 with its name; a text that names no side of the outline is no side. Either way:
// nothing.
std::optional<LadoPlano> ObtenerLadoReferencia(std::string_view nombrePoligono,
                                               std::string_view lado);

// CambiarSistemaReferenciaPuntos with that reference side. Without one the points are left as
// they are and the answer is false, so that the caller can place them some other way.
template <std::ranges::forward_range Salida, std::ranges::input_range Entrada>
bool CambiarSistemaReferenciaPoligono(std::string_view nombrePoligono, std::string_view lado,
                                      float angulo, double dx, double dy, Salida&& salida,
                                      const Entrada& entrada) {
    const std::optional<LadoPlano> referencia = ObtenerLadoReferencia(nombrePoligono, lado);
    if (!referencia) {
        return false;
    }
    CambiarSistemaReferenciaPuntos(referencia->inicio, referencia->fin, angulo, dx, dy,
                                   std::forward<Salida>(salida), entrada);
    return true;
}
