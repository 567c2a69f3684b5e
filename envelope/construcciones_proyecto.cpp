/*
 * Finds the project's constructions for the walls through an installed accessor, which is called
 * again on each search, so no library pointer is kept here. With no accessor, or one that returns
 * null, both searches give null. A search answered by the library itself counts as not found.
 */
#include "envelope/construcciones_proyecto.h"

#include <string>

#include "common/objeto_base.h"
#include "common/singletons.h"

namespace {

AccesoConstrucciones& Acceso() {
    static AccesoConstrucciones acceso;
    return acceso;
}

void Olvidar() {
    Acceso() = nullptr;
}

}  // namespace

void PonerConstruccionesProyecto(AccesoConstrucciones acceso) {
    Acceso() = std::move(acceso);
    // On release the accessor is emptied, so a later search finds nothing instead of calling into
    // released objects.
    singletons::RegistrarLiberacion(&Olvidar);
}

ObjetoBase* ConstruccionesProyecto() {
    return Acceso() ? Acceso()() : nullptr;
}

ObjetoBase* BuscarConstruccionPorNombre(std::string_view nombre) {
    ObjetoBase* libreria = ConstruccionesProyecto();
    if (libreria == nullptr) {
        return nullptr;
    }
    ObjetoBase* encontrada = libreria->BuscarPorNombre(nombre);
    return encontrada == libreria ? nullptr : encontrada;
}

ObjetoBase* BuscarConstruccionDeMuro(std::string_view nombre) {
    ObjetoBase* libreria = ConstruccionesProyecto();
    if (libreria == nullptr) {
        return nullptr;
    }
    ObjetoBase* encontrada = libreria->BuscarPorNombreCompleto(nombre);
    // The library matching its own name is no construction either, so that case also falls back to
    // the short name.
    if (encontrada == nullptr || encontrada == libreria) {
        encontrada = BuscarConstruccionPorNombre(nombre);
    }
    return encontrada == libreria ? nullptr : encontrada;
}

std::string NombreCompletoDe(const ObjetoBase& construccion) {
    std::string nombre = construccion.ObtenerNombreCompleto();
    construccion.ObtenerTexto("Nombre completo", nombre);
    return nombre;
}
