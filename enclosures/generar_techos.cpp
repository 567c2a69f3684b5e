#include "enclosures/generar_techos.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/coordenadas.h"
#include "enclosures/cerramiento_tendido.h"
#include "enclosures/pieza_horizontal.h"
#include "enclosures/quitar_cerramiento.h"
#include "enclosures/resto_contorno.h"
#include "envelope/muro.h"
#include "library/grupos_construccion.h"
#include "model/defectos.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"

namespace {

using plataforma::OperarRegiones;
using plataforma::RegionPlano;

constexpr float kToleranciaTecho = 0.0001F;

struct ClasePieza {
    const char* sufijo;
    int tipo;
    const char* claveConstruccion;
    std::string_view grupo;
    bool adiabatico;
};

constexpr ClasePieza kCubierta{"_FE", 3, "CUConstruccion", grupos::kCubiertas, false};
constexpr ClasePieza kForjado{"_FI", 5, "PEConstruccionH", grupos::kParticionHorizontal, true};

void QuitarTechosExteriores(Espacio& espacio) {
    ListaTextos nombres;
    espacio.ListarNombres(nombres);
    for (const std::string& nombre : nombres) {
        auto* muro = dynamic_cast<Muro*>(espacio.BuscarPorNombre(nombre));
        if (muro != nullptr && muro->ObtenerTipo() == 3 && muro->EstaAlNivelDelTecho() &&
            EstaTendido(*muro)) {
            QuitarCerramiento(espacio, *muro);
        }
    }
}

// The nearest grid point: an enclosure's computed points carry the float noise of its own
// outline, which truncation would turn into a sliver left beside it.
plataforma::PuntoRejilla PuntoCercano(double x, double y) {
    constexpr double kMilesima = 0.001;
    constexpr double kDentro = 0.0004;  // within the thousandth, so that truncation keeps it
    const auto Cercana = [](double v) {
        const double redondeada = std::round(v / kMilesima) * kMilesima;
        return redondeada + std::copysign(kDentro, redondeada);
    };
    return plataforma::PuntoEnRejilla(Cercana(x), Cercana(y));
}

// The plan that the enclosures lying flat at the space's ceiling already cover.
RegionPlano TechoOcupado(const Espacio& espacio) {
    RegionPlano ocupado;
    for (int i = 0; i < espacio.NumeroHijos(); ++i) {
        const auto* muro = dynamic_cast<const Muro*>(espacio.ObtenerHijo(i));
        if (muro == nullptr || !muro->EstaAlNivelDelTecho() || !EstaTendido(*muro)) {
            continue;
        }
        const Coordenadas& puntos = *muro->ObtenerCoordenadas();
        std::vector<plataforma::PuntoRejilla> rejilla;
        for (int k = 0; k < puntos.NumeroPuntos(); ++k) {
            const Vec3d p = puntos.Punto(k);
            rejilla.push_back(PuntoCercano(p.x, p.y));
        }
        RegionPlano suyo;
        suyo.AnadirContorno(std::move(rejilla));
        plataforma::ResultadoRegion union_ =
            OperarRegiones(ocupado, suyo, plataforma::kUnionRegiones);
        if (union_.region) {
            ocupado = std::move(*union_.region);
        }
    }
    return ocupado;
}

RegionPlano Menos(const RegionPlano& region, const RegionPlano& otra) {
    plataforma::ResultadoRegion resto =
        OperarRegiones(region, otra, plataforma::kDiferenciaRegiones);
    return resto.region ? std::move(*resto.region) : RegionPlano();
}

void Pieza(Espacio& espacio, const ClasePieza& clase, const ContornoRejilla& contorno, float z) {
    Muro* pieza = NuevaPieza(espacio, espacio.ObtenerNombre() + clase.sufijo, clase.tipo);
    if (pieza == nullptr) {
        return;
    }
    pieza->PonerTexto("Construcción", TextoPropiedad(ObtenerDefectos(), clase.claveConstruccion));
    pieza->AsignarVertices(VerticesDeContorno(espacio, contorno, z, false));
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

void ForjadoEntero(Espacio& espacio) {
    Muro* forjado = NuevaPieza(espacio, espacio.ObtenerNombre() + kForjado.sufijo, kForjado.tipo);
    if (forjado == nullptr) {
        return;
    }
    forjado->PonerTexto("Construcción",
                        TextoPropiedad(ObtenerDefectos(), kForjado.claveConstruccion));
    forjado->PonerTexto("Grupo", kForjado.grupo);
    forjado->PonerTexto("TipoParamento", "ADIABATICO");
    forjado->PonerTexto("Origen", "TECHO");
    forjado->CalcularGeometria3D();
}

}  // namespace

void GenerarTechos(Espacio& espacio, std::string_view plantaSuperior) {
    auto* superior =
        dynamic_cast<Planta*>(ObtenerEdificio("Edificio").BuscarPorNombre(plantaSuperior));
    if (superior == nullptr) {
        return;
    }
    const Coordenadas& puntos = *espacio.ObtenerCoordenadas();
    const RegionPlano vacia;
    const RegionPlano* propia = puntos.ObtenerContorno();
    const RegionPlano& contorno = propia != nullptr ? *propia : vacia;

    RestoContorno resto(contorno);
    for (int i = 0; i < superior->NumeroHijos(); ++i) {
        const auto* encima = dynamic_cast<const Espacio*>(superior->ObtenerHijo(i));
        const RegionPlano* suyo =
            encima != nullptr ? encima->ObtenerCoordenadas()->ObtenerContorno() : nullptr;
        if (suyo != nullptr) {
            resto.Quitar(*suyo, CajaDeRegion(*suyo));
        }
    }
    const RegionPlano& descubierto = resto.Region();

    QuitarTechosExteriores(espacio);
    // What already stands at the ceiling keeps its place: no second enclosure is put over it.
    const RegionPlano ocupado = TechoOcupado(espacio);
    if (descubierto.Vacia() && ocupado.Vacia()) {
        ForjadoEntero(espacio);
        return;
    }
    float altura = 0.0F;
    espacio.ObtenerReal("Altura", altura);
    const float z = (puntos.NumeroPuntos() > 0 ? puntos.Z(0) : 0.0F) + altura;
    const auto Libre = [&ocupado](const RegionPlano& region) {
        return ocupado.Vacia() ? region : Menos(region, ocupado);
    };
    const RegionPlano cubierto = Libre(Menos(contorno, descubierto));
    for (const ContornoRejilla& pieza : PiezasSinHuecos(Libre(descubierto))) {
        Pieza(espacio, kCubierta, pieza, z);
    }
    for (const ContornoRejilla& pieza : PiezasSinHuecos(cubierto)) {
        Pieza(espacio, kForjado, pieza, z);
    }
}
