#pragma once
// The project defaults' eight constructions, which the commands that make enclosures use, filled
// from the groups of the project's construction library.

struct EstadoVentanaPrincipal;

// For each key, the constructions of its group valid for the general data's year band, in
// library order, by full name: one gives the key that one, two or more the second of them, none
// leaves the key as it was.
//
//   "PEConstruccionV", "ForjadosExteriores"   "Fachadas"
//   "PEConstruccionH"                         "Partición interior horizontal"
//   "CUConstruccion"                          "Cubiertas"
//   "TEConstruccion"                          "Cerramientos en contacto con el terreno"
//   "MedianerasConstruccion"                  "Medianeras"
//   "ParticionesInterioresConstruccion"       "Partición interior vertical"
//   "ForjadosTerreno"                         "Suelos"
void AsignarConstruccionesPorDefecto(EstadoVentanaPrincipal& estado);
