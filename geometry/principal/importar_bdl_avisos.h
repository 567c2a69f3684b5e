#pragma once
// What the project import finds wrong in the text itself, apart from any element: lines that
// look like an element's header and are not one (`"Cocina" = space`, a misspelt keyword, an
// unquoted name, no blanks around "=", a NUL), a text that ends inside a block, and outlines that
// enclose no surface. Pure functions over the reader's normalised text, so that the import can
// report each finding and keep the elements that follow a damaged header from being given to
// the element before it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/lados_que_se_cortan.h"

// The levels of the geometry tree, outermost first.
enum class NivelCabecera { Planta = 0, Espacio = 1, Cerramiento = 2, Ventana = 3 };

struct CabeceraDanada {
    std::size_t posicion;  // of the line's first character in the text
    NivelCabecera nivel;   // of the keyword it resembles
    std::string palabra;   // that keyword
    std::string linea;     // as the text holds it, blanks trimmed
};

// Every line whose "=" is followed by an element keyword, in another letter case or with one
// letter wrong, missing or extra, and which is not a header of that keyword (a quoted name, one
// blank, "=", one blank, the keyword, nothing else, no control character); in text order.
std::vector<CabeceraDanada> BuscarCabecerasDanadas(std::string_view texto);

// Key lines that stand outside every block (after a block's ".." and before the next header): the
// body of an element whose header line was lost. One entry per such body, at its first line, with
// the level its keys show (FLOOR-HEIGHT a floor, POLYGON a space, LOCATION an enclosure, none of
// them a window) and, for a floor or a space, that keyword; in text order.
std::vector<CabeceraDanada> BuscarBloquesSinCabecera(std::string_view texto);

// The first key that a block's text writes on a second line, and where that line begins in the
// text given; nothing when every key is written once. A block's own header line holds no key.
struct ClaveRepetida {
    std::string clave;
    std::size_t posicion;
};
std::optional<ClaveRepetida> BuscarClaveRepetida(std::string_view bloque);

// The first damaged header after `desde` whose level is `nivel` or outer; npos when none.
std::size_t SiguienteCabeceraDanada(const std::vector<CabeceraDanada>& danadas, std::size_t desde,
                                    NivelCabecera nivel);

// Line numbers of positions in a text: 1 for the first line; a line ends at a line feed, or at a
// carriage return that no line feed follows (blanks between them aside).
class LineasDelTexto {
  public:
    explicit LineasDelTexto(std::string_view texto);
    int Linea(std::size_t posicion) const;

  private:
    std::vector<std::size_t> inicios_;  // of every line after the first
};

// The header line of the last block of the text when no ".." closes it: the text was cut
// inside that block.
std::optional<std::string> BloqueSinCerrar(std::string_view texto);

// Why an outline of these vertices encloses no surface (fewer than three vertices, all on one
// line, sides that cross or lie along one another); nothing for a sound outline.
std::optional<std::string> DefectoDeContorno(const std::vector<VerticePlano>& vertices);

// Where an interior wall stands in its space.
enum class LugarMuro { Lado, Suelo, Techo };

// The finding of an interior wall whose NEXT-TO names no space that was read, saying what the
// generation does with it there: on a side it becomes a facade when no neighbour is found; at
// the floor or the top it stays as it is, with nothing put over it.
std::string AvisoVecinoDesconocido(std::string_view muro, std::string_view vecino, LugarMuro lugar);
