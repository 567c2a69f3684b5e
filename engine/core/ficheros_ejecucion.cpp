#include "engine/core/ficheros_ejecucion.h"

#include <system_error>

#include "engine/core/directorios_motor.h"
#include "engine/core/linea_comandos.h"
#include "platform/ficheros.h"

namespace motor {
namespace {

const std::string& Campo(const std::vector<std::string>& campos, std::size_t i) {
    static const std::string kVacio;
    return i < campos.size() ? campos[i] : kVacio;
}

std::filesystem::path EnCarpetaDe(const std::string& campo, std::string_view nombre) {
    return RutaEnCarpeta(CarpetaDe(campo), nombre);
}

}  // namespace

std::vector<FicheroEjecucion> EntradasEjecucion(const std::vector<std::string>& campos) {
    const std::string& tablas = Campo(campos, 4);
    std::vector<FicheroEjecucion> entradas = {
        {"el proyecto (campo 1)", Campo(campos, 0)},
        {"el fichero clim\xE1tico (campo 2)", Campo(campos, 1)},
        {"las tablas de l\xEDmites (campo 5)", tablas},
        {"los valores por defecto (campo 6)", EnCarpetaDe(tablas, Campo(campos, 5))},
        {"el cat\xE1logo BDCatalogo.bdc (carpeta del campo 5)",
         EnCarpetaDe(tablas, "BDCatalogo.bdc")},
        {"la biblioteca de vidrios BDLLIB.DAT (carpeta del campo 5)",
         EnCarpetaDe(tablas, "BDLLIB.DAT")},
    };
    for (FicheroEjecucion& e : entradas) {
        e.ruta = plataforma::ResolverRuta(e.ruta);
    }
    return entradas;
}

std::vector<FicheroEjecucion> SalidasEjecucion(const std::vector<std::string>& campos) {
    const std::string& resultados = Campo(campos, 3);
    return {
        {"El fichero de resultados (campo 4)", resultados},
        {"El fichero Error.log (carpeta del campo 4)", EnCarpetaDe(resultados, "Error.log")},
        {"El fichero Particio.dat (carpeta del campo 4)", EnCarpetaDe(resultados, "Particio.dat")},
        {"El fichero puentes.dat (carpeta actual)", "puentes.dat"},
        {std::string("El fichero ") + kRegistroLineaComandos + " (carpeta actual)",
         kRegistroLineaComandos},
    };
}

bool MismoFichero(const std::filesystem::path& a, const std::filesystem::path& b) {
    if (a.empty() || b.empty()) {
        return false;
    }
    std::error_code ec;
    if (std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec)) {
        const bool mismo = std::filesystem::equivalent(a, b, ec);
        if (!ec) {
            return mismo;
        }
    }
    std::error_code ecA;
    std::error_code ecB;
    const std::filesystem::path ca = std::filesystem::weakly_canonical(a, ecA);
    const std::filesystem::path cb = std::filesystem::weakly_canonical(b, ecB);
    return !ecA && !ecB && ca == cb;
}

std::optional<SalidaSobreEntrada> BuscarSalidaSobreEntrada(
    const std::vector<FicheroEjecucion>& entradas, const std::vector<FicheroEjecucion>& salidas) {
    for (const FicheroEjecucion& s : salidas) {
        for (const FicheroEjecucion& e : entradas) {
            if (MismoFichero(s.ruta, e.ruta)) {
                return SalidaSobreEntrada{s, e};
            }
        }
    }
    return std::nullopt;
}

std::string MensajeSalidaSobreEntrada(const SalidaSobreEntrada& s) {
    return s.salida.papel + " " + s.salida.ruta.string() + " es el mismo fichero que " +
           s.entrada.papel + " " + s.entrada.ruta.string() +
           ": no se escribe en \xE9l para no destruirlo";
}

bool EsResultadoAnterior(std::string_view bytes) {
    const std::size_t fin = bytes.find_last_not_of(" \t\r\n");
    if (fin == std::string_view::npos) {
        return true;
    }
    constexpr std::string_view kCumple = "CUMPLE";
    return fin + 1 >= kCumple.size() &&
           bytes.substr(fin + 1 - kCumple.size(), kCumple.size()) == kCumple;
}

std::optional<std::string> ResultadosAjenos(const std::string& resultados) {
    // The writer opens the path as written, so no case fallback here.
    const std::filesystem::path ruta(resultados);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ruta, ec)) {
        return std::nullopt;
    }
    const auto bytes = plataforma::LeerFichero(ruta);
    if (bytes && EsResultadoAnterior(*bytes)) {
        return std::nullopt;
    }
    return "El fichero de resultados (campo 4) " + resultados +
           " ya existe y no guarda un resultado anterior (\"CUMPLE\" o \"NO CUMPLE\"): no se "
           "escribe en \xE9l para no destruirlo";
}

}  // namespace motor
