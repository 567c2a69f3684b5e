/*
 * Turns the scene records hit by a pick into menu entries and, once one is chosen, sends its
 * action to the command that carries it out. DescribirMenu builds the entries through Entrada,
 * which sets caption, image and submenu by the record's kind. EjecutarAccionMenu then takes the
 * action with a record supplied by the caller. The two halves share no state: an entry holds the
 * drawing id, not the record itself.
 */
#include "geometry/principal/menu_contextual.h"

#include "geometry/principal/cambiar_tipo.h"
#include "geometry/principal/editar_elementos.h"
#include "geometry/principal/eliminar_elementos.h"
#include "geometry/principal/marcar_cubierta.h"
#include "geometry/principal/tipos_elemento.h"

namespace {

using namespace tipo_elemento;

// Builds an entry with an empty submenu; without an image argument it gets kSinImagen.
EntradaMenu Item(const char* titulo, AccionMenu accion, int id, int imagen = kSinImagen) {
    return {titulo, imagen, accion, id, {}};
}

EntradaMenu Entrada(const RegistroEscena& r) {
    const int id = r.idDibujo;
    // These are the values a kind falls back on: its element name, no image, and marking as the
    // action. The cases below replace the caption, image and submenu, but never the action.
    EntradaMenu entrada{r.nombreElemento, kSinImagen, AccionMenu::Marcar, id, {}};
    const EntradaMenu editar = Item("Editar", AccionMenu::Editar, id);
    switch (r.tipo) {
        case kPlanta:
            entrada.titulo = r.nombrePlanta;
            entrada.imagen = 0;
            entrada.submenu = {editar, Item("Eliminar", AccionMenu::Eliminar, id),
                               Item("Eliminar Cerramientos", AccionMenu::Ninguna, id),
                               Item("Crear Cubierta", AccionMenu::CrearCubierta, id)};
            break;
        case kEspacio:
            entrada.titulo = r.nombreEspacio;
            entrada.imagen = 1;
            entrada.submenu = {editar};
            break;
        case kParedExterior: {
            entrada.imagen = 3;
            // This entry only opens its submenu, so its own action is Ninguna; the three changes
            // of kind sit one level down and carry the same drawing id.
            EntradaMenu cambiar = Item("Cambiar a...", AccionMenu::Ninguna, id);
            cambiar.submenu = {
                Item("Cubierta", AccionMenu::CambiarAMuroCub, id, 35),
                Item("Cerramiento en Contacto con el Terreno", AccionMenu::CambiarAMuroTer, id, 21),
                Item("Medianera", AccionMenu::CambiarAMuroMed, id, 21)};
            entrada.submenu = {editar, Item("Eliminar", AccionMenu::Eliminar, id), cambiar};
            break;
        }
        case kVentana:
            entrada.imagen = 2;
            entrada.submenu = {editar};
            break;
        case kParedInterior:
            entrada.imagen = 4;
            entrada.submenu = {editar};
            break;
        case kParedContactoTerreno:
            entrada.imagen = 21;
            entrada.submenu = {editar};
            break;
        case kMuroCubierta:
            entrada.imagen = 35;
            entrada.submenu = {editar};
            break;
        // Other kinds, such as the shading solids, keep the starting values and get no submenu, so
        // marking is all they offer.
        default:
            break;
    }
    return entrada;
}

}  // namespace

std::vector<EntradaMenu> DescribirMenu(const std::vector<RegistroEscena>& tocados) {
    std::vector<EntradaMenu> menu;
    menu.reserve(tocados.size());
    for (const RegistroEscena& registro : tocados) {
        menu.push_back(Entrada(registro));
    }
    return menu;
}

void EjecutarAccionMenu(EstadoVentanaPrincipal& estado, VistasEdicion& vistas, AccionMenu accion,
                        const RegistroEscena& registro) {
    // Each action leads to one command, and only Editar needs the views. There is no default case,
    // so a compiler that warns about unhandled enumerators can point here when AccionMenu grows.
    switch (accion) {
        case AccionMenu::Ninguna:
            break;
        case AccionMenu::Marcar:
            MarcarElemento(estado, registro);
            break;
        case AccionMenu::Editar:
            EditarElemento(estado, vistas, registro);
            break;
        case AccionMenu::Eliminar:
            EliminarElemento(estado, registro);
            break;
        case AccionMenu::CrearCubierta:
            CrearCubierta(estado, registro);
            break;
        case AccionMenu::CambiarAMuroCub:
            CambiarAMuroCub(estado, registro);
            break;
        case AccionMenu::CambiarAMuroTer:
            CambiarAMuroTer(estado, registro);
            break;
        case AccionMenu::CambiarAMuroMed:
            CambiarAMuroMed(estado, registro);
            break;
    }
}
