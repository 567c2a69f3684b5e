#pragma once
// The pictures of the main window's tool bar, drawn here: one glyph per command button and the
// three pictures before them.

#include <QPixmap>

enum class Glifo { Guardar, Definir, Calcular, Resultados, Ayuda, AcercaDe, Salir };

// A 75 x 75 glyph.
QPixmap DibujarGlifo(Glifo glifo);
// One of the three 81 x 81 pictures of the tool bar (0, 1 or 2).
QPixmap DibujarImagenBarra(int indice);
