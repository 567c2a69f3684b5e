#pragma once
// The ventilation input of the calculated spaces: every space that is not "No habitable" and has
// ventilation values (its own, or inherited from floor or building), with its group's occupancy
// and bathrooms, its rates and its grille, as one SPACE block each for the engine.
//
// Everything is checked before anything changes: a calculated space whose use is none of the
// five, or whose group's grille type has no coefficients, refuses the whole request.

#include <string>
#include <vector>

#include "common/lista_textos.h"

class Edificio;

struct EntradaVentilacion {
    enum class Estado { Preparada, NadaQueCalcular, Rechazada };
    Estado estado = Estado::NadaQueCalcular;
    std::string mensaje;  // why it was refused, UTF-8
    // "OZMIRA.log": the origin line of every space, then the record of every calculated one.
    std::string log;
    std::string bloques;   // the SPACE blocks, in calculation order
    ListaTextos horarios;  // distinct schedule names of the blocks, in order of first use
    ListaTextos espacios;  // BDL names of the calculated spaces, in order
};

// Once Preparada, each calculated space keeps its working values (group, area, volume,
// occupancy) and its effective use, technology and grille type in its own fields.
EntradaVentilacion PrepararEntradaVentilacion(Edificio& edificio);
