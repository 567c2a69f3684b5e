#pragma once
// The images of the geometry window, drawn here at first use: the tree's and the 3-D menu's, two
// lists that share some indices with different meanings, and the tool bar's.

#include <QColor>
#include <QIcon>

#include <optional>

// The tree's list: 0 floor, 1 space, 6 building, 15 project, 21 ventilated building, 22 ventilated
// floor, 23 ventilated space, 24 space that does not inherit. The menu's: 0 floor, 1 space,
// 2 window, 3 exterior wall, 4 partition, 21 ground contact, 35 roof.
enum class ListaImagenes { Arbol, Menu };

// What an image shows: the element's letter on its colour, and a dot for a variant.
struct FiguraIcono {
    char letra;
    QColor fondo;
    QColor marca;  // invalid: no dot
};

// The figure of that index in that list; none for an index the list does not hold.
std::optional<FiguraIcono> Figura(ListaImagenes lista, int indice);
// Its image; an empty icon for an index the list does not hold.
QIcon IconoElemento(ListaImagenes lista, int indice);

enum class IconoHerramienta { Desplazar, Zoom, Trackball, VistaPlanta, Transparente, Arbol };
QIcon IconoBarra(IconoHerramienta herramienta);
