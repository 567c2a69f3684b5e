/*
 * Finds the first defect that keeps an outline from being used and turns it into a line of the
 * error list. The tests go from vertex count and written values to alignment, crossing sides and
 * area, and each relies on those before it. Judging has no side effects; only the reporting
 * function touches the log, so a caller can ask first and report later.
 */
#include "enclosures/contorno_degenerado.h"

#include <vector>

#include "common/fichero_log.h"
#include "common/lados_que_se_cortan.h"
#include "common/poligono.h"
#include "model/espacio.h"

DefectoContorno DefectoDeContorno(const Espacio& espacio, const Poligono& contorno) {
    // The outline's own defect wins; a refused placement is reported only when the outline shows
    // none.
    const DefectoContorno defecto = DefectoDeContorno(contorno);
    return defecto == DefectoContorno::Ninguno && espacio.ContornoRechazado()
               ? DefectoContorno::FueraDelMapa
               : defecto;
}

DefectoContorno DefectoDeContorno(const Poligono& contorno) {
    if (contorno.NumeroVertices() < 3) {
        return DefectoContorno::MenosDeTresVertices;
    }
    // Bad numbers are sorted out here, so the geometric tests below compare finite coordinates
    // within the map's limit.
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
    // The load's judgement of the outline, in its order.
    std::vector<VerticePlano> vertices;
    vertices.reserve(static_cast<std::size_t>(contorno.NumeroVertices()));
    for (int i = 0; i < contorno.NumeroVertices(); ++i) {
        vertices.push_back({contorno.XVertice(i), contorno.YVertice(i)});
    }
    // This has to precede the search for crossing sides: sides on one line lie along one another
    // and would be reported as crossing.
    if (VerticesAlineados(vertices)) {
        return DefectoContorno::SinSuperficie;
    }
    // Before the area: the two loops of a bow-tie cancel out to no area. Sides that meet or come
    // near lay walls twice on one stretch, or inside the space.
    if (const auto lados = BuscarLadosQueSeCortan(vertices)) {
        return lados->como == ComoSeTocanLados::SeCortan ? DefectoContorno::LadosQueSeCruzan
                                                         : DefectoContorno::LadosMuyCerca;
    }
    // Run earlier, this test would misname a bow-tie: (0,0), (2,2), (2,0), (0,2) gives cross
    // products 0, -4, 4 and 0, which sum to no area.
    return SuperficieEncerrada(vertices) < kSinSuperficie ? DefectoContorno::SinSuperficie
                                                          : DefectoContorno::Ninguno;
}

void InformarContornoDegenerado(const ObjetoBase& espacio, DefectoContorno defecto) {
    // Each text starts with a colon because the space's name goes before it. Accents are written
    // as byte escapes to give Windows-1252. A hex escape takes in all hex digits that follow, so a
    // letter from a to f straight after one needs the literal split.
    std::string texto;
    switch (defecto) {
        case DefectoContorno::Ninguno:
            // Returns before the log is reached, so a sound outline does not set its kind's state
            // to "mal".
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
            texto = ": su contorno se corta a s\xED mismo; no se generan sus cerramientos.";
            break;
        case DefectoContorno::LadosMuyCerca:
            texto =
                ": dos lados de su contorno pasan a menos de 2 mm uno de otro sin tocarse; no se "
                "generan sus cerramientos.";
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
