#pragma once
// The end of an in-place edit of a tree node's caption. The tree is read-only, so no edit of the
// user ends; the operation is here for whatever ends one.

#include <string>

struct NodoArbol;

// The node takes the new text, and the element it shows, if any, takes it as its "Nombre".
void tvGeometriaEdited(NodoArbol& nodo, const std::string& texto);
