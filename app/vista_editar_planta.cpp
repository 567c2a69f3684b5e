/*
 * Edits the default use and ventilation group of one floor. Rellenar loads the form from the floor
 * and from the building's lists; Asignar checks that the two choices go together and has
 * AsignarVentilacion write them, which is why Aceptar only clears and returns the error state. The
 * building is looked up by name at each use and not kept.
 */
#include "app/vista_editar_planta.h"

#include "app/vista_espacio.h"
#include "common/mensajes_aerovia.h"
#include "model/edificio.h"
#include "model/planta.h"

VistaEditarPlanta::VistaEditarPlanta(Planta& planta,
                                     const FabricaDialogo<VistaEditarPlanta>& fabrica)
    : planta_(planta) {
    formulario_.uso.Llenar(UsosEspacio());
    dialogo_ = fabrica(*this);
}

VistaEditarPlanta::~VistaEditarPlanta() = default;

int VistaEditarPlanta::Mostrar() {
    Rellenar();
    return dialogo_->MostrarModal();
}

void VistaEditarPlanta::Rellenar() {
    formulario_.uso.Seleccionar(planta_.usoEspaciosDefecto);
    RellenarListasVentilacion(formulario_.listas, ObtenerEdificio("Edificio"),
                              planta_.grupoVentilacionDefecto);
}

bool VistaEditarPlanta::Aceptar() {
    planta_.BorrarErrorAcumulado();
    return planta_.ErrorAcumulado();
}

void VistaEditarPlanta::ElegirGrupo(int indice) {
    ElegirGrupoVentilacion(formulario_.listas, ObtenerEdificio("Edificio"), indice);
}

bool VistaEditarPlanta::Asignar() {
    const bool sinGrupo = ListasVentilacion::TextoOSinGrupo(formulario_.listas.grupos) == kSinGrupo;
    const bool sinUso = formulario_.uso.texto == kSinGrupo;
    // Refused when just one of the two is missing: "Cocina" without a group gives true against
    // false. Both missing, or both chosen, passes.
    if (sinGrupo != sinUso) {
        MensajesAerovia().Mostrar("Debe seleccionar un uso y un grupo de ventilación por defecto",
                                  "Advertencia", plataforma::Botones::Aceptar,
                                  plataforma::Icono::Aviso);
        return false;
    }
    AsignarVentilacion();
    return true;
}

// Does not check the pair, which is up to Asignar. With both at kSinGrupo the floor's ventilation
// is switched off.
void VistaEditarPlanta::AsignarVentilacion() {
    planta_.grupoVentilacionDefecto = ListasVentilacion::TextoOSinGrupo(formulario_.listas.grupos);
    planta_.usoEspaciosDefecto = formulario_.uso.texto;
    planta_.ventilacionActiva =
        planta_.usoEspaciosDefecto != kSinGrupo || planta_.grupoVentilacionDefecto != kSinGrupo;
}
