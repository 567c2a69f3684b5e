/*
 * Keeps the window's tree of project, building, floors and spaces in step with the model and turns
 * a click on it into changes of the scene. A full fill builds the nodes from the top down. The
 * one-floor refresh reuses existing nodes and falls back to the full fill when the tree no longer
 * matches the building. A node's image is more than an icon, since the click reads the node's kind
 * from it, and its text doubles as the name by which elements are looked up. The selection is a
 * plain pointer into the tree, so it must be dropped before nodes are destroyed.
 */
#include "geometry/principal/arbol_ventana.h"

#include <string>

#include "common/escena_edificio.h"
#include "common/lista_textos.h"
#include "generaldata/datos_generales.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"

int ImagenEdificio(const Edificio& edificio) {
    return edificio.ventilacionActiva ? kImagenEdificioVentilado : kImagenEdificio;
}

int ImagenPlanta(const Planta& planta) {
    return planta.ventilacionActiva ? kImagenPlantaVentilada : kImagenPlanta;
}

int ImagenEspacio(const Espacio& espacio) {
    // This flag outranks ventilation: a space with both noHeredar and ventilacionActiva set gets
    // the no-inheritance image.
    if (espacio.noHeredar) {
        return kImagenEspacioSinHerencia;
    }
    return espacio.ventilacionActiva ? kImagenEspacioVentilado : kImagenEspacio;
}

namespace {

void AnadirPlanta(NodoArbol& nodoEdificio, const std::string& nombre, Planta* planta) {
    NodoArbol& nodo = nodoEdificio.AnadirHijo(
        nombre, planta != nullptr ? ImagenPlanta(*planta) : kImagenPlanta, planta);
    // A name that did not resolve to a floor still gets its node, with the plain floor image and
    // no children, so the tree keeps one node for each listed name.
    if (planta == nullptr) {
        return;
    }
    ListaTextos espacios;
    planta->ListarNombres(espacios);
    for (const std::string& nombreEspacio : espacios) {
        auto* espacio = dynamic_cast<Espacio*>(planta->BuscarPorNombre(nombreEspacio));
        nodo.AnadirHijo(nombreEspacio,
                        espacio != nullptr ? ImagenEspacio(*espacio) : kImagenEspacio, espacio);
    }
}

// The floor's node holds its spaces as AnadirPlanta lays them; nodes that stand for the same
// spaces in the same order are kept, so that a view mirroring the tree keeps its items.
void ActualizarPlanta(NodoArbol& nodo, Planta& planta) {
    ListaTextos espacios;
    planta.ListarNombres(espacios);
    // Four names against three nodes clear the list and add four placeholders; four against four
    // reuse the nodes as they are. Either way the counts agree afterwards, which the indexing
    // below needs.
    if (nodo.hijos.size() != espacios.size()) {
        nodo.hijos.clear();
        for (const std::string& nombreEspacio : espacios) {
            nodo.AnadirHijo(nombreEspacio, kImagenEspacio, nullptr);
        }
    }
    for (std::size_t i = 0; i < espacios.size(); ++i) {
        NodoArbol& hijo = *nodo.hijos[i];
        // The lookup must come before the next statement, which moves the name out of the list.
        auto* espacio = dynamic_cast<Espacio*>(planta.BuscarPorNombre(espacios[i]));
        hijo.texto = std::move(espacios[i]);
        hijo.imagen = espacio != nullptr ? ImagenEspacio(*espacio) : kImagenEspacio;
        hijo.elemento = espacio;
        // Spaces are leaves and a full fill leaves every node expanded, so a reused node is put
        // back into that same state.
        hijo.hijos.clear();
        hijo.expandido = true;
    }
}

void ExpandirTodo(NodoArbol& nodo) {
    nodo.expandido = true;
    for (const auto& hijo : nodo.hijos) {
        ExpandirTodo(*hijo);
    }
}

}  // namespace

void RellenarArbol(EstadoVentanaPrincipal& estado) {
    Edificio& edificio = ObtenerEdificio("Edificio");
    estado.arbol.Vaciar();
    // The tree has already been emptied here, so without general data no nodes of an earlier
    // project remain.
    if (estado.datosGenerales == nullptr) {
        return;
    }
    std::string proyecto;
    estado.datosGenerales->ObtenerTexto("NomPro", proyecto);
    estado.arbol.raiz = std::make_unique<NodoArbol>();
    NodoArbol& raiz = *estado.arbol.raiz;
    raiz.texto = proyecto;
    raiz.imagen = kImagenProyecto;
    // The building node carries no element, so ActualizarTextoNodo leaves its caption alone and
    // the click has to recognise it by its image.
    NodoArbol& nodoEdificio = raiz.AnadirHijo("Edificio", ImagenEdificio(edificio), nullptr);
    ListaTextos plantas;
    edificio.ListarNombres(plantas);
    for (const std::string& nombre : plantas) {
        AnadirPlanta(nodoEdificio, nombre, dynamic_cast<Planta*>(edificio.BuscarPorNombre(nombre)));
    }
    ExpandirTodo(raiz);
}

void RellenarArbolDePlanta(EstadoVentanaPrincipal& estado, Planta& planta) {
    Edificio& edificio = ObtenerEdificio("Edificio");
    NodoArbol* raiz = estado.arbol.raiz.get();
    NodoArbol* nodoEdificio =
        raiz != nullptr && raiz->hijos.size() == 1 ? raiz->hijos.front().get() : nullptr;
    const auto numero = static_cast<std::size_t>(edificio.NumeroHijos());
    std::size_t posicion = 0;
    // The floor is sought by identity, not by name. When it is not a child of the building,
    // posicion ends equal to numero, and the test below then avoids indexing past the nodes.
    while (posicion < numero && edificio.ObtenerHijo(static_cast<int>(posicion)) != &planta) {
        ++posicion;
    }
    // The floor's node stands where a rebuild would put it, and no other node shows its spaces
    // (a floor whose name another one bears is shown under both names by the first).
    NodoArbol* nodo =
        nodoEdificio != nullptr && nodoEdificio->hijos.size() == numero && posicion < numero
            ? nodoEdificio->hijos[posicion].get()
            : nullptr;
    // The shortcut is taken only if the name leads to this floor alone: the node points at it and
    // bears its current name, the building itself does not answer to that name, and exactly one
    // child has it. After a renaming, for example, the old caption fails TieneNombre and the whole
    // tree is rebuilt.
    if (estado.datosGenerales == nullptr || nodo == nullptr || nodo->elemento != &planta ||
        !planta.TieneNombre(nodo->texto) || edificio.TieneNombre(nodo->texto) ||
        edificio.BuscarHijos(nodo->texto).size() != 1) {
        RellenarArbol(estado);
        return;
    }
    // Cleared before ActualizarPlanta, which may destroy the very node the selection points to.
    estado.arbol.seleccionado = nullptr;
    std::string proyecto;
    estado.datosGenerales->ObtenerTexto("NomPro", proyecto);
    raiz->texto = std::move(proyecto);
    nodoEdificio->imagen = ImagenEdificio(edificio);
    nodo->imagen = ImagenPlanta(planta);
    ActualizarPlanta(*nodo, planta);
}

bool tvGeometriaClick(EstadoVentanaPrincipal& estado) {
    const NodoArbol* nodo = estado.arbol.seleccionado;
    if (nodo == nullptr) {
        return false;
    }
    EscenaEdificio& escena = EscenaActual();
    std::string planta;
    if (EsNodoEdificio(nodo->imagen)) {
        escena.MostrarTodos();
        estado.edificioCompleto = true;
        return false;
    }
    if (EsNodoPlanta(nodo->imagen)) {
        planta = nodo->texto;
    } else if (EsNodoEspacio(nodo->imagen)) {
        planta = nodo->padre != nullptr ? nodo->padre->texto : std::string();
    } else {
        escena.RestaurarColores();
        escena.Redibujar();
        return false;
    }
    // The selector alone does not tell what is on view: after a click on the building it can still
    // read the clicked floor's name while everything is shown, so edificioCompleto forces the
    // floor to be shown again.
    const bool otraPlanta = planta != estado.listaPlantas.texto || estado.edificioCompleto;
    if (otraPlanta) {
        estado.listaPlantas.SeleccionarTexto(planta);
        estado.plantaActual = planta;
        escena.OcultarTodos();
        escena.MostrarPlanta(planta);
        estado.edificioCompleto = false;
        escena.Redibujar();
    }
    // Colours go back first, so that the mark of the previous selection is gone before the new one
    // is set. A node without an element passes -1 as its drawing id.
    escena.RestaurarColores();
    escena.SeleccionarEnArbol(nodo->elemento != nullptr ? nodo->elemento->ObtenerIdDibujo() : -1);
    return otraPlanta;
}

void SeleccionarNodoDeElemento(EstadoVentanaPrincipal& estado, std::string_view nombreElemento) {
    if (!estado.arbolVisible) {
        return;
    }
    for (NodoArbol* nodo : estado.arbol.Nodos()) {
        if (nodo->texto == nombreElemento) {
            estado.arbol.seleccionado = nodo;
            return;
        }
    }
}

void ActualizarTextoNodo(EstadoVentanaPrincipal& estado) {
    NodoArbol* nodo = estado.arbol.seleccionado;
    if (nodo != nullptr && nodo->elemento != nullptr) {
        // The caption is also a lookup key, so after a renaming a stale one would no longer lead
        // to the element.
        nodo->texto = nodo->elemento->ObtenerNombre();
    }
}
