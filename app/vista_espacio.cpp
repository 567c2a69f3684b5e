/*
 * Edits the ventilation data of one space. Opening the view also passes the dwelling type from the
 * general data to the building; Rellenar then loads the form, clicks change only the form, and
 * AsignarVentilacion writes use, group, technology and grille into the space. Aceptar is separate
 * and stores just the inheritance flag.
 */
#include "app/vista_espacio.h"

#include "generaldata/datos_generales.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/vocabulario_ventilacion.h"

const ListaTextos& UsosEspacio() {
    // Built at the first call and kept until the program ends, so the reference returned stays
    // valid for every dialog.
    static const ListaTextos usos = {std::string(kNinguno),    std::string(kSalon),
                                     std::string(kDormitorio), std::string(kCocina),
                                     std::string(kAseo),       std::string(kPasillo)};
    return usos;
}

VistaEspacio::VistaEspacio(Espacio& espacio, const FabricaDialogo<VistaEspacio>& fabrica)
    : espacio_(espacio) {
    DatosGenerales::Instancia().ObtenerTexto("TipoVivienda", tipoVivienda_);
    ObtenerEdificio("Edificio").PonerTexto("Tipo edificio", tipoVivienda_);
    formulario_.uso.Llenar(UsosEspacio());
    dialogo_ = fabrica(*this);
}

VistaEspacio::~VistaEspacio() = default;

int VistaEspacio::Mostrar() {
    Rellenar();
    return dialogo_->MostrarModal();
}

void VistaEspacio::Rellenar() {
    formulario_.noHeredar = espacio_.noHeredar;
    formulario_.uso.Seleccionar(espacio_.usoEspaciosDefecto);
    RellenarListasVentilacion(formulario_.listas, ObtenerEdificio("Edificio"),
                              espacio_.grupoVentilacionDefecto, espacio_.nivelVentilacionAsignado,
                              espacio_.rejillaVentilacionAsignado);
}

bool VistaEspacio::Aceptar() {
    espacio_.BorrarErrorAcumulado();
    espacio_.noHeredar = formulario_.noHeredar;
    return espacio_.ErrorAcumulado();
}

void VistaEspacio::ElegirGrupo(int indice) {
    ElegirGrupoVentilacion(formulario_.listas, ObtenerEdificio("Edificio"), indice);
}

// Changes the tick in the form only; the space gets the grille when AsignarVentilacion runs.
void VistaEspacio::ElegirRejilla(int indice) {
    formulario_.listas.rejillas.MarcarSolo(indice);
}

void VistaEspacio::AsignarVentilacion() {
    const ListasVentilacion& listas = formulario_.listas;
    espacio_.grupoVentilacionDefecto = ListasVentilacion::TextoOSinGrupo(listas.grupos);
    espacio_.usoEspaciosDefecto = formulario_.uso.texto;
    // One of the two is enough to switch ventilation on. With both at kNinguno only the flag is
    // cleared, and the technology and grille assigned before stay stored in the space.
    if (espacio_.usoEspaciosDefecto != kNinguno || espacio_.grupoVentilacionDefecto != kNinguno) {
        espacio_.nivelVentilacionAsignado = ListasVentilacion::TextoOSinGrupo(listas.tecnologias);
        espacio_.rejillaVentilacionAsignado = ListasVentilacion::TextoOSinGrupo(listas.rejillas);
        espacio_.ventilacionActiva = true;
    } else {
        espacio_.ventilacionActiva = false;
    }
}
