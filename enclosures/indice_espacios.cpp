#include "enclosures/indice_espacios.h"

#include "model/espacio.h"

IndiceEspacios::IndiceEspacios(const ObjetoBase& edificio) {
    for (int i = 0; i < edificio.NumeroHijos(); ++i) {
        const ObjetoBase* planta = edificio.ObtenerHijo(i);
        for (int j = 0; j < planta->NumeroHijos(); ++j) {
            if (auto* espacio = dynamic_cast<Espacio*>(planta->ObtenerHijo(j))) {
                // The first floor that holds the name keeps it.
                espacios_.try_emplace(espacio->ObtenerNombre(), espacio);
            }
        }
    }
}

Espacio* IndiceEspacios::Buscar(std::string_view nombre) const {
    const auto encontrado = espacios_.find(std::string(nombre));
    return encontrado != espacios_.end() ? encontrado->second : nullptr;
}
