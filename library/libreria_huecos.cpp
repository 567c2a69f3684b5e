/*
 * Creates opening-type libraries, loads their GAP blocks and writes them under a banner. Before
 * each item is read, AntesDeLeer gives it a frame and a glazing library: the standard pair for
 * kinds 2 and 3, otherwise the pair that Marcos() and Acristalamientos() resolve.
 */
#include "library/libreria_huecos.h"

#include "common/valores_no_tomados.h"
#include "library/banners.h"
#include "library/catalogo_estandar.h"
#include "library/tipos_objeto.h"

namespace {
bool DeUsuarioOProyecto(int tipo) {
    return tipo == 2 || tipo == 3;
}
}  // namespace

bdHuecos* bdHuecos::InstanciaConNombre(std::string_view nombre,
                                       bdAcristalamientos* acristalamientos, bdMarcos* marcos,
                                       int tipo) {
    if (Lista(tipo) == nullptr) {
        return nullptr;
    }
    // Arguments count only on creation; a library that already exists keeps its name and bindings.
    return ObtenerCreando(tipo, [&] {
        auto libreria = std::make_unique<bdHuecos>(std::string(nombre), tipo);
        if (DeUsuarioOProyecto(tipo)) {
            libreria->acristalamientos_ = acristalamientos;
            libreria->marcos_ = marcos;
        }
        return libreria;
    });
}

bdAcristalamientos* bdHuecos::Acristalamientos() const {
    // Resolved on each call rather than stored, so a library of this kind that was released and
    // made again is picked up.
    return acristalamientos_ != nullptr ? acristalamientos_
                                        : bdAcristalamientos::Instancia(ObtenerTipoLibreria());
}

bdMarcos* bdHuecos::Marcos() const {
    return marcos_ != nullptr ? marcos_ : bdMarcos::Instancia(ObtenerTipoLibreria());
}

void bdHuecos::CargarLibreriasCatalogo() {
    const SinAnotarValoresNoTomados sinAnotar;
    // Both pointers are set before the catalogue is opened, so AntesDeLeer has libraries to hand
    // out even if it can't be read.
    marcosEstandar_ = bdMarcos::Instancia(0);
    acristalamientosEstandar_ = bdAcristalamientos::Instancia(0);
    if (const auto catalogo = LeerCatalogoEstandar()) {
        // One open catalogue serves both loads.
        marcosEstandar_->LeerDeBDL(*catalogo);
        acristalamientosEstandar_->LeerDeBDL(*catalogo);
    }
}

void bdHuecos::LeerDeBDL(LeerBDL& lector) {
    // Has to precede CargarBloques, since the standard pointers start as null.
    if (DeUsuarioOProyecto(ObtenerTipoLibreria())) {
        CargarLibreriasCatalogo();
    }
    CargarBloques(lector,
                  {"GAP ", kTipoHueco, Duplicado::Saltar, NombreCompletoTrasLeer::SinCambio});
}

void bdHuecos::AntesDeLeer(ObjetoBase& item) {
    if (DeUsuarioOProyecto(ObtenerTipoLibreria())) {
        // Frames go first here, while InstanciaConNombre takes glazing first.
        item.AsignarLibrerias(marcosEstandar_, acristalamientosEstandar_);
    } else {
        item.AsignarLibrerias(Marcos(), Acristalamientos());
    }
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
