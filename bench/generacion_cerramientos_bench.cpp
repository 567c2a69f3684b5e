// Enclosure generation over blocks of flats of growing size: walls with their pairing, floors and
// interior slabs, tops and the hand-over of partitions, in the order of the window's generation
// commands. The blocks are made here: dwellings of 8 x 8 m with four rooms, side by side along x
// and stacked in storeys; 1x is 2 x 2 dwellings (16 spaces), 4x is 4 x 4 (64), 16x is 8 x 8 (256).
//
// No scene is installed, so the drawing calls cost nothing (the scene has its own benchmark).
//
// Reported: the time per space (the "por_espacio" counter, in seconds); it should grow by no more
// than three times from 1x to 16x.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "common/bd_poligonos.h"
#include "common/mensajes_aerovia.h"
#include "common/poligono.h"
#include "common/singletons.h"
#include "common/tipos_comunes.h"
#include "enclosures/conectar_vecinos.h"
#include "enclosures/emparejar_muros.h"
#include "enclosures/generar_muros.h"
#include "enclosures/generar_suelos.h"
#include "enclosures/generar_techos.h"
#include "enclosures/indice_espacios.h"
#include "envelope/tipos_envolvente.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"
#include "model/tipos_modelo.h"
#include "platform/mensajes.h"

namespace {

constexpr float kLado = 8.0F;
constexpr float kPlanta = 3.0F;
// The rooms of a dwelling: x0, y0, x1, y1.
constexpr std::array<std::array<float, 4>, 4> kHabitaciones{
    {{0, 0, 5, 4}, {5, 0, 8, 4}, {0, 4, 4, 8}, {4, 4, 8, 8}}};

void Poligono(const std::string& nombre, float x0, float y0, float x1, float y1) {
    auto poligono = std::make_unique<::Poligono>(nombre);
    const std::array<std::array<float, 2>, 4> esquinas{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
    poligono->PonerEntero("nVertices", 4);
    for (int i = 0; i < 4; ++i) {
        poligono->PonerRealIndexado("X", i, esquinas[static_cast<std::size_t>(i)][0]);
        poligono->PonerRealIndexado("Y", i, esquinas[static_cast<std::size_t>(i)][1]);
    }
    bdPoligonos::Instancia().AnadirHijo(std::move(poligono));
}

struct Bloque {
    std::vector<Planta*> plantas;
    int espacios = 0;
};

Bloque CrearBloque(int porLado) {
    Bloque bloque;
    Edificio& edificio = ObtenerEdificio("Edificio");
    for (int piso = 0; piso < porLado; ++piso) {
        const std::string nombrePlanta = "P" + std::to_string(piso);
        edificio.CrearHijoConNombre(nombrePlanta, 1, false);
        auto& planta = dynamic_cast<Planta&>(*edificio.BuscarPorNombre(nombrePlanta));
        Poligono(nombrePlanta + "_C", 0, 0, kLado * static_cast<float>(porLado), kLado);
        planta.PonerTexto("Poligono", nombrePlanta + "_C");
        planta.PonerTexto("Z", std::to_string(kPlanta * static_cast<float>(piso)));
        planta.PonerTexto("AlturaEspacios", std::to_string(kPlanta));
        planta.CalcularGeometria3D();
        for (int vivienda = 0; vivienda < porLado; ++vivienda) {
            const float x = kLado * static_cast<float>(vivienda);
            for (std::size_t h = 0; h < kHabitaciones.size(); ++h) {
                const std::string nombre =
                    nombrePlanta + "_V" + std::to_string(vivienda) + "_H" + std::to_string(h);
                const auto& r = kHabitaciones[h];
                Poligono(nombre + "_C", x + r[0], r[1], x + r[2], r[3]);
                planta.CrearHijoConNombre(nombre, 2, false);
                auto& espacio = dynamic_cast<Espacio&>(*planta.BuscarPorNombre(nombre));
                espacio.PonerTexto("Poligono", nombre + "_C");
                espacio.PonerTexto("Altura", std::to_string(kPlanta));
                espacio.CalcularGeometria3D();
                ++bloque.espacios;
            }
        }
        bloque.plantas.push_back(&planta);
    }
    return bloque;
}

std::vector<Espacio*> Espacios(const Planta& planta) {
    std::vector<Espacio*> espacios;
    for (int i = 0; i < planta.NumeroHijos(); ++i) {
        espacios.push_back(dynamic_cast<Espacio*>(planta.ObtenerHijo(i)));
    }
    return espacios;
}

void Generar(const Bloque& bloque) {
    for (const Planta* planta : bloque.plantas) {
        const std::vector<Espacio*> espacios = Espacios(*planta);
        for (std::size_t i = 0; i < espacios.size(); ++i) {
            GenerarMuros(*espacios[i], true);
            ListaTextos siguientes;
            for (std::size_t j = i + 1; j < espacios.size(); ++j) {
                siguientes.push_back(espacios[j]->ObtenerNombre());
            }
            ActualizarMuros(*espacios[i], siguientes);
        }
    }
    const IndiceEspacios indice(ObtenerEdificio("Edificio"));
    for (std::size_t k = 0; k < bloque.plantas.size(); ++k) {
        const std::string inferior = k > 0 ? bloque.plantas[k - 1]->ObtenerNombre() : "";
        const std::string superior =
            k + 1 < bloque.plantas.size() ? bloque.plantas[k + 1]->ObtenerNombre() : "";
        for (Espacio* espacio : Espacios(*bloque.plantas[k])) {
            if (BuscarSuelo(*espacio) == nullptr) {
                GenerarSuelos(*espacio, inferior);
            }
            GenerarTechos(*espacio, superior);
        }
        if (k > 0) {
            for (Espacio* espacio : Espacios(*bloque.plantas[k - 1])) {
                ConectarConVecinos(*espacio, indice);
            }
        }
    }
}

void BM_GenerarBloque(benchmark::State& state) {
    const int porLado = static_cast<int>(state.range(0));
    plataforma::MensajesRegistrados mensajes;
    int espacios = 0;
    for (auto _ : state) {
        state.PauseTiming();
        singletons::LiberarTodos();
        RegistrarTiposComunes();
        RegistrarTiposModelo();
        RegistrarTiposEnvolvente();
        PonerMensajesAerovia(&mensajes);
        const Bloque bloque = CrearBloque(porLado);
        espacios = bloque.espacios;
        state.ResumeTiming();
        Generar(bloque);
    }
    singletons::LiberarTodos();
    state.counters["espacios"] = espacios;
    state.counters["por_espacio"] = benchmark::Counter(
        static_cast<double>(espacios),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

// 1x, 4x and 16x blocks.
BENCHMARK(BM_GenerarBloque)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
