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
// a shown floor; and into the geometry window's own view (a Qt widget on screen, painted before
// the import starts), whose renders are coalesced into one frame per turn of the event loop,
// which the import lets turn between blocks through the program's services (25 times a second at
// most), with the last frame drawn at the end. Each case is repeated; compare the medians: the
// window's import should cost at most 1.5 times the renderer's alone. BM_VentanaFrenteARenderer
// makes that comparison in pairs, a slow spell of the machine weighing on both sides; its
// counter "veces" is the ratio.

#include <benchmark/benchmark.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/servicios_qt.h"
#include "bench/generar_edificio.h"
#include "bench/programa_importacion.h"
#include "common/leer_bdl.h"
#include "common/servicios_ui.h"
#include "geometry/escena/espacio_trabajo.h"
#include "geometry/escena/vedificio.h"
#include "geometry/escena/vista_escena.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/importar_bdl.h"
#include "geometry/ui/vista_vtk.h"
#include "model/edificio.h"

namespace {

constexpr int kCopias = 64;
constexpr int kAsentarMs = 200;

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

// The geometry window's view on screen, in an application made once for the run.
class VistaDeVentana : public VistaEscena {
  public:
    VistaDeVentana() {
        widget_.resize(800, 600);
        widget_.show();
        while (!widget_.isValid()) {
            QApplication::processEvents();
        }
        // As the window is built: the workspace drawn into the view before any import.
        EspacioTrabajo::Instancia().PonerControl(this);
        EspacioTrabajo::Instancia().Construir();
        widget_.RenderizarPendiente();
        // The window on screen as the user sees it: its first paint and composition done.
        QElapsedTimer reloj;
        reloj.start();
        while (reloj.elapsed() < kAsentarMs) {
            QApplication::processEvents();
        }
    }
    ~VistaDeVentana() override { EspacioTrabajo::Instancia().PonerControl(nullptr); }
    vtkRenderer* Renderer() override { return widget_.Renderer(); }
    void Renderizar() override { widget_.Renderizar(); }
    // The frame due at the end of the work.
    void Terminar() { widget_.RenderizarPendiente(); }
    const RenderAplazado& Render() const { return widget_.Render(); }

  private:
    static void Aplicacion() {
        static int argc = 1;
        static char nombre[] = "escena_bench";
        static char* argv[] = {nombre, nullptr};
        static QApplication* aplicacion = [] {
            VistaVTK::FijarFormatoPorDefecto();
            return new QApplication(argc, argv);
        }();
        (void)aplicacion;
    }

    bool conAplicacion_ = (Aplicacion(), true);  // before any widget
    VistaVTK widget_;
};

// A program with the block imported: into the recording scene when `vista` is null, else into a
// real scene on that view. Destroyed model first, then the scene.
struct Importado {
    Importado(VistaEscena* vista) : ventana(dynamic_cast<VistaDeVentana*>(vista)) {
        if (vista != nullptr) {
            escena = std::make_unique<Vedificio>();
            escena->PonerVista(vista);
        }
        programa = std::make_unique<banco::Programa>(escena.get());
        if (ventana != nullptr) {
            PonerServiciosUI(&servicios);
            framesAntes = ventana->Render().Dibujados();
        }
        lector = LeerBDL::CrearDeTexto(Bloque().texto, OpcionesLectorAerovia());
        estado = std::make_unique<EstadoVentanaPrincipal>();
    }
    ~Importado() {
        estado.reset();
        programa.reset();
        if (ventana != nullptr) {
            PonerServiciosUI(nullptr);  // the next case may have no window
        }
    }
    void Importar() {
        ImportarBDL(*estado, *lector);
        if (escena != nullptr) {
            escena->PrepararVista();
        }
        if (ventana != nullptr) {
            ventana->Terminar();
        }
    }

    VistaDeVentana* ventana;
    ServiciosUIQt servicios;  // the program's: repaints between the import's blocks
    int framesAntes = 0;      // the workspace's, before the import

    std::unique_ptr<Vedificio> escena;
    std::unique_ptr<banco::Programa> programa;
    std::unique_ptr<LeerBDL> lector;
    std::unique_ptr<EstadoVentanaPrincipal> estado;
};

// Argument: 0 the recording scene, 1 a renderer alone, 2 an off-screen window rendering each
// request, 3 the geometry window's view.
std::unique_ptr<VistaEscena> Vista(int caso) {
    if (caso == 3) {
        return std::make_unique<VistaDeVentana>();
    }
    return caso == 0 ? nullptr : std::make_unique<VistaRenderer>(caso == 2);
}

void BM_Importar(benchmark::State& state) {
    const int caso = static_cast<int>(state.range(0));
    int dibujos = 0;
    int construidos = 0;
    int frames = 0;
    int pedidos = 0;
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
        if (importado->ventana != nullptr) {
            frames = importado->ventana->Render().Dibujados() - importado->framesAntes;
            pedidos = importado->ventana->Render().Pedidos();
        }
        importado.reset();
        vista.reset();
        state.ResumeTiming();
    }
    state.counters["espacios"] = Bloque().espacios;
    state.counters["dibujos"] = dibujos;
    state.counters["construidos"] = construidos;
    if (caso == 3) {
        state.counters["frames"] = frames;
        state.counters["pedidos"] = pedidos;
    }
}

// Seconds one import takes into that case's view, set up and torn down untimed.
double SegundosDeImportar(int caso) {
    auto vista = Vista(caso);
    auto importado = std::make_unique<Importado>(vista.get());
    const auto inicio = std::chrono::steady_clock::now();
    importado->Importar();
    const std::chrono::duration<double> segundos = std::chrono::steady_clock::now() - inicio;
    importado.reset();
    vista.reset();
    return segundos.count();
}

// The window's goal measured in pairs: each iteration imports into a renderer alone and then into
// the geometry window's view, so that a slow spell of the machine weighs on both. Timed: the
// window's import; the counter "veces" is the median of the pairs' ratios, window over renderer.
void BM_VentanaFrenteARenderer(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display (xvfb-run -a)");
        return;
    }
    SegundosDeImportar(1);  // the first import of the process warms up what the others find
    SegundosDeImportar(3);
    std::vector<double> veces;
    for (auto _ : state) {
        const double renderer = SegundosDeImportar(1);
        const double ventana = SegundosDeImportar(3);
        veces.push_back(ventana / renderer);
        state.SetIterationTime(ventana);
    }
    const auto medio = veces.begin() + static_cast<std::ptrdiff_t>(veces.size() / 2);
    std::nth_element(veces.begin(), medio, veces.end());
    state.counters["veces"] = *medio;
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

// With a display, each case also runs into an off-screen window, and the import into the
// geometry window's view.
void Casos(benchmark::internal::Benchmark* b, bool conGrabadora) {
    if (conGrabadora) {
        b->Arg(0);
    }
    b->Arg(1);
    if (std::getenv("DISPLAY") != nullptr) {
        b->Arg(2);
        if (conGrabadora) {
            b->Arg(3);
        }
    }
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_Importar)->Apply([](auto* b) { Casos(b, true); }) -> Iterations(3);
BENCHMARK(BM_VentanaFrenteARenderer)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OcultarTodos)->Apply([](auto* b) { Casos(b, false); });
BENCHMARK(BM_MostrarUnaPlantaPrimeraVez)->Apply([](auto* b) { Casos(b, false); }) -> Iterations(5);
BENCHMARK(BM_MostrarTodosPrimeraVez)->Apply([](auto* b) { Casos(b, false); }) -> Iterations(2);
BENCHMARK(BM_MostrarUnaPlanta)->Apply([](auto* b) { Casos(b, false); });

}  // namespace

BENCHMARK_MAIN();
