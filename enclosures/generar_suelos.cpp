/*
 * Lays the bottom face of a space, either as one whole floor or as pieces cut against the spaces
 * below. When the name given leads to no Planta, SueloSinPlantaInferior makes the whole floor.
 * Otherwise SuelosSobrePlanta visits the nearby spaces below, lays slabs for each overlap at once
 * and takes each outline away from a running remainder, which becomes the exterior floors at the
 * end. The area already occupied is measured before the first piece is laid, so the new pieces do
 * not count against each other.
 */
#include "enclosures/generar_suelos.h"

#include <memory>
#include <optional>
#include <string>

#include "common/coordenadas.h"
#include "enclosures/caja_rejilla.h"
#include "enclosures/crear_cerramiento.h"
#include "enclosures/generar_muros.h"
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

constexpr float kToleranciaSueloExterior = 0.0001F;

void SueloExterior(Espacio& espacio, const ContornoRejilla& contorno, float z) {
    Muro* suelo = NuevaPieza(espacio, espacio.ObtenerNombre() + "_FE", 3);
    if (suelo == nullptr) {
        return;
    }
    const LugarPieza lugar = MedirPieza(espacio, contorno, kToleranciaSueloExterior);
    suelo->PonerTexto("Construcción", TextoPropiedad(ObtenerDefectos(), "ForjadosExteriores"));
    // A piece that fills the space needs no vertices: its location alone places it, so the outline
    // steps below are skipped.
    if (lugar == LugarPieza::EspacioEntero) {
        ColocarEnEspacioEntero(*suelo, "SUELO");
        return;
    }
    // Clockwise seen from above: the floor faces down.
    suelo->AsignarVertices(VerticesDeContorno(espacio, contorno, z, true));
    suelo->ConstruirPoligono();
    suelo->CalcularOrientacion();
    // The size was measured from the grid contour before the vertices were set, but a piece marked
    // for deletion is removed only after its outline is built.
    if (lugar == LugarPieza::Borrada) {
        QuitarCerramiento(espacio, *suelo);
    } else if (TieneContornoPropio(*suelo)) {
        suelo->CalcularGeometria3D();
    }
}

void SuelosSobrePlanta(Espacio& espacio, ObjetoBase& inferior, const IndiceHorizontal& indice) {
    const Coordenadas& puntos = *espacio.ObtenerCoordenadas();
    // Stands in for a missing outline, so that the steps below work on an empty region instead of
    // a null pointer. It must live as long as the reference contorno.
    const RegionPlano vacia;
    const RegionPlano* propia = puntos.ObtenerContorno();
    const RegionPlano& contorno = propia != nullptr ? *propia : vacia;
    // The first point gives the height of every exterior piece, so the outline is taken as level.
    const float z = puntos.NumeroPuntos() > 0 ? puntos.Z(0) : 0.0F;

    // What the tops of the spaces below already hold there keeps its place.
    const RegionPlano ocupado = PlanoOcupado(espacio, Cara::Suelo, indice);
    const auto Libre = [&ocupado](const RegionPlano& region) { return Sin(region, ocupado); };

    const CajaRejilla cajaPropia = CajaDeRegion(contorno);
    RestoContorno resto(contorno);
    int pasados = 0;
    for (const IndiceHorizontal::Cercano& debajo : indice.Cerca(inferior, resto.Caja())) {
        const RegionPlano* suyo = debajo.espacio->ObtenerCoordenadas()->ObtenerContorno();
        if (suyo == nullptr) {
            continue;
        }
        const CajaRejilla& suya = debajo.plano;
        // Accounts for the outlined spaces that the index left out since the last one visited. If
        // the first visited has 2 before it and the next has 5, the calls pass 2 and then 5 - 3 =
        // 2, the visited space itself being counted in pasados.
        resto.QuitarApartadas(debajo.conContornoAntes - pasados);
        pasados = debajo.conContornoAntes + 1;
        resto.Quitar(*suyo, suya);
        if (!resto.Caja().ComparteArea(suya)) {
            continue;  // no area in common
        }
        // Over a rectangle that holds the whole plan, as in a storey of a block, the overlap is
        // the plan itself.
        std::optional<RegionPlano> recorte;
        if (!suya.Contiene(cajaPropia) || !RectanguloQueCubre(*suyo, cajaPropia)) {
            plataforma::ResultadoRegion solape =
                OperarRegiones(contorno, *suyo, plataforma::kInterseccionRegiones);
            if (!solape.region) {
                continue;
            }
            recorte = std::move(*solape.region);
        }
        for (const ContornoRejilla& pieza : PiezasSinHuecos(Libre(recorte ? *recorte : contorno))) {
            ForjadoDeSuelo(espacio, pieza);
        }
    }
    // The outlined spaces that come after the last one visited are still to be counted, or all of
    // them when none was visited.
    resto.QuitarApartadas(indice.ConContorno(inferior) - pasados);
    for (const ContornoRejilla& pieza : PiezasSinHuecos(Libre(resto.Region()))) {
        SueloExterior(espacio, pieza, z);
    }
}

}  // namespace

void SueloSinPlantaInferior(Espacio& espacio) {
    // A space without a parent keeps 0 here and so gets the ground floor of type 6; a floor at Z 3
    // gives type 3.
    float zPlanta = 0.0F;
    if (const ObjetoBase* planta = espacio.ObtenerPadre()) {
        planta->ObtenerReal("Z", zPlanta);
    }
    const bool terreno = zPlanta <= 0.0F;
    const int tipo = terreno ? 6 : 3;
    // A floor already there stays, whatever its kind: it may be the host's, with its own
    // construction and windows.
    if (BuscarSuelo(espacio) != nullptr) {
        return;
    }
    Muro* nuevo = CrearCerramiento(espacio, terreno ? "Suelo" : "SueloExterior", tipo);
    if (nuevo == nullptr) {
        return;
    }
    nuevo->CalcularGeometria3D();
    if (terreno) {
        nuevo->PonerTexto("Grupo", "Suelos");
    }
}

void GenerarSuelos(Espacio& espacio, std::string_view plantaInferior) {
    Edificio& edificio = ObtenerEdificio("Edificio");
    // Only a floor below has spaces to look up.
    if (dynamic_cast<Planta*>(edificio.BuscarPorNombre(plantaInferior)) == nullptr) {
        SueloSinPlantaInferior(espacio);
        return;
    }
    // The temporary index lasts until the call returns, which covers all its use.
    GenerarSuelos(espacio, plantaInferior, IndiceHorizontal(edificio));
}

void GenerarSuelos(Espacio& espacio, std::string_view plantaInferior,
                   const IndiceHorizontal& indice) {
    Edificio& edificio = ObtenerEdificio("Edificio");
    auto* inferior = dynamic_cast<Planta*>(edificio.BuscarPorNombre(plantaInferior));
    // Looked up again because callers with an index of their own enter here directly.
    if (inferior == nullptr) {
        SueloSinPlantaInferior(espacio);
    } else {
        SuelosSobrePlanta(espacio, *inferior, indice);
    }
}
