#include "app/geometria_sin_ventana.h"

#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/importar_bdl.h"
#include "library/gestor_cof.h"
#include "model/edificio.h"

void GeometriaSinVentana::AbrirVentana(LeerBDL& lector) {
    if (!estado_) {
        estado_ = std::make_unique<EstadoVentanaPrincipal>();
        GestorCOF::Instancia(0)->CargarCOF();
    }
    ImportarBDL(*estado_, lector);
    RellenarArbol();
}

void GeometriaSinVentana::CerrarVentana() {
    if (!estado_) {
        return;
    }
    ObtenerEdificio("Edificio").EliminarModelo();
    estado_.reset();
    botonAceptarVisible_ = false;
}

void GeometriaSinVentana::RellenarArbol() {
    ::RellenarArbol(*estado_);
    ++arbolesRellenados_;
}
