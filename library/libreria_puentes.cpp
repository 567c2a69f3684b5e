#include "library/libreria_puentes.h"

#include "library/banners.h"
#include "library/tipos_objeto.h"

void bdPuentesTermicos::LeerDeBDL(LeerBDL& lector) {
    // A second block of a name is skipped like in every other library: loading it under a made-up
    // name could never find its block, and the load stopped there.
    CargarBloques(lector, {"BRIDGE ", kTipoPuenteTermico, Duplicado::Saltar,
                           NombreCompletoTrasLeer::NombreItem});
}

void bdPuentesTermicos::EscribirBDL(std::ostream& salida) {
    EscribirBanner(salida, banners::kTreinta, "        PUENTES TERMICOS", " ");
    for (int i = 0; i < NumeroHijos(); ++i) {
        ObtenerHijo(i)->EscribirBDL(salida);
    }
}
