/*
 * Reads the infiltration of an input block; operating conditions and zones share the same
 * function, so both follow the same key precedence.
 */
#include "engine/checks/zona_condiciones.h"

#include <utility>

#include "common/leer_bdl.h"

namespace motor {

// LeerReal answers 0 when it has read the key. Reading into a local keeps the caller's values
// intact when neither key is present.
bool LeerInfiltracion(const LeerBDL& bloque, bool& porRenovaciones, float& valor) {
    float leido = 0.0F;
    if (bloque.LeerReal("INF-FLOW/AREA", leido) == 0) {
        porRenovaciones = false;
        valor = leido;
        return true;
    }
    if (bloque.LeerReal("AIR-CHANGES/HR", leido) == 0) {
        porRenovaciones = true;
        valor = leido;
        return true;
    }
    return false;
}

CondicionesOperacionales::CondicionesOperacionales() : nombre(kNombrePorDefecto) {}

CondicionesOperacionales::CondicionesOperacionales(const LeerBDL& bloque, std::string nombre_)
    : nombre(std::move(nombre_)) {
    LeerInfiltracion(bloque, infiltracionPorRenovaciones, infiltracion);
}

CondicionesSistemas::CondicionesSistemas(const LeerBDL& /*bloque*/) {}

}  // namespace motor
