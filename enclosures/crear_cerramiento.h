#pragma once
// A space's enclosure of a kind name: its floor, its top, or the side of its outline that the
// space's current side (LadoActual, 0-based) designates. An existing enclosure of the kind at that
// place is handed back untouched; otherwise a new child is made with a unique name, its location
// and the project's default construction for the kind. No geometry, drawing or group is set.
//
// Kind names (exact): "Suelo", "SueloExterior", "SueloInterior", "Techo" (of the given kind code,
// replacing a top of another kind), "TechoInterior", "TechoExterior", "Cubierta",
// "TechoTerreno", "ParedExterior", "ContactoTerreno", "ParedInterior", and "Pared" (any kind at
// the side, looked up only). Any other name gives nothing.

#include <string>
#include <string_view>

class Espacio;
class Muro;

Muro* CrearCerramiento(Espacio& espacio, std::string_view tipoNombre, int tipo);

// The enclosure of the kind name that CrearCerramiento would hand back without making one, or
// null; "Techo" is not looked up this way.
Muro* BuscarCerramiento(const Espacio& espacio, std::string_view tipoNombre);

// The locations that stand for the space's floor ("Suelo", "BOTTOM", "SUELO") and for its top
// ("Techo", "TOP", "TECHO").
bool EsOrigenDeSuelo(std::string_view origen);
bool EsOrigenDeTecho(std::string_view origen);

// The location text of side `lado` (0-based) of a space outline: "ESPCO-V" and the side counted
// from 1.
std::string OrigenDeLado(int lado);
