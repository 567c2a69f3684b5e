/*
 * Loads materials from MATERIAL blocks and writes them, in both the ordinary and the calculation
 * output, under the same banner.
 */
#include "library/libreria_materiales.h"

#include "library/banners.h"
#include "library/tipos_objeto.h"

void bdMateriales::LeerDeBDL(LeerBDL& lector) {
    CargarBloques(lector, {"MATERIAL ", kTipoMaterial, Duplicado::Saltar,
                           NombreCompletoTrasLeer::NombreLista});
}

void bdMateriales::EscribirBDL(std::ostream& salida) {
    EscribirBanner(salida, banners::kDolarYTreinta, "$           MATERIALES", " ");
    bdLibreria::EscribirBDL(salida);
}

void bdMateriales::EscribirBDLCalculo(std::ostream& salida) {
    // The banner goes first because the base class writes to the same stream.
    EscribirBanner(salida, banners::kDolarYTreinta, "$           MATERIALES", " ");
    bdLibreria::EscribirBDLCalculo(salida);
}
