/*
 * Asks the current UI services for a file, offering only the DXF filter.
 */
#include "geometry/principal/abrir_dxf.h"

#include "common/servicios_ui.h"

std::optional<std::string> abrirDXF() {
    DialogoAbrir dialogo;
    dialogo.filtro = "Archivos DXF (*.DXF)|*.DXF";
    return ServiciosActuales().PedirFicheroAbrir(dialogo);
}
