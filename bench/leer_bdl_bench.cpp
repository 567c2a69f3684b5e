// The BDL reader on generated projects of about 1, 4 and 16 MB: load the text, then cut every
// floor, space, wall and window by name and read a few keys from each, as the project import
// does; and every wall's range found by name, as the engine does. The time per MB and per wall
// should stay flat as the project grows.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/leer_bdl.h"

namespace {

// A project of floors, each with spaces, each with walls, each with windows, after a
// SET-DEFAULT block per keyword; about the given number of bytes.
std::string Proyecto(std::size_t bytes) {
    std::string texto =
        "$ Proyecto generado para medir el lector\n"
        "SET-DEFAULT FOR SPACE\n  HEIGHT = 3.0\n  TYPE = CONDITIONED\n  ..\n"
        "SET-DEFAULT FOR WINDOW\n  HEIGHT = 1.2\n  WIDTH = 1.0\n  ..\n"
        "SET-DEFAULT FOR EXTERIOR-WALL\n  ABSORPTANCE = 0.6\n  ..\n";
    char linea[256];
    for (int p = 0; texto.size() < bytes; ++p) {
        std::snprintf(linea, sizeof linea,
                      "\"P%03d\" = FLOOR\n  Z = %d.0\n  HEIGHT = 3.0\n  POLYGON = \"P%03d_Pol\"\n"
                      "  ..\n",
                      p, 3 * p, p);
        texto += linea;
        for (int e = 0; e < 10 && texto.size() < bytes; ++e) {
            std::snprintf(linea, sizeof linea,
                          "\"P%03d_E%02d\" = SPACE\n  HEIGHT = 2.7\n  AREA = %d.5\n"
                          "  POLYGON = \"P%03d_E%02d_Pol\"\n  ..\n",
                          p, e, 10 + e, p, e);
            texto += linea;
            for (int m = 0; m < 4; ++m) {
                std::snprintf(linea, sizeof linea,
                              "\"P%03d_E%02d_PE%03d\" = EXTERIOR-WALL\n  LOCATION = SPACE-V%d\n"
                              "  CONSTRUCTION = \"Muro de fachada\"\n  ..\n",
                              p, e, m, m + 1);
                texto += linea;
                for (int v = 0; v < 2; ++v) {
                    std::snprintf(linea, sizeof linea,
                                  "\"P%03d_E%02d_PE%03d_V%d\" = WINDOW\n  WIDTH = 1.%d\n"
                                  "  GLASS-TYPE = \"VD-4-6-4\"\n  ..\n",
                                  p, e, m, v, v);
                    texto += linea;
                }
            }
        }
    }
    return texto;
}

// Cuts every object of the keyword and reads keys from it; answers a checksum.
double LeerObjetos(LeerBDL& lector, const char* palabra) {
    double suma = 0.0;
    const int n = lector.ContarClave(palabra);
    lector.Rebobinar();
    std::string nombre;
    for (int i = 0; i < n && lector.SiguienteNombreObjeto(palabra, nombre); ++i) {
        bool encontrado = false;
        const auto objeto = LeerBDL::CrearDeObjeto(lector, palabra, nombre, encontrado);
        float altura = 0.0F;
        float ancho = 0.0F;
        std::string texto;
        objeto->LeerReal("HEIGHT ", altura);
        objeto->LeerReal("WIDTH ", ancho);
        objeto->LeerTexto("TYPE ", texto);
        suma += altura + ancho + static_cast<double>(texto.size()) + (encontrado ? 1 : 0);
    }
    return suma;
}

void PonerContadores(benchmark::State& state, std::size_t bytes) {
    const double mb = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["MB"] = mb;
    // Seconds per MB of project text.
    state.counters["t_por_MB"] = benchmark::Counter(
        mb, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes));
}

void BM_CargarProyecto(benchmark::State& state) {
    const std::string texto = Proyecto(static_cast<std::size_t>(state.range(0)) << 20);
    for (auto _ : state) {
        const auto lector = LeerBDL::CrearDeTexto(texto);
        benchmark::DoNotOptimize(lector->Contenido()->size());
    }
    PonerContadores(state, texto.size());
}

void BM_LeerProyecto(benchmark::State& state) {
    const std::string texto = Proyecto(static_cast<std::size_t>(state.range(0)) << 20);
    int objetos = 0;
    for (auto _ : state) {
        const auto lector = LeerBDL::CrearDeTexto(texto);
        double suma = 0.0;
        objetos = 0;
        for (const char* palabra : {"FLOOR ", "SPACE ", "EXTERIOR-WALL ", "WINDOW "}) {
            suma += LeerObjetos(*lector, palabra);
            objetos += lector->ContarClave(palabra);
        }
        benchmark::DoNotOptimize(suma);
    }
    PonerContadores(state, texto.size());
    state.counters["objetos"] = objetos;
}

// The engine's use: the names of every wall, then each wall's range by name (ended by the next
// wall or roof header) and its windows counted in it. The time per wall should stay flat.
void BM_RangosDeMuros(benchmark::State& state) {
    const std::string texto = Proyecto(static_cast<std::size_t>(state.range(0)) << 20);
    OpcionesLector opciones;
    opciones.variante = VarianteLector::Termadex;
    const auto lector = LeerBDL::CrearDeTexto(texto, opciones);
    const int n = lector->ContarClave("EXTERIOR-WALL ");
    std::vector<std::string> nombres;
    lector->Rebobinar();
    for (int i = 0; i < n; ++i) {
        nombres.push_back(lector->SiguienteObjeto("EXTERIOR-WALL "));
    }
    for (auto _ : state) {
        int ventanas = 0;
        for (const std::string& nombre : nombres) {
            std::size_t inicio = 0;
            std::size_t fin = LeerBDL::npos;
            if (lector->BuscarObjetoEntre("EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", nombre, inicio,
                                          fin)) {
                ventanas += lector->ContarObjetosHasta(inicio, fin, "WINDOW");
            }
        }
        benchmark::DoNotOptimize(ventanas);
    }
    state.counters["muros"] = n;
    state.counters["t_por_muro"] = benchmark::Counter(
        n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_CargarProyecto)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeerProyecto)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangosDeMuros)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
