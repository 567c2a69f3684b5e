/*
 * Rebuilds the top face of a space under the floor above it. The old flat exterior roofs go first,
 * then the occupied area is measured, and the outlines of the spaces above are subtracted from the
 * plan. What is left uncovered becomes roof pieces, and the rest becomes slabs, both without the
 * occupied area. Changing that order would let the old roofs hold their place and block the new
 * pieces.
 */
#include "enclosures/generar_techos.h"

#include <memory>
#include <string>
#include <vector>

#include "common/coordenadas.h"
#include "enclosures/cerramiento_tendido.h"
#include "enclosures/indice_horizontal.h"
#include "enclosures/lugar_horizontal.h"
#include "enclosures/pieza_horizontal.h"
#include "enclosures/quitar_cerramiento.h"
#include "enclosures/resto_contorno.h"
#include "envelope/muro.h"
#include "library/grupos_construccion.h"
#include "model/defectos.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"

namespace {

using plataforma::OperarRegiones;
using plataforma::RegionPlano;

// The roof pieces over open air and the slab pieces under the spaces above.
ClasePieza Cubierta(const Espacio& espacio) {
    return {espacio.ObtenerNombre() + "_FE", 3, "CUConstruccion", grupos::kCubiertas, false};
}
ClasePieza Forjado(const Espacio& espacio) {
    return {espacio.ObtenerNombre() + "_FI", 5, "PEConstruccionH", grupos::kParticionHorizontal,
            true};
}

void QuitarTechosExteriores(Espacio& espacio) {
    // The names are gathered beforehand because removing an enclosure changes the children while
    // the loop runs.
    ListaTextos nombres;
    espacio.ListarNombres(nombres);
    for (const std::string& nombre : nombres) {
        auto* muro = dynamic_cast<Muro*>(espacio.BuscarPorNombre(nombre));
        // Only flat enclosures of type 3 go; slabs of type 5 at the ceiling stay.
        if (muro != nullptr && muro->ObtenerTipo() == 3 && muro->EstaAlNivelDelTecho() &&
            EstaTendido(*muro)) {
            QuitarCerramiento(espacio, *muro);
        }
    }
}

void ForjadoEntero(Espacio& espacio) {
    const ClasePieza clase = Forjado(espacio);
    Muro* forjado = NuevaPieza(espacio, clase.base, clase.tipo);
    if (forjado == nullptr) {
        return;
    }
    forjado->PonerTexto("Construcción", TextoPropiedad(ObtenerDefectos(), clase.claveConstruccion));
    forjado->PonerTexto("Grupo", clase.grupo);
    forjado->PonerTexto("TipoParamento", "ADIABATICO");
    // The location takes the place of an outline here, and is set before the geometry is computed.
    forjado->PonerTexto("Origen", "TECHO");
    forjado->CalcularGeometria3D();
}

}  // namespace

void GenerarTechos(Espacio& espacio, std::string_view plantaSuperior) {
    Edificio& edificio = ObtenerEdificio("Edificio");
    // Without a floor above nothing changes, and there is nothing to look up.
    if (dynamic_cast<Planta*>(edificio.BuscarPorNombre(plantaSuperior)) != nullptr) {
        GenerarTechos(espacio, plantaSuperior, IndiceHorizontal(edificio));
    }
}

void GenerarTechos(Espacio& espacio, std::string_view plantaSuperior,
                   const IndiceHorizontal& indice) {
    auto* superior =
        dynamic_cast<Planta*>(ObtenerEdificio("Edificio").BuscarPorNombre(plantaSuperior));
    // Returning before anything is removed keeps the existing roofs when there is no floor above.
    if (superior == nullptr) {
        return;
    }
    // What already stands at the ceiling, the space's own or the floors of the spaces above,
    // keeps its place: no second enclosure is put over it. Held whole, there is no piece to lay,
    // whatever stands above.
    QuitarTechosExteriores(espacio);
    // Built after the removal and before any piece is laid, so it holds neither the old roofs nor
    // the new pieces.
    const OcupadoEnCara enElTecho(espacio, Cara::Techo, indice);
    if (enElTecho.PorUnRectangulo()) {
        return;
    }

    const Coordenadas& puntos = *espacio.ObtenerCoordenadas();
    const RegionPlano vacia;
    const RegionPlano* propia = puntos.ObtenerContorno();
    const RegionPlano& contorno = propia != nullptr ? *propia : vacia;

    RestoContorno resto(contorno);
    int pasados = 0;
    for (const IndiceHorizontal::Cercano& encima : indice.Cerca(*superior, resto.Caja())) {
        const RegionPlano* suyo = encima.espacio->ObtenerCoordenadas()->ObtenerContorno();
        if (suyo != nullptr) {
            // Passes the number of outlined spaces skipped since the last one visited: with 4
            // before this one and pasados at 1, three were left out. The count after the loop does
            // the same for those at the end.
            resto.QuitarApartadas(encima.conContornoAntes - pasados);
            resto.Quitar(*suyo, encima.plano);
            pasados = encima.conContornoAntes + 1;
        }
    }
    resto.QuitarApartadas(indice.ConContorno(*superior) - pasados);
    const RegionPlano& descubierto = resto.Region();

    const RegionPlano ocupado = enElTecho.Plano();
    // Nothing uncovered and nothing occupied: a 10 by 10 plan under a 20 by 20 space that holds it
    // gets one slab placed by location, with no cutting into pieces.
    if (descubierto.Vacia() && ocupado.Vacia()) {
        ForjadoEntero(espacio);
        return;
    }
    const auto Libre = [&ocupado](const RegionPlano& region) { return Sin(region, ocupado); };
    // A rectangle less itself in another form leaves nothing: their sides lie on each other.
    const bool nadaCubierto = resto.SoloApartadas() && RectanguloQueCubre(contorno, resto.Caja());
    // The covered part is the plan less what is uncovered, then less what is occupied. With a plan
    // of 100, 60 of it uncovered and 10 occupied within the covered part, the roofs take 60 and
    // the slabs 100 - 60 - 10 = 30.
    const RegionPlano cubierto = nadaCubierto ? RegionPlano() : Libre(Sin(contorno, descubierto));
    for (const ContornoRejilla& pieza : PiezasSinHuecos(Libre(descubierto))) {
        PiezaDeTecho(espacio, Cubierta(espacio), pieza);
    }
    // Each hole-free piece becomes an enclosure of its own, so one covered region with a hole
    // gives several slabs.
    for (const ContornoRejilla& pieza : PiezasSinHuecos(cubierto)) {
        PiezaDeTecho(espacio, Forjado(espacio), pieza);
    }
}
