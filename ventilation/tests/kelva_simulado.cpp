// Stand-in for the outside demand engine in the tests; never shipped. It takes one argument of
// comma-separated fields, records what it received (its working folder too) in "kelva_registro.txt"
// in its folder of records, adds a line to "kelva_veces.txt" there for every run, and does what
// "kelva_modo.txt" there asks (default "exito"). That folder is the one KELVA_SIMULADO_CARPETA
// names, else its working folder: a test whose program runs it in a folder another run shares
// (beside the test's executable) gives it a folder of its own.
//   exito          results, scratch file and marker
//   sin_marca      results and scratch file, no marker
//   fallo          ends on a signal before writing anything
//   sin_edificio   results without the building block, and the marker
//   truncado       results that end inside the building block, and the marker
//   lineas_largas  results whose ignored lines are very long, and the marker
//   lento [ms]     as exito, after the milliseconds given (half a second without)

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ventilation/tests/resultados_simulados.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Campos(const std::string& texto) {
    std::vector<std::string> campos;
    std::stringstream entrada(texto);
    for (std::string campo; std::getline(entrada, campo, ',');) {
        campos.push_back(campo);
    }
    return campos;
}

void Escribir(const fs::path& ruta, const std::string& texto) {
    std::ofstream(ruta, std::ios::binary) << texto;
}

}  // namespace

int main(int argc, char** argv) {
    const char* propia = std::getenv("KELVA_SIMULADO_CARPETA");
    const fs::path carpeta = propia != nullptr && *propia != '\0' ? fs::path(propia) : fs::path();
    std::ofstream(carpeta / "kelva_veces.txt", std::ios::binary | std::ios::app) << "1\n";
    std::ofstream registro(carpeta / "kelva_registro.txt", std::ios::binary);
    registro << "argc=" << argc << "\n";
    for (int i = 0; i < argc; ++i) {
        registro << "argv=" << argv[i] << "\n";
    }
    registro << "carpeta=" << fs::current_path().string() << "\n";
    if (argc != 2) {
        return 2;
    }
    const std::vector<std::string> campos = Campos(argv[1]);
    for (const std::string& campo : campos) {
        registro << "campo=" << campo << "\n";
    }
    registro.close();
    if (campos.size() != 8) {
        return 2;
    }
    std::string modo = "exito";
    int espera = 0;
    std::ifstream pedido(carpeta / "kelva_modo.txt");
    pedido >> modo;
    if (!(pedido >> espera)) {
        espera = 500;
    }
    if (modo == "fallo") {
        std::abort();
    }
    if (modo == "lento") {
        std::this_thread::sleep_for(std::chrono::milliseconds(espera));
        modo = "exito";
    }
    const fs::path copia = campos[0];
    fs::path res = copia;
    fs::path re2 = copia;
    Escribir(res.replace_extension(".RES"),
             ResultadosSimulados(kCalefaccionObjeto, kRefrigeracionObjeto, modo));
    Escribir(re2.replace_extension(".RE2"),
             ResultadosSimulados(kCalefaccionVentilacion, kRefrigeracionVentilacion, modo));
    Escribir(campos[3], "borrar\n");
    if (modo != "sin_marca") {
        Escribir(campos[5], "fin\n");
    }
    return 0;
}
