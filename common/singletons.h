#pragma once
// The desktop program's process-wide singletons register how to release themselves when they are
// first created, so that one call puts the process back in its starting state (tests call it in
// every fixture, so no case sees another's state).

namespace singletons {

using Liberacion = void (*)();

// Registering the same function again keeps one entry.
void RegistrarLiberacion(Liberacion liberar);

// Runs every registered release, the latest registered first; registrations stay, so a singleton
// created again later is released again.
void LiberarTodos();

}  // namespace singletons
