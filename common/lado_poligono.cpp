/*
 * Finds the named outline and hands LadoReferencia its vertex count and a reader of its vertices,
 * leaving the reading of the side's text to it.
 */
#include "common/lado_poligono.h"

#include "common/bd_poligonos.h"
#include "common/mensajes_numerados.h"
#include "common/poligono.h"
#include "platform/codificacion.h"

std::optional<LadoPlano> ObtenerLadoReferencia(std::string_view nombrePoligono,
                                               std::string_view lado) {
    // The cast gives null for an object of another class too, so that also shows message 8.
    const auto* poligono =
        dynamic_cast<const Poligono*>(bdPoligonos::Instancia().BuscarPoligono(nombrePoligono));
    if (poligono == nullptr) {
        Error::Instancia().Mostrar(8, plataforma::Utf8DesdeCp1252(nombrePoligono));
        return std::nullopt;
    }
    int vertices = 0;
    poligono->ObtenerEntero("Numero puntos", vertices);
    return LadoReferencia(lado, vertices, [poligono](int i) {
        return PuntoPlano{poligono->XVertice(i), poligono->YVertice(i)};
    });
}
