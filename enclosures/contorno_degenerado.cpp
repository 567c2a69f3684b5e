#include "enclosures/contorno_degenerado.h"

#include <cmath>
#include <vector>

#include "common/fichero_log.h"
#include "common/lados_que_se_cortan.h"
#include "common/poligono.h"
#include "model/espacio.h"

namespace {

// Below a square millimetre an outline encloses nothing.
constexpr double kSinSuperficie = 1e-6;

double Superficie(const Poligono& contorno) {
    const int n = contorno.NumeroVertices();
    const double x0 = contorno.XVertice(0);
    const double y0 = contorno.YVertice(0);
    double doble = 0.0;
    for (int i = 1; i + 1 < n; ++i) {
        doble += (contorno.XVertice(i) - x0) * (contorno.YVertice(i + 1) - y0) -
                 (contorno.XVertice(i + 1) - x0) * (contorno.YVertice(i) - y0);
    }
    return std::fabs(doble) / 2.0;
}

}  // namespace

DefectoContorno DefectoDeContorno(const Espacio& espacio, const Poligono& contorno) {
    const DefectoContorno defecto = DefectoDeContorno(contorno);
    return defecto == DefectoContorno::Ninguno && espacio.ContornoRechazado()
               ? DefectoContorno::FueraDelMapa
               : defecto;
}

DefectoContorno DefectoDeContorno(const Poligono& contorno) {
    if (contorno.NumeroVertices() < 3) {
        return DefectoContorno::MenosDeTresVertices;
    }
    switch (contorno.ComprobarMedidas()) {
        case Poligono::Medidas::NoFinitas:
            return DefectoContorno::NoFinito;
        case Poligono::Medidas::FueraDelMapa:
            return DefectoContorno::FueraDelMapa;
        case Poligono::Medidas::MalEscrita:
            return DefectoContorno::MalEscrito;
        case Poligono::Medidas::Validas:
            break;
    }
    // Sides that cross are named first: the two loops of a bow-tie cancel out to no area.
    Poligono copia("");
    copia.CopiarDe(contorno);
    if (copia.ComprobarPoligono() != 0) {
        return DefectoContorno::LadosQueSeCruzan;
    }
    if (Superficie(contorno) < kSinSuperficie) {
        return DefectoContorno::SinSuperficie;
    }
    // Sides along one another: walls would be laid twice on one stretch, or inside the space.
    std::vector<VerticePlano> vertices;
    vertices.reserve(static_cast<std::size_t>(contorno.NumeroVertices()));
    for (int i = 0; i < contorno.NumeroVertices(); ++i) {
        vertices.push_back({contorno.XVertice(i), contorno.YVertice(i)});
    }
    return BuscarLadosQueSeCortan(vertices) ? DefectoContorno::LadosQueSeCruzan
                                            : DefectoContorno::Ninguno;
}

void InformarContornoDegenerado(const ObjetoBase& espacio, DefectoContorno defecto) {
    std::string texto;
    switch (defecto) {
        case DefectoContorno::Ninguno:
            return;
        case DefectoContorno::MenosDeTresVertices:
            texto =
                ": su contorno tiene menos de tres v\xE9rtices; se elimina con sus cerramientos.";
            break;
        case DefectoContorno::SinSuperficie:
            texto =
                ": su contorno no encierra superficie (v\xE9rtices alineados o repetidos); no "
                "se generan sus cerramientos.";
            break;
        case DefectoContorno::LadosQueSeCruzan:
            texto = ": los lados de su contorno se cruzan; no se generan sus cerramientos.";
            break;
        case DefectoContorno::FueraDelMapa:
            texto =
                ": su contorno queda a m\xE1s de 1e8 m del origen del mapa; no se generan sus "
                "cerramientos.";
            break;
        case DefectoContorno::NoFinito:
            texto =
                ": su contorno da puntos, longitudes o \xE1reas que no son finitos; no se "
                "generan sus cerramientos.";
            break;
        case DefectoContorno::MalEscrito:
            texto =
                ": un v\xE9rtice de su contorno no est\xE1 escrito como ( x, y ); no se "
                "generan sus cerramientos.";
            break;
    }
    FicheroLog& log = FicheroLog::Instancia();
    log.PonerEstado(espacio.ObtenerTipo(), "mal");
    log.AnadirError(espacio.ObtenerTipo(), espacio.ObtenerNombre() + texto);
}
