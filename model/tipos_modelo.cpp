/*
 * Ties the type numbers 1 and 2 to functions that build a named Planta or Espacio.
 */
#include "model/tipos_modelo.h"

#include <memory>

#include "common/fabrica.h"
#include "model/espacio.h"
#include "model/planta.h"

void RegistrarTiposModelo() {
    RegistrarTipo(1, [](const std::string& nombre) { return std::make_unique<Planta>(nombre); });
    RegistrarTipo(2, [](const std::string& nombre) { return std::make_unique<Espacio>(nombre); });
}
