/*
 * Reads settings from INI-style text whose section names are key paths joined by backslashes.
 * DelUsuario finds the path, DeFichero loads the text and DeTexto parses it into secciones_, which
 * the queries then search in order, ignoring case. A file that cannot be read or a value that is
 * not there gives an empty result, so callers cannot tell a missing value from an empty one.
 */
#include "platform/ajustes.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/ficheros.h"
#include "platform/textos.h"

namespace plataforma {
namespace {

// The carriage return is included so that lines ending in CR LF lose it after the split at the
// line feed.
constexpr std::string_view kBlancos = " \t\r";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view SinBlancos(std::string_view texto) {
    const std::size_t inicio = texto.find_first_not_of(kBlancos);
    if (inicio == std::string_view::npos) {
        return {};
    }
    return texto.substr(inicio, texto.find_last_not_of(kBlancos) - inicio + 1);
}

// The rest of the key path after "clave\", when the path lies below the key.
std::optional<std::string_view> Debajo(std::string_view ruta, std::string_view clave) {
    // The size test comes first, which keeps the index in range and asks for at least one
    // character after the separator. Below A\B, the path A\B\C gives C, while A\B and A\BC give
    // nothing.
    if (ruta.size() <= clave.size() + 1 || ruta[clave.size()] != '\\' ||
        !IgualesSinMayusculas(ruta.substr(0, clave.size()), clave)) {
        return std::nullopt;
    }
    return ruta.substr(clave.size() + 1);
}

}  // namespace

Ajustes Ajustes::DeTexto(std::string_view texto) {
    if (texto.substr(0, kBom.size()) == kBom) {
        texto.remove_prefix(kBom.size());
    }
    Ajustes ajustes;
    Seccion* actual = nullptr;
    while (!texto.empty()) {
        const std::size_t fin = texto.find('\n');
        const std::string_view linea = SinBlancos(texto.substr(0, fin));
        texto.remove_prefix(fin == std::string_view::npos ? texto.size() : fin + 1);

        if (linea.empty() || linea.front() == ';' || linea.front() == '#') {
            continue;
        }
        // One character cannot be both brackets, so the line has at least two and size() - 2
        // cannot wrap.
        if (linea.front() == '[' && linea.back() == ']') {
            const std::string_view clave = SinBlancos(linea.substr(1, linea.size() - 2));
            // A section that appears again continues the first one. Adding a section may move the
            // others, but actual is set anew in that same step, so no old pointer is used.
            actual = const_cast<Seccion*>(ajustes.BuscarSeccion(clave));
            if (actual == nullptr) {
                actual = &ajustes.secciones_.emplace_back(Seccion{std::string(clave), {}});
            }
            continue;
        }
        const std::size_t igual = linea.find('=');
        if (actual == nullptr || igual == std::string_view::npos) {
            continue;
        }
        const std::string_view nombre = SinBlancos(linea.substr(0, igual));
        std::string_view valor = SinBlancos(linea.substr(igual + 1));
        if (nombre.empty()) {
            continue;
        }
        // Quotes come off after the trimming, so they preserve blanks at the ends of a value. The
        // size test leaves a lone quote as it is.
        if (valor.size() >= 2 && valor.front() == '"' && valor.back() == '"') {
            valor = valor.substr(1, valor.size() - 2);
        }
        auto existente =
            std::find_if(actual->valores.begin(), actual->valores.end(),
                         [&](const Valor& v) { return IgualesSinMayusculas(v.nombre, nombre); });
        if (existente == actual->valores.end()) {
            actual->valores.push_back({std::string(nombre), std::string(valor)});
        } else {
            // The last text given for a name wins, under its first spelling.
            existente->texto = valor;
        }
    }
    return ajustes;
}

Ajustes Ajustes::DeFichero(const std::filesystem::path& ruta) {
    if (ruta.empty()) {
        return {};
    }
    const std::optional<std::string> texto = LeerFichero(ruta);
    return texto ? DeTexto(*texto) : Ajustes();
}

Ajustes Ajustes::DelUsuario() {
    return DeFichero(RutaAjustesUsuario());
}

const Ajustes::Seccion* Ajustes::BuscarSeccion(std::string_view clave) const {
    const auto it = std::find_if(secciones_.begin(), secciones_.end(), [&](const Seccion& s) {
        return IgualesSinMayusculas(s.clave, clave);
    });
    return it == secciones_.end() ? nullptr : &*it;
}

// A key also exists when only a deeper one has a section: [A\B] alone makes A exist.
bool Ajustes::ExisteClave(std::string_view clave) const {
    return BuscarSeccion(clave) != nullptr ||
           std::any_of(secciones_.begin(), secciones_.end(),
                       [&](const Seccion& s) { return Debajo(s.clave, clave).has_value(); });
}

std::string Ajustes::LeerTexto(std::string_view clave, std::string_view nombre) const {
    const Seccion* seccion = BuscarSeccion(clave);
    if (seccion == nullptr) {
        return {};
    }
    for (const Valor& valor : seccion->valores) {
        if (IgualesSinMayusculas(valor.nombre, nombre)) {
            return valor.texto;
        }
    }
    return {};
}

std::vector<std::string> Ajustes::Subclaves(std::string_view clave) const {
    std::vector<std::string> nombres;
    for (const Seccion& seccion : secciones_) {
        const std::optional<std::string_view> resto = Debajo(seccion.clave, clave);
        if (!resto) {
            continue;
        }
        // Only the next level counts: below A, the sections A\B\C and A\b give the single name B.
        const std::string_view nombre = resto->substr(0, resto->find('\\'));
        if (!nombre.empty() &&
            std::none_of(nombres.begin(), nombres.end(),
                         [&](const std::string& n) { return IgualesSinMayusculas(n, nombre); })) {
            nombres.emplace_back(nombre);
        }
    }
    return nombres;
}

std::filesystem::path RutaAjustesUsuario() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* casa = std::getenv("HOME");
    // An empty or relative XDG_CONFIG_HOME falls through to HOME. With neither usable the path is
    // empty, and DeFichero turns that into empty settings.
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "aerovia" / "registro.ini";
    }
    if (casa != nullptr && *casa != '\0') {
        return std::filesystem::path(casa) / ".config" / "aerovia" / "registro.ini";
    }
    return {};
}

}  // namespace plataforma
