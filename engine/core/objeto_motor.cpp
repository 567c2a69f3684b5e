/*
 * Compares the given text with a single field and answers this object or null, so a derived class
 * must override to search further.
 */
#include "engine/core/objeto_motor.h"

namespace motor {

ObjetoBase* ObjetoBase::BuscarPorNombre(const std::string& texto) {
    return texto == Nombre ? this : nullptr;
}

ObjetoBase* ObjetoBase::BuscarPorNombreCompleto(const std::string& texto) {
    return texto == nombreCompleto ? this : nullptr;
}

ObjetoBase* ObjetoBase::BuscarPorSegundoNombre(const std::string& texto) {
    return texto == segundoNombre ? this : nullptr;
}

}  // namespace motor
