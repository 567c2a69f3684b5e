#include "geometry/principal/vista_definicion_dxf.h"

#include <fstream>

#include "common/leer_bdl.h"
#include "common/mensajes_aerovia.h"
#include "common/mensajes_numerados.h"
#include "library/directorios.h"
#include "library/libreria_condiciones.h"
#include "library/libreria_horarios.h"
#include "library/libreria_horarios_anuales.h"
#include "platform/ficheros.h"

namespace {

void Informar(const std::string& texto) {
    MensajesAerovia().Mostrar(texto, "Información", plataforma::Botones::Aceptar,
                              plataforma::Icono::Informacion);
}

}  // namespace

VistaDefinicionDXF::VistaDefinicionDXF(FabricaVentana fabrica) : fabrica_(std::move(fabrica)) {}

VistaDefinicionDXF::~VistaDefinicionDXF() {
    if (ventana_) {
        ventana_.reset();
        PonerVentanaPrincipal(nullptr);
    }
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
    if (!plataforma::ExisteFichero(ruta)) {
        Informar("El fichero" + ruta.string() + " no existe");
        return;
    }
    if (!std::ifstream(plataforma::ResolverRuta(ruta))) {
        Informar("No se puede abrir el fichero: " + ruta.string());
        return;
    }
    LeerBDL lector(ruta, OpcionesLectorAerovia());
    if (lector.Contenido() == nullptr) {
        // The file, not a number, is what the user can look for.
        Error::Instancia().Mostrar(0, ruta.string());
        return;
    }

    lector.Rebobinar();
    semanales_ = bdHorariosSemanales::Instancia(0);
    semanales_->LeerDeBDL(lector);
    lector.Rebobinar();
    diarios_ = bdHorariosDiarios::Instancia(0);
    diarios_->LeerDeBDL(lector);
    // Annual schedules copy the week and day schedules they name while they are read, so those
    // go only afterwards.
    anuales_ = bdHorariosAnuales::Instancia(0);
    anuales_->LeerDeBDL(lector);
    semanales_->Vaciar();
    semanales_->LiberarInstancia();
    diarios_->Vaciar();
    diarios_->LiberarInstancia();
    condiciones_ = bdCondicionOperacion::Instancia(0);
    condiciones_->LeerDeBDL(lector);
}
