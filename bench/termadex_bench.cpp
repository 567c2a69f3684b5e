// The whole termadex program, run as a child process on blocks of flats made from the sample
// terraced house (1, 4 and 16 dwellings of 4 spaces, side by side and stacked), against the
// Burgos weather and zone E1. Reports the wall time (manual timing of fork to exit), the peak
// resident memory of the child and the time per space; and on 2,000 and 4,000 long thin rooms.
// A run that does not end with exit code 0 is an error, not a figure.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/generar_edificio.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDatos = AT_DATA_DIR;

struct Ejecucion {
    int estado = -1;  // exit code, -1 when it did not exit normally
    double segundos = 0.0;
    long memoriaKB = 0;  // peak resident set
};

// termadex with one argument, in `carpeta` (it writes its side files in the current folder).
Ejecucion Lanzar(const std::string& argumento, const fs::path& carpeta) {
    Ejecucion r;
    const auto inicio = std::chrono::steady_clock::now();
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        if (::chdir(carpeta.c_str()) != 0) {
            ::_exit(127);
        }
        // Its messages would drown the benchmark's table.
        if (std::freopen("/dev/null", "w", stderr) == nullptr ||
            std::freopen("/dev/null", "w", stdout) == nullptr) {
            ::_exit(127);
        }
        ::execl(TERMADEX_EXE, "termadex", argumento.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (hijo < 0) {
        return r;
    }
    int estado = 0;
    rusage uso{};
    if (::wait4(hijo, &estado, 0, &uso) != hijo) {
        return r;
    }
    r.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    r.memoriaKB = uso.ru_maxrss;
    r.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    return r;
}

// Times the program on the building `entrada` of `espacios` spaces in `carpeta`, which it
// removes when done.
void CronometrarEjecuciones(benchmark::State& state, const fs::path& carpeta,
                            const fs::path& entrada, int espacios) {
    const std::string argumento = entrada.string() + "," + (kDatos / "Burgos.met").string() +
                                  ",E1," + (carpeta / "resultados.txt").string() + "," +
                                  (kDatos / "tablas.lim").string();
    long memoriaKB = 0;
    for (auto _ : state) {
        const Ejecucion e = Lanzar(argumento, carpeta);
        if (e.estado != 0) {
            state.SkipWithError(
                ("termadex terminó con código " + std::to_string(e.estado)).c_str());
            break;
        }
        state.SetIterationTime(e.segundos);
        memoriaKB = std::max(memoriaKB, e.memoriaKB);
    }
    std::error_code ec;
    fs::remove_all(carpeta, ec);
    state.counters["espacios"] = espacios;
    state.counters["pico_MB"] = static_cast<double>(memoriaKB) / 1024.0;
    state.counters["s_por_espacio"] = benchmark::Counter(
        espacios, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Termadex(benchmark::State& state) {
    const int copias = static_cast<int>(state.range(0));
    const fs::path carpeta =
        fs::temp_directory_path() /
        ("termadex_bench_" + std::to_string(::getpid()) + "_" + std::to_string(copias));
    fs::create_directories(carpeta);
    const fs::path entrada = carpeta / "edificio.inp";
    const banco::EdificioGenerado generado =
        banco::EscribirEdificio(kDatos / "vivienda.inp", copias, entrada);
    CronometrarEjecuciones(state, carpeta, entrada, generado.espacios);
}
BENCHMARK(BM_Termadex)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Arg(64)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Long thin rooms side by side (bench/generar_edificio.h): 2,000 against 4,000 tells whether the
// run grows with the building and no faster.
void BM_TermadexTiras(benchmark::State& state) {
    const int espacios = static_cast<int>(state.range(0));
    const fs::path carpeta =
        fs::temp_directory_path() /
        ("termadex_bench_tiras_" + std::to_string(::getpid()) + "_" + std::to_string(espacios));
    fs::create_directories(carpeta);
    const fs::path entrada = carpeta / "edificio.inp";
    std::ifstream muestra(kDatos / "vivienda.inp", std::ios::binary);
    const std::string texto{std::istreambuf_iterator<char>(muestra),
                            std::istreambuf_iterator<char>()};
    std::ofstream(entrada, std::ios::binary) << banco::GenerarTiras(texto, espacios).texto;
    CronometrarEjecuciones(state, carpeta, entrada, espacios);
}
BENCHMARK(BM_TermadexTiras)->Arg(2000)->Arg(4000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
