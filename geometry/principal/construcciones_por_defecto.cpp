/*
 * Fills the project's default constructions from the library by walking a table that pairs each
 * default with a library group. The year is read once and limits every group to the constructions
 * valid for it.
 */
#include "geometry/principal/construcciones_por_defecto.h"

#include <string>
#include <string_view>

#include "common/lista_textos.h"
#include "generaldata/datos_generales.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "library/grupos_construccion.h"
#include "library/libreria_cerramientos.h"
#include "model/defectos.h"

namespace {

struct ClaveDeGrupo {
    // A pointer to member, so that one loop can write all the defaults; a new default needs only
    // another row in the table.
    std::string Defectos::*clave;
    std::string_view grupo;
};

constexpr ClaveDeGrupo kClaves[] = {
    {&Defectos::PEConstruccionV, grupos::kFachadas},
    {&Defectos::PEConstruccionH, grupos::kParticionHorizontal},
    {&Defectos::CUConstruccion, grupos::kCubiertas},
    {&Defectos::TEConstruccion, grupos::kTerreno},
    {&Defectos::MedianerasConstruccion, grupos::kMedianeras},
    {&Defectos::ParticionesInterioresConstruccion, grupos::kParticionVertical},
    {&Defectos::ForjadosExteriores, grupos::kFachadas},
    {&Defectos::ForjadosTerreno, grupos::kSuelos},
};

}  // namespace

void AsignarConstruccionesPorDefecto(EstadoVentanaPrincipal& estado) {
    const bdCerramientos* construcciones = bdCerramientos::Instancia(3);
    // Without a library or project defaults there is nothing to read or fill, and existing values
    // stay.
    if (construcciones == nullptr || estado.defectos == nullptr) {
        return;
    }
    std::string anio;
    DatosGenerales::Instancia().ObtenerTexto("Anio", anio);
    for (const ClaveDeGrupo& fila : kClaves) {
        ListaTextos nombres;
        construcciones->ListarNombresCompletosDeGrupoVigentes("Vigencia", anio, fila.grupo,
                                                              nombres);
        // With names A, B and C the default becomes B; with A alone it becomes A. An empty list
        // matches neither branch and keeps the previous value.
        if (nombres.size() == 1) {
            estado.defectos->*fila.clave = nombres[0];
        } else if (nombres.size() > 1) {
            estado.defectos->*fila.clave = nombres[1];
        }
    }
}
