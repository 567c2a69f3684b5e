#include "engine/core/revision_entrada.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>

#include "common/leer_bdl.h"
#include "engine/core/error_fatal.h"
#include "engine/core/lineas_texto.h"
#include "platform/codificacion.h"

namespace motor {
namespace {

// The keywords whose objects the engine reads from the input and the catalogue.
constexpr std::array<std::string_view, 20> kPalabrasMotor = {"BUILD-PARAMETERS",
                                                             "SPACE-CONDITIONS",
                                                             "SYSTEM-CONDITIONS",
                                                             "DAY-SCHEDULE-PD",
                                                             "WEEK-SCHEDULE-PD",
                                                             "SCHEDULE-PD",
                                                             "FUNCTION",
                                                             "POLYGON",
                                                             "FLOOR",
                                                             "SPACE",
                                                             "EXTERIOR-WALL",
                                                             "ROOF",
                                                             "INTERIOR-WALL",
                                                             "UNDERGROUND-WALL",
                                                             "WINDOW",
                                                             "CONSTRUCTION",
                                                             "LAYERS",
                                                             "MATERIAL",
                                                             "GLASS-TYPE",
                                                             "THERMAL-BRIDGE"};

// The format's other keywords: written or read by the desktop program, its libraries and the
// engine's other files, but not read by the engine from a project.
constexpr std::array<std::string_view, 19> kPalabrasFormato = {"GENERAL-DATA",
                                                               "RUN-PERIOD-PD",
                                                               "DEFECTOS",
                                                               "PLANE",
                                                               "CAMBIO",
                                                               "CAMBIO-VANTORA",
                                                               "DOOR",
                                                               "TROMBE-WALL",
                                                               "COOL-PANEL",
                                                               "TRANSFER-FUNCTION",
                                                               "DESCRIPTION-CONDICTION",
                                                               "NAME-FRAME",
                                                               "GAP",
                                                               "BRIDGE",
                                                               "PUENTETERMICO",
                                                               "DXF-RULE",
                                                               "TROZO-BDL",
                                                               "ZONA",
                                                               "ORIENTACION"};

constexpr std::string_view kDefectos = "SET-DEFAULT FOR ";
constexpr std::size_t kMaximoCitado = 60;

bool EsBlanco(char c) {
    return c == ' ' || c == '\t';
}

std::string_view SinBlancosIniciales(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && EsBlanco(s[i])) {
        ++i;
    }
    return s.substr(i);
}

std::string_view SinBlancosFinales(std::string_view s) {
    while (!s.empty() && EsBlanco(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// A line as the messages quote it: control bytes shown as "?", long lines cut.
std::string Citar(std::string_view linea) {
    linea = SinBlancosFinales(SinBlancosIniciales(linea));
    std::string r;
    for (std::size_t i = 0; i < linea.size() && i < kMaximoCitado; ++i) {
        const auto c = static_cast<unsigned char>(linea[i]);
        r += c < 0x20 ? '?' : static_cast<char>(c);
    }
    if (linea.size() > kMaximoCitado) {
        r += "...";
    }
    return r;
}

struct Cabecera {
    std::string_view nombre;
    std::string_view palabra;
    bool cerrada = false;  // ".." after the keyword: an object without keys
};

// A well-formed header, or none.
std::optional<Cabecera> LeerCabecera(std::string_view linea) {
    std::string_view s = SinBlancosFinales(SinBlancosIniciales(linea));
    if (s.size() < 2 || s.front() != '"') {
        return std::nullopt;
    }
    const std::size_t cierre = s.find('"', 1);
    if (cierre == std::string_view::npos || cierre == 1) {
        return std::nullopt;
    }
    Cabecera c;
    c.nombre = s.substr(1, cierre - 1);
    if (std::any_of(c.nombre.begin(), c.nombre.end(),
                    [](char ch) { return static_cast<unsigned char>(ch) < 0x20; })) {
        return std::nullopt;
    }
    s = s.substr(cierre + 1);
    // At least one blank on each side of the "=": the reader finds headers by that shape.
    if (s.empty() || s.front() != ' ') {
        return std::nullopt;
    }
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') {
        ++i;
    }
    if (i >= s.size() || s[i] != '=') {
        return std::nullopt;
    }
    ++i;
    if (i >= s.size() || s[i] != ' ') {
        return std::nullopt;
    }
    while (i < s.size() && s[i] == ' ') {
        ++i;
    }
    // The keyword is checked against the format's list by the caller: a misspelt or lower-case
    // one is named there.
    std::string_view resto = s.substr(i);
    const std::size_t blanco = resto.find_first_of(" \t");
    c.palabra = resto.substr(0, blanco);
    if (blanco != std::string_view::npos) {
        // Only the end of the object may follow the keyword: keys on the header's line would
        // be read as part of the header.
        if (SinBlancosIniciales(resto.substr(blanco)) != "..") {
            return std::nullopt;
        }
        c.cerrada = true;
    }
    if (c.palabra.empty()) {
        return std::nullopt;
    }
    return c;
}

// The line as the reader sees it: runs of blanks folded, none at either end.
std::string Plegada(std::string_view linea) {
    std::string r;
    for (const char c : SinBlancosFinales(SinBlancosIniciales(linea))) {
        if (c != ' ' || r.back() != ' ') {
            r += c;
        }
    }
    return r;
}

// Objects whose place in the file gives them their parent (a space its floor, a wall its space,
// a window its wall): a second block of one of them is a second element, whatever its text.
bool PalabraSituada(std::string_view palabra) {
    constexpr std::array<std::string_view, 8> kSituadas = {
        "FLOOR", "SPACE",  "EXTERIOR-WALL", "INTERIOR-WALL", "UNDERGROUND-WALL",
        "ROOF",  "WINDOW", "DOOR"};
    return std::find(kSituadas.begin(), kSituadas.end(), palabra) != kSituadas.end();
}

// The keywords the wall reader looks one name up under, in turn: two of them sharing a name
// would give one the other's construction.
bool PalabraCerramiento(std::string_view palabra) {
    return palabra == "EXTERIOR-WALL" || palabra == "ROOF" || palabra == "INTERIOR-WALL" ||
           palabra == "UNDERGROUND-WALL";
}

// A name the reader took for another spelt otherwise: why the two are one.
std::string GrafiaPlegada(std::string_view una, std::string_view otra) {
    return una == otra ? std::string()
                       : " (en un nombre, varios blancos seguidos se leen como uno solo)";
}

bool EsFinDeObjeto(std::string_view linea) {
    return SinBlancosIniciales(linea).substr(0, 2) == "..";
}

bool EsComentario(std::string_view linea) {
    const std::string_view s = SinBlancosIniciales(linea);
    return !s.empty() && s.front() == '$';
}

bool EsVacia(std::string_view linea) {
    return SinBlancosIniciales(linea).empty();
}

// "TEMPLARY = value", the catalogue statement that marks a standard library.
bool EsDeclaracionLibreria(std::string_view linea) {
    const std::string_view s = SinBlancosIniciales(linea);
    constexpr std::string_view kTemplary = "TEMPLARY";
    if (s.substr(0, kTemplary.size()) != kTemplary) {
        return false;
    }
    const std::string_view resto = SinBlancosIniciales(s.substr(kTemplary.size()));
    return !resto.empty() && resto.front() == '=';
}

// The file holds 16-bit text: a byte-order mark, or zero bytes in every other place of its
// first characters.
bool EsUtf16(std::string_view bytes) {
    if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                              (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
        return true;
    }
    const std::size_t n = std::min<std::size_t>(bytes.size(), 64);
    if (n < 4) {
        return false;
    }
    std::size_t ceros = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ceros += bytes[i] == '\0' ? 1 : 0;
    }
    return ceros * 3 >= n;
}

class Revisor {
  public:
    Revisor(std::string_view bytes, const std::string& fichero)
        : bytes_(bytes), fichero_(fichero) {}

    RevisionBDL Revisar(bool edificio) {
        edificio_ = edificio;
        ComprobarFatal(!EsUtf16(bytes_),
                       "El fichero " + fichero_ +
                           " est\xE1 escrito en UTF-16: el motor lee texto de 8 bits "
                           "(Windows-1252)");
        // A file saved as UTF-8 is read as its Windows-1252 text; a character that code page
        // lacks would be read as another.
        if (const auto sinForma = plataforma::LeerComoCp1252(std::string(bytes_)).sinForma) {
            std::array<char, 16> codigo{};
            std::snprintf(codigo.data(), codigo.size(), "U+%04X",
                          static_cast<unsigned>(sinForma->punto));
            Fatal("El fichero " + fichero_ + ", l\xEDnea " + std::to_string(sinForma->linea) +
                  ", tiene el car\xE1"
                  "cter " +
                  codigo.data() +
                  ", que Windows-1252 no tiene: el motor lee texto de 8 bits (Windows-1252)");
        }
        // A UTF-8 mark before the first line is no part of it.
        std::string_view texto = bytes_;
        if (texto.substr(0, 3) == "\xEF\xBB\xBF") {
            texto.remove_prefix(3);
        }
        LineasTexto lineas(texto);
        std::string_view linea;
        while (lineas.Siguiente(linea)) {
            numero_ = lineas.Numero();
            Linea(linea);
        }
        if (abierto_) {
            Fatal(Fichero() + ": falta la l\xEDnea \"..\" que cierra " + abierto_->descripcion +
                  " de la l\xEDnea " + std::to_string(abierto_->linea));
        }
        if (edificio) {
            ComprobarFatal(
                texto.find_first_not_of(" \t\r\n") != std::string_view::npos,
                "El fichero " + fichero_ + " est\xE1 vac\xEDo: no describe ning\xFAn edificio");
            ComprobarFatal(resultado_.plantas > 0,
                           "El fichero " + fichero_ +
                               " no describe ning\xFAn edificio: no tiene ning\xFAn objeto FLOOR");
            ComprobarFatal(resultado_.espacios > 0,
                           "El fichero " + fichero_ +
                               " no describe ning\xFAn edificio: no tiene ning\xFAn objeto SPACE");
        }
        return std::move(resultado_);
    }

  private:
    // The first block of an object: where it starts, its name as written, and its text once it
    // is closed.
    struct Visto {
        int linea;
        std::string escrito;
        std::string texto;
    };

    struct Abierto {
        std::string descripcion;  // the object as the messages name it
        int linea;
        Visto* objeto = nullptr;  // the object's record (none for a defaults block)
        bool repetido = false;    // a later block of an object already seen
        std::string texto;        // the block's lines so far, folded
        std::string nombre;       // as written
    };

    std::string Fichero() const { return Fichero(numero_); }
    std::string Fichero(int linea) const {
        return "Fichero " + fichero_ + ", l\xEDnea " + std::to_string(linea);
    }

    void Linea(std::string_view linea) {
        if (linea.find('\0') != std::string_view::npos) {
            Fatal(Fichero() +
                  ": la l\xEDnea tiene un car\xE1"
                  "cter nulo: " +
                  Citar(linea));
        }
        if (EsVacia(linea) || EsComentario(linea)) {
            // A comment inside an object is searched like any text: ".." would end the block.
            if (abierto_ && linea.find("..") != std::string_view::npos) {
                ComentarioConFin(linea);
            }
            if (abierto_ && !EsVacia(linea)) {
                Anotar(linea);
            }
            return;
        }
        if (abierto_) {
            DentroDeObjeto(linea);
            return;
        }
        if (EsFinDeObjeto(linea) || EsDeclaracionLibreria(linea)) {
            return;
        }
        const std::string_view s = SinBlancosIniciales(linea);
        if (s.substr(0, kDefectos.size()) == kDefectos) {
            const std::string_view palabra = SinBlancosFinales(s.substr(kDefectos.size()));
            ComprobarFatal(PalabraDelFormato(palabra), Fichero() + ": " + Citar(linea) + ": " +
                                                           std::string(palabra) +
                                                           " no es una palabra clave de BDL");
            abierto_ = Abierto{std::string(SinBlancosFinales(s)), numero_, nullptr, false, {}, {}};
            return;
        }
        Objeto(linea);
    }

    void ComentarioConFin(std::string_view linea) {
        Fatal(Fichero() + ": \"..\" dentro de " + abierto_->descripcion + " (l\xEDnea " +
              std::to_string(abierto_->linea) +
              ") lo cerrar\xED"
              "a ah\xED: " +
              Citar(linea));
    }

    void DentroDeObjeto(std::string_view linea) {
        if (EsFinDeObjeto(linea)) {
            Anotar(linea);
            Cerrar();
            return;
        }
        // A header by the reader's shape: the object before it lacks its "..".
        if (const auto c = LeerCabecera(linea); c && PalabraDelFormato(c->palabra)) {
            Fatal(Fichero() + ": " + Citar(linea) + ": falta la l\xEDnea \"..\" que cierra " +
                  abierto_->descripcion + " de la l\xEDnea " + std::to_string(abierto_->linea));
        }
        Anotar(linea);
        // A key line may end its object with ".."; anywhere else the reader would end the
        // object there and lose the rest.
        const std::string_view s = SinBlancosFinales(linea);
        const std::size_t fin = s.find("..");
        if (fin == std::string_view::npos) {
            return;
        }
        if (fin + 2 == s.size()) {
            Cerrar();
            return;
        }
        ComentarioConFin(linea);
    }

    void Anotar(std::string_view linea) {
        if (abierto_->objeto != nullptr) {
            abierto_->texto += Plegada(linea);
            abierto_->texto += '\n';
        }
    }

    // The first block of an object is kept; a later one must hold the same text, the host's way
    // of writing one construction again after each wall that uses it.
    void Cerrar() {
        Abierto abierto = std::move(*abierto_);
        abierto_.reset();
        if (abierto.objeto == nullptr) {
            return;
        }
        if (!abierto.repetido) {
            abierto.objeto->texto = std::move(abierto.texto);
            return;
        }
        ComprobarFatal(abierto.texto == abierto.objeto->texto,
                       Fichero(abierto.linea) + ": " + abierto.descripcion +
                           YaDefinido(*abierto.objeto, abierto.nombre));
    }

    // The first object of a name, spelt as written there when the second spells it otherwise.
    static std::string YaDefinido(const Visto& primero, std::string_view nombre) {
        std::string m = " ya est\xE1 definido en la l\xEDnea " + std::to_string(primero.linea);
        if (primero.escrito != nombre) {
            m += " como \"" + primero.escrito + "\"" + GrafiaPlegada(primero.escrito, nombre);
        }
        return m;
    }

    void Objeto(std::string_view linea) {
        const auto c = LeerCabecera(linea);
        if (!c) {
            Fatal(Fichero() +
                  ": se esperaba la cabecera de un objeto (\"nombre\" = PALABRA-CLAVE) "
                  "y se lee: " +
                  Citar(linea));
        }
        const std::string objeto =
            "el objeto \"" + std::string(c->nombre) + "\" = " + std::string(c->palabra);
        ComprobarFatal(PalabraDelFormato(c->palabra), Fichero() + ": " + objeto + ": " +
                                                          std::string(c->palabra) +
                                                          " no es una palabra clave de BDL");
        // Names are compared as the reader finds them: "Fachada  Sur" is "Fachada Sur" there.
        const std::string nombre = TextoPlegadoBDL(c->nombre);
        auto& nombres = vistos_[std::string(c->palabra)];
        const auto [previo, nuevo] =
            nombres.try_emplace(nombre, Visto{numero_, std::string(c->nombre), {}});
        ComprobarFatal(nuevo || !PalabraSituada(c->palabra),
                       Fichero() + ": " + objeto + YaDefinido(previo->second, c->nombre));
        if (PalabraCerramiento(c->palabra)) {
            const auto [otro, primero] = cerramientos_.try_emplace(
                nombre, Cerramiento{numero_, std::string(c->nombre), std::string(c->palabra)});
            ComprobarFatal(primero || otro->second.palabra == c->palabra,
                           Fichero() + ": " + objeto + " lleva el nombre del objeto \"" +
                               otro->second.escrito + "\" = " + otro->second.palabra +
                               " de la l\xEDnea " + std::to_string(otro->second.linea) +
                               ": un nombre es un solo cerramiento" +
                               GrafiaPlegada(otro->second.escrito, c->nombre));
        }
        if (edificio_) {
            ComprobarSitio(*c, objeto);
        }
        if (nuevo) {
            if (!PalabraDelMotor(c->palabra)) {
                resultado_.avisos.push_back("Aviso: fichero " + fichero_ + ", l\xEDnea " +
                                            std::to_string(numero_) + ": " + objeto +
                                            " no se usa en la comprobaci\xF3n; se ignora");
            }
            resultado_.plantas += c->palabra == "FLOOR" ? 1 : 0;
            resultado_.espacios += c->palabra == "SPACE" ? 1 : 0;
        }
        abierto_ = Abierto{objeto, numero_, &previo->second, !nuevo, {}, std::string(c->nombre)};
        Anotar(linea);
        if (c->cerrada) {
            Cerrar();
        }
    }

    // A window or door is its wall's, the enclosure written last before it, and an enclosure is
    // its space's, the last one before it: one written where the last such object is another
    // space's, a floor's or none would be judged on another space's element, or vanish. A
    // TROMBE-WALL, which the engine does not read, holds the windows written after it.
    void ComprobarSitio(const Cabecera& c, const std::string& objeto) {
        const std::string_view palabra = c.palabra;
        const bool hueco = palabra == "WINDOW" || palabra == "DOOR";
        const bool cerramiento = PalabraCerramiento(palabra);
        if (hueco || cerramiento) {
            const std::optional<Situado>& padre = hueco ? ultimo_ : contenedor_;
            const bool enSuSitio =
                padre && (hueco ? PalabraCerramiento(padre->palabra) : padre->palabra == "SPACE");
            if (!enSuSitio) {
                Fatal(Fichero() + ": " + objeto + " est\xE1 escrito " + Donde(padre) +
                      (hueco ? ": un hueco se escribe tras un cerramiento de su espacio"
                             : ": un cerramiento se escribe tras la cabecera de su espacio"));
            }
        }
        const bool contenedor = palabra == "FLOOR" || palabra == "SPACE";
        if (contenedor || cerramiento || palabra == "TROMBE-WALL") {
            ultimo_ = Situado{std::string(palabra), std::string(c.nombre), numero_};
        }
        if (contenedor) {
            contenedor_ = ultimo_;
        }
    }

    struct Situado {
        std::string palabra;
        std::string nombre;
        int linea;
    };

    static std::string Donde(const std::optional<Situado>& padre) {
        if (!padre) {
            return "antes de todo espacio";
        }
        const std::string linea = " (l\xEDnea " + std::to_string(padre->linea) + ")";
        if (padre->palabra == "FLOOR") {
            return "tras la cabecera de la planta \"" + padre->nombre + "\"" + linea +
                   ", antes de su primer espacio";
        }
        if (padre->palabra == "SPACE") {
            return "tras la cabecera del espacio \"" + padre->nombre + "\"" + linea +
                   ", antes de su primer cerramiento";
        }
        return "tras el objeto \"" + padre->nombre + "\" = " + padre->palabra + linea +
               ", que no se usa en la comprobaci\xF3n";
    }

    std::string_view bytes_;
    const std::string& fichero_;
    bool edificio_ = false;
    int numero_ = 0;
    std::optional<Abierto> abierto_;
    std::map<std::string, std::map<std::string, Visto>> vistos_;
    // The first enclosure of each name, whatever its keyword.
    struct Cerramiento {
        int linea;
        std::string escrito;
        std::string palabra;
    };
    std::map<std::string, Cerramiento> cerramientos_;
    // The last floor or space header, and the last floor, space or wall header.
    std::optional<Situado> contenedor_;
    std::optional<Situado> ultimo_;
    RevisionBDL resultado_;
};

}  // namespace

bool PalabraDelMotor(std::string_view palabra) {
    return std::find(kPalabrasMotor.begin(), kPalabrasMotor.end(), palabra) != kPalabrasMotor.end();
}

bool PalabraDelFormato(std::string_view palabra) {
    return PalabraDelMotor(palabra) || std::find(kPalabrasFormato.begin(), kPalabrasFormato.end(),
                                                 palabra) != kPalabrasFormato.end();
}

RevisionBDL RevisarBDL(std::string_view bytes, const std::string& fichero, bool edificio) {
    return Revisor(bytes, fichero).Revisar(edificio);
}

}  // namespace motor
