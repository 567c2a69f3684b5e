#pragma once
// The wall generation of the geometry window: the vertical enclosures of the spaces of the
// current floor, the pairing of their interior walls, the hand-over of the partitions of
// non-habitable spaces, and party walls from the project's DXF rules over the whole building.
// The scene is rendered and the tree rebuilt at the end; the command sets no change flag of its
// own, and the window takes no input while it runs.

struct EstadoVentanaPrincipal;

// Without a floor named `plantaActual` nothing happens. Otherwise, for each space of the floor
// (names taken once, in child order): one whose outline has fewer than three vertices is
// removed, with its enclosures, their windows and every drawing, as a space deletion does
// (`poligonoPlantaActual` and `textoAuxiliar` forget it); a space that is not multiplied gets its
// walls with partitions; after each space the whole floor's interior walls are paired again.
// Then every "No habitable" space hands its partitions over, and the party-wall rules apply.
void btnCrearMurosClick(EstadoVentanaPrincipal& estado);

// The rules of the group "Medianeras" of the project's DXF rules, in library order: each side
// of a space outline (every floor, every space with an outline) whose DXF line type equals a
// rule's, ignoring case (the first such rule), has its enclosure changed into a party wall with
// that rule's construction. A side without an enclosure is left alone; without such rules
// nothing is visited.
void AplicarReglasMedianeras(EstadoVentanaPrincipal& estado);
