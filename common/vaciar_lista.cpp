/*
 * Removes from a list the children named in a registered one and leaves the others; with no
 * registered list, nothing changes.
 */
#include "common/vaciar_lista.h"

#include <string>

void VaciarSegun(Contenedor& lista, const Contenedor* registrada) {
    if (registrada == nullptr) {
        return;
    }
    // The names are gathered before the first removal, so registrada is not being walked while
    // lista changes, even if both are one container.
    ListaTextos nombres;
    registrada->ListarNombres(nombres);
    for (const std::string& nombre : nombres) {
        for (int i = 0; i < lista.NumeroHijos(); ++i) {
            if (ObjetoBase* hijo = lista.ObtenerHijo(i); hijo->TieneNombre(nombre)) {
                lista.QuitarHijo(hijo);  // the item comes back to us and dies here
                // One child goes for each listed name, and the search restarts from 0 for the
                // next, as removal can shift positions.
                break;
            }
        }
    }
}
