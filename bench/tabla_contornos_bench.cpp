// The thermal-bridge edge table alone, on the outlines of long thin rooms side by side (1 x 20 m,
// 3 m high: floor, four walls, roof), as the engine inserts them: 2,000 against 4,000 rooms
// tells whether pairing the walls along their shared lines grows with the building only.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/checks/tabla_contornos.h"

namespace {

using motor::ElementContour;

std::vector<std::vector<Point3>> Tiras(int numero) {
    std::vector<std::vector<Point3>> contornos;
    for (int k = 0; k < numero; ++k) {
        const auto x0 = static_cast<float>(k);
        const Point3 b[4] = {Point3(x0, 0, 0), Point3(x0 + 1, 0, 0), Point3(x0 + 1, 20, 0),
                             Point3(x0, 20, 0)};
        contornos.push_back({b[3], b[2], b[1], b[0]});
        for (int i = 0; i < 4; ++i) {
            const Point3 a = b[i];
            const Point3 c = b[(i + 1) % 4];
            contornos.push_back({a, c, Point3(c.x, c.y, 3), Point3(a.x, a.y, 3)});
        }
        contornos.push_back(
            {Point3(x0, 0, 3), Point3(x0 + 1, 0, 3), Point3(x0 + 1, 20, 3), Point3(x0, 20, 3)});
    }
    return contornos;
}

void BM_TablaContornosTiras(benchmark::State& state) {
    const auto contornos = Tiras(static_cast<int>(state.range(0)));
    int numero = 0;
    for (auto _ : state) {
        motor::TablaContornos tabla;
        for (std::size_t e = 0; e < contornos.size(); ++e) {
            const auto& c = contornos[e];
            for (std::size_t i = 0; i < c.size(); ++i) {
                tabla.InsertarContorno(ElementContour(c[i], c[(i + 1) % c.size()]),
                                       static_cast<int>(e));
            }
        }
        numero = tabla.Numero();
        benchmark::DoNotOptimize(numero);
    }
    state.counters["espacios"] = static_cast<double>(state.range(0));
    state.counters["contornos"] = numero;
}
BENCHMARK(BM_TablaContornosTiras)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
