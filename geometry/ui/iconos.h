#pragma once
// The images of the geometry window, drawn here at first use: the tree's and the 3-D menu's by the
// indices the window's commands use (0 floor, 1 space, 2 window, 3 exterior wall, 4 partition,
// 6 building, 15 project, 21 ground contact and ventilated building, 22 ventilated floor,
// 23 ventilated space, 24 space that does not inherit, 35 roof), and the tool bar's.

#include <QIcon>

// The image of that index; an empty icon for an index no list uses.
QIcon IconoElemento(int indice);

enum class IconoHerramienta { Desplazar, Zoom, Trackball, VistaPlanta, Transparente, Arbol };
QIcon IconoBarra(IconoHerramienta herramienta);
