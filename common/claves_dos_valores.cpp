/*
 * Scans BDL text line by line for keys with two values and for blocks with tabs in their header.
 * Each line is trimmed, and Cabecera decides whether it opens a block. The first search feeds key
 * and continuation lines to a Bloque, which judges a key only when the next key or the block's end
 * shows that its value is complete; the second copies raw lines. Bloque keeps views into the text,
 * which must stay alive during the search.
 */
#include "common/claves_dos_valores.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include "common/blancos_linea.h"

namespace {

bool EsLetraDePalabra(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '/';
}

// The header as the engine finds an object by its name: at most two characters from the
// closing quote to the "=", the keyword at most three after it. Answers `"name" = KEYWORD`.
std::optional<std::string> Cabecera(std::string_view linea) {
    constexpr std::string_view kDefectos = "SET-DEFAULT FOR ";
    if (linea.starts_with(kDefectos)) {
        return std::string(linea);
    }
    if (linea.size() < 4 || linea.front() != '"') {
        return std::nullopt;
    }
    const std::size_t cierre = linea.find('"', 1);
    if (cierre == std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t igual = cierre + 1;
    // Skips at most two blanks: with the closing quote at 3, positions 4 and 5 may be blank and
    // the equals sign must stand at 6 or before.
    while (igual < linea.size() && igual <= cierre + 2 && EsBlanco(linea[igual])) {
        ++igual;
    }
    if (igual >= linea.size() || linea[igual] != '=') {
        return std::nullopt;
    }
    std::size_t palabra = igual + 1;
    while (palabra < linea.size() && palabra <= igual + 3 && EsBlanco(linea[palabra])) {
        ++palabra;
    }
    std::size_t fin = palabra;
    while (fin < linea.size() && EsLetraDePalabra(linea[fin])) {
        ++fin;
    }
    // A fourth blank after the equals sign leaves the word empty and is refused here. Digits may
    // follow, but the first character must be a capital letter, so "A" = 5 is no header.
    if (fin == palabra || (linea[palabra] < 'A' || linea[palabra] > 'Z')) {
        return std::nullopt;
    }
    return std::string(linea.substr(0, cierre + 1)) + " = " +
           std::string(linea.substr(palabra, fin - palabra));
}

struct ValorDeClave {
    std::string valor;
    std::size_t posicion = 0;
    bool avisada = false;
};

// One block's keys, each with its first value, as the lines go by: a look-up per key line, so a
// block of thousands of vertex lines is judged in one pass.
class Bloque {
  public:
    void Empezar(std::string elemento) {
        elemento_ = std::move(elemento);
        claves_.clear();
        hayPendiente_ = false;
        abierto_ = true;
    }
    bool Abierto() const { return abierto_; }

    void Cerrar(std::vector<ClaveConDosValores>& hallazgos) {
        Juzgar(hallazgos);
        abierto_ = false;
        claves_.clear();
    }

    // A key line: the previous key's value is complete.
    void Clave(std::string_view clave, std::string_view valor, std::size_t posicion,
               std::vector<ClaveConDosValores>& hallazgos) {
        // Must run before the lines below overwrite the key and value it judges.
        Juzgar(hallazgos);
        clave_ = clave;
        pendiente_ = {std::string(valor), posicion};
        hayPendiente_ = true;
    }

    // A line that continues the value of the key before it (a list over several lines).
    void Continuar(std::string_view linea) {
        if (!hayPendiente_) {
            return;
        }
        if (!pendiente_.valor.empty()) {
            pendiente_.valor += ' ';
        }
        pendiente_.valor += linea;
    }

  private:
    void Juzgar(std::vector<ClaveConDosValores>& hallazgos) {
        if (!hayPendiente_) {
            return;
        }
        hayPendiente_ = false;
        // try_emplace moves its argument only when it inserts, so on a repeated key pendiente_ is
        // still whole for the comparison and the report. On a new key the test below stops at
        // nueva, before it would read the moved value.
        const auto [previa, nueva] = claves_.try_emplace(clave_, std::move(pendiente_));
        // For the values 0.55, abc, xyz the second is reported against 0.55 and the third is
        // dropped by avisada; for 0.55, 0.55, abc the third is reported against the first.
        if (nueva || previa->second.avisada || previa->second.valor == pendiente_.valor) {
            return;
        }
        previa->second.avisada = true;
        hallazgos.push_back({elemento_, std::string(clave_), previa->second.valor, pendiente_.valor,
                             previa->second.posicion, pendiente_.posicion});
    }

    std::string elemento_;
    std::unordered_map<std::string_view, ValorDeClave> claves_;
    std::string_view clave_;
    ValorDeClave pendiente_;
    bool hayPendiente_ = false;
    bool abierto_ = false;
};

}  // namespace

std::vector<ClaveConDosValores> BuscarClavesConDosValores(std::string_view texto) {
    std::vector<ClaveConDosValores> hallazgos;
    Bloque bloque;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t fin = inicio;
        while (fin < texto.size() && !EsFinDeLinea(texto[fin])) {
            ++fin;
        }
        const std::string_view bruta = texto.substr(inicio, fin - inicio);
        const std::string_view linea = Recortar(bruta);
        // Recortar only narrows the view, so the pointer difference is the number of leading
        // blanks: a line at 100 with three blanks gives 103.
        const std::size_t posicion = inicio + static_cast<std::size_t>(linea.data() - bruta.data());
        // A CR LF pair ends the line at the CR; the LF then makes an empty line, which is skipped.
        inicio = fin + 1;
        if (linea.empty() || linea.front() == '$') {
            continue;
        }
        if (auto cabecera = Cabecera(linea)) {
            if (bloque.Abierto()) {
                bloque.Cerrar(hallazgos);
            }
            bloque.Empezar(std::move(*cabecera));
            continue;
        }
        if (!bloque.Abierto()) {
            continue;
        }
        if (linea.starts_with("..")) {
            bloque.Cerrar(hallazgos);
            continue;
        }
        std::size_t finClave = 0;
        while (finClave < linea.size() && !EsBlanco(linea[finClave]) && linea[finClave] != '=') {
            ++finClave;
        }
        std::size_t igual = finClave;
        while (igual < linea.size() && EsBlanco(linea[igual])) {
            ++igual;
        }
        // Only one word may stand before the equals sign: A = 3 is a key, while A B = 3, or a line
        // that starts with =, continues the previous value.
        if (finClave > 0 && igual < linea.size() && linea[igual] == '=') {
            bloque.Clave(linea.substr(0, finClave), Recortar(linea.substr(igual + 1)), posicion,
                         hallazgos);
        } else {
            bloque.Continuar(linea);
        }
    }
    if (bloque.Abierto()) {
        bloque.Cerrar(hallazgos);
    }
    return hallazgos;
}

std::vector<BloqueConTabuladores> BuscarBloquesConTabuladores(std::string_view texto,
                                                              std::string_view palabra) {
    palabra = Recortar(palabra);
    std::vector<BloqueConTabuladores> bloques;
    bool abierto = false;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t fin = inicio;
        while (fin < texto.size() && !EsFinDeLinea(texto[fin])) {
            ++fin;
        }
        // Keeps the line end with its line, so copied lines stay unchanged; min covers a last line
        // without one.
        const std::size_t siguiente = std::min(fin + 1, texto.size());
        const std::string_view linea = Recortar(texto.substr(inicio, fin - inicio));
        const std::optional<std::string> cabecera =
            linea.starts_with('"') ? Cabecera(linea) : std::nullopt;
        // Closing comes before copying, so neither the two dots nor the next header enters the
        // block's text.
        if (cabecera || linea.starts_with("..")) {
            abierto = false;
        }
        if (abierto) {
            bloques.back().texto.append(texto.substr(inicio, siguiente - inicio));
        }
        // The equals sign in the suffix makes the whole keyword match: FLOOR does not accept
        // SUB-FLOOR.
        if (cabecera && cabecera->ends_with(" = " + std::string(palabra))) {
            const std::size_t cierre = linea.find('"', 1);
            const std::size_t propia = linea.find(palabra, cierre);
            if (linea.substr(cierre, propia - cierre).find('\t') != std::string_view::npos) {
                bloques.push_back({std::string(linea.substr(1, cierre - 1)), *cabecera + "\n"});
                abierto = true;
            }
        }
        inicio = siguiente;
    }
    return bloques;
}
