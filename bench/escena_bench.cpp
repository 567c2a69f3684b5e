// The building's 3-D scene for a block of flats the size of the 64x block of the sample dwelling:
// 64 dwellings of two storeys, 8 side by side and 8 stacked, each with the sample's drawings (two
// floors, four spaces, twenty enclosures, six windows): 2048 drawings and 128 floor names. The
// outlines are made here and drawn through the scene seam, as the model draws them.
//
// Timed: building the whole scene, hiding everything, and showing one floor after everything was
// hidden. Without a display the view is a renderer alone (the scene's own cost); with a display
// (DISPLAY set, e.g. under xvfb-run -a) also into an off-screen window, rendering as the real view
// does, which adds the two renders of every window's addition and the render of a shown floor.

#include <benchmark/benchmark.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/coordenadas.h"
#include "common/escena_edificio.h"
#include "common/singletons.h"
#include "geometry/escena/colores_escena.h"
#include "geometry/escena/vedificio.h"
#include "geometry/escena/vista_escena.h"

namespace {

constexpr int kPorFila = 8;
constexpr int kAlturas = 8;
constexpr float kAncho = 6.0F;  // a dwelling's facade
constexpr float kFondo = 9.0F;
constexpr float kPlanta = 3.0F;  // from floor to floor

struct Dibujo {
    std::unique_ptr<Coordenadas> puntos;
    int id;
    int tipo;
    std::string planta;
    std::string espacio;
    std::string elemento;
};

std::unique_ptr<Coordenadas> Puntos(std::initializer_list<std::array<float, 3>> lista) {
    auto c = std::make_unique<Coordenadas>();
    c->CopiarDe(static_cast<int>(lista.size()));
    int i = 0;
    for (const auto& p : lista) {
        c->PonerPunto(i++, p[0], p[1], p[2]);
    }
    return c;
}

std::unique_ptr<Coordenadas> Rectangulo(float x0, float y0, float x1, float y1, float z) {
    return Puntos({{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}});
}

// A vertical side from (xa, ya) to (xb, yb), from z0 to z1.
std::unique_ptr<Coordenadas> Lado(float xa, float ya, float xb, float yb, float z0, float z1) {
    return Puntos({{xa, ya, z0}, {xb, yb, z0}, {xb, yb, z1}, {xa, ya, z1}});
}

// The drawings of one dwelling: per storey a floor and two spaces (6 x 6 in front, 6 x 3
// behind), each space with its four sides (the facade one exterior, the others interior), the
// ground storey's spaces with a ground-contact floor, the upper ones with a roof; two windows in
// each front facade, one in each back facade.
void Vivienda(int n, float x, float z, int& id, std::vector<Dibujo>& dibujos) {
    const std::string sufijo = "_" + std::to_string(n);
    const auto anadir = [&](std::unique_ptr<Coordenadas> p, int tipo, const std::string& planta,
                            const std::string& espacio, const std::string& elemento) {
        dibujos.push_back({std::move(p), id++, tipo, planta, espacio, elemento + sufijo});
    };
    for (int piso = 0; piso < 2; ++piso) {
        const float z0 = z + piso * kPlanta;
        const float z1 = z0 + kPlanta;
        const std::string planta = (piso == 0 ? "Planta-Baja" : "Planta-Primera") + sufijo;
        anadir(Rectangulo(x, 0, x + kAncho, kFondo, z0), kDibujoPlanta, planta, planta, planta);
        struct Franja {
            const char* nombre;
            float y0, y1;
            bool delante;
        };
        for (const Franja& f :
             {Franja{"Delante", 0.0F, 6.0F, true}, Franja{"Detras", 6.0F, kFondo, false}}) {
            const std::string espacio = planta + "-" + f.nombre;
            const float xa = x + kAncho;
            anadir(Rectangulo(x, f.y0, xa, f.y1, z0), kDibujoEspacio, planta, espacio, espacio);
            const float yFachada = f.delante ? f.y0 : f.y1;
            const float yDentro = f.delante ? f.y1 : f.y0;
            anadir(Lado(x, yFachada, xa, yFachada, z0, z1), kDibujoParedExterior, planta, espacio,
                   "Fachada");
            anadir(Lado(xa, f.y0, xa, f.y1, z0, z1), kDibujoParedInterior, planta, espacio,
                   "Medianera-E");
            anadir(Lado(x, f.y0, x, f.y1, z0, z1), kDibujoParedInterior, planta, espacio,
                   "Medianera-O");
            anadir(Lado(x, yDentro, xa, yDentro, z0, z1), kDibujoParedInterior, planta, espacio,
                   "Particion");
            if (piso == 0) {
                anadir(Rectangulo(x, f.y0, xa, f.y1, z0), kDibujoParedTerreno, planta, espacio,
                       "Solera");
            } else {
                anadir(Rectangulo(x, f.y0, xa, f.y1, z1), kDibujoCubierta, planta, espacio,
                       "Cubierta");
            }
            const int ventanas = f.delante ? 2 : 1;
            for (int v = 0; v < ventanas; ++v) {
                const float xv = x + 1.0F + 2.5F * v;
                anadir(Lado(xv, yFachada, xv + 1.2F, yFachada, z0 + 1.0F, z0 + 2.2F),
                       kDibujoVentana, planta, espacio, "Ventana-" + std::to_string(v));
            }
        }
    }
}

std::vector<Dibujo> Bloque64() {
    std::vector<Dibujo> dibujos;
    int id = 1;
    for (int n = 0; n < kPorFila * kAlturas; ++n) {
        Vivienda(n, (n % kPorFila) * kAncho, (n / kPorFila) * 2 * kPlanta, id, dibujos);
    }
    return dibujos;
}

const std::vector<Dibujo>& Dibujos() {
    static const std::vector<Dibujo> dibujos = Bloque64();
    return dibujos;
}

class VistaRenderer : public VistaEscena {
  public:
    explicit VistaRenderer(bool conVentana) {
        if (conVentana) {
            ventana_ = vtkSmartPointer<vtkRenderWindow>::New();
            ventana_->SetOffScreenRendering(1);
            ventana_->SetSize(800, 600);
            ventana_->AddRenderer(renderer_);
        }
    }
    vtkRenderer* Renderer() override { return renderer_; }
    void Renderizar() override {
        if (ventana_ != nullptr) {
            ventana_->Render();
        }
    }

  private:
    vtkSmartPointer<vtkRenderer> renderer_ = vtkSmartPointer<vtkRenderer>::New();
    vtkSmartPointer<vtkRenderWindow> ventana_;
};

// The block drawn through the seam into a new scene on the view.
std::unique_ptr<Vedificio> Dibujar(VistaEscena& vista) {
    auto escena = std::make_unique<Vedificio>();
    escena->PonerVista(&vista);
    PonerEscenaActual(escena.get());
    EscenaEdificio& seam = EscenaActual();
    for (const Dibujo& d : Dibujos()) {
        seam.AnadirElemento(*d.puntos, d.id, d.tipo, d.planta, d.espacio, d.elemento, nullptr);
    }
    return escena;
}

void Cerrar() {
    singletons::LiberarTodos();
}

void BM_ConstruirEscena(benchmark::State& state) {
    const bool conVentana = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto vista = std::make_unique<VistaRenderer>(conVentana);
        state.ResumeTiming();
        auto escena = Dibujar(*vista);
        benchmark::DoNotOptimize(escena->NumeroRegistros());
        state.PauseTiming();
        Cerrar();
        escena.reset();
        vista.reset();
        state.ResumeTiming();
    }
    state.counters["dibujos"] = static_cast<double>(Dibujos().size());
}

void BM_OcultarTodos(benchmark::State& state) {
    const bool conVentana = state.range(0) != 0;
    VistaRenderer vista(conVentana);
    auto escena = Dibujar(vista);
    for (auto _ : state) {
        escena->OcultarTodos();
        state.PauseTiming();
        escena->MostrarTodos();
        state.ResumeTiming();
    }
    Cerrar();
}

void BM_MostrarUnaPlanta(benchmark::State& state) {
    const bool conVentana = state.range(0) != 0;
    VistaRenderer vista(conVentana);
    auto escena = Dibujar(vista);
    const std::string planta = "Planta-Primera_37";
    for (auto _ : state) {
        state.PauseTiming();
        escena->OcultarTodos();
        state.ResumeTiming();
        escena->MostrarPlanta(planta);
    }
    Cerrar();
}

// With a display, each case also runs into an off-screen window (argument 1).
void Casos(benchmark::internal::Benchmark* b) {
    b->Arg(0);
    if (std::getenv("DISPLAY") != nullptr) {
        b->Arg(1);
    }
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ConstruirEscena)->Apply(Casos)->Iterations(3);
BENCHMARK(BM_OcultarTodos)->Apply(Casos);
BENCHMARK(BM_MostrarUnaPlanta)->Apply(Casos);

}  // namespace

BENCHMARK_MAIN();
