/*
 * Opens the edit view that fits an element and then refreshes what shows its values. The 3-D menu
 * arrives with a record whose type picks the view and whose element is used directly. The tree's
 * double click has only a node, so it finds the kind from the image and the element by walking
 * down from the building by name. Refreshing has to follow the view's return, because the view is
 * modal and the new values exist only then.
 */
#include "geometry/principal/editar_elementos.h"

#include <string>

#include "common/escena_edificio.h"
#include "common/mensajes_aerovia.h"
#include "envelope/muro.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/registro_escena.h"
#include "geometry/principal/tipos_elemento.h"
#include "geometry/principal/vistas_edicion.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"

namespace {

// A child of that name and class; the building answers its own name too, so the class decides.
template <typename T>
T* Hijo(ObjetoBase& padre, const std::string& nombre) {
    return dynamic_cast<T*>(padre.BuscarPorNombre(nombre));
}

}  // namespace

void EditarElemento(EstadoVentanaPrincipal& estado, VistasEdicion& vistas,
                    const RegistroEscena& registro) {
    using namespace tipo_elemento;
    switch (registro.tipo) {
        case kPlanta:
            // The recorded type is not taken on trust: if the element is null or of another class,
            // the cast gives null and nothing opens.
            if (auto* planta = dynamic_cast<Planta*>(registro.elemento)) {
                EditarPlanta(vistas, *planta);
            }
            break;
        case kEspacio:
            if (auto* espacio = dynamic_cast<Espacio*>(registro.elemento)) {
                vistas.EditarEspacio(*espacio);
                ActualizarTextoNodo(estado);
            }
            break;
        // The four kinds share the Muro class, and so one view.
        case kParedExterior:
        case kParedInterior:
        case kParedContactoTerreno:
        case kMuroCubierta:
            if (auto* muro = dynamic_cast<Muro*>(registro.elemento)) {
                vistas.EditarMuro(*muro);
            }
            break;
        default:
            break;
    }
}

void EditarPlanta(VistasEdicion& vistas, Planta& planta) {
    vistas.EditarPlanta(planta);
    EscenaActual().Redibujar();
}

void tvGeometriaDblClick(EstadoVentanaPrincipal& estado, VistasEdicion& vistas) {
    NodoArbol* nodo = estado.arbol.seleccionado;
    if (nodo == nullptr) {
        return;
    }
    // Elements are looked up afresh by caption instead of through the node's pointer, so a node
    // whose element has gone gives null rather than a stale object.
    Edificio& edificio = ObtenerEdificio("Edificio");
    if (EsNodoEdificio(nodo->imagen)) {
        vistas.EditarEdificio(edificio);
        nodo->imagen = ImagenEdificio(edificio);
    } else if (EsNodoPlanta(nodo->imagen)) {
        auto* planta = Hijo<Planta>(edificio, nodo->texto);
        if (planta == nullptr) {
            return;
        }
        vistas.EditarPlanta(*planta);
        nodo->imagen = ImagenPlanta(*planta);
    } else if (EsNodoEspacio(nodo->imagen)) {
        // A space is searched for within its parent's floor, so a space of the same name on
        // another floor is not picked up.
        auto* planta =
            nodo->padre != nullptr ? Hijo<Planta>(edificio, nodo->padre->texto) : nullptr;
        auto* espacio = planta != nullptr ? Hijo<Espacio>(*planta, nodo->texto) : nullptr;
        if (espacio == nullptr) {
            return;
        }
        std::string tipo;
        espacio->ObtenerTexto("TipoEspacio", tipo);
        // Tested before the view opens, so a refused space keeps both its values and its icon.
        if (tipo == "No habitable") {
            MensajesAerovia().Mostrar(
                "No se pueden definir elementos de ventilación en los espacios no habitables",
                "Advertencia", plataforma::Botones::Aceptar, plataforma::Icono::Informacion);
            return;
        }
        vistas.EditarEspacio(*espacio);
        nodo->imagen = ImagenEspacio(*espacio);
    }
}
