/*
 * Loads glazing items from GLASS-TYPE blocks and writes them back under a banner, leaving the work
 * on each item to bdLibreria.
 */
#include "library/libreria_acristalamientos.h"

#include "library/banners.h"
#include "library/tipos_objeto.h"

namespace {
constexpr std::string_view kTitulo = "$  ACRISTALAMIENTOS - VIDRIOS";
}

void bdAcristalamientos::LeerDeBDL(LeerBDL& lector) {
    CargarBloques(lector, {"GLASS-TYPE ", kTipoAcristalamiento, Duplicado::Saltar,
                           NombreCompletoTrasLeer::NombreItem});
}

void bdAcristalamientos::EscribirBDL(std::ostream& salida) {
    EscribirBanner(salida, banners::kDolarYTreinta, kTitulo, "");
    bdLibreria::EscribirBDL(salida);
}

void bdAcristalamientos::EscribirBDLSinLibreria(std::ostream& salida, bool) {
    EscribirBDL(salida);
}

void bdAcristalamientos::EscribirBDLCalculo(std::ostream& salida) {
    EscribirBanner(salida, banners::kDolarYTreinta, kTitulo, "");
    bdLibreria::EscribirBDLCalculo(salida);
}

// Calls Contenedor directly because bdLibreria's version destroys the item and returns null. Here
// the caller owns the result; Vaciar ignores it, so the items still die there.
std::unique_ptr<ObjetoBase> bdAcristalamientos::QuitarHijo(ObjetoBase* item) {
    return Contenedor::QuitarHijo(item);
}
