#pragma once
// Hand-over of a space's paired interior walls to the spaces they name as "Vecino", and the
// clean-up of partitions that a neighbour already holds. Neighbours are found by name through an
// index of the building (the first floor that holds the name); the forms without one seek each
// name they ask as they ask it.

class Espacio;
class IndiceEspacios;

// Each interior wall whose neighbour exists: towards a "No habitable" neighbour it stays, with
// its minimum-requirements check cleared; otherwise the neighbour gets a new partition pointing
// back to the space, with the check set, and the wall is deleted:
// - a horizontal wall ("TOP", "BOTTOM", "TECHO", "SUELO"; "BOTTON" too): "_FI", its points in
//   reverse order so that it faces the other way;
// - a wall on a side: "_PI", a copy of the wall with its windows on the neighbour's matching
//   side, found by the neighbour's corners that match the side's ends within the selection
//   radius; a corner without a match shows "No hay vértice común entre los dos espacios" and ends
//   the hand-over;
// - any other: "_PI" on the wall's points, reversed when the wall is horizontal.
// A wall whose side location names no side of the outline stays, and so does one whose "Vecino"
// is the space's own name. A wall leaves with its windows and their drawings.
void ConectarConVecinos(Espacio& espacio, const IndiceEspacios& indice);
void ConectarConVecinos(Espacio& espacio);

// Deletes, with their windows, the space's interior walls whose neighbour holds, at its own
// ceiling, an interior wall naming the space as its neighbour.
void EliminarParticionesTechoVecinos(Espacio& espacio, const IndiceEspacios& indice);
void EliminarParticionesTechoVecinos(Espacio& espacio);
