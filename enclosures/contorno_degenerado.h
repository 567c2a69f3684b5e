#pragma once
// Outlines no enclosure can be generated from, found and reported before a command removes or
// builds anything on them.

#include <string>

class ObjetoBase;
class Poligono;

enum class DefectoContorno {
    Ninguno,
    MenosDeTresVertices,
    SinSuperficie,     // its vertices on one line, or repeated
    LadosQueSeCruzan,  // two sides that share no vertex cross
    NoFinito,          // a point, length or area that is not finite
};

DefectoContorno DefectoDeContorno(const Poligono& contorno);

// The finding in the error list, under the space's kind and naming it (Windows-1252); nothing
// for an outline without defect.
void InformarContornoDegenerado(const ObjetoBase& espacio, DefectoContorno defecto);
