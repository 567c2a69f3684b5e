/*
 * Gives the factory one creator for each of two kinds, each building its object from the name
 * alone.
 */
#include "common/tipos_comunes.h"

#include <memory>

#include "common/fabrica.h"
#include "common/plano.h"
#include "common/poligono.h"

void RegistrarTiposComunes() {
    RegistrarTipo(kTipoPoligono,
                  [](const std::string& nombre) { return std::make_unique<Poligono>(nombre); });
    RegistrarTipo(kTipoPlano,
                  [](const std::string& nombre) { return std::make_unique<Plano>(nombre); });
}
