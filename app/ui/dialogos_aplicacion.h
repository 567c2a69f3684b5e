#pragma once
// The Qt dialogs of the edit views, owned by the given window (the main window), for the views
// that the geometry window opens (VistasAplicacion).

#include "app/vistas_aplicacion.h"

class QWidget;

FabricasDialogos FabricasDialogosQt(QWidget* propietario);
