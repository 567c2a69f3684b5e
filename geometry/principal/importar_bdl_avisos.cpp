/*
 * Scans a project's text line by line for structural damage and words the messages for some
 * findings. The scans share one line splitter and report byte offsets into the text they were
 * given, so an offset means something only against that same text; a line index built from it
 * turns offsets into line numbers. Damaged headers are found first, because the search for bodies
 * without a header must leave those lines out. Both lists come out in ascending position, and the
 * lookup of the next damaged header relies on that order for its binary search.
 */
#include "geometry/principal/importar_bdl_avisos.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/blancos_linea.h"

namespace {

struct Palabra {
    std::string_view texto;
    NivelCabecera nivel;
};

// The first entry that resembles a word wins. ENTERIOR-WALL is one letter away from both
// EXTERIOR-WALL and INTERIOR-WALL and is reported as the former; the level is the same either way.
constexpr Palabra kPalabras[] = {
    {"FLOOR", NivelCabecera::Planta},
    {"SPACE", NivelCabecera::Espacio},
    {"EXTERIOR-WALL", NivelCabecera::Cerramiento},
    {"TROMBE-WALL", NivelCabecera::Cerramiento},
    {"INTERIOR-WALL", NivelCabecera::Cerramiento},
    {"UNDERGROUND-WALL", NivelCabecera::Cerramiento},
    {"ROOF", NivelCabecera::Cerramiento},
    {"WINDOW", NivelCabecera::Ventana},
};

char Mayuscula(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// At most one letter wrong, missing or extra, letter case aside.
bool CasiIgual(std::string_view a, std::string_view b) {
    // From here on `a` is the shorter word, so an extra letter and a missing one are the same
    // case.
    if (a.size() > b.size()) {
        std::swap(a, b);
    }
    if (b.size() - a.size() > 1) {
        return false;
    }
    std::size_t i = 0;
    while (i < a.size() && Mayuscula(a[i]) == Mayuscula(b[i])) {
        ++i;
    }
    const auto restoIgual = [](std::string_view x, std::string_view y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                          [](char p, char q) { return Mayuscula(p) == Mayuscula(q); });
    };
    // `i` is the first difference. With equal lengths that letter is skipped in both words;
    // otherwise only in the longer one: WINDW against WINDOW stops at i = 4, and the remainders
    // "W" and "W" match.
    if (a.size() == b.size()) {
        return i == a.size() || restoIgual(a.substr(i + 1), b.substr(i + 1));
    }
    return restoIgual(a.substr(i), b.substr(i + 1));
}

bool TieneControl(std::string_view t) {
    // Without the cast, accented letters (bytes from 0x80 up) would be negative where char is
    // signed and would count as control characters.
    return std::any_of(t.begin(), t.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
}

// A header as the import reads it: a quoted name, " = ", the keyword, nothing else.
bool EsCabecera(std::string_view linea, std::string_view izquierda, std::string_view palabra) {
    // Does not compare the keyword itself, only its length, so callers must check that the line
    // ends in it. For `"Cocina" = SPACE` the sum is 8 + 3 + 5 = 16; one more blank anywhere makes
    // the line longer and fails it. The search from index 1 refuses a further quote inside the
    // name.
    return izquierda.size() >= 2 && izquierda.front() == '"' && izquierda.back() == '"' &&
           izquierda.find('"', 1) == izquierda.size() - 1 &&
           linea.size() == izquierda.size() + 3 + palabra.size() &&
           linea.substr(izquierda.size(), 3) == " = " && !TieneControl(linea);
}

template <typename Accion>
void PorLineas(std::string_view texto, Accion accion) {
    std::size_t inicio = 0;
    // With `<=` the piece after a final line break is handed over too, even when empty. A CR LF
    // pair counts as two breaks and gives an extra blank line, so actions must tolerate blank
    // lines.
    while (inicio <= texto.size()) {
        std::size_t fin = texto.find_first_of("\r\n", inicio);
        if (fin == std::string_view::npos) {
            fin = texto.size();
        }
        accion(inicio, texto.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }
}

// The key a line writes ("LOCATION" in "LOCATION = SPACE-V1"); empty when the line writes none.
std::string_view ClaveDeLinea(std::string_view linea) {
    if (linea.empty() || linea.front() == '"' || linea.front() == '$') {
        return {};
    }
    const std::size_t fin = linea.find_first_of(" \t=");
    if (fin == 0 || fin == std::string_view::npos) {
        return {};
    }
    // The first word is a key only if "=" is the next thing after it: "A B = C" gives none, and
    // neither does a continuation line of a list of values.
    const std::size_t igual = linea.find_first_not_of(" \t", fin);
    return igual != std::string_view::npos && linea[igual] == '=' ? linea.substr(0, fin)
                                                                  : std::string_view{};
}

bool CierraBloque(std::string_view linea) {
    return linea.find("..") != std::string_view::npos;
}

}  // namespace

std::vector<CabeceraDanada> BuscarCabecerasDanadas(std::string_view texto) {
    std::vector<CabeceraDanada> danadas;
    PorLineas(texto, [&](std::size_t inicio, std::string_view bruta) {
        const std::string_view linea = Recortar(bruta);
        // The last "=" is taken because a quoted name may hold one itself.
        const std::size_t igual = linea.rfind('=');
        if (igual == std::string_view::npos || linea.empty() || linea.front() == '$') {
            return;
        }
        const std::string_view derecha = Recortar(linea.substr(igual + 1));
        const std::string_view palabra = derecha.substr(0, derecha.find_first_of(" \t"));
        const auto* p = std::find_if(std::begin(kPalabras), std::end(kPalabras),
                                     [&](const Palabra& k) { return CasiIgual(palabra, k.texto); });
        if (p == std::end(kPalabras)) {
            return;
        }
        const std::string_view izquierda = Recortar(linea.substr(0, igual));
        // A sound header needs the exact keyword, in capitals and with nothing after it; whatever
        // else got this far resembles one and is reported.
        if (palabra == p->texto && derecha == palabra && EsCabecera(linea, izquierda, palabra)) {
            return;
        }
        // The trimmed line is a view into the untrimmed one, so the pointer difference is the
        // number of leading blanks and the position falls on the first visible character.
        danadas.push_back({inicio + static_cast<std::size_t>(linea.data() - bruta.data()), p->nivel,
                           std::string(p->texto), std::string(linea)});
    });
    return danadas;
}

std::vector<CabeceraDanada> BuscarBloquesSinCabecera(std::string_view texto) {
    const std::vector<CabeceraDanada> danadas = BuscarCabecerasDanadas(texto);
    auto danada = danadas.begin();
    std::vector<CabeceraDanada> sueltos;
    // `dentro` says that the previous line with content left a block open; `suelto`, that the open
    // block is a headerless body, whose entry is the last of `sueltos`.
    bool dentro = false;
    bool suelto = false;
    // Before the first floor a file holds statements of its own ("TEMPLARY = USER").
    bool enPlantas = false;
    PorLineas(texto, [&](std::size_t inicio, std::string_view bruta) {
        const std::string_view linea = Recortar(bruta);
        if (linea.empty() || linea.front() == '$') {
            return;
        }
        if (linea.front() == '"') {
            // A header ends a body that lost its own.
            const std::size_t igual = linea.rfind(" = ");
            enPlantas = enPlantas || (igual != std::string_view::npos &&
                                      EsCabecera(linea, linea.substr(0, igual), "FLOOR") &&
                                      linea.substr(igual + 3) == "FLOOR");
            suelto = false;
        }
        const std::size_t posicion = inicio + static_cast<std::size_t>(linea.data() - bruta.data());
        // Both sequences ascend, so one cursor moving forward is enough to tell whether this line
        // is a damaged header.
        while (danada != danadas.end() && danada->posicion < posicion) {
            ++danada;
        }
        // A damaged header is no loose key. It still opens a block below, so its body is not
        // reported a second time here.
        const bool esDanada = danada != danadas.end() && danada->posicion == posicion;
        const std::string_view clave = ClaveDeLinea(linea);
        if (enPlantas && !dentro && !esDanada && !clave.empty()) {
            sueltos.push_back(
                {posicion, NivelCabecera::Ventana, std::string(), std::string(linea)});
            suelto = true;
        }
        // The entry starts as a window and each telling key can only move it outwards, whatever
        // their order: LOCATION makes it an enclosure, a later POLYGON a space, and a LOCATION
        // after that changes nothing.
        if (suelto) {
            CabeceraDanada& s = sueltos.back();
            if (clave == "FLOOR-HEIGHT") {
                s.nivel = NivelCabecera::Planta;
            } else if (clave == "POLYGON" && s.nivel > NivelCabecera::Espacio) {
                s.nivel = NivelCabecera::Espacio;
            } else if (clave == "LOCATION" && s.nivel > NivelCabecera::Cerramiento) {
                s.nivel = NivelCabecera::Cerramiento;
            }
            s.palabra = s.nivel == NivelCabecera::Planta    ? "FLOOR"
                        : s.nivel == NivelCabecera::Espacio ? "SPACE"
                                                            : "";
        }
        // Must follow the test for loose keys, which needs the state the previous line left. A
        // body's first key sets `dentro`, so its other keys join the same entry instead of opening
        // new ones.
        dentro = !CierraBloque(linea);
        suelto = suelto && dentro;
    });
    return sueltos;
}

std::optional<ClaveRepetida> BuscarClaveRepetida(std::string_view bloque) {
    std::vector<std::string_view> claves;
    std::optional<ClaveRepetida> repetida;
    bool primera = true;
    bool cerrado = false;
    PorLineas(bloque, [&](std::size_t inicio, std::string_view bruta) {
        // The splitter cannot be stopped early, so these flags make the remaining lines do
        // nothing. The first line is skipped unread: the block must begin with its header.
        if (std::exchange(primera, false) || repetida || cerrado) {
            return;
        }
        const std::string_view linea = Recortar(bruta);
        // Set before the key is read but tested only on the next line, so a key on the closing
        // line still counts.
        cerrado = CierraBloque(linea);
        const std::string_view clave = ClaveDeLinea(linea);
        if (clave.empty()) {
            return;
        }
        if (std::find(claves.begin(), claves.end(), clave) != claves.end()) {
            repetida = ClaveRepetida{
                std::string(clave), inicio + static_cast<std::size_t>(linea.data() - bruta.data())};
        }
        claves.push_back(clave);
    });
    return repetida;
}

std::size_t SiguienteCabeceraDanada(const std::vector<CabeceraDanada>& danadas, std::size_t desde,
                                    NivelCabecera nivel) {
    // Strictly after `desde`: a damaged header at that very position is not returned. Outer levels
    // have lower numbers, so a search for Espacio stops at a damaged FLOOR or SPACE and passes
    // over a WINDOW.
    auto d =
        std::upper_bound(danadas.begin(), danadas.end(), desde,
                         [](std::size_t p, const CabeceraDanada& c) { return p < c.posicion; });
    for (; d != danadas.end(); ++d) {
        if (d->nivel <= nivel) {
            return d->posicion;
        }
    }
    return std::string_view::npos;
}

LineasDelTexto::LineasDelTexto(std::string_view texto) {
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\n') {
            inicios_.push_back(i + 1);
        } else if (texto[i] == '\r') {
            // The reader puts blanks between the two characters of a CR LF.
            const std::size_t siguiente = texto.find_first_not_of(' ', i + 1);
            if (siguiente == std::string_view::npos || texto[siguiente] != '\n') {
                inicios_.push_back(i + 1);
            }
        }
    }
}

int LineasDelTexto::Linea(std::size_t posicion) const {
    return 1 + static_cast<int>(std::upper_bound(inicios_.begin(), inicios_.end(), posicion) -
                                inicios_.begin());
}

std::optional<std::string> BloqueSinCerrar(std::string_view texto) {
    // Whatever follows the last ".." is unclosed; with no ".." at all, that is the whole text. The
    // first header found there is kept, and later ones do not replace it.
    const std::size_t cierre = texto.rfind("..");
    std::optional<std::string> cabecera;
    PorLineas(texto.substr(cierre == std::string_view::npos ? 0 : cierre + 2),
              [&](std::size_t, std::string_view bruta) {
                  const std::string_view linea = Recortar(bruta);
                  if (!cabecera && linea.size() > 4 && linea.front() == '"' &&
                      linea.find("\" = ") != std::string_view::npos) {
                      cabecera = std::string(linea);
                  }
              });
    return cabecera;
}

// The result is a predicate without a subject, for the caller to put after the element's name. The
// order of the tests decides which cause is told when several apply.
std::optional<std::string> DefectoDeContorno(const std::vector<VerticePlano>& vertices) {
    if (vertices.size() < 3) {
        return "tiene menos de tres v\xE9rtices";
    }
    // Comes before the test for crossing sides, since the sides of an outline lying on one line
    // run over each other and would be described as a crossing.
    if (VerticesAlineados(vertices)) {
        return "no encierra superficie: sus v\xE9rtices est\xE1n alineados";
    }
    // Before the area: the two loops of a bow-tie cancel each other out, and an outline walked
    // twice doubles it.
    if (const auto lados = BuscarLadosQueSeCortan(vertices)) {
        const std::string par =
            std::to_string(lados->primero + 1) + " y " + std::to_string(lados->segundo + 1);
        return lados->como == ComoSeTocanLados::SeCortan
                   ? "se corta a s\xED mismo (lados " + par + ")"
                   : "tiene dos lados que pasan a menos de 2 mm uno de otro sin tocarse (lados " +
                         par + ")";
    }
    if (SuperficieEncerrada(vertices) < kSinSuperficie) {
        return "no encierra superficie: sus v\xE9rtices est\xE1n alineados o repetidos, o "
               "encierran menos de 1 mm\xB2";
    }
    return std::nullopt;
}

std::string AvisoVecinoDesconocido(std::string_view muro, std::string_view vecino,
                                   LugarMuro lugar) {
    // The literal is split after \xED because a hex escape takes in every hex digit that follows,
    // and the "d" of "do" is one.
    std::string aviso = std::string(muro) + ": su NEXT-TO (\"" + std::string(vecino) +
                        "\") no es ning\xFAn espacio le\xED"
                        "do; ";
    switch (lugar) {
        case LugarMuro::Lado:
            return aviso + "si la generaci\xF3n no le halla vecino, pasa a ser fachada.";
        case LugarMuro::Suelo:
            return aviso +
                   "la generaci\xF3n lo mantiene como suelo del espacio y no pone otro "
                   "cerramiento en su lugar.";
        case LugarMuro::Techo:
            return aviso +
                   "la generaci\xF3n lo mantiene como techo del espacio y no pone otro "
                   "cerramiento en su lugar.";
    }
    // Reached only by a value without a case above; a new LugarMuro needs its own case, or its
    // message ends after the semicolon.
    return aviso;
}
