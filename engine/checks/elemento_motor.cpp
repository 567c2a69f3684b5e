// The element's link to the run: the defaults it starts from and where its failures go.
#include "engine/checks/elemento.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"
#include "engine/core/valores_por_defecto.h"

namespace motor {

DefectosElemento DefectosElementoMotor() {
    const ValoresPorDefecto* defectos = DefectosMotor();
    const Global2* g = Global2Motor();
    ComprobarFatal(defectos != nullptr && g != nullptr,
                   "Elemento creado sin los valores por defecto de la ejecucion");
    DefectosElemento d;
    d.absCorta = defectos->absCorta;
    d.emisividad = defectos->emisividad;
    d.hcInt = defectos->hcint;
    d.hrInt = defectos->hrint;
    d.numHoras = g->numHoras;
    d.tiposPuente.reserve(defectos->puentesTermicos.size());
    for (const auto& p : defectos->puentesTermicos) {
        d.tiposPuente.push_back({p.nombre, p.ttl, p.frsi});
    }
    return d;
}

}  // namespace motor
