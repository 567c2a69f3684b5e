/*
 * Creates a missing element in the library, finds it again by the name the factory answered, and
 * only then copies the source's values into it.
 */
#include "library/asegurar_elemento.h"

#include <string>

#include "common/contenedor.h"

void AsegurarElemento(ObjetoBase* libreria, ObjetoBase* fuente, std::string_view nombre, int tipo) {
    auto* destino = dynamic_cast<Contenedor*>(libreria);
    // An empty name would give the element the library's own name.
    if (destino == nullptr || nombre.empty() || destino->BuscarPorNombre(nombre) != nullptr) {
        return;
    }
    // The factory's answer, not the name asked for, finds the new element.
    const std::string creado = destino->CrearHijoConNombre(std::string(nombre), tipo, false);
    ObjetoBase* nuevo = destino->BuscarPorNombre(creado);
    const ObjetoBase* original = fuente != nullptr ? fuente->BuscarPorNombre(nombre) : nullptr;
    if (nuevo != nullptr && original != nullptr) {
        nuevo->CopiarDe(*original);
    }
}
