/*
 * Renders the scene first, then rebuilds the tree, and raises the change flag last.
 */
#include "geometry/principal/fin_de_comando.h"

#include "common/cambios.h"
#include "common/escena_edificio.h"
#include "geometry/principal/arbol_ventana.h"

void TerminarCambioDelModelo(EstadoVentanaPrincipal& estado) {
    EscenaActual().Redibujar();
    RellenarArbol(estado);
    Cambios::Instancia().PonerLogico("Cambios", true);
}
