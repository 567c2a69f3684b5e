/*
 * Reads and writes a library of ventilation elements through the shared block loader and the base
 * library's writer.
 */
#include "library/libreria_ventilacion.h"

#include "library/banners.h"
#include "library/tipos_objeto.h"

void bdVentilacion::LeerDeBDL(LeerBDL& lector) {
    CargarBloques(lector, {"VENTILATION-ELEMENT ", kTipoElementoVentilacion, Duplicado::Saltar,
                           NombreCompletoTrasLeer::NombreItem});
}

void bdVentilacion::EscribirBDL(std::ostream& salida) {
    // \xD3 is the Windows-1252 byte of the accented O; the N after it is no hex digit, so the
    // escape ends there.
    EscribirBanner(salida, banners::kDolarYTreintaYTres, "$    ELEMENTOS DE VENTILACI\xD3N     ",
                   "");
    bdLibreria::EscribirBDL(salida);
}

std::unique_ptr<ObjetoBase> bdVentilacion::QuitarHijo(ObjetoBase* item) {
    return Contenedor::QuitarHijo(item);
}
