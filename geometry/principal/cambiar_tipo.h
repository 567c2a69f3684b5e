#pragma once
// The geometry window's change of an opaque enclosure into another kind. A kind is fixed when an
// element is made, so a change makes a new element of the target kind in the same space, named
// after the space with the kind's suffix and a running number, copies the old one into it, gives
// it the construction and group that the kind takes from the project defaults, draws it, deals
// with the old element's windows, and destroys the old element with its drawings. The scene
// renders, the tree is rebuilt and the project counts as changed.
//
//   operation             kind               suffix   windows
//   CambiarAMuroExt       exterior wall      "_PE"    carried over by the copy and drawn
//   CambiarAMuroInt       interior wall      "_PI"    destroyed with the old element
//   CambiarAMuroMed       interior wall      "_MED"   moved (party wall)
//   ConvertirEnMedianera  interior wall      "_MED"   moved (party wall)
//   CambiarAMuroTer       ground contact     "_TER"   refused while the element has any
//   CambiarAMuroCub       roof               "_CUB"   moved
//
// Horizontal elements (the outline's normal steeper than 0.9 in Z) take the horizontal defaults
// where a kind has them. The commands do not test the kind of the element they are given.

struct EstadoVentanaPrincipal;
struct RegistroEscena;
class Muro;
class ObjetoBase;

// The 3-D menu's commands, on the record's element.
void CambiarAMuroExt(EstadoVentanaPrincipal& estado, const RegistroEscena& registro);
// Also names as its neighbour ("Vecino") each other space of the floor on whose outline the
// middle of the new element's first side lies; one in a multiplied space is reported instead.
// Without three vertices there is no first side, and the change completes without neighbour.
void CambiarAMuroInt(EstadoVentanaPrincipal& estado, const RegistroEscena& registro);
void CambiarAMuroMed(EstadoVentanaPrincipal& estado, const RegistroEscena& registro);
void CambiarAMuroTer(EstadoVentanaPrincipal& estado, const RegistroEscena& registro);
void CambiarAMuroCub(EstadoVentanaPrincipal& estado, const RegistroEscena& registro);

// The party-wall change of a wall in hand, as the wall generation applies it: the party wall made,
// or null (nothing for no wall).
Muro* ConvertirEnMedianera(EstadoVentanaPrincipal& estado, ObjetoBase* muro);
