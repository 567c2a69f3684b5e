#include "enclosures/pieza_horizontal.h"

#include <cmath>
#include <optional>

#include "common/bd_poligonos.h"
#include "common/coordenadas.h"
#include "enclosures/quitar_cerramiento.h"
#include "envelope/marco_espacio.h"
#include "envelope/muro.h"
#include "library/grupos_construccion.h"
#include "model/defectos.h"
#include "model/espacio.h"

namespace {

constexpr float kAreaMinima = 0.1F;
constexpr float kToleranciaTecho = 0.0001F;
constexpr float kToleranciaForjado = 0.0002F;

// The level of the space's floor as its points hold it, and of its top.
float ZDelSuelo(const Espacio& espacio) {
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
        vertices[invertido ? n - 1 - k : k] = marco ? marco->AlEspacio(enEdificio) : enEdificio;
    }
    return vertices;
}

AjustePieza AjustarPieza(Espacio& espacio, Muro& pieza, const ReglaAjuste& regla) {
    bdPoligonos& poligonos = bdPoligonos::Instancia();
    std::string nombrePoligono;
    pieza.ObtenerTexto("Poligono", nombrePoligono);
    ObjetoBase* poligono = poligonos.BuscarPoligono(nombrePoligono);
    if (poligono == nullptr) {
        return AjustePieza::SinPoligono;
    }
    const float area = poligono->ObtenerAreaPoligono();
    if (area < kAreaMinima) {
        QuitarCerramiento(espacio, pieza,
                          regla.poligonoQueda ? PoligonoQuitado::Queda : PoligonoQuitado::SinUso);
        return AjustePieza::Borrada;
    }
    const ObjetoBase* propio = poligonos.BuscarPoligono(espacio.ObtenerNombrePoligono());
    if (propio == nullptr ||
        std::fabs(propio->ObtenerAreaPoligono() / area - 1.0F) >= regla.tolerancia) {
        return AjustePieza::Parcial;
    }
    poligonos.QuitarHijo(poligono);
    pieza.PonerTexto("Poligono", "Ninguno");
    for (const char* nombre : {"X", "Y", "Z", "Inclinación", "Azimuth"}) {
        pieza.PonerTexto(nombre, "0");
    }
    for (const char* atributo :
         {"colorX", "colorY", "colorZ", "colorInclinación", "colorAzimuth", "colorPolígono"}) {
        pieza.PonerColorAtributo(atributo, kColorVerde);
    }
    pieza.PonerTexto("Origen", regla.origen);
    pieza.CalcularGeometria3D();
    return AjustePieza::EspacioEntero;
}

void PiezaDeTecho(Espacio& espacio, const ClasePieza& clase, const ContornoRejilla& contorno) {
    Muro* pieza = NuevaPieza(espacio, clase.base, clase.tipo);
    if (pieza == nullptr) {
        return;
    }
    pieza->PonerTexto("Construcción", TextoPropiedad(ObtenerDefectos(), clase.claveConstruccion));
    pieza->AsignarVertices(VerticesDeContorno(espacio, contorno, ZDelTecho(espacio), false));
    pieza->ConstruirPoligono();
    pieza->CalcularOrientacion();
    pieza->PonerTexto("Grupo", clase.grupo);
    if (clase.adiabatico) {
        pieza->PonerTexto("TipoParamento", "ADIABATICO");
    }
    if (AjustarPieza(espacio, *pieza, {kToleranciaTecho, "TECHO", true}) == AjustePieza::Parcial) {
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
    forjado->PonerTexto("Grupo", grupos::kParticionHorizontal);
    forjado->PonerTexto("Construcción", TextoPropiedad(ObtenerDefectos(), "PEConstruccionH"));
    forjado->PonerTexto("TipoParamento", "ADIABATICO");
    forjado->AsignarVertices(VerticesDeContorno(espacio, contorno, ZDelSuelo(espacio), false));
    forjado->ConstruirPoligonoConSentido(true);
    forjado->CalcularOrientacionSinGiro();
    switch (AjustarPieza(espacio, *forjado, {kToleranciaForjado, "SUELO", false})) {
        case AjustePieza::EspacioEntero:
            forjado->PonerTexto("Grupo", grupos::kParticionHorizontal);
            break;
        case AjustePieza::Parcial:
            forjado->PonerTexto("Inclinación", "180");
            forjado->PonerColorAtributo("colorInclinación", kColorNegro);
            forjado->CalcularGeometria3D();
            break;
        case AjustePieza::SinPoligono:
        case AjustePieza::Borrada:
            break;
    }
}
