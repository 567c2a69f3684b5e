/*
 * Finds a window's opening, frame and glazing in three project libraries, each reached through its
 * own accessor at the moment of the search. An accessor that is empty or returns null makes just
 * its own search give null.
 */
#include "envelope/librerias_ventana.h"

#include "common/objeto_base.h"
#include "common/singletons.h"

namespace {

AccesoLibreriasVentana& Acceso() {
    static AccesoLibreriasVentana acceso;
    return acceso;
}

void Olvidar() {
    // Empties the three accessors together.
    Acceso() = {};
}

ObjetoBase* Libreria(const std::function<ObjetoBase*()>& acceso) {
    return acceso ? acceso() : nullptr;
}

// A library answers a search for its own list name with itself: that is no item.
ObjetoBase* Item(const ObjetoBase* libreria, ObjetoBase* encontrado) {
    return encontrado == libreria ? nullptr : encontrado;
}

}  // namespace

void PonerLibreriasVentana(AccesoLibreriasVentana acceso) {
    // Replaces the whole set: an accessor left empty in the new one does not keep its earlier
    // value.
    Acceso() = std::move(acceso);
    singletons::RegistrarLiberacion(&Olvidar);
}

ObjetoBase* BuscarHuecoProyecto(std::string_view nombre) {
    ObjetoBase* libreria = Libreria(Acceso().huecos);
    return libreria != nullptr ? Item(libreria, libreria->BuscarPorNombre(nombre)) : nullptr;
}

ObjetoBase* BuscarMarcoProyecto(std::string_view nombre) {
    ObjetoBase* libreria = Libreria(Acceso().marcos);
    return libreria != nullptr ? Item(libreria, libreria->BuscarPorNombre(nombre)) : nullptr;
}

ObjetoBase* BuscarAcristalamientoProyecto(std::string_view nombreCompleto) {
    ObjetoBase* libreria = Libreria(Acceso().acristalamientos);
    // Matched by full name with no second try by short name, unlike a wall's construction.
    return libreria != nullptr ? Item(libreria, libreria->BuscarPorNombreCompleto(nombreCompleto))
                               : nullptr;
}
