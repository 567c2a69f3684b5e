#pragma once
// The slab generation of the geometry window: the horizontal enclosures of every floor of the
// building, in child order. The tree is rebuilt and the scene rendered at the end; no
// confirmation is asked and no change flag set.

class Espacio;
struct EstadoVentanaPrincipal;

// Whether the slab generation, and the roof command after it, work on the space: not a
// multiplied one, and not one on an outline the import refused.
bool GeneraHorizontales(const Espacio& espacio);

// For each floor P and the floor B that P names as its previous one (none when no floor bears
// that name), over the spaces that are not multiplied:
// - where P or B stands for several floors ("Multiplicador" above 1), P's spaces get an
//   adiabatic interior slab at their floor and B's at their top, where nothing lies flat there
//   yet;
// - otherwise P's spaces without a floor-level enclosure get their floors over B, and B's spaces
//   their tops under P;
// - "No habitable" spaces hand their partitions over (P's first drop those a neighbour holds at
//   its ceiling);
// - without B, every space of P without a floor-level enclosure gets a ground floor ("Suelo",
//   group "Suelos") when P stands at level 0 or below, else an exterior floor ("SueloExterior").
// A slab is one place whether reached from the space below or the one above: what any enclosure
// already holds there, of whatever kind and of either space, stays alone, and no slab, floor or
// top is put over it. At the end the error list names each space left with nothing at its
// floor's level, and each enclosure kept at a floor or a top whose kind does not fit there.
// A floor name that finds no floor shows "Error al buscar la planta actual" and stops the
// command there, without the tree rebuild and the render. A command that made no enclosure says
// so in a message, and why: no space it works on, or every floor and top already held.
void btnForjadosClick(EstadoVentanaPrincipal& estado);
