/*
 * Creates construction libraries, loads their LAYERS blocks and sizes insulation. For kinds 2 and
 * 3 a load first fills the standard material library, because AntesDeLeer lends it to each item
 * for reading and TrasLeer then switches the item to this library's own materials. The three
 * writers put one shared banner ahead of the base class's output.
 */
#include "library/libreria_cerramientos.h"

#include "common/valores_no_tomados.h"
#include "library/banners.h"
#include "library/catalogo_estandar.h"
#include "library/grupos_construccion.h"
#include "library/tipos_objeto.h"

namespace {
constexpr std::string_view kTitulo = "$         CERRAMIENTOS";
}

bdCerramientos* bdCerramientos::InstanciaConNombre(std::string_view nombre,
                                                   bdMateriales* materiales, int tipo) {
    if (Lista(tipo) == nullptr) {
        return nullptr;
    }
    // The lambda runs only when the kind has no library yet; for an existing one both the name and
    // the materials passed in are ignored.
    return ObtenerCreando(tipo, [&] {
        auto libreria = std::make_unique<bdCerramientos>(
            std::string(tipo == 6 ? Lista(6)->nombre : nombre), tipo);
        // Kind 0 keeps a null pointer, so Materiales() falls back to bdMateriales::Instancia(0).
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
    const int tipo = ObtenerTipoLibreria();
    // Must come before CargarBloques: until this call materialesEstandar_ is null, and AntesDeLeer
    // would hand that null to the items.
    if (tipo == 2 || tipo == 3) {
        CargarMaterialesCatalogo();
    }
    CargarBloques(lector,
                  {"LAYERS ", kTipoLayers, Duplicado::Releer, NombreCompletoTrasLeer::SinCambio});
}

void bdCerramientos::AntesDeLeer(ObjetoBase& item) {
    const int tipo = ObtenerTipoLibreria();
    item.PonerTipoLibreria(tipo == 2 || tipo == 3 ? materialesEstandar_ : Materiales());
}

void bdCerramientos::TrasLeer(ObjetoBase& item) {
    // Without this, a kind 2 or 3 construction would stay bound to the standard materials it was
    // lent for reading.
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

void bdCerramientos::CargarMaterialesCatalogo() {
    const SinAnotarValoresNoTomados sinAnotar;
    // Set before the catalogue is opened, so the pointer is valid even when the catalogue can't be
    // read.
    materialesEstandar_ = bdMateriales::Instancia(0);
    if (const auto catalogo = LeerCatalogoEstandar()) {
        materialesEstandar_->LeerDeBDL(*catalogo);
    }
}

void bdCerramientos::CargarCatalogo() {
    const SinAnotarValoresNoTomados sinAnotar;
    if (const auto catalogo = LeerCatalogoEstandar()) {
        LeerDeBDL(*catalogo);
    }
}

void bdCerramientos::AjustarAislamientoPorZona(std::string_view anio, bdMateriales* materiales,
                                               const LimiteTransmitancia& limite) {
    if (anio != "E" && anio != "F") {
        return;
    }
    struct Clase {
        std::string_view grupo;
        int clase;
    };
    for (const Clase& c :
         {Clase{grupos::kFachadas, 0}, Clase{grupos::kCubiertas, 1}, Clase{grupos::kSuelos, 2}}) {
        // An empty function counts as a limit of 0, so all three classes are skipped and nothing
        // changes.
        const float u = limite ? limite(c.clase, anio) : 0.0F;
        // No limit: nothing to size insulation for.
        if (!(u > 0.0F)) {
            continue;
        }
        // Fresh lists for each class keep a facade's name from being sized again with the roof
        // limit.
        ListaTextos imagenes;
        ListaTextos nombres;
        ListarNombresPorZonaYVigencia("Vigencia", anio, c.grupo, imagenes, nombres);
        for (const std::string& nombre : nombres) {
            if (ObjetoBase* construccion = BuscarPorNombre(nombre)) {
                // Bound first, so that the search for the insulating layer runs against the given
                // materials; the binding is not undone afterwards.
                construccion->PonerTipoLibreria(materiales);
                construccion->BuscarCapaAislante(u);
            }
        }
    }
}
