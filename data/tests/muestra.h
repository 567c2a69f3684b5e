#pragma once
// The shipped sample project and a plain view of BDL files for the data tests: the object
// headers in text order, and the block of each.

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "common/leer_bdl.h"

namespace muestra {

inline const std::filesystem::path kDatos = AT_DATA_DIR;
inline const std::filesystem::path kCarpetaProyecto =
    kDatos / "obra" / "Proyectos" / "Vivienda-Burgos";
inline const std::filesystem::path kXml = kCarpetaProyecto / "Vivienda-Burgos.xml";
inline const std::filesystem::path kBdl = kCarpetaProyecto / "NewBDL_UMZ.INP";

struct Cabecera {
    std::string nombre;   // without quotes
    std::string palabra;  // the keyword
};

// Every object header of the reader's text, in text order.
inline std::vector<Cabecera> Cabeceras(const LeerBDL& lector) {
    static const std::regex kCabecera(R"re("([^"]*)" = ([A-Z][-A-Z0-9/]*) )re");
    std::vector<Cabecera> cabeceras;
    const std::string& texto = *lector.Contenido();
    for (auto i = std::sregex_iterator(texto.begin(), texto.end(), kCabecera);
         i != std::sregex_iterator(); ++i) {
        cabeceras.push_back({(*i)[1].str(), (*i)[2].str()});
    }
    return cabeceras;
}

// The first block of that keyword and name; a reader without text when there is none.
inline std::unique_ptr<LeerBDL> Bloque(const LeerBDL& lector, const Cabecera& cabecera) {
    bool encontrado = false;
    return LeerBDL::CrearDeObjeto(lector, cabecera.palabra + " ", "\"" + cabecera.nombre + "\"",
                                  encontrado);
}

// A text value without its quotes; empty when the key is absent.
inline std::string Texto(const LeerBDL& bloque, std::string_view clave) {
    std::string valor;
    if (bloque.LeerTexto(clave, valor) != 0) {
        return {};
    }
    QuitarComillas(valor);
    return valor;
}

}  // namespace muestra
