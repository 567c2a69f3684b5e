/*
 * Ties the kind codes of catalogue items to their classes, so that the factory can build an item
 * from its code and name. RegistrarTiposLibreria makes one registration per class, each with a
 * function made by Constructor.
 */
#include "library/tipos_libreria.h"

#include <memory>

#include "common/fabrica.h"
#include "library/acristalamiento.h"
#include "library/descripcion_condicion.h"
#include "library/hueco.h"
#include "library/layers.h"
#include "library/marco.h"
#include "library/material.h"
#include "library/puente_termico.h"
#include "library/regla_dxf.h"
#include "library/tipos_objeto.h"

namespace {

template <typename Clase>
ConstructorObjeto Constructor() {
    // It captures nothing, so the factory can keep it for any length of time.
    return [](const std::string& nombre) { return std::make_unique<Clase>(nombre); };
}

}  // namespace

void RegistrarTiposLibreria() {
    RegistrarTipo(kTipoAcristalamiento, Constructor<Acristalamiento>());
    RegistrarTipo(kTipoMarco, Constructor<Marco>());
    RegistrarTipo(kTipoLayers, Constructor<Layers>());
    RegistrarTipo(kTipoMaterial, Constructor<Material>());
    RegistrarTipo(kTipoHueco, Constructor<Hueco>());
    RegistrarTipo(kTipoDescripcionCondicion, Constructor<DescripcionCondicion>());
    RegistrarTipo(kTipoPuenteTermico, Constructor<PuenteTermico>());
    RegistrarTipo(kTipoReglaDXF, Constructor<ReglaDXF>());
}
