/*
 * Resolves the selector's text to a floor, updates the window's current floor and its outline
 * together, then redraws the scene's visibility from that state.
 */
#include "geometry/principal/planta_actual.h"

#include "common/bd_poligonos.h"
#include "common/escena_edificio.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "model/edificio.h"

void cbListaPlantasChange(EstadoVentanaPrincipal& estado) {
    ObjetoBase* planta = nullptr;
    if (estado.edificio != nullptr) {
        // Only the floors: the building answers its own name too.
        planta = estado.edificio->BuscarPorNombre(estado.listaPlantas.texto);
        if (planta == estado.edificio) {
            planta = nullptr;
        }
    }
    // When no floor is found, name and outline both keep their earlier values, so the previous
    // floor is shown again below.
    if (planta != nullptr) {
        estado.plantaActual = estado.listaPlantas.texto;
        estado.poligonoPlantaActual =
            estado.poligonos != nullptr
                ? estado.poligonos->BuscarPoligono(planta->ObtenerNombrePoligono())
                : nullptr;
    }
    EscenaEdificio& escena = EscenaActual();
    escena.ResaltarElemento(-1);
    escena.OcultarTodos();
    escena.MostrarPlanta(estado.plantaActual);
}
