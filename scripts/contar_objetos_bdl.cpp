// Prints how many objects of each keyword a BDL file holds, as the BDL reader counts them.
// Used by run-sample.sh to show the reader at work on the shipped data.

#include <cstdio>
#include <map>
#include <string>

#include "common/leer_bdl.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: contar_objetos_bdl FICHERO.BDL\n");
        return 2;
    }
    LeerBDL lector{std::filesystem::path(argv[1])};
    const std::string* texto = lector.Contenido();
    if (texto == nullptr) {
        std::fprintf(stderr, "No se puede leer: %s\n", argv[1]);
        return 1;
    }
    // Keywords are discovered from the header shape '"name" = KEYWORD'; the reader counts them.
    std::map<std::string, int> cuenta;
    for (std::size_t p = texto->find("\" = "); p != std::string::npos;
         p = texto->find("\" = ", p + 1)) {
        const std::size_t inicio = p + 4;
        const std::size_t fin = texto->find_first_of(" \r\n", inicio);
        const std::string palabra = texto->substr(inicio, fin - inicio);
        if (!palabra.empty() && cuenta.find(palabra) == cuenta.end()) {
            cuenta[palabra] = lector.ContarClave(palabra + " ");
        }
    }
    int total = 0;
    for (const auto& [palabra, n] : cuenta) {
        if (n > 0) {
            std::printf("  %-28s %d\n", palabra.c_str(), n);
            total += n;
        }
    }
    std::printf("%s: %d objetos\n", argv[1], total);
    return 0;
}
