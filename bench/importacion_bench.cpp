// The project import into the geometry window's state for blocks of flats made from the sample
// project (1, 4, 16, 64 and 2000 dwellings of five spaces, the last 10,000 spaces), drawn into
// the recording scene, the error list written to a scratch folder as the program writes it.
// Only the import is timed; the reader and a fresh model are prepared untimed. s_por_espacio
// should stay within 2x from 1x to 64x: the block cuts and range searches of the reader must not
// rescan the text from its start for every element; 10,000 spaces should take under 10 s.
// BM_ImportarContornoLargo: the sample with the outline of two of its spaces made a circle of
// 2,000 to 20,000 vertices, one a line or all on one line as damaged files write them; the time
// per vertex should stay flat, and the same on one line as one a line.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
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
#include "geometry/principal/importar_bdl.h"
#include "geometry/principal/tests/registro_tipos.h"
#include "library/registro.h"
#include "model/edificio.h"
#include "platform/ajustes.h"
#include "platform/mensajes.h"

namespace {

namespace fs = std::filesystem;

void BM_ImportarBDL(benchmark::State& state) {
    const int copias = static_cast<int>(state.range(0));
    const banco::EdificioGenerado generado = banco::GenerarEdificio(banco::TextoMuestra(), copias);
    int plantas = 0;
    std::size_t dibujos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto programa = std::make_unique<banco::Programa>();
        banco::ListaDeErroresEnCarpetaTemporal();
        const auto lector = LeerBDL::CrearDeTexto(generado.texto, OpcionesLectorAerovia());
        EstadoVentanaPrincipal estado;
        state.ResumeTiming();
        ImportarBDL(estado, *lector);
        state.PauseTiming();
        plantas = ObtenerEdificio("Edificio").NumeroHijos();
        dibujos = programa->escena.Dibujos().size();
        programa.reset();
        state.ResumeTiming();
    }
    state.counters["espacios"] = generado.espacios;
    state.counters["plantas"] = plantas;
    state.counters["dibujos"] = static_cast<double>(dibujos);
    state.counters["s_por_espacio"] =
        benchmark::Counter(generado.espacios, benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}
// The sample with "Poligono-6x6" a circle of n vertices about its square's centre, 30 m across
// so that its sides stay longer than the millimetre the model places points to.
std::string MuestraConContornoLargo(int n, bool enUnaLinea) {
    std::string texto = banco::TextoMuestra();
    const std::size_t bloque = texto.find("\"Poligono-6x6\" = POLYGON");
    const std::size_t v1 = texto.find("V1", bloque);
    const std::size_t cierre = texto.find("..", v1);
    std::string vertices;
    char linea[96];
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * M_PI * i / n;
        std::snprintf(linea, sizeof linea, "V%d = ( %.6f, %.6f )%s", i + 1,
                      3.0 + 15.0 * std::cos(a), 3.0 + 15.0 * std::sin(a),
                      enUnaLinea ? " " : "\r\n    ");
        vertices += linea;
    }
    texto.replace(v1, cierre - v1, vertices + (enUnaLinea ? "\r\n    " : ""));
    return texto;
}

void BM_ImportarContornoLargo(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string texto = MuestraConContornoLargo(n, state.range(1) != 0);
    int leidos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto programa = std::make_unique<banco::Programa>();
        banco::ListaDeErroresEnCarpetaTemporal();
        const auto lector = LeerBDL::CrearDeTexto(texto, OpcionesLectorAerovia());
        EstadoVentanaPrincipal estado;
        state.ResumeTiming();
        ImportarBDL(estado, *lector);
        state.PauseTiming();
        const Edificio& edificio = ObtenerEdificio("Edificio");
        leidos = edificio.valoresNoTomados.empty() && edificio.espaciosNoLeidos.empty() ? n : 0;
        programa.reset();
        state.ResumeTiming();
    }
    // n when the outline was taken as written and its spaces read.
    state.counters["vertices"] = leidos;
    state.counters["s_por_vertice"] = benchmark::Counter(
        n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ImportarContornoLargo)
    ->ArgNames({"vertices", "una_linea"})
    ->ArgsProduct({{2000, 8000, 20000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ImportarBDL)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Arg(64)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
