// The space's outline in building coordinates and its drawing.

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/bd_poligonos.h"
#include "common/escena_edificio.h"
#include "common/lado_poligono.h"
#include "common/limite_mapa.h"
#include "common/poligono.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/origen_espacio.h"

// Places the space's polygon in building coordinates and hands the resulting contour to the scene.
// CalcularGeometria3D looks the polygon up by name, moves its vertices through the floor and
// building placements, and draws them only if they are finite and within the map. It leaves
// objetoPoligono and fueraDelMapa behind, and ContornoRechazado answers from these, so its answer
// belongs to the last calculation. A polygon that was not found does not count as rejected.
bool Espacio::ContornoRechazado() const {
    const auto* poligono = dynamic_cast<const Poligono*>(objetoPoligono);
    return fueraDelMapa || (poligono != nullptr && !poligono->MedidasFinitas());
}

void Espacio::CalcularGeometria3D() {
    // Green offsets count as not given, so whatever number the member still holds is ignored.
    const double sx = colorX == kColorVerde ? kSinDesplazamiento : x;
    const double sy = colorY == kColorVerde ? kSinDesplazamiento : y;
    const float sa = colorAzimut == kColorVerde ? kSinDesplazamiento : azimut;
    const float sz = colorZ == kColorVerde ? 0.0F : z;

    const auto* poligono =
        dynamic_cast<const Poligono*>(bdPoligonos::Instancia().BuscarPoligono(nombrePoligono));
    objetoPoligono = poligono;
    // Cleared before the early exits, or a rejection from an earlier run would outlast a corrected
    // polygon.
    fueraDelMapa = false;
    if (poligono == nullptr) {
        return;
    }
    const int m = poligono->NumeroVertices();
    // An outline whose measures are not finite places nothing: the import names it.
    contorno.CopiarDe(poligono->MedidasFinitas() ? m : 0);
    if (contorno.NumeroPuntos() == 0) {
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
        // On a side of the floor the points are first placed relative to that side, then turned
        // and shifted with the floor itself. Both the side's name and the floor must exist for
        // this.
        const bool sobreLado = lado && planta != nullptr &&
                               CambiarSistemaReferenciaPoligono(planta->ObtenerNombrePoligono(),
                                                                *lado, sa, sx, sy, p, p);
        if (sobreLado) {
            float azimutPlanta = 0.0F;
            planta->ObtenerReal("Azimuth", azimutPlanta);
            CambiarSistemaReferenciaPuntos({0.0F, 0.0F}, {1.0F, 0.0F}, azimutPlanta,
                                           planta->ObtenerRealExtendido("X"),
                                           planta->ObtenerRealExtendido("Y"), p, p);
        } else {
            CambiarSistemaReferenciaPuntos({0.0F, 0.0F}, {1.0F, 0.0F}, sa, sx, sy, p, p);
        }
        // The building's turn comes before its reference offset; the other way round the offset
        // would be rotated too.
        const Edificio& edificio = ObtenerEdificio("Edificio");
        CambiarSistemaReferencia({0.0F, 0.0F}, {1.0F, 0.0F}, {0.0F, 0.0F}, {1.0F, 0.0F},
                                 edificio.ObtenerAzimut(), 0.0F, 0.0F, p, p);
        for (Vec3d& punto : p) {
            punto.x += edificio.ObtenerXRef();
            punto.y += edificio.ObtenerYRef();
        }
    }
    // Tested before the map limits, so a non-finite point empties the contour without setting
    // fueraDelMapa.
    if (!std::ranges::all_of(p, [](const Vec3d& q) {
            return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
        })) {
        contorno.CopiarDe(0);
        return;
    }
    // Offsets within the map can still carry a sound outline beyond it.
    if (!std::ranges::all_of(p, [](const Vec3d& q) { return DentroDelMapa(q.x, q.y); })) {
        fueraDelMapa = true;
        contorno.CopiarDe(0);
        return;
    }
    for (int i = 0; i < m; ++i) {
        contorno.PonerPunto(i, p[i].x, p[i].y, p[i].z);
    }

    EscenaEdificio& escena = EscenaActual();
    // The scene gets the element once, with the pointer to this space; later calculations update
    // that entry instead of adding a second one.
    if (sinDibujar) {
        escena.AnadirElemento(contorno, codigo, tipo, nombrePlanta, Nombre, Nombre, this);
        sinDibujar = false;
    } else {
        escena.ActualizarElemento(contorno, codigo, tipo, nombrePlanta, Nombre, Nombre);
    }
    contorno.Liberar();
}
