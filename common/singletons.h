#pragma once
// The desktop program's process-wide singletons register how to release themselves when they are
// first created, so that one call puts the process back in its starting state (tests call it in
// every fixture, so no case sees another's state).

#include <memory>

namespace singletons {

using Liberacion = void (*)();

// Registering the same function again keeps one entry.
void RegistrarLiberacion(Liberacion liberar);

// Runs every registered release, the latest registered first; registrations stay, so a singleton
// created again later is released again.
void LiberarTodos();

// The singleton held by `unico`: made by `crear` (a function returning a new object) on first
// use, when its release is registered too.
template <typename T, typename Crear>
T& Unico(std::unique_ptr<T>& unico, Liberacion liberar, Crear crear) {
    if (!unico) {
        unico.reset(crear());
        RegistrarLiberacion(liberar);
    }
    return *unico;
}

}  // namespace singletons
