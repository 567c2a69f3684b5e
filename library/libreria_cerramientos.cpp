#include "library/libreria_cerramientos.h"

#include "library/banners.h"
#include "library/tipos_objeto.h"

namespace {
constexpr std::string_view kTitulo = "$         CERRAMIENTOS";
}

bdCerramientos* bdCerramientos::InstanciaConNombre(std::string_view nombre,
                                                   bdMateriales* materiales, int tipo) {
    if (Lista(tipo) == nullptr) {
        return nullptr;
    }
    return ObtenerCreando(tipo, [&] {
        auto libreria = std::make_unique<bdCerramientos>(
            std::string(tipo == 6 ? Lista(6)->nombre : nombre), tipo);
        if (tipo != 0) {
            libreria->materiales_ = materiales;
        }
        return libreria;
    });
}

bdMateriales* bdCerramientos::Materiales() const {
    return materiales_ != nullptr ? materiales_ : bdMateriales::Instancia(ObtenerTipoLibreria());
}

void bdCerramientos::LeerDeBDL(LeerBDL& lector) {
    CargarBloques(lector,
                  {"LAYERS ", kTipoLayers, Duplicado::Releer, NombreCompletoTrasLeer::SinCambio});
}

void bdCerramientos::AntesDeLeer(ObjetoBase& item) {
    const int tipo = ObtenerTipoLibreria();
    item.PonerTipoLibreria(tipo == 2 || tipo == 3 ? bdMateriales::Instancia(0) : Materiales());
}

void bdCerramientos::TrasLeer(ObjetoBase& item) {
    item.PonerTipoLibreria(Materiales());
}

void bdCerramientos::EscribirBDL(std::ostream& salida) {
    EscribirBanner(salida, banners::kDolarYTreinta, kTitulo, " ");
    bdLibreria::EscribirBDL(salida);
}

void bdCerramientos::EscribirBDLAlternativo(std::ostream& salida) {
    EscribirBanner(salida, banners::kDolarYTreinta, kTitulo, " ");
    bdLibreria::EscribirBDLAlternativo(salida);
}

void bdCerramientos::EscribirBDLCalculo(std::ostream& salida) {
    EscribirBanner(salida, banners::kDolarYTreinta, kTitulo, " ");
    bdLibreria::EscribirBDLCalculo(salida);
}
