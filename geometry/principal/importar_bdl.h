#pragma once
// The import of the project's BDL text into the model and the geometry window: defaults,
// condition descriptions, operating conditions, schedules, polygons, the building's parameters,
// then floors, spaces, enclosures and windows, each created by its parent through the factory,
// read from its own block and drawn. Which element belongs to which parent follows from the
// position of the headers in the text: a floor holds the spaces up to the next floor, a space the
// enclosures up to the next space, an enclosure the windows up to the next wall or roof.
//
// Nothing is lost in silence: the error list gets one line for each block that cannot be cut out
// (the rest of that kind at that level is not read either), of a kind the program has no class
// for (TROMBE-WALL), or a second block of a name already read (skipped with what it holds); for
// each line that looks like an element's header and is not one (its element and what follows it
// up to the next sound header of its level are not read, never given to the element before);
// for each header that no read element takes in (its parent was not read, a window outside every
// wall's range), with its line; for a text that ends inside a block; for a space whose LONG-NAME
// repeats another space's name on its floor (renamed to a free name) or whose outline encloses
// no surface; for a window wider than its wall; and, through the blocks' readers, for each value
// that is no number or lies out of its range. The list is written once, at the end. Every space
// of the file that is not read (its block, its header or its floor), whose outline is refused or
// encloses no surface, is also kept with its cause in the building's `espaciosNoLeidos`, and
// every value the readers did not take as written (a default taken, a level no wall can be
// placed from, a vertex that is not two numbers) in its `valoresNoTomados`: the engine reads the
// file as written, so no calculation runs while either holds anything.
// The user interface repaints between blocks, never between the windows of one enclosure.

class LeerBDL;
struct EstadoVentanaPrincipal;

// Preconditions: a fresh window state, a model without floors. Leaves the building, general data
// and polygon fields set, the floor selector filled and the first floor current.
void ImportarBDL(EstadoVentanaPrincipal& estado, LeerBDL& lector);
