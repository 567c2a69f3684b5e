/*
 * Finds where a space's own axes fall in the building and converts points both ways.
 * DelEspacioAlEdificio carries plan points through the chain of frames; De sends the origin and
 * two unit points along it and reads the frame off their images. The resulting object holds plain
 * numbers and no link to the space, so it must be made again after the space, its floor or the
 * building moves.
 */
#include "envelope/marco_espacio.h"

#include <cmath>
#include <string>

#include "common/bd_poligonos.h"
#include "common/contenedor.h"
#include "common/lado_poligono.h"
#include "envelope/muro.h"
#include "envelope/origen_cerramiento.h"
#include "model/edificio.h"
#include "model/origen_espacio.h"

namespace {

// The space's plan position on its floor; one it was never given starts where its side does, as
// the space's own outline does, so that its enclosures stand on that outline.
double PosicionDelEspacio(const ObjetoBase& espacio, std::string_view nombre) {
    // Starts as a colour other than green, so a colour the space leaves unwritten counts as set.
    // NO_DEFINIDO is compared exactly; -1e10 has an exact float form, so widening it to double
    // keeps the match.
    PropiedadColor color = kColorNegro;
    espacio.ObtenerColor(nombre, color);
    return color == kColorVerde ? NO_DEFINIDO : espacio.ObtenerRealExtendido(nombre);
}

}  // namespace

bool DelEspacioAlEdificio(const ObjetoBase& espacio, std::vector<PuntoPlano>& puntos) {
    const ObjetoBase* planta = espacio.ObtenerPadre();
    if (planta == nullptr) {
        return false;
    }
    const std::string poligonoPlanta = TextoPropiedad(*planta, "Poligono");
    const std::string origenDelEspacio = TextoPropiedad(espacio, "Origen");
    const std::string origen = EsNinguno(origenDelEspacio)
                                   ? "V0"
                                   : LadoDeOrigen(origenDelEspacio).value_or(origenDelEspacio);
    // A label whose side is not on the outline is treated like no side at all. The outline is
    // looked up before its side; when it is missing, the change of frame below is still tried with
    // V0 and fails.
    const bool sobreLado = origen != "V0" &&
                           bdPoligonos::Instancia().BuscarPoligono(poligonoPlanta) != nullptr &&
                           ObtenerLadoReferencia(poligonoPlanta, origen).has_value();
    if (!Muro::CambiarSistemaReferenciaLado(
            poligonoPlanta, sobreLado ? origen : "V0", RealPropiedad(espacio, "Azimuth"),
            PosicionDelEspacio(espacio, "X"), PosicionDelEspacio(espacio, "Y"), puntos, puntos)) {
        return false;
    }
    if (sobreLado) {
        Muro::CambiarSistemaReferenciaSegmento(
            {0.0F, 0.0F}, {1.0F, 0.0F}, RealPropiedad(*planta, "Azimuth"),
            planta->ObtenerRealExtendido("X"), planta->ObtenerRealExtendido("Y"), puntos, puntos);
    }
    // The building's turn comes last and without offset, for spaces on a side and for the others
    // alike.
    Muro::CambiarSistemaReferencia({0.0F, 0.0F}, {1.0F, 0.0F}, {0.0F, 0.0F}, {1.0F, 0.0F},
                                   ObtenerEdificio("Edificio").ObtenerAzimut(), 0.0F, 0.0F, puntos,
                                   puntos);
    return true;
}

MarcoEspacio::MarcoEspacio(PuntoPlano origen, PuntoPlano ejeX, PuntoPlano ejeY, double zEspacio)
    : origen_(origen), ejeX_(ejeX), ejeY_(ejeY), zEspacio_(zEspacio) {}

std::optional<MarcoEspacio> MarcoEspacio::De(const ObjetoBase& espacio) {
    std::vector<PuntoPlano> puntos{{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}};
    if (!DelEspacioAlEdificio(espacio, puntos)) {
        return std::nullopt;
    }
    const Edificio& edificio = ObtenerEdificio("Edificio");
    const PuntoPlano referencia{edificio.ObtenerXRef(), edificio.ObtenerYRef()};
    const PuntoPlano origen{puntos[0].x + referencia.x, puntos[0].y + referencia.y};
    // Subtracting the origin's image removes the shift and leaves the turn. If (0,0) lands on
    // (10,5) and (1,0) on (10,6), the X axis is (0,1). The reference offset therefore goes into
    // the origin alone.
    const PuntoPlano ejeX{puntos[1].x - puntos[0].x, puntos[1].y - puntos[0].y};
    const PuntoPlano ejeY{puntos[2].x - puntos[0].x, puntos[2].y - puntos[0].y};
    return MarcoEspacio(origen, ejeX, ejeY, RealPropiedad(espacio, "Z"));
}

Vec3d MarcoEspacio::AlEspacio(const Vec3d& punto) const {
    // The axes are the frame's turn: orthonormal, so the inverse is their transpose.
    const double dx = punto.x - origen_.x;
    const double dy = punto.y - origen_.y;
    // With origin (10,5), X axis (0,1) and Y axis (-1,0), the building point (10,8) gives dx 0 and
    // dy 3, hence (3,0) in the space.
    return {dx * ejeX_.x + dy * ejeX_.y, dx * ejeY_.x + dy * ejeY_.y, punto.z - zEspacio_};
}

Vec3d MarcoEspacio::AlEdificio(const Vec3d& punto) const {
    // Undoes AlEspacio: in that example (3,0) returns to (10,8).
    return {origen_.x + punto.x * ejeX_.x + punto.y * ejeY_.x,
            origen_.y + punto.x * ejeX_.y + punto.y * ejeY_.y, punto.z + zEspacio_};
}
