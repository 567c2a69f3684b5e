/*
 * Takes one geometry window through opening, project import and closing, and publishes it through
 * the global pointer. AbrirVentana reuses a window that is still there, so the library is loaded
 * once per window and before the import. CerrarVentana closes the project first, then destroys the
 * window.
 */
#include "geometry/principal/vista_definicion_dxf.h"

#include "common/mensajes_numerados.h"
#include "library/directorios.h"
#include "library/gestor_cof.h"
#include "library/libreria_condiciones.h"
#include "library/libreria_horarios.h"
#include "library/libreria_horarios_anuales.h"

VistaDefinicionDXF::VistaDefinicionDXF(FabricaVentana fabrica) : fabrica_(std::move(fabrica)) {}

VistaDefinicionDXF::~VistaDefinicionDXF() {
    if (ventana_) {
        ventana_.reset();
        PonerVentanaPrincipal(nullptr);
    }
    // Fetched anew, because the week and day members are still null here, and the other two are
    // null unless a library was loaded.
    semanales_ = bdHorariosSemanales::Instancia(0);
    semanales_->Vaciar();
    semanales_->LiberarInstancia();
    diarios_ = bdHorariosDiarios::Instancia(0);
    diarios_->Vaciar();
    diarios_->LiberarInstancia();
    anuales_ = bdHorariosAnuales::Instancia(0);
    anuales_->Vaciar();
    anuales_->LiberarInstancia();
    condiciones_ = bdCondicionOperacion::Instancia(0);
    condiciones_->Vaciar();
    condiciones_->LiberarInstancia();
}

void VistaDefinicionDXF::AbrirVentana(LeerBDL& lector) {
    if (!ventana_) {
        ventana_ = fabrica_();
        // Published before loading and importing, so code run by those steps can already reach the
        // window.
        PonerVentanaPrincipal(ventana_.get());
        CargarCOF();
    }
    ventana_->ImportarBDL(lector);
    ventana_->btnVistaPlantaClick();
    ventana_->HabilitarBotonesConstruccion(true);
    ventana_->RellenarArbol();
}

void VistaDefinicionDXF::CerrarVentana() {
    if (!ventana_) {
        return;
    }
    ventana_->btnCerrarClick();
    DestruirVentana();
}

void VistaDefinicionDXF::DestruirVentana() {
    if (ventana_) {
        ventana_->AntesDeDestruir();
        ventana_.reset();
    }
    PonerVentanaPrincipal(nullptr);
}

void VistaDefinicionDXF::CargarCOF() {
    CargarCOF(Directorios::Instancia().RutaLibreria("COF.LIB"));
}

void VistaDefinicionDXF::CargarCOF(const std::filesystem::path& ruta) {
    Error::Instancia();
    const LibreriasCOF cargadas = LeerFicheroCOF(ruta);
    // No conditions means nothing was loaded, and the pointers of an earlier load stay.
    if (cargadas.condiciones == nullptr) {
        return;
    }
    anuales_ = cargadas.anuales;
    condiciones_ = cargadas.condiciones;
}
