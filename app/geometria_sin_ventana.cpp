/*
 * Passes importing, tree filling and closing on to free functions of the same names, which all
 * work on the one state held here.
 */
#include "app/geometria_sin_ventana.h"

#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/importar_bdl.h"
#include "geometry/principal/proyecto_ventana.h"

// The leading :: is needed to reach the free function, since the plain name finds this member
// first.
void GeometriaSinVentana::ImportarBDL(LeerBDL& lector) {
    ::ImportarBDL(estado_, lector);
}

void GeometriaSinVentana::RellenarArbol() {
    ::RellenarArbol(estado_);
    ++arbolesRellenados_;
}

void GeometriaSinVentana::btnCerrarClick() {
    ::btnCerrarClick(estado_);
}
