/*
 * Deletes floors, spaces, walls and windows together with their drawings and the outlines that
 * nothing else uses. Removal works from the inside out: windows, then enclosures, spaces and the
 * floor. At each level the drawing and the outline are dealt with while the element is still in
 * the model, because outline uses are counted there. The menu deletes the recorded element, while
 * the selector's Delete key deletes the current floor; both ask first, and both refuse a floor
 * that another one rests on.
 */
#include "geometry/principal/eliminar_elementos.h"

#include <algorithm>
#include <string>

#include "common/bd_poligonos.h"
#include "common/escena_edificio.h"
#include "common/mensajes_aerovia.h"
#include "common/servicios_ui.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/fin_de_comando.h"
#include "geometry/principal/planta_actual.h"
#include "geometry/principal/registro_escena.h"
#include "geometry/principal/tipos_elemento.h"
#include "model/edificio.h"
#include "model/hijos.h"
#include "model/planta.h"
#include "platform/codificacion.h"

namespace {

using plataforma::Utf8DesdeCp1252;

Edificio& ElEdificio(const EstadoVentanaPrincipal& estado) {
    return estado.edificio != nullptr ? *estado.edificio : ObtenerEdificio("Edificio");
}

bool Confirmar(const std::string& texto) {
    // Any answer other than yes counts as no.
    return MensajesAerovia().Mostrar(texto, "Confirmación", plataforma::Botones::SiNo) ==
           plataforma::Respuesta::Si;
}

void MostrarError(const std::string& texto) {
    MensajesAerovia().Mostrar(texto, "Error", plataforma::Botones::Aceptar,
                              plataforma::Icono::Error);
}

// The floor of that name may go unless another floor names it as its previous floor; a refusal
// is shown.
bool PuedeEliminarsePlanta(const Edificio& edificio, const std::string& nombre) {
    // With P02 naming P01 as its previous floor, P01 is refused until P02 is gone, while P02 can
    // go if no floor names it. A child that is not a floor also ends the check with a refusal.
    for (const ObjetoBase* hijo : Hijos(edificio)) {
        const auto* planta = dynamic_cast<const Planta*>(hijo);
        if (planta == nullptr) {
            MostrarError("No se ha encontrado una planta");
            return false;
        }
        if (planta->ObtenerPlantaAnterior() == nombre) {
            // Names are kept in code page 1252 and messages are UTF-8, so names are converted for
            // display only; the comparison above uses them as stored.
            const std::string otra = Utf8DesdeCp1252(planta->ObtenerNombre());
            MostrarError(Utf8DesdeCp1252(nombre) + " es la planta anterior de " + otra +
                         ". Para eliminar esta planta debe eliminar antes" + otra);
            return false;
        }
    }
    return true;
}

// Looking the outline up again is what makes a second removal of it harmless: once gone, it is
// not found. The window forgets it as the current floor's outline before it is destroyed.
void DestruirPoligono(EstadoVentanaPrincipal& estado, const std::string& nombre) {
    bdPoligonos& poligonos =
        estado.poligonos != nullptr ? *estado.poligonos : bdPoligonos::Instancia();
    ObjetoBase* poligono = poligonos.BuscarPoligono(nombre);
    if (poligono == nullptr) {
        return;
    }
    if (poligono == estado.poligonoPlantaActual) {
        estado.poligonoPlantaActual = nullptr;
    }
    poligonos.QuitarHijo(poligono);
}

// For an element still in the model: it is the outline's last user.
void DestruirPoligonoSinOtroUso(EstadoVentanaPrincipal& estado, const std::string& nombre) {
    // The element being removed still counts as one user, hence the limit of one. For two spaces
    // on one outline the first removal counts 2 and keeps it; the second counts 1 and destroys it.
    // Calling this after the element has left the model would destroy an outline that one other
    // element still uses.
    if (ElEdificio(estado).ContarUsosPoligono(nombre) <= 1) {
        DestruirPoligono(estado, nombre);
    }
}

std::string PoligonoDe(const ObjetoBase& elemento) {
    std::string poligono;
    elemento.ObtenerTexto("Poligono", poligono);
    return poligono;
}

void QuitarVentanas(ObjetoBase& muro) {
    // Children are removed while the loop runs, so it depends on Hijos giving a list that removals
    // do not disturb. The other removal loops here rely on the same.
    for (ObjetoBase* ventana : Hijos(muro)) {
        ventana->QuitarDibujo();
        muro.QuitarHijo(ventana);
    }
}

// The space's own removal drops the enclosure's outline when it has no other user.
void QuitarCerramiento(ObjetoBase& espacio, ObjetoBase& cerramiento) {
    QuitarVentanas(cerramiento);
    cerramiento.QuitarDibujo();
    espacio.QuitarHijo(&cerramiento);
}

void QuitarPlanta(EstadoVentanaPrincipal& estado, ObjetoBase& planta) {
    // Runs before the floor leaves the building, so that the floor is still among the users
    // counted.
    DestruirPoligonoSinOtroUso(estado, planta.ObtenerNombrePoligono());
    planta.QuitarDibujo();
    ElEdificio(estado).QuitarHijo(&planta);
}

// The selector keeps its text on its selected item.
void QuitarDelSelector(SelectorPlantas& selector, const std::string& nombre) {
    const auto it = std::find(selector.elementos.begin(), selector.elementos.end(), nombre);
    if (it == selector.elementos.end()) {
        return;
    }
    // The text is saved because erasing shifts the positions: with A, B, C and C selected,
    // removing B moves C from index 2 to 1, and selecting by text finds it again.
    const std::string texto = selector.texto;
    selector.elementos.erase(it);
    selector.SeleccionarTexto(texto);
}

// Answers false when the floor is refused: nothing is deleted and the command ends there.
bool EliminarPlantaDelMenu(EstadoVentanaPrincipal& estado, const RegistroEscena& registro) {
    const std::string& nombre = registro.nombreElemento;
    if (!PuedeEliminarsePlanta(ElEdificio(estado), nombre)) {
        return false;
    }
    // The window lets go of the current floor first: the selector's change handler runs while the
    // floor and its spaces still exist.
    if (nombre == estado.plantaActual) {
        estado.listaPlantas.Vaciar();
        cbListaPlantasChange(estado);
        estado.listaPlantas.Seleccionar(-1);
    }
    QuitarDelSelector(estado.listaPlantas, nombre);
    if (ObjetoBase* planta = registro.elemento) {
        for (ObjetoBase* espacio : Hijos(*planta)) {
            // Passing true lets the window handle pending messages between enclosures, since a
            // whole floor can take a while.
            QuitarEspacio(estado, *espacio, true);
        }
        QuitarPlanta(estado, *planta);
    }
    return true;
}

void EliminarEspacioDelMenu(EstadoVentanaPrincipal& estado, const RegistroEscena& registro) {
    // When the auxiliary text names this space, the window forgets its current outline before the
    // removal starts.
    if (registro.nombreElemento == estado.textoAuxiliar) {
        estado.poligonoPlantaActual = nullptr;
    }
    if (registro.elemento != nullptr) {
        QuitarEspacio(estado, *registro.elemento, false);
    }
}

}  // namespace

// Enclosures go first, then the space's drawing, its outline and finally the space itself. The
// reference must not be used after the call, and a space without a floor is only stripped of its
// contents.
void QuitarEspacio(EstadoVentanaPrincipal& estado, ObjetoBase& espacio, bool dejarPintar) {
    for (ObjetoBase* cerramiento : Hijos(espacio)) {
        if (dejarPintar) {
            ServiciosActuales().ProcesarMensajesPendientes();
        }
        QuitarCerramiento(espacio, *cerramiento);
    }
    espacio.QuitarDibujo();
    DestruirPoligonoSinOtroUso(estado, espacio.ObtenerNombrePoligono());
    if (ObjetoBase* planta = espacio.ObtenerPadre()) {
        planta->QuitarHijo(&espacio);
    }
}

void EliminarElemento(EstadoVentanaPrincipal& estado, const RegistroEscena& registro) {
    if (!Confirmar("¿Está seguro de que desea eliminar el elemento " +
                   Utf8DesdeCp1252(registro.nombreElemento) + "?")) {
        return;
    }
    switch (registro.tipo) {
        case tipo_elemento::kPlanta:
            // A refused floor leaves at once, skipping the closing step below, because the model
            // has not changed.
            if (!EliminarPlantaDelMenu(estado, registro)) {
                return;
            }
            break;
        case tipo_elemento::kEspacio:
            EliminarEspacioDelMenu(estado, registro);
            break;
        case tipo_elemento::kParedExterior:
        case tipo_elemento::kParedInterior:
        case tipo_elemento::kParedContactoTerreno:
        case tipo_elemento::kMuroCubierta:
            EliminarMuro(registro);
            break;
        case tipo_elemento::kVentana:
            EliminarVentana(registro);
            break;
        default:
            break;  // a shading solid goes with its window only
    }
    // Shared end of the menu deletions; it runs after the elements are gone, so what it refreshes
    // reflects the reduced model.
    TerminarCambioDelModelo(estado);
}

void EliminarMuro(const RegistroEscena& registro) {
    ObjetoBase* muro = registro.elemento;
    if (muro == nullptr) {
        return;
    }
    QuitarVentanas(*muro);
    if (ObjetoBase* espacio = muro->ObtenerPadre()) {
        // From here the wall must not be touched, which is why the loop below takes the drawing id
        // from the record.
        espacio->QuitarHijo(muro);
    }
    // Every drawing of the id, as the wall's own removal does, so none is left behind.
    while (EscenaActual().EliminarElemento(registro.idDibujo) != 0) {
    }
}

void EliminarVentana(const RegistroEscena& registro) {
    ObjetoBase* ventana = registro.elemento;
    if (ventana == nullptr) {
        return;
    }
    // The drawing is removed through the window itself, so this has to precede its removal from
    // the wall.
    ventana->QuitarDibujo();
    if (ObjetoBase* muro = ventana->ObtenerPadre()) {
        muro->QuitarHijo(ventana);
    }
}

void cbListaPlantasKeyDown(EstadoVentanaPrincipal& estado, int tecla, EventoTecla evento) {
    // The control reports the key going down and coming up; one press deletes once.
    if (evento != EventoTecla::Pulsada) {
        return;
    }
    if (tecla == kTeclaSuprimir) {
        EliminarPlanta(estado);
        // The tree is refilled whatever EliminarPlanta did, since it does not report whether the
        // floor was deleted.
        RellenarArbol(estado);
        return;
    }
    // Any other key puts the current floor's name back, so typing cannot leave a text in the
    // selector that is not the floor on view.
    estado.listaPlantas.SeleccionarTexto(estado.plantaActual);
}

void EliminarPlanta(EstadoVentanaPrincipal& estado) {
    // A copy, because plantaActual is reassigned further down while the old name is still needed
    // for the selector.
    const std::string actual = estado.plantaActual;
    if (actual.empty()) {
        MostrarError("No hay planta seleccionada");
        return;
    }
    if (!Confirmar("¿Está seguro de que desea eliminar la planta " + Utf8DesdeCp1252(actual) +
                   "?")) {
        return;
    }
    Edificio& edificio = ElEdificio(estado);
    if (!PuedeEliminarsePlanta(edificio, estado.listaPlantas.texto)) {
        return;
    }
    ObjetoBase* planta = HijoPorNombre(edificio, actual);
    if (planta == nullptr) {
        MostrarError("No se encuentra la Planta Actual");
        // The name leads to no floor, so it is cleared; the next attempt then stops at the empty
        // test above.
        estado.plantaActual.clear();
        return;
    }
    for (ObjetoBase* espacio : Hijos(*planta)) {
        // Follows the space being removed during the loop and is cleared once the floor is gone.
        estado.textoAuxiliar = espacio->ObtenerNombre();
        for (ObjetoBase* cerramiento : Hijos(*espacio)) {
            cerramiento->QuitarDibujo();
            QuitarVentanas(*cerramiento);
            // The space's removal below looks for this outline again and finds it gone.
            if (const std::string poligono = PoligonoDe(*cerramiento); poligono != "Ninguno") {
                DestruirPoligonoSinOtroUso(estado, poligono);
            }
            espacio->QuitarHijo(cerramiento);
        }
        espacio->QuitarDibujo();
        // As with the enclosures, the outline is released while its space is still counted as a
        // user.
        DestruirPoligonoSinOtroUso(estado, espacio->ObtenerNombrePoligono());
        planta->QuitarHijo(espacio);
    }
    QuitarPlanta(estado, *planta);

    QuitarDelSelector(estado.listaPlantas, actual);
    // The first remaining floor becomes the current one: after deleting P02 from P01, P02, P03 the
    // window goes to P01. The deleted name has to leave the list beforehand, or deleting the first
    // floor would select it again.
    estado.listaPlantas.Seleccionar(0);
    estado.plantaActual = estado.listaPlantas.texto;
    estado.textoAuxiliar.clear();
    EscenaActual().Redibujar();
}
