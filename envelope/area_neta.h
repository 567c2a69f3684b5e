#pragma once
// Measures of an enclosure's point list for its one-line summaries.

#include <string>

class Muro;

// The area of the points, "0.00".
std::string AreaBrutaTexto(const Muro& muro);
// The area of the points less the "Area" of every window, "0.00".
std::string AreaNetaTexto(const Muro& muro);
// The orientation text of the points' plane ("Horizontal", the azimuth ...).
std::string OrientacionTexto(const Muro& muro);
