// The slab generation of the geometry window ("forjados") over one floor of N rooms of 4 x 4 m
// in a square grid, 1,000 to 10,000 rooms ("espacios"), and what a floor above it adds
// ("encima"): 0 none; 1 a floor above holding one room, over the first, so that every room
// gets its top under that floor (a roof piece each) as well as its floor; 2 a floor above whose
// N rooms stand over the lower ones one to one, a storey of a block, so that every upper room's
// floor is the slab over the room below. The project is imported untimed; only the command is
// timed.
//
// Reported: the time per room of the building (the "s_por_espacio" counter, in seconds, over N
// rooms, or 2N with a storey above), as the median of five runs. It should stay flat from 1,000
// to 10,000 rooms whatever stands above, each room's look-ups reaching only the rooms near it;
// with a storey above it should be at most 1.5 times the time per room without a floor above.
// One room above adds a roof piece to every room, an enclosure more each.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "bench/programa_importacion.h"
#include "common/leer_bdl.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/generar_forjados.h"
#include "geometry/principal/importar_bdl.h"
#include "model/edificio.h"

namespace {

constexpr double kLado = 4.0;

std::string Bloque(const std::string& nombre, const char* palabra, const std::string& lineas) {
    return "\"" + nombre + "\" = " + palabra + "\n   " + lineas + "\n   ..\n";
}

std::string Rectangulo(const std::string& nombre, double x0, double y0, double x1, double y1) {
    const auto V = [](int i, double x, double y) {
        return "V" + std::to_string(i) + " = ( " + std::to_string(x) + ", " + std::to_string(y) +
               " )";
    };
    return Bloque(
        nombre, "POLYGON",
        V(1, x0, y0) + "\n   " + V(2, x1, y0) + "\n   " + V(3, x1, y1) + "\n   " + V(4, x0, y1));
}

std::string Planta(const std::string& nombre, const std::string& lineas) {
    return Bloque(
        nombre, "FLOOR",
        "POLYGON = \"" + nombre + "_C\"\n   SPACE-HEIGHT = 3\n   FLOOR-HEIGHT = 3" + lineas);
}

std::string Espacio(const std::string& nombre) {
    return Bloque(nombre, "SPACE", "POLYGON = \"" + nombre + "_C\"\n   HEIGHT = 3");
}

// N rooms on P0 and, as `encima` says, P1 over it.
std::string Proyecto(int espacios, int encima) {
    const int columnas = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(espacios))));
    const int filas = (espacios + columnas - 1) / columnas;
    std::string texto = Rectangulo("P0_C", 0, 0, columnas * kLado, filas * kLado);
    for (int i = 0; i < espacios; ++i) {
        const double x = (i % columnas) * kLado;
        const double y = (i / columnas) * kLado;
        texto += Rectangulo("S" + std::to_string(i) + "_C", x, y, x + kLado, y + kLado);
    }
    texto += Planta("P0", "");
    for (int i = 0; i < espacios; ++i) {
        texto += Espacio("S" + std::to_string(i));
    }
    if (encima == 0) {
        return texto;
    }
    texto += Rectangulo("P1_C", 0, 0, columnas * kLado, filas * kLado);
    const int arriba = encima == 1 ? 1 : espacios;
    for (int i = 0; i < arriba; ++i) {
        const double x = (i % columnas) * kLado;
        const double y = (i / columnas) * kLado;
        texto += Rectangulo("T" + std::to_string(i) + "_C", x, y, x + kLado, y + kLado);
    }
    texto += Planta("P1", "\n   Z = 3\n   PREVIOUS = \"P0\"");
    for (int i = 0; i < arriba; ++i) {
        texto += Espacio("T" + std::to_string(i));
    }
    return texto;
}

void BM_GenerarForjados(benchmark::State& state) {
    const int espacios = static_cast<int>(state.range(0));
    const int encima = static_cast<int>(state.range(1));
    const std::string texto = Proyecto(espacios, encima);
    const int enElEdificio = encima == 2 ? 2 * espacios : espacios;
    for (auto _ : state) {
        state.PauseTiming();
        auto programa = std::make_unique<banco::Programa>();
        banco::ListaDeErroresEnCarpetaTemporal();
        EstadoVentanaPrincipal estado;
        {
            const auto lector = LeerBDL::CrearDeTexto(texto, OpcionesLectorAerovia());
            ImportarBDL(estado, *lector);
        }
        state.ResumeTiming();
        btnForjadosClick(estado);
        state.PauseTiming();
        programa.reset();
        state.ResumeTiming();
    }
    state.counters["espacios"] = enElEdificio;
    state.counters["s_por_espacio"] = benchmark::Counter(
        enElEdificio, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// One command is a few milliseconds on a thousand rooms: the median of several runs keeps a
// busy machine's noise out of the comparison.
BENCHMARK(BM_GenerarForjados)
    ->ArgNames({"espacios", "encima"})
    ->ArgsProduct({{1000, 2000, 5000, 10000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
