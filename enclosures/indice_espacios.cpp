/*
 * Resolves space names to pointers through one map that is filled in two ways: whole, by the
 * constructor, or name by name, when `edificio_` is set and Buscar has to search. Both ways go
 * through the floors in child order and settle on the first space found. The map holds plain
 * pointers it does not own, so an index must not be used after its spaces are gone.
 */
#include "enclosures/indice_espacios.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "common/contenedor.h"
#include "model/espacio.h"
#include "model/revision_plantas.h"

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

IndiceEspacios IndiceEspacios::AlPedir(const ObjetoBase& edificio) {
    IndiceEspacios indice;
    indice.edificio_ = &edificio;
    return indice;
}

const IndiceEspacios& IndiceEspacios::DelEdificio(const ObjetoBase& edificio) {
    struct Guardado {
        const ObjetoBase* edificio = nullptr;
        std::uint64_t revision = 0;
        std::optional<IndiceEspacios> indice;
    };
    static Guardado guardado;
    // The empty optional forces the first build; after that, the building's address and the
    // revision must both match for the index to be reused.
    if (!guardado.indice || guardado.edificio != &edificio ||
        guardado.revision != RevisionPlantas()) {
        guardado.indice.emplace(edificio);
        guardado.edificio = &edificio;
        guardado.revision = RevisionPlantas();
    }
    return *guardado.indice;
}

namespace {

// The floor's first space of that name.
Espacio* EspacioDePlanta(const ObjetoBase& planta, std::string_view nombre) {
    if (const auto* contenedor = dynamic_cast<const Contenedor*>(&planta)) {
        ObjetoBase* primero = contenedor->BuscarHijo(nombre);
        if (primero == nullptr) {
            return nullptr;
        }
        if (auto* espacio = dynamic_cast<Espacio*>(primero)) {
            return espacio;
        }
        // The child found first may be something other than a space, so the others of that name
        // are tried before giving up.
        for (ObjetoBase* hijo : contenedor->BuscarHijos(nombre)) {
            if (auto* espacio = dynamic_cast<Espacio*>(hijo)) {
                return espacio;
            }
        }
        return nullptr;
    }
    for (int j = 0; j < planta.NumeroHijos(); ++j) {
        auto* espacio = dynamic_cast<Espacio*>(planta.ObtenerHijo(j));
        if (espacio != nullptr && espacio->TieneNombre(nombre)) {
            return espacio;
        }
    }
    return nullptr;
}

}  // namespace

Espacio* IndiceEspacios::Buscar(std::string_view nombre) const {
    const auto encontrado = espacios_.find(std::string(nombre));
    // A null `edificio_` marks an index filed whole, where a miss is final.
    if (encontrado != espacios_.end() || edificio_ == nullptr) {
        return encontrado != espacios_.end() ? encontrado->second : nullptr;
    }
    Espacio* espacio = nullptr;
    for (int i = 0; i < edificio_->NumeroHijos() && espacio == nullptr; ++i) {
        espacio = EspacioDePlanta(*edificio_->ObtenerHijo(i), nombre);
    }
    // Null is stored too, so a name found nowhere costs one walk and the next request ends at the
    // map.
    espacios_.emplace(std::string(nombre), espacio);
    return espacio;
}
