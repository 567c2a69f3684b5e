// A door and a window drawn in the plane of their wall show in front of it, at the origin and
// wherever the block stands, also once the building was turned or once they got their size after
// their first drawing: the frame shows as many pixels of their colour with the walls behind them
// as without them.

#include <gtest/gtest.h>
#include <vtkCamera.h>
#include <vtkRenderer.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "common/coordenadas.h"
#include "geometry/escena/colores_escena.h"
#include "geometry/escena/espacio_trabajo.h"
#include "geometry/escena/tests/prueba_escena.h"
#include "geometry/escena/tests/vista_fuera_de_pantalla.h"
#include "geometry/escena/vedificio.h"

namespace {

using Punto = std::array<double, 3>;

struct Pieza {
    std::vector<Punto> puntos;
    int id;
    int tipo;
    const char* nombre;
    bool esMuro;
};

// A block of 12 x 8 m and 3 m high; its south wall on y = 0 holds a door from the floor up and
// a window, both in the wall's plane.
const std::vector<Pieza>& Bloque() {
    static const std::vector<Pieza> piezas = {
        {{{0, 0, 0}, {12, 0, 0}, {12, 8, 0}, {0, 8, 0}}, 1, kDibujoPlanta, "P1", false},
        {{{0, 0, 0}, {12, 0, 0}, {12, 0, 3}, {0, 0, 3}}, 3, kDibujoParedExterior, "Sur", true},
        {{{12, 0, 0}, {12, 8, 0}, {12, 8, 3}, {12, 0, 3}}, 4, kDibujoParedExterior, "Este", true},
        {{{12, 8, 0}, {0, 8, 0}, {0, 8, 3}, {12, 8, 3}}, 5, kDibujoParedExterior, "Norte", true},
        {{{0, 8, 0}, {0, 0, 0}, {0, 0, 3}, {0, 8, 3}}, 6, kDibujoParedExterior, "Oeste", true},
        {{{3, 0, 0}, {4.2, 0, 0}, {4.2, 0, 2.1}, {3, 0, 2.1}}, 20, kDibujoVentana, "Puerta", false},
        {{{7, 0, 1}, {10, 0, 1}, {10, 0, 2.2}, {7, 0, 2.2}}, 21, kDibujoVentana, "Ventana", false},
    };
    return piezas;
}

// The outline turned by `giro` degrees about the block's corner and moved by (dx, dy), in
// double, as the model places a block in site coordinates.
std::unique_ptr<Coordenadas> Colocada(const Pieza& pieza, double giro, double dx, double dy) {
    const double c = std::cos(giro * std::numbers::pi / 180.0);
    const double s = std::sin(giro * std::numbers::pi / 180.0);
    auto contorno = std::make_unique<Coordenadas>();
    contorno->CopiarDe(static_cast<int>(pieza.puntos.size()));
    int i = 0;
    for (const Punto& p : pieza.puntos) {
        contorno->PonerPunto(i++, c * p[0] - s * p[1] + dx, s * p[0] + c * p[1] + dy, p[2]);
    }
    return contorno;
}

// How the openings came to their place.
enum class Llegada {
    Directa,   // drawn in place
    Girada,    // drawn with the building turned a quarter, then redrawn in place
    SinTamano  // drawn before their size was known (every point at their corner), then redrawn
};

struct CasoHueco {
    const char* nombre;
    double dx;
    double dy;
    Llegada llegada;
};

void PrintTo(const CasoHueco& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

// The outline the opening was first drawn with.
std::unique_ptr<Coordenadas> Primera(const Pieza& pieza, const CasoHueco& caso) {
    if (caso.llegada == Llegada::Girada) {
        return Colocada(pieza, 90.0, caso.dx, caso.dy);
    }
    if (caso.llegada == Llegada::SinTamano && pieza.tipo == kDibujoVentana) {
        Pieza punto = pieza;
        punto.puntos.assign(pieza.puntos.size(), pieza.puntos.front());
        return Colocada(punto, 0.0, caso.dx, caso.dy);
    }
    return Colocada(pieza, 0.0, caso.dx, caso.dy);
}

class HuecoEnSuMuro : public PruebaEscena, public ::testing::WithParamInterface<CasoHueco> {
  protected:
    // The pixels of the openings' colour in a frame of the block from the south-east, above it,
    // from afar, as the window's camera leaves it after a turn and a zoom out.
    int PixelesDeHuecos(bool conMuros, bool transparente = false) {
        const CasoHueco& caso = GetParam();
        singletons::LiberarTodos();
        VistaFueraDePantalla vista(400, 300);
        vista.Renderer()->SetBackground(1.0, 1.0, 1.0);
        Vedificio escena;
        escena.PonerVista(&vista);
        EspacioTrabajo::Instancia().PonerControl(&vista);
        EspacioTrabajo::Instancia().Construir();
        for (const Pieza& p : Bloque()) {
            if (conMuros || !p.esMuro) {
                escena.AnadirElemento(*Primera(p, caso), p.id, p.tipo, "P1", "E1", p.nombre,
                                      nullptr);
            }
        }
        if (caso.llegada != Llegada::Directa) {
            escena.Redibujar();
            for (const Pieza& p : Bloque()) {
                if (conMuros || !p.esMuro) {
                    escena.ActualizarElemento(*Colocada(p, 0.0, caso.dx, caso.dy), p.id, p.tipo,
                                              "P1", "E1", p.nombre);
                }
            }
        }
        escena.MostrarTodos();
        if (transparente) {
            escena.ActivarTransparencia();
        }
        vtkCamera* camara = vista.Renderer()->GetActiveCamera();
        camara->SetFocalPoint(6, 4, 1);
        camara->SetPosition(6 + 360, 4 - 480, 240);
        camara->SetViewUp(0, 0, 1);
        camara->SetViewAngle(2.4);
        vista.Renderer()->ResetCameraClippingRange();
        escena.Redibujar();
        const std::vector<Pixel> pixeles = vista.Pixeles();
        EspacioTrabajo::Instancia().PonerControl(nullptr);
        return PixelesDelColor(pixeles, *ColorSuperficie(kDibujoVentana));
    }
};

TEST_P(HuecoEnSuMuro, SeVeDelanteDeSuMuro) {
    const int sinMuros = PixelesDeHuecos(false);
    const int conMuros = PixelesDeHuecos(true);
    EXPECT_GT(sinMuros, 400);
    EXPECT_GE(conMuros, sinMuros * 95 / 100);
}

INSTANTIATE_TEST_SUITE_P(
    Lugares, HuecoEnSuMuro,
    ::testing::Values(
        CasoHueco{"EnElOrigen", 0.0, 0.0, Llegada::Directa},
        CasoHueco{"A300m", 300.0, 0.0, Llegada::Directa},
        CasoHueco{"AUnKilometro", 1000.0, 0.0, Llegada::Directa},
        CasoHueco{"EnCoordenadasDeSitio", 440012.37, 4474012.37, Llegada::Directa},
        CasoHueco{"GiradoEnElOrigen", 0.0, 0.0, Llegada::Girada},
        CasoHueco{"GiradoAUnKilometro", 1000.0, 0.0, Llegada::Girada},
        CasoHueco{"GiradoEnCoordenadasDeSitio", 440012.37, 4474012.37, Llegada::Girada},
        CasoHueco{"SinTamanoEnElOrigen", 0.0, 0.0, Llegada::SinTamano},
        CasoHueco{"SinTamanoAUnKilometro", 1000.0, 0.0, Llegada::SinTamano},
        CasoHueco{"SinTamanoEnCoordenadasDeSitio", 440012.37, 4474012.37, Llegada::SinTamano}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
