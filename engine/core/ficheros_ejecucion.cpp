/*
 * Derives the input and output files of a run from its command-line fields and judges whether
 * writing would destroy something. The two lists go to the Buscar functions, which compare paths
 * through MismoFicheroParaElLector and answer the first clash, ready for the matching Mensaje
 * function. ResultadosSinSitio and ResultadosAjenos judge the results path by itself and answer
 * the message directly. Nothing here writes to disk or ends the run: the caller acts on the
 * answers, and must ask before opening any output.
 */
#include "engine/core/ficheros_ejecucion.h"

#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/core/directorios_motor.h"
#include "engine/core/linea_comandos.h"
#include "platform/ficheros.h"
#include "platform/textos.h"

namespace motor {
namespace {

const std::string& Campo(const std::vector<std::string>& campos, std::size_t i) {
    static const std::string kVacio;
    // A missing field reads as empty, so a short command line yields empty names instead of an
    // access out of range.
    return i < campos.size() ? campos[i] : kVacio;
}

std::filesystem::path EnCarpetaDe(const std::string& campo, std::string_view nombre) {
    return RutaEnCarpeta(CarpetaDe(campo), nombre);
}

std::filesystem::path CarpetaOActual(const std::filesystem::path& ruta) {
    // A bare name has no parent; "." gives it a folder that can be compared with that of
    // "./a.dat".
    return ruta.has_parent_path() ? ruta.parent_path() : std::filesystem::path(".");
}

std::string EnMinuscula(std::string papel) {
    // Lets a label that starts with "El" continue in the middle of a sentence.
    if (!papel.empty() && papel.front() == 'E') {
        papel.front() = 'e';
    }
    return papel;
}

}  // namespace

std::vector<FicheroEjecucion> EntradasEjecucion(const std::vector<std::string>& campos) {
    // The labels count fields from 1 and the code from 0, so "campo 5" is index 4. Its folder also
    // locates the default values, the catalogue and the glass library.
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
        // Inputs are compared under the path the reader would actually open; outputs keep the path
        // as written.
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
    // Files that both exist are compared by identity, so links and different spellings of one file
    // match. If that comparison fails, the path comparison below decides.
    if (std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec)) {
        const bool mismo = std::filesystem::equivalent(a, b, ec);
        if (!ec) {
            return mismo;
        }
    }
    std::error_code ecA;
    std::error_code ecB;
    // Works for files not created yet: "out/./r.txt" and "out/r.txt" come out equal. An error on
    // either side counts as different files.
    const std::filesystem::path ca = std::filesystem::weakly_canonical(a, ecA);
    const std::filesystem::path cb = std::filesystem::weakly_canonical(b, ecB);
    return !ecA && !ecB && ca == cb;
}

bool MismoFicheroParaElLector(const std::filesystem::path& a, const std::filesystem::path& b) {
    if (MismoFichero(a, b)) {
        return true;
    }
    const std::string nombreA = a.filename().string();
    // Names differing only in case within one folder also count as the same file, since the
    // reader's case fallback could open one when asked for the other.
    return !nombreA.empty() && plataforma::IgualesSinMayusculas(nombreA, b.filename().string()) &&
           MismoFichero(CarpetaOActual(a), CarpetaOActual(b));
}

std::optional<SalidaSobreEntrada> BuscarSalidaSobreEntrada(
    const std::vector<FicheroEjecucion>& entradas, const std::vector<FicheroEjecucion>& salidas) {
    // Outputs lead the search, so the clash reported is that of the earliest output in the list.
    for (const FicheroEjecucion& s : salidas) {
        for (const FicheroEjecucion& e : entradas) {
            if (MismoFicheroParaElLector(s.ruta, e.ruta)) {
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

std::optional<SalidaSobreEntrada> BuscarSalidaSobreSalida(
    const std::vector<FicheroEjecucion>& salidas) {
    for (std::size_t i = 0; i < salidas.size(); ++i) {
        // Starting after i visits each pair once and never compares an output with itself. The
        // second output of the pair travels in the `entrada` member.
        for (std::size_t j = i + 1; j < salidas.size(); ++j) {
            if (MismoFicheroParaElLector(salidas[i].ruta, salidas[j].ruta)) {
                return SalidaSobreEntrada{salidas[i], salidas[j]};
            }
        }
    }
    return std::nullopt;
}

std::string MensajeSalidaSobreSalida(const SalidaSobreEntrada& s) {
    // The last literal is split because the "a" is a hexadecimal digit and would otherwise be read
    // as part of the \xED escape.
    return s.salida.papel + " " + s.salida.ruta.string() + " es el mismo fichero que " +
           EnMinuscula(s.entrada.papel) + " " + s.entrada.ruta.string() +
           ", que la ejecuci\xF3n tambi\xE9n escribe: uno se escribir\xED"
           "a sobre el otro";
}

std::optional<std::string> ResultadosSinSitio(const std::string& resultados) {
    const std::string papel = "El fichero de resultados (campo 4) ";
    // Tested first, because back() on an empty string is undefined.
    if (resultados.empty()) {
        return papel + "est\xE1 vac\xEDo: no nombra ning\xFAn fichero";
    }
    std::error_code ec;
    const char ultimo = resultados.back();
    // A final separator is enough to refuse the path, even when no such folder exists.
    if (ultimo == '/' || ultimo == '\\' || std::filesystem::is_directory(resultados, ec)) {
        return papel + resultados + " es una carpeta, no un fichero";
    }
    const std::string carpeta = CarpetaDe(resultados);
    // A bare name has an empty folder text and goes to the current folder, so there is nothing to
    // look up.
    if (!carpeta.empty() && !std::filesystem::is_directory(carpeta, ec)) {
        return papel + resultados + " est\xE1 en una carpeta que no existe";
    }
    return std::nullopt;
}

std::optional<FinalFichero> LeerFinalFichero(const std::filesystem::path& ruta,
                                             std::size_t maximo) {
    std::error_code ec;
    const auto tamano = static_cast<std::size_t>(std::filesystem::file_size(ruta, ec));
    std::ifstream f(ruta, std::ios::binary);
    // On failure file_size answers a meaningless size, so ec must be tested before tamano is used.
    if (ec || !f) {
        return std::nullopt;
    }
    // With a maximum of 4, a 10-byte file is read from byte 6 and marked as not whole; with 64 it
    // is read from 0 and marked whole.
    const std::size_t desde = tamano > maximo ? tamano - maximo : 0;
    f.seekg(static_cast<std::streamoff>(desde));
    FinalFichero final{std::string(tamano - desde, '\0'), desde == 0};
    f.read(final.bytes.data(), static_cast<std::streamsize>(final.bytes.size()));
    // Trims the text to the bytes really read, in case the file shrank after it was measured.
    final.bytes.resize(static_cast<std::size_t>(f.gcount()));
    if (f.bad()) {
        return std::nullopt;
    }
    return final;
}

bool EsResultadoAnterior(std::string_view final, bool entero) {
    const std::size_t fin = final.find_last_not_of(" \t\r\n");
    if (fin == std::string_view::npos) {
        // A blank file holds nothing to lose, but a blank tail of a longer file says nothing about
        // what precedes it.
        return entero;
    }
    constexpr std::string_view kCumple = "CUMPLE";
    // "NO CUMPLE" ends in the same word, so one comparison accepts both outcomes: with "NO
    // CUMPLE\r\n", fin is 8 and the word starts at 3. The length test comes first because the
    // unsigned subtraction would wrap on a shorter text.
    return fin + 1 >= kCumple.size() &&
           final.substr(fin + 1 - kCumple.size(), kCumple.size()) == kCumple;
}

std::optional<std::string> ResultadosAjenos(const std::string& resultados) {
    // The writer opens the path as written; a file the case fallback finds instead is what a
    // later run would read by that name.
    const std::filesystem::path ruta = plataforma::ResolverRuta(resultados);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ruta, ec)) {
        return std::nullopt;
    }
    const auto final = LeerFinalFichero(ruta, kFinalJuzgado);
    // A file that cannot be read falls through to the refusal, the same as one with other content.
    if (final && EsResultadoAnterior(final->bytes, final->entero)) {
        return std::nullopt;
    }
    // The resolved path is mentioned only when it differs from the one the user wrote.
    const std::string hallado =
        ruta.string() == resultados ? "" : " (al leerlo, el fichero " + ruta.string() + ")";
    return "El fichero de resultados (campo 4) " + resultados + hallado +
           " ya existe y no guarda un resultado anterior (\"CUMPLE\" o \"NO CUMPLE\"): no se "
           "escribe en \xE9l para no destruirlo";
}

}  // namespace motor
