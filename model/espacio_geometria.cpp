// The space's outline in building coordinates and its drawing.

#include <optional>
#include <vector>

#include "common/bd_poligonos.h"
#include "common/escena_edificio.h"
#include "common/lado_poligono.h"
#include "common/poligono.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/origen_espacio.h"

void Espacio::CalcularGeometria3D() {
    const float sx = colorX == kColorVerde ? kSinDesplazamiento : x;
    const float sy = colorY == kColorVerde ? kSinDesplazamiento : y;
    const float sa = colorAzimut == kColorVerde ? kSinDesplazamiento : azimut;
    const float sz = colorZ == kColorVerde ? 0.0F : z;

    const auto* poligono =
        dynamic_cast<const Poligono*>(bdPoligonos::Instancia().BuscarPoligono(nombrePoligono));
    objetoPoligono = poligono;
    if (poligono == nullptr) {
        return;
    }
    const int m = poligono->NumeroVertices();
    contorno.CopiarDe(m);
    if (m == 0) {
        return;
    }

    const ObjetoBase* planta = Planta();
    float zPlanta = 0.0F;
    std::string nombrePlanta;
    if (planta != nullptr) {
        planta->ObtenerReal("Z", zPlanta);
        nombrePlanta = planta->ObtenerNombre();
    }
    // In double precision through the three placements: site coordinates keep their millimetres.
    std::vector<Vec3d> p;
    for (int i = 0; i < m; ++i) {
        p.push_back({poligono->XVertice(i), poligono->YVertice(i), zPlanta + sz});
    }

    if (m > 1) {
        // A side that the floor outline does not have places the space as one without a side.
        const std::optional<std::string> lado = LadoDeOrigen(origen);
        const bool sobreLado = lado && planta != nullptr &&
                               CambiarSistemaReferenciaPoligono(planta->ObtenerNombrePoligono(),
                                                                *lado, sa, sx, sy, p, p);
        if (sobreLado) {
            float xPlanta = 0.0F;
            float yPlanta = 0.0F;
            float azimutPlanta = 0.0F;
            planta->ObtenerReal("X", xPlanta);
            planta->ObtenerReal("Y", yPlanta);
            planta->ObtenerReal("Azimuth", azimutPlanta);
            CambiarSistemaReferenciaPuntos({0.0F, 0.0F}, {1.0F, 0.0F}, azimutPlanta, xPlanta,
                                           yPlanta, p, p);
        } else {
            CambiarSistemaReferenciaPuntos({0.0F, 0.0F}, {1.0F, 0.0F}, sa, sx, sy, p, p);
        }
        const Edificio& edificio = ObtenerEdificio("Edificio");
        CambiarSistemaReferencia({0.0F, 0.0F}, {1.0F, 0.0F}, {0.0F, 0.0F}, {1.0F, 0.0F},
                                 edificio.ObtenerAzimut(), 0.0F, 0.0F, p, p);
        float xRef = 0.0F;
        float yRef = 0.0F;
        edificio.ObtenerReal("XRef", xRef);
        edificio.ObtenerReal("YRef", yRef);
        for (Vec3d& punto : p) {
            punto.x += xRef;
            punto.y += yRef;
        }
    }
    for (int i = 0; i < m; ++i) {
        contorno.PonerPunto(i, p[i].x, p[i].y, p[i].z);
    }

    EscenaEdificio& escena = EscenaActual();
    if (sinDibujar) {
        escena.AnadirElemento(contorno, codigo, tipo, nombrePlanta, Nombre, Nombre, this);
        sinDibujar = false;
    } else {
        escena.ActualizarElemento(contorno, codigo, tipo, nombrePlanta, Nombre, Nombre);
    }
    contorno.Liberar();
}
