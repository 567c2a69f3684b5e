#pragma once
// Outlines no enclosure can be generated from, found and reported before a command removes or
// builds anything on them.

#include <string>

class Espacio;
class ObjetoBase;
class Poligono;

enum class DefectoContorno {
    Ninguno,
    MenosDeTresVertices,
    SinSuperficie,     // its vertices on one line, or repeated
    LadosQueSeCruzan,  // two sides cross or touch, or lie along one another
    LadosMuyCerca,     // two sides pass within 2 mm of one another without touching
    NoFinito,          // a point, length or area that is not finite
    FueraDelMapa,      // a vertex, or a point where it is placed, beyond the map's limit
    MalEscrito,        // a vertex of its block not written as "( x, y )"
};

DefectoContorno DefectoDeContorno(const Poligono& contorno);
// The space's outline as placed: one the space could not place within the map is refused too.
DefectoContorno DefectoDeContorno(const Espacio& espacio, const Poligono& contorno);

// The finding in the error list, under the space's kind and naming it (Windows-1252); nothing
// for an outline without defect.
void InformarContornoDegenerado(const ObjetoBase& espacio, DefectoContorno defecto);
