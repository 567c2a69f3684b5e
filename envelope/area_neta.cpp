/*
 * Gives walls their gross area, net area and orientation as text, all measured through
 * AreaDePuntos on a scratch copy of the point list. The net figure starts from the gross one and
 * takes off the "Area" of each child.
 */
#include "envelope/area_neta.h"

#include "common/coordenadas.h"
#include "envelope/muro.h"
#include "platform/numeros_usuario.h"

float AreaDePuntos(const Coordenadas& puntos, std::string* orientacion) {
    Coordenadas copia;
    copia.CopiarDe(puntos.NumeroPuntos());
    // As kept: in site coordinates single precision would measure half-metre steps.
    for (int i = 0; i < puntos.NumeroPuntos(); ++i) {
        const Vec3d p = puntos.Punto(i);
        copia.PonerPunto(i, p.x, p.y, p.z);
    }
    const float area = copia.Area();
    // Read after Area(), the call that leaves the plane's normal in the copy.
    if (orientacion != nullptr) {
        *orientacion = copia.Orientacion();
    }
    return area;
}

namespace {

float AreaBruta(const Muro& muro, std::string* orientacion = nullptr) {
    return AreaDePuntos(*muro.ObtenerCoordenadas(), orientacion);
}

}  // namespace

std::string AreaBrutaTexto(const Muro& muro) {
    return plataforma::FormatoNumero(AreaBruta(muro), "0.00");
}

std::string AreaNetaTexto(const Muro& muro) {
    float area = AreaBruta(muro);
    for (int i = 0; i < muro.NumeroHijos(); ++i) {
        // Starts at zero for each child, so a value left unwritten takes nothing off instead of
        // repeating the previous window's: 18 less 2.8 leaves 15.2.
        float ventana = 0.0F;
        muro.ObtenerHijo(i)->ObtenerReal("Area", ventana);
        area -= ventana;
    }
    return plataforma::FormatoNumero(area, "0.00");
}

std::string OrientacionTexto(const Muro& muro) {
    std::string orientacion;
    AreaBruta(muro, &orientacion);
    return orientacion;
}
