// Construction of the engine's building model for blocks of flats made from the sample terraced
// house (1, 4, 16, 64 and 256 dwellings of 4 spaces, side by side and stacked), with the run
// context set up as the termadex driver sets it. Only the model's construction is timed; the
// reader, defaults, weather and schedules are prepared untimed before each construction. The time
// per space should stay roughly flat as the building grows: matching edges and looking up names
// must not compare everything with everything. Beside the times, pico_MB is the peak resident
// memory of the process while a context is prepared and its model built (the kernel's high-water
// mark, reset before each construction), so memory that grows with the building shows as it grows.
// The 16x block is also built where real projects are drawn, in site coordinates (shifted 500 km
// along x), and as two blocks 8 km apart there: neither may cost more than the same dwellings at
// the origin (within 1.5x), however far apart the edges lie. (Blocks farther apart than 10 km
// are no building: the model refuses them.)

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "bench/generar_edificio.h"
#include "common/leer_bdl.h"
#include "engine/checks/edificio.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/directorios_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/excitacion.h"
#include "engine/core/global2.h"
#include "engine/core/horarios_motor.h"
#include "engine/core/valores_por_defecto.h"
#include "engine/termadex/ejecucion.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDatos = AT_DATA_DIR;

// The run's objects set up in the driver's order.
struct Contexto : Ejecucion {
    Contexto(const fs::path& entrada, const fs::path& carpeta) {
        const std::string dir = carpeta.string() + "/";
        motor::Directorios& d = motor::Directorios::Instancia();
        d.PonerDirectorio("Dat", dir);
        d.PonerDirectorio("Met", kDatos.string() + "/");
        d.PonerDirectorio("Lib", kDatos.string() + "/");
        d.PonerDirectorio("Res", dir);
        d.PonerDirectorio("Tmp", dir);
        global2 = std::make_unique<Global2>(d.RutaTemporal("Error.log"));
        PonerGlobal2Motor(global2.get());
        global2->PonerModo("DEMANDA");
        lector =
            LeerBDL::CrearDeDosFicheros(entrada, kDatos / "BDCatalogo.bdc", OpcionesLectorMotor());
        PonerLectorEntradaMotor(lector.get());
        defectos = std::make_unique<motor::ValoresPorDefecto>(kDatos / "defectos.inp");
        PonerDefectosMotor(defectos.get());
        global2->LeerParametrosGenerales(*lector, carpeta / "resultados.txt");
        excitacion = std::make_unique<motor::Excitacion>(kDatos / "Burgos.met", 1);
        PonerExcitacionMotor(excitacion.get());
        horarios = std::make_unique<motor::ListaSchedule>(*lector);
        PonerHorariosMotor(horarios.get());
    }
};

// A scratch folder of its own, current while the benchmark runs: the model writes its side
// files in the current folder.
class Carpeta {
  public:
    explicit Carpeta(const std::string& caso)
        : ruta_(fs::temp_directory_path() /
                ("modelo_bench_" + std::to_string(::getpid()) + "_" + caso)),
          anterior_(fs::current_path()) {
        fs::create_directories(ruta_);
        fs::current_path(ruta_);
    }
    Carpeta(const Carpeta&) = delete;
    Carpeta& operator=(const Carpeta&) = delete;
    ~Carpeta() {
        std::error_code ec;
        fs::current_path(anterior_, ec);
        fs::remove_all(ruta_, ec);
    }
    const fs::path& Ruta() const { return ruta_; }

  private:
    fs::path ruta_;
    fs::path anterior_;
};

// Starts a new peak of resident memory from what is resident now; false when the kernel does not
// allow it (the peak then is the process's since its start).
bool ReiniciarPicoMemoria() {
    ::malloc_trim(0);  // what earlier constructions freed is not counted again
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// Peak resident memory in MB since the last reset (VmHWM), or since the start of the process.
double PicoMemoriaMB() {
    std::ifstream status("/proc/self/status");
    std::string linea;
    while (std::getline(status, linea)) {
        if (linea.rfind("VmHWM:", 0) == 0) {
            std::istringstream campos(linea.substr(6));
            double kB = 0.0;
            campos >> kB;
            return kB / 1024.0;
        }
    }
    rusage uso{};
    ::getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

void MedirModelo(benchmark::State& state, const std::string& caso, int copias,
                 const banco::Emplazamiento& emplazamiento) {
    const Carpeta carpeta(caso);
    const fs::path entrada = carpeta.Ruta() / "edificio.inp";
    const banco::EdificioGenerado generado =
        banco::EscribirEdificio(kDatos / "vivienda.inp", copias, entrada, emplazamiento);
    std::size_t elementos = 0;
    double picoMB = 0.0;
    // One untimed construction first: otherwise a single iteration of the larger sizes measures
    // the first touch of fresh memory rather than the model (the whole-program benchmark keeps
    // that cost, as a real run pays it).
    try {
        Contexto calentamiento(entrada, carpeta.Ruta());
        calentamiento.edificio =
            std::make_unique<motor::Edificio>("INDIRECTO", "DEMANDA", kDatos / "Burgos.met");
    } catch (const ErrorFatal& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        try {
            ReiniciarPicoMemoria();
            auto contexto = std::make_unique<Contexto>(entrada, carpeta.Ruta());
            state.ResumeTiming();
            contexto->edificio =
                std::make_unique<motor::Edificio>("INDIRECTO", "DEMANDA", kDatos / "Burgos.met");
            state.PauseTiming();
            picoMB = std::max(picoMB, PicoMemoriaMB());
            elementos = contexto->edificio->elementos.size();
            ComprobarFatal(contexto->edificio->nombresEspacios.size() ==
                               static_cast<std::size_t>(generado.espacios),
                           "espacios leídos distintos de los generados");
            contexto.reset();
        } catch (const ErrorFatal& e) {
            state.SkipWithError(e.what());
            break;
        }
        state.ResumeTiming();
    }
    state.counters["espacios"] = generado.espacios;
    state.counters["elementos"] = static_cast<double>(elementos);
    state.counters["pico_MB"] = picoMB;
    state.counters["s_por_espacio"] =
        benchmark::Counter(generado.espacios, benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}

void BM_ModeloEdificio(benchmark::State& state) {
    const int copias = static_cast<int>(state.range(0));
    MedirModelo(state, std::to_string(copias), copias, {});
}
BENCHMARK(BM_ModeloEdificio)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Arg(64)
    ->Arg(256)
    ->Unit(benchmark::kMillisecond);

// The block of `copias` dwellings with its origin 500 km east of the origin.
void BM_ModeloEdificioLejos(benchmark::State& state) {
    const int copias = static_cast<int>(state.range(0));
    MedirModelo(state, "lejos_" + std::to_string(copias), copias, {.x = 500000.0});
}
BENCHMARK(BM_ModeloEdificioLejos)->Arg(16)->Unit(benchmark::kMillisecond);

// Two blocks of `copias` dwellings 8 km apart, the first 500 km from the origin.
void BM_ModeloDosBloques(benchmark::State& state) {
    const int copias = static_cast<int>(state.range(0));
    MedirModelo(state, "bloques_" + std::to_string(copias), copias,
                {.x = 500000.0, .bloques = 2, .separacion = 8000.0});
}
BENCHMARK(BM_ModeloDosBloques)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
