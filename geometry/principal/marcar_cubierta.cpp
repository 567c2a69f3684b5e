#include "geometry/principal/marcar_cubierta.h"

#include <algorithm>
#include <vector>

#include "common/escena_edificio.h"
#include "common/fichero_log.h"
#include "enclosures/cerramiento_sin_encaje.h"
#include "enclosures/crear_cerramiento.h"
#include "enclosures/indice_horizontal.h"
#include "enclosures/lugar_horizontal.h"
#include "enclosures/pieza_horizontal.h"
#include "envelope/muro.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/generar_forjados.h"
#include "geometry/principal/registro_escena.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/hijos.h"
#include "model/planta.h"

void MarcarElemento(EstadoVentanaPrincipal& estado, const RegistroEscena& registro) {
    EscenaActual().ResaltarElemento(registro.idDibujo);
    SeleccionarNodoDeElemento(estado, registro.nombreElemento);
}

namespace {

constexpr int kTipoCubierta = 8;

void Marcar(Muro& cubierta) {
    cubierta.PonerTexto("Grupo", "Cubiertas");
    cubierta.CalcularGeometria3D();
}

// The space's roofs already at its top, the command's earlier pieces among them.
std::vector<Muro*> CubiertasDelTecho(const Espacio& espacio) {
    std::vector<Muro*> cubiertas;
    for (Muro* muro : CerramientosEnCara(espacio, Cara::Techo)) {
        if (muro->ObtenerTipo() == kTipoCubierta) {
            cubiertas.push_back(muro);
        }
    }
    return cubiertas;
}

// The roof on the part of the top that nothing holds: whole, by location, where nothing holds
// any of it; else in pieces, as the slab generation lays its slabs.
void CubrirTecho(Espacio& espacio, const IndiceHorizontal& indice) {
    Muro* propia = BuscarCerramiento(espacio, "Cubierta");
    std::vector<Muro*> cubiertas = CubiertasDelTecho(espacio);
    if (propia != nullptr &&
        std::find(cubiertas.begin(), cubiertas.end(), propia) == cubiertas.end()) {
        cubiertas.insert(cubiertas.begin(), propia);
    }
    for (Muro* cubierta : cubiertas) {
        Marcar(*cubierta);
    }
    const plataforma::RegionPlano ocupado = PlanoOcupado(espacio, Cara::Techo, indice);
    if (!CubreAlgo(ocupado)) {
        if (Muro* cubierta = CrearCerramiento(espacio, "Cubierta", kTipoCubierta)) {
            Marcar(*cubierta);
        }
        return;
    }
    if (propia == nullptr) {
        // What another enclosure holds there is named once, before the space has a roof.
        InformarCerramientosSinEncaje(espacio, Cara::Techo, indice);
    }
    const ClasePieza pieza{espacio.ObtenerNombreBDL() + "_CUB", kTipoCubierta, "CUConstruccion",
                           "Cubiertas", false};
    for (const ContornoRejilla& libre : PiezasLibres(espacio, ocupado)) {
        PiezaDeTecho(espacio, pieza, libre);
    }
}

}  // namespace

void CrearCubierta(EstadoVentanaPrincipal& estado, const RegistroEscena& registro) {
    auto* planta = dynamic_cast<Planta*>(registro.elemento);
    if (planta == nullptr) {
        return;
    }
    const FicheroLog::UnaEscritura unaEscritura;
    // Only the floor and the floors above it: a click costs its floor, not the building.
    const ObjetoBase* edificio = planta->ObtenerPadre();
    const IndiceHorizontal indice = edificio != nullptr
                                        ? IndiceHorizontal(*edificio, *planta)
                                        : IndiceHorizontal(ObtenerEdificio("Edificio"));
    // The floor's spaces as they stand: a roof is an enclosure more, never a space.
    for (ObjetoBase* hijo : Hijos(*planta)) {
        auto* espacio = dynamic_cast<Espacio*>(hijo);
        if (espacio != nullptr && GeneraHorizontales(*espacio)) {
            CubrirTecho(*espacio, indice);
        }
    }
    RellenarArbolDePlanta(estado, *planta);
    EscenaActual().Redibujar();
}
