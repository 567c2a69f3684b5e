// The path a user runs in the desktop program, step by step, on one floor of N rooms and on a
// block of N/5 dwellings made from the sample project, N = 1,000 to 10,000: the load (the
// building imported, the ventilation block of the project's XML file read, the tree filled), the
// walls one click per floor, the slabs, "Crear Cubierta" one click per floor, the export, the
// preparation of the ventilation input, "Guardar" and the next load (the saved block read back,
// one element per floor and space).
//
// The floor ("edificio" 0) holds rooms of 4 x 4 m in a square grid, every other one "No
// habitable", so that the walls hand their partitions over; the block ("edificio" 1) stacks the
// sample dwelling in storeys of five dwellings, a floor per dwelling.
//
// Reported: each step's processor time per space in seconds (counters named by the step); each
// should stay within 2x from 1,000 to 10,000 spaces, a per-floor command costing its floor, not the
// building. The path runs once per size: the steps are seconds long on the largest buildings.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/generar_edificio.h"
#include "bench/programa_importacion.h"
#include "common/leer_bdl.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/exportar_bdl.h"
#include "geometry/principal/generar_cerramientos.h"
#include "geometry/principal/generar_forjados.h"
#include "geometry/principal/importar_bdl.h"
#include "geometry/principal/marcar_cubierta.h"
#include "geometry/principal/registro_escena.h"
#include "model/edificio.h"
#include "model/planta.h"
#include "model/proyecto_xml.h"
#include "platform/ficheros.h"
#include "ventilation/preparacion.h"

namespace {

namespace fs = std::filesystem;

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

// N rooms on one floor, every other one not habitable.
std::string UnaPlanta(int espacios) {
    const int columnas = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(espacios))));
    const int filas = (espacios + columnas - 1) / columnas;
    std::string texto = Rectangulo("P0_C", 0, 0, columnas * kLado, filas * kLado);
    for (int i = 0; i < espacios; ++i) {
        const double x = (i % columnas) * kLado;
        const double y = (i / columnas) * kLado;
        texto += Rectangulo("S" + std::to_string(i) + "_C", x, y, x + kLado, y + kLado);
    }
    texto += Bloque("P0", "FLOOR", "POLYGON = \"P0_C\"\n   SPACE-HEIGHT = 3\n   FLOOR-HEIGHT = 3");
    for (int i = 0; i < espacios; ++i) {
        const std::string nombre = "S" + std::to_string(i);
        texto += Bloque(nombre, "SPACE",
                        "POLYGON = \"" + nombre + "_C\"\n   HEIGHT = 3" +
                            (i % 2 == 1 ? "\n   TYPE = UNHABITED" : ""));
    }
    return texto;
}

fs::path XmlMuestra() {
    return fs::path(AT_DATA_DIR) / "obra" / "Proyectos" / "Vivienda-Burgos" / "Vivienda-Burgos.xml";
}

// The process's processor time: on a machine shared with other work, a step's time is its own.
double Segundos() {
    timespec ahora{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ahora);
    return static_cast<double>(ahora.tv_sec) + static_cast<double>(ahora.tv_nsec) * 1e-9;
}

std::vector<Planta*> Plantas() {
    std::vector<Planta*> plantas;
    Edificio& edificio = ObtenerEdificio("Edificio");
    for (int i = 0; i < edificio.NumeroHijos(); ++i) {
        if (auto* planta = dynamic_cast<Planta*>(edificio.ObtenerHijo(i))) {
            plantas.push_back(planta);
        }
    }
    return plantas;
}

void BM_RecorridoUsuario(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool bloque = state.range(1) == 1;
    const std::string texto =
        bloque ? banco::GenerarEdificio(banco::TextoMuestra(), n / 5).texto : UnaPlanta(n);
    // A folder of this run's own: two runs at once must not share the project file.
    const fs::path carpeta =
        fs::temp_directory_path() / ("recorrido_usuario_bench." + std::to_string(getpid()));
    fs::create_directories(carpeta);
    const fs::path xml = carpeta / "proyecto.xml";
    const fs::path exportado = carpeta / "exportado.inp";

    std::vector<std::pair<const char*, double>> pasos;
    int espacios = 0;
    for (auto _ : state) {
        fs::copy_file(XmlMuestra(), xml, fs::copy_options::overwrite_existing);
        pasos.clear();
        espacios = 0;
        const auto Paso = [&pasos](const char* nombre, auto&& accion) {
            const double inicio = Segundos();
            accion();
            pasos.emplace_back(nombre, Segundos() - inicio);
        };
        const auto Cargar = [&](EstadoVentanaPrincipal& estado) {
            const auto lector = LeerBDL::CrearDeTexto(texto, OpcionesLectorAerovia());
            ImportarBDL(estado, *lector);
            LeerVentilacionProyecto(xml, ObtenerEdificio("Edificio"));
            RellenarArbol(estado);
        };
        {
            auto programa = std::make_unique<banco::Programa>();
            banco::ListaDeErroresEnCarpetaTemporal();
            EstadoVentanaPrincipal estado;
            Paso("carga", [&] { Cargar(estado); });
            const std::vector<Planta*> plantas = Plantas();
            for (const Planta* planta : plantas) {
                espacios += planta->NumeroHijos();
            }
            Paso("muros", [&] {
                for (const Planta* planta : plantas) {
                    estado.plantaActual = planta->ObtenerNombre();
                    btnCrearMurosClick(estado);
                }
            });
            Paso("forjados", [&] { btnForjadosClick(estado); });
            Paso("cubiertas", [&] {
                for (Planta* planta : plantas) {
                    RegistroEscena registro;
                    registro.elemento = planta;
                    registro.nombrePlanta = planta->ObtenerNombre();
                    CrearCubierta(estado, registro);
                }
            });
            Paso("exportacion", [&] { ExportarBDL(estado, exportado.string()); });
            Paso("preparacion", [&] {
                const EntradaVentilacion entrada =
                    PrepararEntradaVentilacion(ObtenerEdificio("Edificio"));
                benchmark::DoNotOptimize(entrada.bloques.data());
            });
            Paso("guardar", [&] { GuardarVentilacionProyecto(xml, ObtenerEdificio("Edificio")); });
        }
        {
            auto programa = std::make_unique<banco::Programa>();
            banco::ListaDeErroresEnCarpetaTemporal();
            EstadoVentanaPrincipal estado;
            Paso("siguiente_carga", [&] { Cargar(estado); });
        }
    }
    fs::remove_all(carpeta);
    state.counters["espacios"] = espacios;
    for (const auto& [nombre, segundos] : pasos) {
        state.counters[nombre] = segundos / espacios;
    }
}
BENCHMARK(BM_RecorridoUsuario)
    ->ArgNames({"espacios", "edificio"})
    ->ArgsProduct({{1000, 2000, 5000, 10000}, {0, 1}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
