#include "common/tipos_comunes.h"

#include <memory>

#include "common/fabrica.h"
#include "common/poligono.h"

void RegistrarTiposComunes() {
    RegistrarTipo(kTipoPoligono,
                  [](const std::string& nombre) { return std::make_unique<Poligono>(nombre); });
}
