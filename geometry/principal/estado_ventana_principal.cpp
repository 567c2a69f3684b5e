/*
 * Keeps the floor selector's list, index and text in step: both ways of selecting an item end in
 * Seleccionar, which sets index and text together, and the window state starts with only its
 * defaults pointer bound.
 */
#include "geometry/principal/estado_ventana_principal.h"

#include "model/defectos.h"

void SelectorPlantas::Vaciar() {
    elementos.clear();
    Seleccionar(-1);
}

void SelectorPlantas::Seleccionar(int i) {
    const bool valido = i >= 0 && i < static_cast<int>(elementos.size());
    indice = valido ? i : -1;
    texto = valido ? elementos[static_cast<std::size_t>(i)] : std::string();
}

void SelectorPlantas::SeleccionarTexto(std::string_view elemento) {
    for (std::size_t i = 0; i < elementos.size(); ++i) {
        if (elementos[i] == elemento) {
            Seleccionar(static_cast<int>(i));
            return;
        }
    }
    Seleccionar(-1);
}

EstadoVentanaPrincipal::EstadoVentanaPrincipal() : defectos(&ObtenerDefectos()) {}
