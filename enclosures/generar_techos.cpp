#include "enclosures/generar_techos.h"

#include <memory>
#include <string>
#include <vector>

#include "common/coordenadas.h"
#include "enclosures/cerramiento_tendido.h"
#include "enclosures/lugar_horizontal.h"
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
    // What already stands at the ceiling, the space's own or the floors of the spaces above,
    // keeps its place: no second enclosure is put over it.
    const RegionPlano ocupado = PlanoOcupado(espacio, Cara::Techo);
    if (descubierto.Vacia() && ocupado.Vacia()) {
        ForjadoEntero(espacio);
        return;
    }
    float altura = 0.0F;
    espacio.ObtenerReal("Altura", altura);
    const float z = (puntos.NumeroPuntos() > 0 ? puntos.Z(0) : 0.0F) + altura;
    const auto Libre = [&ocupado](const RegionPlano& region) { return Sin(region, ocupado); };
    const RegionPlano cubierto = Libre(Sin(contorno, descubierto));
    for (const ContornoRejilla& pieza : PiezasSinHuecos(Libre(descubierto))) {
        Pieza(espacio, kCubierta, pieza, z);
    }
    for (const ContornoRejilla& pieza : PiezasSinHuecos(cubierto)) {
        Pieza(espacio, kForjado, pieza, z);
    }
}
