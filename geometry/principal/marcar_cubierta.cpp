#include "geometry/principal/marcar_cubierta.h"

#include "common/escena_edificio.h"
#include "common/fichero_log.h"
#include "common/lista_textos.h"
#include "enclosures/cerramiento_sin_encaje.h"
#include "enclosures/crear_cerramiento.h"
#include "enclosures/lugar_horizontal.h"
#include "envelope/muro.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/generar_forjados.h"
#include "geometry/principal/registro_escena.h"
#include "model/espacio.h"
#include "model/planta.h"

void MarcarElemento(EstadoVentanaPrincipal& estado, const RegistroEscena& registro) {
    EscenaActual().ResaltarElemento(registro.idDibujo);
    SeleccionarNodoDeElemento(estado, registro.nombreElemento);
}

void CrearCubierta(EstadoVentanaPrincipal& estado, const RegistroEscena& registro) {
    auto* planta = dynamic_cast<Planta*>(registro.elemento);
    if (planta == nullptr) {
        return;
    }
    const FicheroLog::UnaEscritura unaEscritura;
    ListaTextos espacios;
    planta->ListarNombres(espacios);
    for (const std::string& nombre : espacios) {
        auto* espacio = dynamic_cast<Espacio*>(planta->BuscarPorNombre(nombre));
        if (espacio == nullptr || !GeneraHorizontales(*espacio)) {
            continue;
        }
        // A top that anything holds, the space's own or the floor of a space above, gets no
        // second enclosure; a roof of its own is taken again.
        Muro* cubierta = BuscarCerramiento(*espacio, "Cubierta");
        if (cubierta == nullptr) {
            if (CubreAlgo(PlanoOcupado(*espacio, Cara::Techo))) {
                InformarCerramientosSinEncaje(*espacio, Cara::Techo);
                continue;
            }
            cubierta = CrearCerramiento(*espacio, "Cubierta", 8);
        }
        if (cubierta != nullptr) {
            cubierta->PonerTexto("Grupo", "Cubiertas");
            cubierta->CalcularGeometria3D();
        }
    }
    RellenarArbol(estado);
    EscenaActual().Redibujar();
}
