// The project export of blocks of flats made from the sample project (1, 4, 16, 64 and 2000
// dwellings, the last 10,000 spaces), the blocks of the import's benchmark, the error list
// written to a scratch folder as the program writes it. Each block is imported untimed into a
// fresh model; only the export to a file is timed. s_por_espacio beside the import's; the 64x
// export should take well under 0.5 s, 10,000 spaces under 10 s.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "bench/generar_edificio.h"
#include "bench/programa_importacion.h"
#include "common/escena_registrada.h"
#include "common/leer_bdl.h"
#include "common/mensajes_aerovia.h"
#include "common/singletons.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/exportar_bdl.h"
#include "geometry/principal/importar_bdl.h"
#include "geometry/principal/tests/registro_tipos.h"
#include "library/registro.h"
#include "platform/ajustes.h"
#include "platform/mensajes.h"

namespace {

namespace fs = std::filesystem;

// A model imported as the program imports it, drawn into a recording scene.
struct ModeloImportado {
    explicit ModeloImportado(const std::string& texto) {
        banco::ListaDeErroresEnCarpetaTemporal();
        const auto lector = LeerBDL::CrearDeTexto(texto, OpcionesLectorAerovia());
        estado = std::make_unique<EstadoVentanaPrincipal>();
        ImportarBDL(*estado, *lector);
    }
    ~ModeloImportado() { estado.reset(); }

    banco::Programa programa;
    std::unique_ptr<EstadoVentanaPrincipal> estado;
};

void BM_ExportarBDL(benchmark::State& state) {
    const int copias = static_cast<int>(state.range(0));
    const banco::EdificioGenerado generado = banco::GenerarEdificio(banco::TextoMuestra(), copias);
    const std::string destino = (fs::temp_directory_path() / "exportacion_bench.inp").string();
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto modelo = std::make_unique<ModeloImportado>(generado.texto);
        state.ResumeTiming();
        if (!ExportarBDL(*modelo->estado, destino)) {
            state.SkipWithError("the export failed");
            break;
        }
        state.PauseTiming();
        bytes = fs::file_size(destino);
        modelo.reset();
        state.ResumeTiming();
    }
    fs::remove(destino);
    state.counters["espacios"] = generado.espacios;
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["s_por_espacio"] =
        benchmark::Counter(generado.espacios, benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}
BENCHMARK(BM_ExportarBDL)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Arg(64)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
