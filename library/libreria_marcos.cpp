/*
 * Loads frames from NAME-FRAME blocks, applying the NombreItem rule after reading, and writes a
 * banner before the base library's output.
 */
#include "library/libreria_marcos.h"

#include "library/banners.h"
#include "library/tipos_objeto.h"

void bdMarcos::LeerDeBDL(LeerBDL& lector) {
    CargarBloques(
        lector, {"NAME-FRAME ", kTipoMarco, Duplicado::Saltar, NombreCompletoTrasLeer::NombreItem});
}

void bdMarcos::EscribirBDL(std::ostream& salida) {
    EscribirBanner(salida, banners::kTreinta, "            MARCOS", " ");
    bdLibreria::EscribirBDL(salida);
}
