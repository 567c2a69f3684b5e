// Reading a weather year (text and DOE-2 packed) and condensing it into monthly statistics.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/core/meteo.h"
#include "engine/core/meteo_a_doe2.h"
#include "engine/core/meteo_binario.h"

namespace {

const std::string kTexto = std::string(AT_DATA_DIR) + "/Burgos.met";

// A packed copy of the Burgos year, written once.
const std::string& FicheroBinario() {
    // The lambda runs on the first call only, and later calls return the stored path. The process
    // id in the file name keeps simultaneous runs from writing over each other's copy.
    static const std::string ruta = [] {
        motor::Meteo meteo;
        meteo.Leer(kTexto);
        motor::CabeceraDOE2 cabecera;
        cabecera.estacion = "BURGOS";
        cabecera.latitud = meteo.latitud;
        const std::string r = (std::filesystem::temp_directory_path() /
                               ("clima_bench_burgos_" + std::to_string(::getpid()) + ".bin"))
                                  .string();
        motor::EscribirMeteoDOE2(r, cabecera, motor::HorasDOE2DesdeMeteo(meteo));
        return r;
    }();
    return ruta;
}

// Each pass reads into a new Meteo, so no state carries over between iterations; DoNotOptimize
// keeps the compiler from discarding the severities as unused.
void LeerYCalcular(benchmark::State& estado, const std::string& ruta) {
    for (auto _ : estado) {
        motor::Meteo meteo;
        meteo.Leer(ruta);
        motor::SalidasMensuales s;
        meteo.CalcularMensuales(s);
        benchmark::DoNotOptimize(
            motor::Meteo::SeveridadInvierno(s.calefaccion, s.sumaSol, s.horasDia));
        benchmark::DoNotOptimize(
            motor::Meteo::SeveridadVerano(s.refrigeracion, s.sumaSol, s.horasDia));
    }
}

void BM_AnnoTexto(benchmark::State& estado) {
    LeerYCalcular(estado, kTexto);
}
void BM_AnnoEmpaquetado(benchmark::State& estado) {
    // The argument is evaluated before the timed loop starts, so writing the packed copy on first
    // use is not measured.
    LeerYCalcular(estado, FicheroBinario());
}

// The year is read once, ahead of the loop, so the file reading is not timed; unlike
// LeerYCalcular, no severities are computed.
void BM_SoloEstadisticas(benchmark::State& estado) {
    motor::Meteo meteo;
    meteo.Leer(kTexto);
    const float latitud = meteo.latitud;
    for (auto _ : estado) {
        // Puts back the latitude as read, so each pass starts from the same value whatever
        // CalcularMensuales leaves in it.
        meteo.latitud = latitud;
        motor::SalidasMensuales s;
        meteo.CalcularMensuales(s);
        benchmark::DoNotOptimize(s);
    }
}

BENCHMARK(BM_AnnoTexto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnnoEmpaquetado)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoloEstadisticas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
