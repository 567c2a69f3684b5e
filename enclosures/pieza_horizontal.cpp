/*
 * Builds the horizontal enclosures cut from a space's plan: roof pieces facing up and slab pieces
 * facing down. PiezaDeTecho and ForjadoDeSuelo follow the same path: NuevaPieza makes the child,
 * MedirPieza classes the boundary, and the piece is dropped, laid over the whole space or left
 * with its own outline. A whole-space piece returns early, before any vertices are assigned. For
 * the others the order is vertices, outline, orientation, and only then removal or the final
 * attributes.
 */
#include "enclosures/pieza_horizontal.h"

#include <cmath>
#include <optional>

#include "common/bd_poligonos.h"
#include "common/coordenadas.h"
#include "common/poligono.h"
#include "enclosures/quitar_cerramiento.h"
#include "envelope/marco_espacio.h"
#include "envelope/muro.h"
#include "library/grupos_construccion.h"
#include "model/defectos.h"
#include "model/espacio.h"

namespace {

constexpr float kAreaMinima = 0.1F;
constexpr double kUnidadesPorMetroCuadrado = 1e6;  // of the grid's millimetres
constexpr float kToleranciaTecho = 0.0001F;
constexpr float kToleranciaForjado = 0.0002F;

// The level of the space's floor as its points hold it, and of its top.
float ZDelSuelo(const Espacio& espacio) {
    // The first point stands for the whole floor; a space without points counts as level 0.
    const Coordenadas& puntos = *espacio.ObtenerCoordenadas();
    return puntos.NumeroPuntos() > 0 ? puntos.Z(0) : 0.0F;
}

float ZDelTecho(const Espacio& espacio) {
    float altura = 0.0F;
    espacio.ObtenerReal("Altura", altura);
    return ZDelSuelo(espacio) + altura;
}

}  // namespace

Muro* NuevaPieza(Espacio& espacio, std::string_view base, int tipo) {
    const std::string nombre = espacio.CrearHijo(base, tipo);
    // CrearHijo returns the name actually given, which can differ from the base, so the lookup
    // goes by that name. A child that is not a Muro yields null.
    auto* pieza = dynamic_cast<Muro*>(espacio.BuscarPorNombre(nombre));
    if (pieza != nullptr) {
        pieza->PonerEspacioDeOrigen(espacio.ObtenerPadre(), espacio.ObtenerNombre());
    }
    return pieza;
}

std::vector<Vec3d> VerticesDeContorno(const Espacio& espacio, const ContornoRejilla& contorno,
                                      float z, bool invertido) {
    const std::optional<MarcoEspacio> marco = MarcoEspacio::De(espacio);
    const std::size_t n = contorno.size();
    std::vector<Vec3d> vertices(n);
    for (std::size_t k = 0; k < n; ++k) {
        const plataforma::PuntoRejilla& p = contorno[k];
        const Vec3d enEdificio{plataforma::CoordenadaDeRejilla(p.x),
                               plataforma::CoordenadaDeRejilla(p.y), z};
        // With four points and invertido set, point 0 lands at index 3 and point 3 at index 0,
        // which turns the winding round. Without a frame the building coordinates are used as they
        // are.
        vertices[invertido ? n - 1 - k : k] = marco ? marco->AlEspacio(enEdificio) : enEdificio;
    }
    return vertices;
}

LugarPieza MedirPieza(const Espacio& espacio, const ContornoRejilla& contorno, float tolerancia) {
    // The grid's exact area: the piece's own outline, were it built, has it to single precision.
    const auto area =
        static_cast<float>(plataforma::AreaDeContorno(contorno) / kUnidadesPorMetroCuadrado);
    // A 400 by 200 piece on the grid is 80000 square units, or 0.08, and is dropped. Returning
    // here also keeps a zero area out of the divisions below.
    if (area < kAreaMinima) {
        return LugarPieza::Borrada;
    }
    const auto* propio = dynamic_cast<const Poligono*>(
        bdPoligonos::Instancia().BuscarPoligono(espacio.ObtenerNombrePoligono()));
    if (propio == nullptr) {
        return LugarPieza::Parcial;
    }
    // The shoelace figure settles it but within rounding of the tolerance, where the outline's
    // own measure, dearer to take, decides.
    constexpr double kRedondeo = 1e-5;
    const double diferencia = std::fabs(propio->AreaPorVertices() / area - 1.0);
    // At a tolerance of 0.0001, a ratio off by 0.00005 lies well clear of the limit, so the
    // shoelace figure settles it as whole. One off by 0.000095 lies within 0.00001 of the limit,
    // so ObtenerAreaPoligono is asked instead.
    const bool entera = std::fabs(diferencia - tolerancia) > kRedondeo
                            ? diferencia < tolerancia
                            : std::fabs(propio->ObtenerAreaPoligono() / area - 1.0F) < tolerancia;
    return entera ? LugarPieza::EspacioEntero : LugarPieza::Parcial;
}

void ColocarEnEspacioEntero(Muro& pieza, std::string_view origen) {
    pieza.PonerTexto("Poligono", "Ninguno");
    for (const char* nombre : {"X", "Y", "Z", "Inclinación", "Azimuth"}) {
        pieza.PonerTexto(nombre, "0");
    }
    for (const char* atributo :
         {"colorX", "colorY", "colorZ", "colorInclinación", "colorAzimuth", "colorPolígono"}) {
        pieza.PonerColorAtributo(atributo, kColorVerde);
    }
    pieza.PonerTexto("Origen", origen);
    // Computed last, so that the geometry follows from the cleared position and the new origin.
    pieza.CalcularGeometria3D();
}

bool TieneContornoPropio(const Muro& pieza) {
    return bdPoligonos::Instancia().BuscarPoligono(TextoPropiedad(pieza, "Poligono")) != nullptr;
}

void PiezaDeTecho(Espacio& espacio, const ClasePieza& clase, const ContornoRejilla& contorno) {
    Muro* pieza = NuevaPieza(espacio, clase.base, clase.tipo);
    if (pieza == nullptr) {
        return;
    }
    const LugarPieza lugar = MedirPieza(espacio, contorno, kToleranciaTecho);
    pieza->PonerTexto("Construcción", TextoPropiedad(ObtenerDefectos(), clase.claveConstruccion));
    pieza->PonerTexto("Grupo", clase.grupo);
    if (clase.adiabatico) {
        pieza->PonerTexto("TipoParamento", "ADIABATICO");
    }
    if (lugar == LugarPieza::EspacioEntero) {
        ColocarEnEspacioEntero(*pieza, "TECHO");
        return;
    }
    // A piece about to be dropped goes through these steps too, because its outline has to be
    // built for Queda to leave it in the polygon list.
    pieza->AsignarVertices(VerticesDeContorno(espacio, contorno, ZDelTecho(espacio), false));
    pieza->ConstruirPoligono();
    pieza->CalcularOrientacion();
    if (lugar == LugarPieza::Borrada) {
        QuitarCerramiento(espacio, *pieza, PoligonoQuitado::Queda);
    } else if (TieneContornoPropio(*pieza)) {
        // Written after CalcularOrientacion, so that an exact 0 stands when the geometry is
        // computed.
        pieza->PonerTexto("Inclinación", "0");
        pieza->PonerColorAtributo("colorInclinación", kColorVerde);
        pieza->PonerTexto("Origen", "TECHO");
        pieza->CalcularGeometria3D();
    }
}

void ForjadoDeSuelo(Espacio& espacio, const ContornoRejilla& contorno) {
    Muro* forjado = NuevaPieza(espacio, espacio.ObtenerNombre() + "_FI", 5);
    if (forjado == nullptr) {
        return;
    }
    const LugarPieza lugar = MedirPieza(espacio, contorno, kToleranciaForjado);
    forjado->PonerTexto("Grupo", grupos::kParticionHorizontal);
    forjado->PonerTexto("Construcción", TextoPropiedad(ObtenerDefectos(), "PEConstruccionH"));
    forjado->PonerTexto("TipoParamento", "ADIABATICO");
    if (lugar == LugarPieza::EspacioEntero) {
        ColocarEnEspacioEntero(*forjado, "SUELO");
        return;
    }
    // The points keep the boundary's order, as for a roof; a slab differs in the flag passed when
    // its outline is built and in the tilt of 180 set below.
    forjado->AsignarVertices(VerticesDeContorno(espacio, contorno, ZDelSuelo(espacio), false));
    forjado->ConstruirPoligonoConSentido(true);
    forjado->CalcularOrientacionSinGiro();
    if (lugar == LugarPieza::Borrada) {
        QuitarCerramiento(espacio, *forjado);
    } else if (TieneContornoPropio(*forjado)) {
        forjado->PonerTexto("Inclinación", "180");
        forjado->PonerColorAtributo("colorInclinación", kColorNegro);
        forjado->CalcularGeometria3D();
    }
}
