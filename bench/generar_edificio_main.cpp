// The benchmarks' generated blocks as files, so that two builds of termadex can be run on the
// very buildings the benchmarks time (bench/comparar_salidas.sh):
//
//   generar_edificio MUESTRA COPIAS DESTINO [X [BLOQUES SEPARACION]]

#include <cstdio>
#include <exception>
#include <string>

#include "bench/generar_edificio.h"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5 && argc != 7) {
        std::fprintf(stderr, "uso: %s MUESTRA COPIAS DESTINO [X [BLOQUES SEPARACION]]\n", argv[0]);
        return 2;
    }
    try {
        banco::Emplazamiento emplazamiento;
        if (argc >= 5) {
            emplazamiento.x = std::stod(argv[4]);
        }
        if (argc == 7) {
            emplazamiento.bloques = std::stoi(argv[5]);
            emplazamiento.separacion = std::stod(argv[6]);
        }
        const banco::EdificioGenerado r =
            banco::EscribirEdificio(argv[1], std::stoi(argv[2]), argv[3], emplazamiento);
        std::printf("%d\n", r.espacios);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
