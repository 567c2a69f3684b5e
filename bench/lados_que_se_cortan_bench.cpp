// BM_LadosQueSeCortan: the one judgement of an outline's sides (BuscarLadosQueSeCortan) on sound
// outlines of 20,000 to 320,000 vertices: a room whose one side holds all but three of them (its
// pieces share one x range), a circle, and a comb of long thin teeth. The time per vertex should
// stay flat as the count grows: no side is compared with every side that shares its x range.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "common/lados_que_se_cortan.h"

namespace {

enum Forma { kUnLado, kCirculo, kPeine };

std::vector<VerticePlano> Contorno(Forma forma, int n) {
    std::vector<VerticePlano> v;
    v.reserve(static_cast<std::size_t>(n));
    switch (forma) {
        case kUnLado:
            // The east side, from (6, 0) up to (6, 3), in n - 3 pieces.
            v.push_back({0, 0});
            for (int k = 0; k < n - 2; ++k) {
                v.push_back({6.0, 3.0 * k / (n - 3)});
            }
            v.push_back({0, 3});
            break;
        case kCirculo:
            for (int k = 0; k < n; ++k) {
                const double a = 2.0 * M_PI * k / n;
                v.push_back({10.0 + 10.0 * std::cos(a), 10.0 + 10.0 * std::sin(a)});
            }
            break;
        case kPeine: {
            const int dientes = (n - 2) / 3;
            const double paso = 0.01;  // 1 cm a tooth, 6 mm wide, 3 m deep
            v.push_back({0, 0});
            v.push_back({paso * dientes, 0});
            for (int k = dientes - 1; k >= 0; --k) {
                const double x = paso * (k + 0.5);
                v.push_back({x + 0.003, 3.0});
                v.push_back({x, 0.5});
                v.push_back({x - 0.003, 3.0});
            }
            break;
        }
    }
    return v;
}

void BM_LadosQueSeCortan(benchmark::State& state) {
    const auto forma = static_cast<Forma>(state.range(0));
    const std::vector<VerticePlano> vertices = Contorno(forma, static_cast<int>(state.range(1)));
    int sanos = 0;
    for (auto _ : state) {
        const auto lados = BuscarLadosQueSeCortan(vertices);
        sanos = lados ? 0 : 1;
        benchmark::DoNotOptimize(lados);
    }
    // 1 when the outline was judged sound, as it is.
    state.counters["sano"] = sanos;
    state.counters["us_por_vertice"] = benchmark::Counter(
        static_cast<double>(vertices.size()) * 1e-6,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LadosQueSeCortan)
    ->ArgNames({"forma", "vertices"})
    ->ArgsProduct({{kUnLado, kCirculo, kPeine}, {20000, 80000, 320000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
