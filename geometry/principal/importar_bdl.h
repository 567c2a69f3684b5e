#pragma once
// The import of the project's BDL text into the model and the geometry window: defaults,
// condition descriptions, operating conditions, schedules, polygons, the building's parameters,
// then floors, spaces, enclosures and windows, each created by its parent through the factory,
// read from its own block and drawn. Which element belongs to which parent follows from the
// position of the headers in the text: a floor holds the spaces up to the next floor, a space the
// enclosures up to the next space, an enclosure the windows up to the next wall or roof.
//
// What cannot be read goes to the error list, one line per block, naming its name and keyword:
// a block that cannot be cut out (the rest of that kind at that level is not read either), a
// kind the program has no class for (TROMBE-WALL), and a second block of a name already read
// (skipped with what it holds). The user interface repaints between blocks, never between the
// windows of one enclosure.

class LeerBDL;
struct EstadoVentanaPrincipal;

// Preconditions: a fresh window state, a model without floors. Leaves the building, general data
// and polygon fields set, the floor selector filled and the first floor current.
void ImportarBDL(EstadoVentanaPrincipal& estado, LeerBDL& lector);
