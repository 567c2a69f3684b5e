#include "envelope/area_neta.h"

#include "common/coordenadas.h"
#include "envelope/muro.h"
#include "platform/numeros_usuario.h"

namespace {

// Measuring stores the plane's normal: a copy keeps the enclosure's own list untouched.
float AreaBruta(const Muro& muro, std::string* orientacion = nullptr) {
    Coordenadas copia;
    copia.CopiarDe(muro.NumeroVertices());
    for (int i = 0; i < muro.NumeroVertices(); ++i) {
        float x = 0.0F;
        float y = 0.0F;
        float z = 0.0F;
        muro.ObtenerVertice(i, x, y, z);
        copia.PonerPunto(i, x, y, z);
    }
    const float area = copia.Area();
    if (orientacion != nullptr) {
        *orientacion = copia.Orientacion();
    }
    return area;
}

}  // namespace

std::string AreaBrutaTexto(const Muro& muro) {
    return plataforma::FormatoNumero(AreaBruta(muro), "0.00");
}

std::string AreaNetaTexto(const Muro& muro) {
    float area = AreaBruta(muro);
    for (int i = 0; i < muro.NumeroHijos(); ++i) {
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
