/*
 * Supplies the four factories through which VistasAplicacion gets its Qt dialogs; no dialog is
 * built until a factory is called with a view.
 */
#include "app/ui/dialogos_aplicacion.h"

#include "app/ui/tfor_edicion_muros.h"
#include "app/ui/tfor_ventana_editar_edificio.h"
#include "app/ui/tfor_ventana_editar_planta.h"
#include "app/ui/tfor_ventana_espacio.h"

namespace {

// The owner is captured as a plain pointer, so the window has to outlive the use of the factory.
template <typename Dialogo, typename V>
FabricaDialogo<V> Fabrica(QWidget* propietario) {
    return [propietario](V& vista) -> std::unique_ptr<DialogoVista> {
        return std::make_unique<Dialogo>(vista, propietario);
    };
}

}  // namespace

FabricasDialogos FabricasDialogosQt(QWidget* propietario) {
    // The order counts, as the entries are matched by position: building, floor, space, wall.
    return {Fabrica<TforVentanaEditarEdificio, VistaEdificio>(propietario),
            Fabrica<TforVentanaEditarPlanta, VistaEditarPlanta>(propietario),
            Fabrica<TforVentanaEspacio, VistaEspacio>(propietario),
            Fabrica<TforEdicionMuros, VistaMuro>(propietario)};
}
