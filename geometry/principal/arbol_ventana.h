#pragma once
// The geometry window's operations on its element tree: rebuilding it from the model, the click
// that shows a node's floor and marks its element in the scene, the selection of a marked
// element's node, and the caption refresh after an edit.

#include <string_view>

class Edificio;
class Espacio;
class Planta;
struct EstadoVentanaPrincipal;

// The icon of each node by its element's ventilation flags (and, for a space, "NoHeredar", which
// comes first).
int ImagenEdificio(const Edificio& edificio);
int ImagenPlanta(const Planta& planta);
int ImagenEspacio(const Espacio& espacio);

// Rebuilds the tree from the building (created as "Edificio" when there is none): empty without
// general data; else the project, the building, its floors and their spaces, all expanded, with
// the images of their ventilation flags.
void RellenarArbol(EstadoVentanaPrincipal& estado);

// The same tree after a command that changed only that floor's spaces or their enclosures (the
// walls, "Crear Cubierta"): the floor's node and its spaces' are brought up to date with the
// project's caption and the building's image, and the other floors' nodes kept as the last fill
// left them, so that a click costs its floor, not the building. The tree is rebuilt whole when
// the floor's node is not where a rebuild would put it, or another floor bears its name. The
// selection is cleared, as a rebuild clears it.
void RellenarArbolDePlanta(EstadoVentanaPrincipal& estado, Planta& planta);

// The tree's click on its selected node: the building node shows everything; a floor or space
// node shows its floor (when that is not the one in the floor selector, or everything was shown),
// puts back every drawing's colour and marks its element as the tree's selection; the project
// node puts back every drawing's colour. True when another floor came into view: the window then
// fits the camera's clipping range to it.
bool tvGeometriaClick(EstadoVentanaPrincipal& estado);

// While the tree is shown, the first node in tree order whose text is the name becomes the
// selected one; a hidden tree, or a name no node bears, keeps the selection.
void SeleccionarNodoDeElemento(EstadoVentanaPrincipal& estado, std::string_view nombreElemento);

// The selected node's caption becomes its element's name; nothing without selection or element.
void ActualizarTextoNodo(EstadoVentanaPrincipal& estado);
