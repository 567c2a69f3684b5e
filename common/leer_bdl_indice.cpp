/*
 * Scans the text once, hopping from one "=" to the next, and keeps two tables: the header
 * positions and the quoted names that close shortly before an "=". Keyword walks filter the first
 * table by prefix and cache the list per keyword. Named searches try the caller's hint, then the
 * hash chain of that name, and check the distances to the "=" and the keyword on each candidate;
 * names holding a quote or an "=" go to a plain text search instead. Both tables stay in text
 * order, which lets searches gallop from where the last one ended and makes the first match the
 * right answer.
 */
#include "common/leer_bdl_indice.h"

#include <algorithm>
#include <cstring>

namespace {

// How far before an "=" the closing quote of a name may stand.
constexpr std::size_t kAlcanceNombre = 6;
constexpr std::string_view kDefectos = "SET-DEFAULT FOR ";

// Where the keyword starts when its first occurrence at or after e lies at most maxDist after e;
// npos otherwise. Looks only that far, however far the next occurrence is.
std::size_t PalabraCerca(std::string_view t, std::size_t e, std::string_view palabra,
                         std::size_t maxDist) {
    // The second condition keeps the whole keyword inside the text, so a keyword cut off by the
    // end of the text is no match.
    for (std::size_t k = e; k <= e + maxDist && k + palabra.size() <= t.size(); ++k) {
        if (t.compare(k, palabra.size(), palabra) == 0) {
            return k;
        }
    }
    return std::string_view::npos;
}

// std::lower_bound that starts at a hint: walks go through the text in order, so the answer is
// mostly a few places after the last one. Gallops from the hint when the answer lies after it,
// then searches the last bracket; a hint past the answer counts for nothing.
template <typename It, typename T, typename Antes>
It LowerBoundDesde(It primero, It ultimo, It pista, const T& valor, Antes antes) {
    // A hint is usable only when the element before it still sorts before valor; otherwise the
    // answer may lie further back and the search restarts at the beginning.
    if (pista > ultimo || (pista != primero && !antes(*(pista - 1), valor))) {
        pista = primero;
    }
    It lo = pista;
    std::ptrdiff_t paso = 1;
    // With the hint at 0 and the answer at 5, lo moves to 1 and then 3, the probe at 7 fails, and
    // the binary search covers 3 to 7.
    while (ultimo - lo > paso && antes(*(lo + paso), valor)) {
        lo += paso;
        paso *= 2;
    }
    return std::lower_bound(lo, ultimo - lo > paso ? lo + paso + 1 : ultimo, valor, antes);
}

// Whether the "=", which lies after the end of the name, lies close enough.
bool Cerca(std::size_t igual, std::size_t finNombre, std::size_t holgura) {
    // Unsigned subtraction: igual must not be less than finNombre, or the difference wraps to a
    // huge value and the test fails.
    return igual - finNombre <= holgura;
}

}  // namespace

IndiceBDL::IndiceBDL(std::string_view texto) : texto_(texto) {
    const char* const base = texto_.data();
    const std::size_t n = texto_.size();
    std::size_t igualPrevio = npos;
    const auto siguienteIgual = [&](const char* desde) {
        const auto resto = static_cast<std::size_t>(base + n - desde);
        // After an "=" that ends the text nothing is left to search; the same test covers an empty
        // text, whose base may be null.
        return resto == 0 ? nullptr : static_cast<const char*>(std::memchr(desde, '=', resto));
    };
    for (const char* q = siguienteIgual(base); q != nullptr; q = siguienteIgual(q + 1)) {
        const auto e = static_cast<std::size_t>(q - base);
        // In `"A" = SPACE` the closing quote is at 2, the "=" at 4 and the keyword at 6, which is
        // what is stored. When the text ends in "= " the stored position equals the text's size,
        // so readers of cabeceras_ must check it.
        if (e >= 2 && e + 1 < n && texto_[e + 1] == ' ' && texto_[e - 2] == '"') {
            cabeceras_.push_back(e + 2);
        }
        // Closing quotes close before this "=", with no other "=" between; in text order.
        std::size_t c = e > kAlcanceNombre ? e - kAlcanceNombre : 0;
        if (igualPrevio != npos) {
            c = std::max(c, igualPrevio + 1);
        }
        // Starting at 1 or later keeps c - 1 from wrapping in the rfind below. One "=" can yield
        // several candidates, all with the same igual, so candidatos_ stays sorted by igual as
        // CandidatoDesde needs.
        for (c = std::max<std::size_t>(c, 1); c < e; ++c) {
            if (texto_[c] != '"') {
                continue;
            }
            const std::size_t o = texto_.rfind('"', c - 1);
            if (o != npos) {
                candidatos_.push_back({o, c, e, npos, false});
            }
        }
        igualPrevio = e;
    }
    // Chained from the last to the first, so each name's chain runs in text order.
    std::size_t tamano = 16;
    // A power of two lets Casilla wrap with a mask, and at least twice as many slots as candidates
    // guarantees an empty slot, without which a probe for an absent name would never end.
    while (tamano < 2 * candidatos_.size()) {
        tamano *= 2;
    }
    porNombre_.assign(tamano, Casillero{0, npos});
    for (std::size_t i = candidatos_.size(); i-- > 0;) {
        Candidato& candidato = candidatos_[i];
        const std::size_t hash = std::hash<std::string_view>{}(Nombre(candidato));
        Casillero& casillero = porNombre_[Casilla(Nombre(candidato), hash)];
        // The old head must be saved as the successor before the slot is overwritten, or the rest
        // of the chain is lost.
        candidato.siguiente = casillero.primero;
        casillero = {hash, i};
    }
    // Heads change while the chains are built, so the flag can be set only once every candidate is
    // in.
    for (const Casillero& casillero : porNombre_) {
        if (casillero.primero != npos) {
            candidatos_[casillero.primero].primero = true;
        }
    }
}

std::string_view IndiceBDL::Nombre(const Candidato& c) const {
    return texto_.substr(c.apertura + 1, c.cierre - c.apertura - 1);
}

std::size_t IndiceBDL::Casilla(std::string_view nombre, std::size_t hash) const {
    const std::size_t mascara = porNombre_.size() - 1;
    std::size_t k = hash & mascara;
    while (porNombre_[k].primero != npos) {
        // The stored hash is compared first; the name's text is read only when the hashes agree,
        // to tell real matches from collisions.
        if (porNombre_[k].hash == hash && Nombre(candidatos_[porNombre_[k].primero]) == nombre) {
            break;
        }
        k = (k + 1) & mascara;
    }
    return k;
}

IndiceBDL::CabecerasPalabra& IndiceBDL::DePalabra(std::string_view palabra) {
    for (CabecerasPalabra& dePalabra : porPalabra_) {
        if (dePalabra.palabra == palabra) {
            return dePalabra;
        }
    }
    // A keyword without headers is stored too, with an empty list, so asking again does not repeat
    // the scan. An empty keyword also gets an empty list, as front() below needs at least one
    // character.
    CabecerasPalabra& nueva = porPalabra_.emplace_back();
    nueva.palabra = palabra;
    if (!palabra.empty()) {
        for (const std::size_t p : cabeceras_) {
            if (p < texto_.size() && texto_[p] == palabra.front() &&
                texto_.substr(p).starts_with(palabra)) {
                nueva.posiciones.push_back(p);
            }
        }
    }
    return nueva;
}

const std::vector<std::size_t>& IndiceBDL::Cabeceras(std::string_view palabra) {
    return DePalabra(palabra).posiciones;
}

std::size_t IndiceBDL::SiguienteCabecera(std::string_view palabra, std::size_t desde) {
    CabecerasPalabra& dePalabra = DePalabra(palabra);
    const std::vector<std::size_t>& cabeceras = dePalabra.posiciones;
    const auto p = LowerBoundDesde(cabeceras.begin(), cabeceras.end(),
                                   cabeceras.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                           dePalabra.ultima, cabeceras.size())),
                                   desde, std::less<>());
    // Remembered per keyword, so walks over different keywords can alternate without spoiling each
    // other's hint.
    dePalabra.ultima = static_cast<std::size_t>(p - cabeceras.begin());
    return p == cabeceras.end() ? npos : *p;
}

bool IndiceBDL::BuscarObjeto(std::string_view palabra, std::string_view nombre,
                             std::size_t distancia, std::size_t holgura, std::size_t pista,
                             std::size_t& inicio, std::size_t& propia) const {
    if (nombre.empty() || palabra.empty()) {
        return false;
    }
    const bool entrecomillado = nombre.size() >= 2 && nombre.front() == '"' && nombre.back() == '"';
    const std::string_view interior = entrecomillado ? nombre.substr(1, nombre.size() - 2) : nombre;
    // Candidates pair a closing quote with the nearest quote before it, so a name with a quote
    // inside is never stored whole. An empty pair of quotes takes the text search as well.
    if (interior.empty() || std::any_of(interior.begin(), interior.end(),
                                        [](char c) { return c == '"' || c == '='; })) {
        return BuscarObjetoEnTexto(palabra, nombre, distancia, holgura, inicio, propia);
    }
    // A header's "=" lies two characters before its keyword.
    if (pista != npos && pista >= 2) {
        for (std::size_t i = CandidatoDesde(pista - 2);
             i < candidatos_.size() && candidatos_[i].igual == pista - 2; ++i) {
            const Candidato& c = candidatos_[i];
            // Only the first of its name may answer here: a later one could hide an earlier valid
            // header, so it is left to the chain below, which starts at the first.
            if (c.primero && Nombre(c) == interior &&
                Valido(c, entrecomillado, palabra, distancia, holgura, inicio, propia)) {
                return true;
            }
        }
    }
    // An absent name lands on an empty slot, whose primero is npos, and the loop does not run.
    const std::size_t casilla = Casilla(interior, std::hash<std::string_view>{}(interior));
    for (std::size_t i = porNombre_[casilla].primero; i != npos; i = candidatos_[i].siguiente) {
        if (Valido(candidatos_[i], entrecomillado, palabra, distancia, holgura, inicio, propia)) {
            return true;
        }
    }
    return false;
}

bool IndiceBDL::Valido(const Candidato& c, bool entrecomillado, std::string_view palabra,
                       std::size_t distancia, std::size_t holgura, std::size_t& inicio,
                       std::size_t& propia) const {
    // The gap is counted from just past what the caller passed. In `"A" = SPACE` the quoted name
    // ends at 3 and the gap to the "=" at 4 is 1; the bare name ends at 2 and the gap is 2.
    if (!Cerca(c.igual, entrecomillado ? c.cierre + 1 : c.cierre, holgura)) {
        return false;
    }
    const std::size_t k = PalabraCerca(texto_, c.igual, palabra, distancia);
    if (k == npos) {
        return false;
    }
    // The out values are written only on success, so a failed candidate leaves the caller's as
    // they were.
    inicio = entrecomillado ? c.apertura : c.apertura + 1;
    propia = k;
    return true;
}

std::size_t IndiceBDL::CandidatoDesde(std::size_t igual) const {
    const auto pista = candidatos_.begin() +
                       static_cast<std::ptrdiff_t>(std::min(ultimoCandidato_, candidatos_.size()));
    const auto c = LowerBoundDesde(candidatos_.begin(), candidatos_.end(), pista, igual,
                                   [](const Candidato& c, std::size_t e) { return c.igual < e; });
    // The hint moves even though the method is const, so threads sharing one index would need
    // their own locking around searches.
    ultimoCandidato_ = static_cast<std::size_t>(c - candidatos_.begin());
    return ultimoCandidato_;
}

bool IndiceBDL::BuscarObjetoEnTexto(std::string_view palabra, std::string_view nombre,
                                    std::size_t distancia, std::size_t holgura, std::size_t& inicio,
                                    std::size_t& propia) const {
    const std::string_view t = texto_;
    for (std::size_t n = t.find(nombre); n != npos; n = t.find(nombre, n + 1)) {
        const std::size_t finNombre = n + nombre.size();
        // Each quote may be part of nombre or stand right beside it in the text. The size test
        // stops a name that is a single quote from serving as both its opening and its closing
        // one.
        const bool entero = (nombre.front() == '"' || (n > 0 && t[n - 1] == '"')) &&
                            ((nombre.size() > 1 && nombre.back() == '"') ||
                             (finNombre < t.size() && t[finNombre] == '"'));
        if (!entero) {
            continue;
        }
        // The "=" after the name: one inside the name is no header's.
        const std::size_t e = t.find('=', finNombre);
        if (e == npos || !Cerca(e, finNombre, holgura)) {
            continue;
        }
        const std::size_t k = PalabraCerca(t, e, palabra, distancia);
        if (k != npos) {
            inicio = n;
            propia = k;
            return true;
        }
    }
    return false;
}

IndiceBDL::Tramo IndiceBDL::Defectos(std::string_view palabra) {
    for (const auto& [clave, tramo] : defectos_) {
        if (clave == palabra) {
            return tramo;
        }
    }
    std::string buscado(kDefectos);
    buscado += palabra;
    Tramo tramo{texto_.find(buscado), npos};
    if (tramo.inicio != npos) {
        // An unterminated block gives npos, which the minimum turns into the text's size, so fin
        // is a usable end whenever inicio is found.
        tramo.fin = std::min(FinDeBloque(texto_, tramo.inicio), texto_.size());
    }
    // Absent blocks are remembered as well. The answer is returned by value, so later growth of
    // the vector does not affect it.
    defectos_.emplace_back(std::string(palabra), tramo);
    return tramo;
}

std::size_t FinDeBloque(std::string_view texto, std::size_t desde) {
    // Blocks are short and numbers put a "." on nearly every line: a plain walk beats a search
    // for each ".".
    for (std::size_t p = desde; p + 1 < texto.size(); ++p) {
        if (texto[p] == '.' && texto[p + 1] == '.') {
            return p;
        }
    }
    return std::string_view::npos;
}
