// The merge of the ventilation characterization into the project text, as "Calcular" runs it: the
// check of every space header, the banner and the chunk, then the insertion of every calculated
// space's block after its header and of the operating-conditions chunk after the banner. The
// projects are blocks of flats made from the sample project (20, 200 and 800 dwellings of five
// spaces: 100, 1,000 and 4,000 spaces), read as the driver reads them, every space calculated.
// Only the check and the insertion are timed.
//
// Reported: the time per space (the "por_espacio" counter, in seconds); it should stay flat from
// 100 to 4,000 spaces, since each line of both texts is looked at a fixed number of times.
//
// BM_NombreLargo: the sample with one space named by 100,000 characters; a few milliseconds.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/generar_edificio.h"
#include "common/lista_textos.h"
#include "platform/ficheros.h"
#include "ventilation/archivo_en_memoria.h"
#include "ventilation/caracterizacion.h"

namespace {

namespace fs = std::filesystem;

struct Entrada {
    TarchivoEnMemoria proyecto;
    std::vector<std::string> caracterizacion;
    ListaTextos espacios;
};

std::string TextoMuestra() {
    return plataforma::LeerFichero(fs::path(AT_DATA_DIR) / "obra" / "Proyectos" /
                                   "Vivienda-Burgos" / "NewBDL_UMZ.INP")
        .value_or("");
}

std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> lineas;
    for (std::size_t inicio = 0; inicio < texto.size();) {
        const std::size_t fin = texto.find('\n', inicio);
        lineas.push_back(texto.substr(inicio, fin - inicio + 1));
        inicio = fin + 1;
    }
    return lineas;
}

// The project read from a file as the driver reads it, and a characterization of every space
// as the preparation writes it, with the program's operating conditions.
Entrada Preparar(const std::string& texto) {
    Entrada entrada;
    const fs::path ruta = fs::temp_directory_path() / "caracterizacion_bench.INP";
    plataforma::EscribirFichero(ruta, texto);
    entrada.proyecto.Leer(ruta);
    fs::remove(ruta);
    std::string caracterizacion;
    int grupo = 0;
    for (const CabeceraEncontrada& cabecera : CabecerasEspacios(entrada.proyecto.Lineas())) {
        entrada.espacios.emplace_back(cabecera.nombre);
        caracterizacion += "   \"" + std::string(cabecera.nombre) +
                           "\" = SPACE\n"
                           "        VENTILATION-GROUP = G" +
                           std::to_string(grupo++ / 5) +
                           "\n"
                           "        VENTILATION-SPACE-TYPE = DORMITORIO\n"
                           "        VENTILATION-RATE-HS3 = (10.000000, 33.333332)\n"
                           "        VENTILATION-MODE-SCHEDULE = \"SN_HorarioGrupo\"\n"
                           "        BLOWER-DOOR-V50 = 1.000000\n"
                           "        SELF-REGULATING-VENT=YES\n"
                           "    ..\n";
    }
    TarchivoEnMemoria condiciones;
    condiciones.Leer(fs::path(AT_DATA_DIR) / "OZMIRA_COF.txt");
    caracterizacion += TrozoCondiciones(condiciones.Lineas(), {"SN_HorarioGrupo"});
    entrada.caracterizacion = Lineas(caracterizacion);
    return entrada;
}

// One merge, on a copy of the project made untimed; false (reported) when it is refused.
bool Fundir(benchmark::State& state, const Entrada& entrada) {
    state.PauseTiming();
    TarchivoEnMemoria proyecto = entrada.proyecto;
    state.ResumeTiming();
    std::string motivo =
        ComprobarCaracterizacion(proyecto.Lineas(), entrada.caracterizacion, entrada.espacios);
    if (motivo.empty()) {
        motivo = InsertarCaracterizacion(proyecto, entrada.caracterizacion, entrada.espacios);
    }
    benchmark::DoNotOptimize(proyecto.Lineas().data());
    if (!motivo.empty()) {
        state.SkipWithError(motivo.c_str());
        return false;
    }
    return true;
}

void BM_InsertarCaracterizacion(benchmark::State& state) {
    const int copias = static_cast<int>(state.range(0));
    const Entrada entrada = Preparar(banco::GenerarEdificio(TextoMuestra(), copias).texto);
    for (auto _ : state) {
        if (!Fundir(state, entrada)) {
            break;
        }
    }
    state.counters["espacios"] = static_cast<double>(entrada.espacios.size());
    state.counters["lineas"] = static_cast<double>(entrada.proyecto.Lineas().size());
    state.counters["por_espacio"] = benchmark::Counter(
        static_cast<double>(entrada.espacios.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_NombreLargo(benchmark::State& state) {
    std::string texto = TextoMuestra();
    const std::string cabecera = "\"P01_E01\" = SPACE";
    texto.replace(texto.find(cabecera), cabecera.size(),
                  "\"" + std::string(100000, 'N') + "\" = SPACE");
    const Entrada entrada = Preparar(texto);
    for (auto _ : state) {
        if (!Fundir(state, entrada)) {
            break;
        }
    }
}

}  // namespace

BENCHMARK(BM_InsertarCaracterizacion)->Arg(20)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NombreLargo)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
