// The class of a zone's element, as the requirement check asks for it during the run.
#include "engine/checks/edificio.h"
#include "engine/checks/zona.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/excitacion.h"

namespace motor {

// Needs the run's excitation and building already set, and the element lists assigned. The
// excitation gives the base class from the two faces; the neighbour is looked up only for elements
// between zones.
int Zona::TipoElemento(int indice) const {
    const Elemento& e = ElementoZona(indice);
    Excitacion* excitacion = ExcitacionMotor();
    const Edificio* edificio = EdificioMotor();
    ComprobarFatal(excitacion != nullptr && edificio != nullptr,
                   "Clase de elemento pedida fuera de la comprobacion: " + e.nombre);
    const int cara0 = e.idCaras.empty() ? -1 : e.idCaras[0];
    const int cara1 = e.idCaras.size() > 1 ? e.idCaras[1] : -1;
    const int claseBase = excitacion->ClasificarElemento(0, cara0, cara1);

    const Zona* otra = nullptr;
    if (claseBase == kClaseEntreZonas) {
        // Takes the face that is not this zone's own and turns its id into a slot, so -4 gives 3.
        // An id outside the list leaves the neighbour null, which the classification treats as
        // habitable.
        const int idOtra = cara1 == id ? cara0 : cara1;
        const int indiceOtra = -1 - idOtra;
        if (indiceOtra >= 0 && indiceOtra < static_cast<int>(edificio->zonas.size())) {
            otra = edificio->zonas[static_cast<std::size_t>(indiceOtra)].get();
        }
    }
    return ClasificarElementoZona(e, claseBase, *this, otra);
}

}  // namespace motor
