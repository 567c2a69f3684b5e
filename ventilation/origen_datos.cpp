/*
 * Decides which level supplies a space's ventilation values and words that decision for the log.
 * ResolverDatosVentilacion stops at the first active level, and for inherited values it then looks
 * up the chosen group's assignment in the building.
 */
#include "ventilation/origen_datos.h"

#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"
#include "model/vocabulario_ventilacion.h"

void AsignacionDeGrupo(const Edificio& edificio, std::string_view grupo, std::string& tecnologia,
                       std::string& rejilla) {
    std::string entrada;
    edificio.BuscarAsignacionGrupo(grupo, entrada);
    // An entry still empty after the search is what marks a group without assignment.
    if (entrada.empty()) {
        tecnologia = kNinguno;
        rejilla = kNinguno;
        return;
    }
    std::string grupoEntrada;
    Edificio::DividirAsignacion(entrada, grupoEntrada, tecnologia, rejilla);
}

OrigenDatos ResolverDatosVentilacion(const Espacio& espacio, const Planta& planta,
                                     const Edificio& edificio, DatosVentilacion& datos) {
    // Tested before noHeredar, so a space with its own values uses them even when it refuses to
    // inherit.
    if (espacio.ventilacionActiva) {
        datos = {espacio.grupoVentilacionDefecto, espacio.usoEspaciosDefecto,
                 espacio.nivelVentilacionAsignado, espacio.rejillaVentilacionAsignado};
        return OrigenDatos::Espacio;
    }
    if (espacio.noHeredar) {
        return OrigenDatos::SinDatos;
    }
    OrigenDatos origen = OrigenDatos::SinDatos;
    // An active floor hides the building completely: an empty group or use on the floor is not
    // filled from above.
    if (planta.ventilacionActiva) {
        datos.grupo = planta.grupoVentilacionDefecto;
        datos.uso = planta.usoEspaciosDefecto;
        origen = OrigenDatos::Planta;
    } else if (edificio.ventilacionActiva) {
        datos.grupo = edificio.grupoEspaciosDefecto;
        datos.uso = edificio.tipoEspaciosDefecto;
        origen = OrigenDatos::Edificio;
    } else {
        return OrigenDatos::SinDatos;
    }
    // Needs datos.grupo already set by the branch above; the assignments are the building's even
    // when the group came from the floor.
    AsignacionDeGrupo(edificio, datos.grupo, datos.tecnologia, datos.rejilla);
    return origen;
}

std::string LineaOrigen(OrigenDatos origen, std::string_view nombreLargo) {
    std::string linea(nombreLargo);
    switch (origen) {
        case OrigenDatos::Espacio:
            return linea + ": Datos del propio espacio\n";
        case OrigenDatos::Planta:
            return linea + ": Datos de la planta\n";
        case OrigenDatos::Edificio:
            return linea + ": Datos del edificio\n";
        case OrigenDatos::SinDatos:
            break;
    }
    return linea + ": Sin datos\n";
}
