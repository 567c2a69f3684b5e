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
    if (espacio.noHeredar) {
        return kImagenEspacioSinHerencia;
    }
    return espacio.ventilacionActiva ? kImagenEspacioVentilado : kImagenEspacio;
}

namespace {

void AnadirPlanta(NodoArbol& nodoEdificio, const std::string& nombre, Planta* planta) {
    NodoArbol& nodo = nodoEdificio.AnadirHijo(
        nombre, planta != nullptr ? ImagenPlanta(*planta) : kImagenPlanta, planta);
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
    if (estado.datosGenerales == nullptr) {
        return;
    }
    std::string proyecto;
    estado.datosGenerales->ObtenerTexto("NomPro", proyecto);
    estado.arbol.raiz = std::make_unique<NodoArbol>();
    NodoArbol& raiz = *estado.arbol.raiz;
    raiz.texto = proyecto;
    raiz.imagen = kImagenProyecto;
    NodoArbol& nodoEdificio = raiz.AnadirHijo("Edificio", ImagenEdificio(edificio), nullptr);
    ListaTextos plantas;
    edificio.ListarNombres(plantas);
    for (const std::string& nombre : plantas) {
        AnadirPlanta(nodoEdificio, nombre, dynamic_cast<Planta*>(edificio.BuscarPorNombre(nombre)));
    }
    ExpandirTodo(raiz);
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
    const bool otraPlanta = planta != estado.listaPlantas.texto || estado.edificioCompleto;
    if (otraPlanta) {
        estado.listaPlantas.SeleccionarTexto(planta);
        estado.plantaActual = planta;
        escena.OcultarTodos();
        escena.MostrarPlanta(planta);
        estado.edificioCompleto = false;
        escena.Redibujar();
    }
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
        nodo->texto = nodo->elemento->ObtenerNombre();
    }
}
