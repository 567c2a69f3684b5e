#pragma once
// Two commands of the 3-D context menu: the marking of an entry's element, and the floor entry's
// "Crear Cubierta", which gives every space of the floor its roof.

struct EstadoVentanaPrincipal;
struct RegistroEscena;

// Highlights the record's drawing in the scene and selects, in the tree, the node of the record's
// element name; the window hands over the scene's first record of the entry's drawing id. Only
// floors and spaces have nodes; walls and windows leave the tree's selection as it was.
void MarcarElemento(EstadoVentanaPrincipal& estado, const RegistroEscena& registro);

// The record's element is the floor: each of its spaces that is not multiplied, in child order,
// gets its roof (the ones it has at its top, or a new one with the default roof construction),
// in the group "Cubiertas" and drawn again. A part of the top that another enclosure already
// holds, the space's own or the floor of a space above, gets no roof: the roof goes on the rest
// of the top, in hole-free pieces on their own outlines, and the error list names what stands
// there when its kind does not fit. After it every top of the floor is covered once. Then the
// tree is rebuilt and the scene rendered. Without a floor nothing happens. No confirmation, no
// change flag.
void CrearCubierta(EstadoVentanaPrincipal& estado, const RegistroEscena& registro);
