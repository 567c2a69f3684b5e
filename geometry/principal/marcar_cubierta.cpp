#include "geometry/principal/marcar_cubierta.h"

#include "common/escena_edificio.h"
#include "common/lista_textos.h"
#include "enclosures/crear_cerramiento.h"
#include "envelope/muro.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/estado_ventana_principal.h"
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
    ListaTextos espacios;
    planta->ListarNombres(espacios);
    for (const std::string& nombre : espacios) {
        auto* espacio = dynamic_cast<Espacio*>(planta->BuscarPorNombre(nombre));
        if (espacio == nullptr) {
            continue;
        }
        if (Muro* cubierta = CrearCerramiento(*espacio, "Cubierta", 8)) {
            cubierta->PonerTexto("Grupo", "Cubiertas");
            cubierta->CalcularGeometria3D();
        }
    }
    RellenarArbol(estado);
    EscenaActual().Redibujar();
}
