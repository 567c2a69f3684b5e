// The floor's outline in building coordinates and its drawing.

#include <cmath>

#include "common/bd_poligonos.h"
#include "common/escena_edificio.h"
#include "common/limite_mapa.h"
#include "common/poligono.h"
#include "model/colocacion_planta.h"
#include "model/edificio.h"
#include "model/planta.h"

void Planta::CalcularGeometria3D() {
    const Edificio& edificio = ObtenerEdificio("Edificio");
    const auto* poligono =
        dynamic_cast<const Poligono*>(bdPoligonos::Instancia().BuscarPoligono(nombrePoligono));
    // Cleared before any return, so the answer belongs to this call and not to an earlier
    // placement.
    fueraDelMapa = false;
    if (poligono == nullptr) {
        return;
    }
    // An outline whose measures are not finite places nothing: the import names it.
    if (!poligono->MedidasFinitas()) {
        // Emptied rather than left with the previous outline. The early returns skip the scene,
        // whose drawing stays as it was.
        contorno.CopiarDe(0);
        return;
    }
    int n = 0;
    poligono->ObtenerEntero("Numero puntos", n);
    const ColocacionPlanta colocacion{
        x, y, z, azimut, edificio.ObtenerAzimut(), edificio.ObtenerXRef(), edificio.ObtenerYRef()};
    contorno.CopiarDe(n);
    for (int i = 0; i < n; ++i) {
        const PuntoEdificio p =
            ColocarVerticePlanta(poligono->XVertice(i), poligono->YVertice(i), colocacion);
        // One bad vertex empties the whole outline, so readers of contorno get either all n points
        // or none.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            contorno.CopiarDe(0);
            return;
        }
        // Offsets within the map can still carry a sound outline beyond it.
        if (!DentroDelMapa(p.x, p.y)) {
            fueraDelMapa = true;
            contorno.CopiarDe(0);
            return;
        }
        contorno.PonerPunto(i, p.x, p.y, p.z);
    }

    EscenaEdificio& escena = EscenaActual();
    // Added once under the floor's code; later calls update that element instead of adding a
    // second one.
    if (sinDibujar) {
        escena.AnadirElemento(contorno, codigo, tipo, Nombre, Nombre, Nombre, this);
        sinDibujar = false;
    } else {
        escena.ActualizarElemento(contorno, codigo, tipo, Nombre, Nombre, Nombre);
    }
}

void Planta::QuitarDibujo() {
    // A code of -1 stands for none, so there is nothing to look for.
    if (codigo == -1) {
        return;
    }
    // Each call removes a drawing and returns nonzero until none is left under the code; the work
    // is in the condition.
    while (EscenaActual().EliminarElemento(codigo) != 0) {
    }
}
