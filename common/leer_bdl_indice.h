#pragma once
// Where the objects of a BDL text are, found in one pass over its "=" signs: the positions with
// the header shape (a keyword preceded by a blank, "=" two characters before it and a double
// quote four before) and, by name, the quoted names that stand just before an "=". The reader's
// counting, walking, cutting and range searches then cost a look-up instead of a scan of the
// text, however many objects it holds.
//
// The index views the text it was built from, which must outlive it and never change.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IndiceBDL {
  public:
    static constexpr std::size_t npos = std::string_view::npos;

    explicit IndiceBDL(std::string_view texto);

    // Where the keyword's headers begin, in text order: every header position at which the
    // keyword's text starts ("SPACE" therefore also counts "SPACE-CONDITIONS" headers).
    const std::vector<std::size_t>& Cabeceras(std::string_view palabra);
    // The first header of the keyword at or after desde; npos when none.
    std::size_t SiguienteCabecera(std::string_view palabra, std::size_t desde);

    // The first header of the keyword that names the object, the name matched whole: the name
    // between its quotes (a name passed with its quotes matches them too), at most `holgura`
    // characters from the end of the name to the "=", the keyword at most `distancia` characters
    // after the "=". `inicio` is the name's position (its opening quote when passed quoted),
    // `propia` the keyword's. `pista` is where the header probably begins (callers walk the
    // headers and cut each object as they pass it): a header there that is its name's first
    // answers without a look-up in the table of names.
    bool BuscarObjeto(std::string_view palabra, std::string_view nombre, std::size_t distancia,
                      std::size_t holgura, std::size_t pista, std::size_t& inicio,
                      std::size_t& propia) const;

    // The first "SET-DEFAULT FOR " block of the keyword, up to its ".." (or the end of the
    // text); inicio npos when none.
    struct Tramo {
        std::size_t inicio;
        std::size_t fin;
    };
    Tramo Defectos(std::string_view palabra);

  private:
    struct Candidato {
        std::size_t apertura;   // opening quote
        std::size_t cierre;     // closing quote
        std::size_t igual;      // the "=" after it
        std::size_t siguiente;  // next candidate of the same name, in text order; npos at the end
        bool primero;           // the first of its name
    };

    std::string_view Nombre(const Candidato& c) const;
    // The name's slot in porNombre_: the one that holds its first candidate, else the empty one
    // where it would go.
    std::size_t Casilla(std::string_view nombre, std::size_t hash) const;

    // The first candidate whose "=" lies at or after igual. Gallops from the last one found, as
    // walks go through the text in order.
    std::size_t CandidatoDesde(std::size_t igual) const;
    bool Valido(const Candidato& c, bool entrecomillado, std::string_view palabra,
                std::size_t distancia, std::size_t holgura, std::size_t& inicio,
                std::size_t& propia) const;

    // Names holding a quote or "=" are rare: they are searched in the text.
    bool BuscarObjetoEnTexto(std::string_view palabra, std::string_view nombre,
                             std::size_t distancia, std::size_t holgura, std::size_t& inicio,
                             std::size_t& propia) const;

    std::string_view texto_;
    std::vector<std::size_t> cabeceras_;
    std::vector<Candidato> candidatos_;
    // First candidate of each name (the text between its quotes), by open addressing: a
    // project's tens of thousands of names stay in one flat table, whose slots keep the name's
    // hash so that a probe reads no candidate but the one it finds.
    struct Casillero {
        std::size_t hash;
        std::size_t primero;  // npos: empty
    };
    std::vector<Casillero> porNombre_;
    // Filled on first use; a reader asks for a handful of keywords. A deque keeps the answered
    // lists in place while later keywords are added.
    struct CabecerasPalabra {
        std::string palabra;
        std::vector<std::size_t> posiciones;
        std::size_t ultima = 0;  // where the last search ended
    };
    CabecerasPalabra& DePalabra(std::string_view palabra);
    std::deque<CabecerasPalabra> porPalabra_;
    std::vector<std::pair<std::string, Tramo>> defectos_;
    mutable std::size_t ultimoCandidato_ = 0;
};

// The first ".." at or after desde (the end of a block); npos when none.
std::size_t FinDeBloque(std::string_view texto, std::size_t desde);
