#pragma once
// The classes the container's factory creates, by kind code. Each folder registers its kinds at
// start-up (and in its tests) as its classes exist; a kind with no registered class creates
// nothing. Registrations are released with the other singletons.

#include <functional>
#include <memory>
#include <string>

#include "common/objeto_base.h"

// Makes an object of one class under the given name (Windows-1252); its constructor sets the kind.
using ConstructorObjeto = std::function<std::unique_ptr<ObjetoBase>(const std::string& nombre)>;

// Replaces an earlier registration of the kind.
void RegistrarTipo(int tipo, ConstructorObjeto constructor);
// Null for a kind with no registered class.
std::unique_ptr<ObjetoBase> CrearObjetoDeTipo(int tipo, const std::string& nombre);
