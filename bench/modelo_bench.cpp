// Edge contours and automatic partitions of generated dwellings of growing size: a block of
// spaces 4 x 5 m, 3 m high, several storeys, every space closed by its walls, floor and roof,
// interior walls between neighbours. Reports the time per space, which should stay roughly flat
// as the building grows.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/checks/contornos_edificio.h"
#include "engine/checks/muro_unidimensional.h"
#include "engine/checks/particiones.h"
#include "engine/core/poliarea.h"

namespace {

using motor::Elemento;
using motor::TablaElementos;

std::unique_ptr<PoliArea> Poligono(const std::vector<Point3>& puntos) {
    auto linea = std::make_unique<PLinea>(static_cast<int>(puntos.size()));
    for (std::size_t i = 0; i < puntos.size(); ++i) {
        linea->PonerNodo(static_cast<int>(i), puntos[i]);
    }
    auto poligono = std::make_unique<PoliArea>(1);
    poligono->PonerContorno(0, std::move(linea));
    poligono->Inicializar();
    return poligono;
}

class Cerramiento : public motor::Elemento1D {
  public:
    Cerramiento(int id1, int id2, const std::vector<Point3>& cara1)
        : Elemento1D(motor::DefectosElemento{}) {
        tipo = motor::TiposElemento::kMuro1D;
        DimensionarCaras(2);
        idCaras = {id1, id2};
        const std::vector<Point3> cara2(cara1.rbegin(), cara1.rend());
        const auto p1 = Poligono(cara1);
        const auto p2 = Poligono(cara2);
        PonerSuperficies(*p1, *p2);
    }
};

struct Edificio {
    TablaElementos elementos;
    std::vector<std::string> nombres, plantas;
    std::vector<float> alturas;
    int espacios = 0;
};

Edificio Generar(int nx, int ny, int plantas) {
    constexpr float kAncho = 4.0F, kFondo = 5.0F, kAlto = 3.0F;
    Edificio e;
    int superficie = 0;
    const auto zona = [&](int i, int j, int f) { return -1 - ((f * ny + j) * nx + i); };
    const auto pared = [](float px, float py, float qx, float qy, float z) {
        return std::vector<Point3>{Point3(px, py, z), Point3(qx, qy, z), Point3(qx, qy, z + kAlto),
                                   Point3(px, py, z + kAlto)};
    };
    for (int f = 0; f < plantas; ++f) {
        for (int j = 0; j < ny; ++j) {
            for (int i = 0; i < nx; ++i) {
                const float x0 = i * kAncho, x1 = x0 + kAncho, y0 = j * kFondo, y1 = y0 + kFondo;
                const float z = f * kAlto;
                const int zn = zona(i, j, f);
                auto& el = e.elementos;
                if (j == 0) {
                    el.push_back(
                        std::make_unique<Cerramiento>(superficie++, zn, pared(x0, y0, x1, y0, z)));
                }
                if (i == nx - 1) {
                    el.push_back(
                        std::make_unique<Cerramiento>(superficie++, zn, pared(x1, y0, x1, y1, z)));
                } else {
                    el.push_back(std::make_unique<Cerramiento>(zona(i + 1, j, f), zn,
                                                               pared(x1, y0, x1, y1, z)));
                }
                if (j == ny - 1) {
                    el.push_back(
                        std::make_unique<Cerramiento>(superficie++, zn, pared(x1, y1, x0, y1, z)));
                } else {
                    el.push_back(std::make_unique<Cerramiento>(zona(i, j + 1, f), zn,
                                                               pared(x1, y1, x0, y1, z)));
                }
                if (i == 0) {
                    el.push_back(
                        std::make_unique<Cerramiento>(superficie++, zn, pared(x0, y1, x0, y0, z)));
                }
                const std::vector<Point3> abajo = {Point3(x0, y0, z), Point3(x0, y1, z),
                                                   Point3(x1, y1, z), Point3(x1, y0, z)};
                el.push_back(std::make_unique<Cerramiento>(
                    f == 0 ? superficie++ : zona(i, j, f - 1), zn, abajo));
                if (f == plantas - 1) {
                    const std::vector<Point3> arriba = {
                        Point3(x0, y0, z + kAlto), Point3(x1, y0, z + kAlto),
                        Point3(x1, y1, z + kAlto), Point3(x0, y1, z + kAlto)};
                    el.push_back(std::make_unique<Cerramiento>(superficie++, zn, arriba));
                }
                e.nombres.push_back("\"E" + std::to_string(e.espacios++) + "\"");
                e.plantas.push_back("\"P" + std::to_string(f) + "\"");
                e.alturas.push_back(kAlto);
            }
        }
    }
    return e;
}

// Multiples of a small dwelling of 4 spaces (2 x 1 plan, 2 storeys).
void BM_ContornosYParticiones(benchmark::State& state) {
    const int escala = static_cast<int>(state.range(0));
    const int nx = escala == 1 ? 2 : (escala == 4 ? 2 : 4);
    const int ny = escala == 1 ? 1 : 2;
    const int plantas = escala == 1 ? 2 : (escala == 4 ? 4 : 8);
    int espacios = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Edificio e = Generar(nx, ny, plantas);
        espacios = e.espacios;
        int numero = 0;
        const motor::FabricaParticion fabrica = [&numero](const std::vector<float>& medidas,
                                                          const std::vector<int>& ids) {
            return std::make_unique<motor::Muro1D>(++numero, 2, medidas, ids, motor::DefectosMuro{},
                                                   motor::DefectosElemento{});
        };
        state.ResumeTiming();
        auto particiones = motor::GenerarParticiones(e.elementos, {e.nombres, e.plantas, e.alturas},
                                                     fabrica, 0.005F, 4);
        auto contornos = motor::ExtraerContornos(e.elementos, 4);
        benchmark::DoNotOptimize(particiones.numParticiones);
        benchmark::DoNotOptimize(contornos.Numero());
    }
    state.counters["espacios"] = espacios;
    state.counters["s_por_espacio"] = benchmark::Counter(
        espacios, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ContornosYParticiones)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
