#pragma once
// Measures of an enclosure's or a window's point list for their one-line summaries.

#include <string>

class Coordenadas;
class Muro;

// The area of the points; the orientation text of their plane too when asked. Measuring stores
// a normal in the list, so a copy is measured and the points' owner sees no change.
float AreaDePuntos(const Coordenadas& puntos, std::string* orientacion = nullptr);

// The area of the points, "0.00".
std::string AreaBrutaTexto(const Muro& muro);
// The area of the points less the "Area" of every window, "0.00".
std::string AreaNetaTexto(const Muro& muro);
// The orientation text of the points' plane ("Horizontal", the azimuth ...).
std::string OrientacionTexto(const Muro& muro);
