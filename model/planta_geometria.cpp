// The floor's outline in building coordinates and its drawing.

#include "model/edificio.h"
#include "model/escena_modelo.h"
#include "model/planta.h"
#include "model/poligonos_modelo.h"

void Planta::CalcularGeometria3D() {
    const Edificio& edificio = ObtenerEdificio("Edificio");
    const auto vertices = BuscarVerticesPoligono(nombrePoligono);
    if (!vertices) {
        return;
    }
    ColocacionPlanta colocacion{x, y, z, azimut, edificio.ObtenerAzimut(), 0.0F, 0.0F};
    edificio.ObtenerReal("XRef", colocacion.xRef);
    edificio.ObtenerReal("YRef", colocacion.yRef);
    contorno.clear();
    for (const VerticePlano& v : *vertices) {
        contorno.push_back(ColocarVerticePlanta(v.x, v.y, colocacion));
    }

    EscenaModelo* escena = ObtenerEscenaModelo();
    if (escena == nullptr) {
        return;
    }
    const std::array<std::string, 3> nombres = {Nombre, Nombre, Nombre};
    if (sinDibujar) {
        escena->AnadirElemento(contorno, codigo, tipo, nombres, "NULL", this);
        sinDibujar = false;
    } else {
        escena->ActualizarElemento(contorno, codigo, tipo, nombres, "NULL");
    }
}

void Planta::QuitarDibujo() {
    if (codigo != -1 && ObtenerEscenaModelo() != nullptr) {
        ObtenerEscenaModelo()->EliminarElemento(codigo);
    }
}
