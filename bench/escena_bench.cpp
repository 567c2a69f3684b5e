// The building's 3-D scene of the 64x block of flats made from the sample project (64 dwellings
// of five spaces), built by the project import as the geometry window builds it.
//
// Timed: the import drawing into the recording scene (the import alone) and into the real scene,
// up to a view ready to render the floor the import leaves shown (its pipelines built, its actors
// in the renderer); the difference is what building the scene adds. Then hiding everything, and
// showing one floor after everything was hidden: the first time, which builds that floor's
// pipelines, and again. Without a display the view is a renderer alone (the scene's own cost);
// with a display (DISPLAY set, e.g. under xvfb-run -a) also into an off-screen window, rendering
// as the real view does, which adds the two renders of every window's addition and the render of
// a shown floor. Each case is repeated; compare the medians.

#include <benchmark/benchmark.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/generar_edificio.h"
#include "bench/programa_importacion.h"
#include "common/leer_bdl.h"
#include "geometry/escena/vedificio.h"
#include "geometry/escena/vista_escena.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/importar_bdl.h"
#include "model/edificio.h"

namespace {

constexpr int kCopias = 64;

const banco::EdificioGenerado& Bloque() {
    static const banco::EdificioGenerado bloque =
        banco::GenerarEdificio(banco::TextoMuestra(), kCopias);
    return bloque;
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

// A program with the block imported: into the recording scene when `vista` is null, else into a
// real scene on that view. Destroyed model first, then the scene.
struct Importado {
    Importado(VistaEscena* vista) {
        if (vista != nullptr) {
            escena = std::make_unique<Vedificio>();
            escena->PonerVista(vista);
        }
        programa = std::make_unique<banco::Programa>(escena.get());
        lector = LeerBDL::CrearDeTexto(Bloque().texto, OpcionesLectorAerovia());
        estado = std::make_unique<EstadoVentanaPrincipal>();
    }
    ~Importado() {
        estado.reset();
        programa.reset();
    }
    void Importar() {
        ImportarBDL(*estado, *lector);
        if (escena != nullptr) {
            escena->PrepararVista();
        }
    }

    std::unique_ptr<Vedificio> escena;
    std::unique_ptr<banco::Programa> programa;
    std::unique_ptr<LeerBDL> lector;
    std::unique_ptr<EstadoVentanaPrincipal> estado;
};

// Argument: 0 the recording scene, 1 a renderer alone, 2 an off-screen window.
std::unique_ptr<VistaRenderer> Vista(int caso) {
    return caso == 0 ? nullptr : std::make_unique<VistaRenderer>(caso == 2);
}

void BM_Importar(benchmark::State& state) {
    const int caso = static_cast<int>(state.range(0));
    int dibujos = 0;
    int construidos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto vista = Vista(caso);
        auto importado = std::make_unique<Importado>(vista.get());
        state.ResumeTiming();
        importado->Importar();
        state.PauseTiming();
        dibujos = importado->escena != nullptr
                      ? importado->escena->NumeroRegistros()
                      : static_cast<int>(importado->programa->escena.Dibujos().size());
        construidos = importado->escena != nullptr ? importado->escena->RegistrosConstruidos() : 0;
        importado.reset();
        vista.reset();
        state.ResumeTiming();
    }
    state.counters["espacios"] = Bloque().espacios;
    state.counters["dibujos"] = dibujos;
    state.counters["construidos"] = construidos;
}

void BM_OcultarTodos(benchmark::State& state) {
    auto vista = Vista(static_cast<int>(state.range(0)));
    Importado importado(vista.get());
    importado.Importar();
    for (auto _ : state) {
        importado.escena->OcultarTodos();
        state.PauseTiming();
        importado.escena->MostrarTodos();
        state.ResumeTiming();
    }
}

std::string PlantaIntermedia() {
    const Edificio& edificio = ObtenerEdificio("Edificio");
    return edificio.ObtenerHijo(edificio.NumeroHijos() / 2)->ObtenerNombre();
}

// A display operation right after a fresh import, timed alone; the counter says how many
// records it built.
template <typename Preparar, typename Mostrar>
void PrimeraVez(benchmark::State& state, Preparar preparar, Mostrar mostrar) {
    int nuevos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto vista = Vista(static_cast<int>(state.range(0)));
        auto importado = std::make_unique<Importado>(vista.get());
        importado->Importar();
        preparar(*importado->escena);
        const int antes = importado->escena->RegistrosConstruidos();
        state.ResumeTiming();
        mostrar(*importado->escena);
        state.PauseTiming();
        nuevos = importado->escena->RegistrosConstruidos() - antes;
        importado.reset();
        vista.reset();
        state.ResumeTiming();
    }
    state.counters["construidos"] = nuevos;
}

// A floor shown for the first time, after hiding everything: its pipelines are built by the
// showing.
void BM_MostrarUnaPlantaPrimeraVez(benchmark::State& state) {
    std::string planta;
    PrimeraVez(
        state,
        [&](Vedificio& escena) {
            planta = PlantaIntermedia();
            escena.OcultarTodos();
        },
        [&](Vedificio& escena) { escena.MostrarPlanta(planta); });
}

// Everything shown for the first time after the import: every item's surface is built.
void BM_MostrarTodosPrimeraVez(benchmark::State& state) {
    PrimeraVez(
        state, [](Vedificio&) {}, [](Vedificio& escena) { escena.MostrarTodos(); });
}

// The same floor shown again after hiding everything: its pipelines exist.
void BM_MostrarUnaPlanta(benchmark::State& state) {
    auto vista = Vista(static_cast<int>(state.range(0)));
    Importado importado(vista.get());
    importado.Importar();
    const std::string planta = PlantaIntermedia();
    importado.escena->OcultarTodos();
    importado.escena->MostrarPlanta(planta);
    for (auto _ : state) {
        state.PauseTiming();
        importado.escena->OcultarTodos();
        state.ResumeTiming();
        importado.escena->MostrarPlanta(planta);
    }
}

// With a display, each case also runs into an off-screen window.
void Casos(benchmark::internal::Benchmark* b, bool conGrabadora) {
    if (conGrabadora) {
        b->Arg(0);
    }
    b->Arg(1);
    if (std::getenv("DISPLAY") != nullptr) {
        b->Arg(2);
    }
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_Importar)->Apply([](auto* b) { Casos(b, true); }) -> Iterations(3);
BENCHMARK(BM_OcultarTodos)->Apply([](auto* b) { Casos(b, false); });
BENCHMARK(BM_MostrarUnaPlantaPrimeraVez)->Apply([](auto* b) { Casos(b, false); }) -> Iterations(5);
BENCHMARK(BM_MostrarTodosPrimeraVez)->Apply([](auto* b) { Casos(b, false); }) -> Iterations(2);
BENCHMARK(BM_MostrarUnaPlanta)->Apply([](auto* b) { Casos(b, false); });

}  // namespace

BENCHMARK_MAIN();
