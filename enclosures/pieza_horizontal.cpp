#include "enclosures/pieza_horizontal.h"

#include <cmath>
#include <optional>

#include "common/bd_poligonos.h"
#include "enclosures/quitar_cerramiento.h"
#include "envelope/marco_espacio.h"
#include "envelope/muro.h"
#include "model/espacio.h"

namespace {

constexpr float kAreaMinima = 0.1F;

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
