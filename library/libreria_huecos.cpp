#include "library/libreria_huecos.h"

#include "library/banners.h"
#include "library/tipos_objeto.h"

void bdHuecos::LeerDeBDL(LeerBDL& lector) {
    CargarBloques(lector,
                  {"GAP ", kTipoHueco, Duplicado::Saltar, NombreCompletoTrasLeer::SinCambio});
}

void bdHuecos::EscribirBDL(std::ostream& salida) {
    EscribirBanner(salida, banners::kTreinta, "            HUECOS", " ");
    bdLibreria::EscribirBDL(salida);
}

void bdHuecos::EscribirBDLCalculo(std::ostream& salida) {
    EscribirBanner(salida, banners::kDolarYTreintaYNueve, "$  ACRISTALAMIENTOS - VIDRIOS - PUERTAS",
                   "");
    bdLibreria::EscribirBDLCalculo(salida);
}

void bdHuecos::NombreLibreria(std::string_view propiedad, std::string& texto) const {
    if (propiedad == "Nombre") {
        texto = Nombre;
    }
}
