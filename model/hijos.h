#pragma once
// The children of a model object as they stand when a walk over them begins, so that a walk that
// removes children still visits each of the others once; and a child by name.

#include <string_view>
#include <vector>

#include "common/objeto_base.h"

inline std::vector<ObjetoBase*> Hijos(const ObjetoBase& padre) {
    std::vector<ObjetoBase*> hijos;
    hijos.reserve(static_cast<std::size_t>(padre.NumeroHijos()));
    for (int i = 0; i < padre.NumeroHijos(); ++i) {
        hijos.push_back(padre.ObtenerHijo(i));
    }
    return hijos;
}

// The first direct child of that name, never the parent itself, whose own name a container's
// BuscarPorNombre answers first; null when none.
inline ObjetoBase* HijoPorNombre(const ObjetoBase& padre, std::string_view nombre) {
    for (int i = 0; i < padre.NumeroHijos(); ++i) {
        if (padre.ObtenerHijo(i)->TieneNombre(nombre)) {
            return padre.ObtenerHijo(i);
        }
    }
    return nullptr;
}
