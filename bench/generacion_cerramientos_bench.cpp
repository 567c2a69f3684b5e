// Enclosure generation over blocks of flats of growing size: walls with their pairing, floors and
// interior slabs, tops and the hand-over of partitions, in the order of the window's generation
// commands. The blocks are made here: dwellings of 8 x 8 m with four rooms, side by side along x
// and stacked in storeys; 1x is 2 x 2 dwellings (16 spaces), 4x is 4 x 4 (64), 16x is 8 x 8 (256).
//
// No scene is installed, so the drawing calls cost nothing (the scene has its own benchmark).
//
// Reported: the time per space (the "por_espacio" counter, in seconds); it should grow by no more
// than three times from 1x to 16x.
//
// BM_PlantaDentada: one floor whose outline has about 1,000 vertices, a row of rooms 1 m wide
// and alternately 4 and 5 m deep; its wall generation with the floor's pairing, then its floors,
// should take under a second.
//
// BM_EspacioLargo: one room whose outline has 250, 1,000 and 3,000 vertices, nearly all of them on
// two straight sides (one on the floor's outline, one half shared with a room behind); its wall
// generation with the floor's pairing should take under a second at 3,000, and the time per
// vertex (the "por_vertice" counter) should grow by no more than twice from 250 to 3,000.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/bd_poligonos.h"
#include "common/coordenadas.h"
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
#include "enclosures/indice_horizontal.h"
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

// The wall generation of a floor as the window's command runs it: every space's walls, then
// one pairing pass over the floor.
void MurosDePlanta(Planta& planta) {
    for (Espacio* espacio : Espacios(planta)) {
        GenerarMuros(*espacio, true);
    }
    ListaTextos nombres;
    planta.ListarNombres(nombres);
    EmparejarPlanta(planta, nombres);
}

void Generar(const Bloque& bloque) {
    for (Planta* planta : bloque.plantas) {
        MurosDePlanta(*planta);
    }
    const IndiceEspacios indice(ObtenerEdificio("Edificio"));
    const IndiceHorizontal horizontal(ObtenerEdificio("Edificio"));
    for (std::size_t k = 0; k < bloque.plantas.size(); ++k) {
        const std::string inferior = k > 0 ? bloque.plantas[k - 1]->ObtenerNombre() : "";
        const std::string superior =
            k + 1 < bloque.plantas.size() ? bloque.plantas[k + 1]->ObtenerNombre() : "";
        for (Espacio* espacio : Espacios(*bloque.plantas[k])) {
            if (BuscarSuelo(*espacio) == nullptr) {
                GenerarSuelos(*espacio, inferior, horizontal);
            }
            GenerarTechos(*espacio, superior, horizontal);
        }
        if (k > 0) {
            for (Espacio* espacio : Espacios(*bloque.plantas[k - 1])) {
                ConectarConVecinos(*espacio, indice);
            }
        }
    }
}

// A model with nothing in it, every kind registered, messages recorded.
void EmpezarDeCero(plataforma::MensajesRegistrados& mensajes) {
    singletons::LiberarTodos();
    RegistrarTiposComunes();
    RegistrarTiposModelo();
    RegistrarTiposEnvolvente();
    PonerMensajesAerovia(&mensajes);
}

void BM_GenerarBloque(benchmark::State& state) {
    const int porLado = static_cast<int>(state.range(0));
    plataforma::MensajesRegistrados mensajes;
    int espacios = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EmpezarDeCero(mensajes);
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

void PoligonoDePuntos(const std::string& nombre, const std::vector<std::array<float, 2>>& puntos) {
    auto contorno = std::make_unique<::Poligono>(nombre);
    contorno->PonerEntero("nVertices", static_cast<int>(puntos.size()));
    for (std::size_t k = 0; k < puntos.size(); ++k) {
        contorno->PonerRealIndexado("X", static_cast<int>(k), puntos[k][0]);
        contorno->PonerRealIndexado("Y", static_cast<int>(k), puntos[k][1]);
    }
    bdPoligonos::Instancia().AnadirHijo(std::move(contorno));
}

// A space of the floor on the outline named after it with "_C".
void EspacioSobreSuContorno(Planta& planta, const std::string& nombre) {
    planta.CrearHijoConNombre(nombre, 2, false);
    auto& espacio = dynamic_cast<Espacio&>(*planta.BuscarPorNombre(nombre));
    espacio.PonerTexto("Poligono", nombre + "_C");
    espacio.PonerTexto("Altura", std::to_string(kPlanta));
    espacio.CalcularGeometria3D();
}

// A row of `habitaciones` rooms 1 m wide along x, alternately 4 and 5 m deep: the floor outline
// runs along the bottom and back over every step of the rooms' backs.
Planta& PlantaDentada(int habitaciones) {
    Edificio& edificio = ObtenerEdificio("Edificio");
    edificio.CrearHijoConNombre("P0", 1, false);
    auto& planta = dynamic_cast<Planta&>(*edificio.BuscarPorNombre("P0"));
    const auto Fondo = [](int i) { return i % 2 == 0 ? 4.0F : 5.0F; };
    std::vector<std::array<float, 2>> puntos{{0.0F, 0.0F},
                                             {static_cast<float>(habitaciones), 0.0F}};
    for (int i = habitaciones - 1; i >= 0; --i) {
        puntos.push_back({static_cast<float>(i + 1), Fondo(i)});
        puntos.push_back({static_cast<float>(i), Fondo(i)});
    }
    PoligonoDePuntos("P0_C", puntos);
    planta.PonerTexto("Poligono", "P0_C");
    planta.PonerTexto("AlturaEspacios", std::to_string(kPlanta));
    planta.CalcularGeometria3D();
    for (int i = 0; i < habitaciones; ++i) {
        const std::string nombre = "H" + std::to_string(i);
        Poligono(nombre + "_C", static_cast<float>(i), 0.0F, static_cast<float>(i + 1), Fondo(i));
        EspacioSobreSuContorno(planta, nombre);
    }
    return planta;
}

void BM_PlantaDentada(benchmark::State& state) {
    const int habitaciones = static_cast<int>(state.range(0));
    plataforma::MensajesRegistrados mensajes;
    int vertices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EmpezarDeCero(mensajes);
        Planta& planta = PlantaDentada(habitaciones);
        vertices = planta.ObtenerContorno().NumeroPuntos();
        state.ResumeTiming();
        MurosDePlanta(planta);
        for (Espacio* espacio : Espacios(planta)) {
            GenerarSuelos(*espacio, "");
        }
    }
    singletons::LiberarTodos();
    state.counters["vertices_planta"] = vertices;
}

// A room 5 m deep whose front, on the floor's outline, and whose back are each drawn as `tramos`
// collinear pieces, as a curved wall surveyed point by point is: its outline has 2 * tramos + 2
// vertices. The room behind shares the first half of its back; the other half faces no room, so
// its partitions become facades.
Planta& PlantaDeEspacioLargo(int tramos) {
    Edificio& edificio = ObtenerEdificio("Edificio");
    edificio.CrearHijoConNombre("P0", 1, false);
    auto& planta = dynamic_cast<Planta&>(*edificio.BuscarPorNombre("P0"));
    const float largo = static_cast<float>(tramos) * 0.05F;
    Poligono("P0_C", 0.0F, 0.0F, largo, 10.0F);
    planta.PonerTexto("Poligono", "P0_C");
    planta.PonerTexto("AlturaEspacios", std::to_string(kPlanta));
    planta.CalcularGeometria3D();
    const auto X = [&](int i) {
        return largo * static_cast<float>(i) / static_cast<float>(tramos);
    };
    const int mitad = tramos / 2;
    std::vector<std::array<float, 2>> largoDelante;
    std::vector<std::array<float, 2>> detras;
    for (int i = 0; i <= tramos; ++i) {
        largoDelante.push_back({X(i), 0.0F});
    }
    for (int i = tramos; i >= 0; --i) {
        largoDelante.push_back({X(i), 5.0F});
    }
    for (int i = 0; i <= mitad; ++i) {
        detras.push_back({X(i), 5.0F});
    }
    detras.push_back({X(mitad), 10.0F});
    detras.push_back({0.0F, 10.0F});
    PoligonoDePuntos("Largo_C", largoDelante);
    EspacioSobreSuContorno(planta, "Largo");
    PoligonoDePuntos("Detras_C", detras);
    EspacioSobreSuContorno(planta, "Detras");
    return planta;
}

void BM_EspacioLargo(benchmark::State& state) {
    const int tramos = static_cast<int>(state.range(0));
    plataforma::MensajesRegistrados mensajes;
    int vertices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EmpezarDeCero(mensajes);
        Planta& planta = PlantaDeEspacioLargo(tramos);
        vertices = dynamic_cast<Espacio&>(*planta.BuscarPorNombre("Largo"))
                       .ObtenerCoordenadas()
                       ->NumeroPuntos();
        state.ResumeTiming();
        MurosDePlanta(planta);
    }
    singletons::LiberarTodos();
    state.counters["vertices_espacio"] = vertices;
    state.counters["por_vertice"] = benchmark::Counter(
        static_cast<double>(vertices),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

// 1x, 4x and 16x blocks.
BENCHMARK(BM_GenerarBloque)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// Floors of about 250, 1,000 and 3,000 outline vertices.
BENCHMARK(BM_PlantaDentada)->Arg(124)->Arg(499)->Arg(1499)->Unit(benchmark::kMillisecond);

// A room of 250, 1,000 and 3,000 outline vertices.
BENCHMARK(BM_EspacioLargo)->Arg(124)->Arg(499)->Arg(1499)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
