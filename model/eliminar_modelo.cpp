// Emptying the building model when a project closes.

#include "common/bd_poligonos.h"
#include "model/edificio.h"
#include "model/hijos.h"

namespace {

std::string NombrePoligono(const ObjetoBase& elemento) {
    std::string poligono;
    elemento.ObtenerTexto("Poligono", poligono);
    return poligono;
}

}  // namespace

void Edificio::EliminarModelo() {
    bdPoligonos& poligonos = bdPoligonos::Instancia();
    // An outline goes with the last element that still uses it.
    const auto eliminarSiSinUso = [&](const std::string& nombre) {
        // The element asking is still in the tree, so it counts itself: of two spaces sharing an
        // outline, the first finds 2 and leaves it, the second finds 1 and removes it.
        if (ContarUsosPoligono(nombre) <= 1) {
            if (ObjetoBase* poligono = poligonos.BuscarPoligono(nombre)) {
                poligonos.QuitarHijo(poligono);
            }
        }
    };

    for (ObjetoBase* planta : Hijos(*this)) {
        for (ObjetoBase* espacio : Hijos(*planta)) {
            for (ObjetoBase* cerramiento : Hijos(*espacio)) {
                cerramiento->QuitarDibujo();
                for (ObjetoBase* ventana : Hijos(*cerramiento)) {
                    ventana->QuitarDibujo();
                    cerramiento->QuitarHijo(ventana);
                }
                // Espacio::QuitarHijo also drops the enclosure's own outline when unused, so
                // eliminarSiSinUso is not called for enclosures.
                espacio->QuitarHijo(cerramiento);
            }
            // Must come before the space leaves its floor: afterwards a count of 1 would be
            // another element's use, and that element would lose its outline.
            eliminarSiSinUso(NombrePoligono(*espacio));
            espacio->QuitarDibujo();
            planta->QuitarHijo(espacio);
        }
        planta->QuitarDibujo();
        eliminarSiSinUso(NombrePoligono(*planta));
        QuitarHijo(planta);
    }
    // Comes last because the loops above still look up and remove outlines through this reference.
    bdPoligonos::LiberarInstancia(poligonos);
    localidad = "Ninguna";
    colorLocalidad = kColorVerde;
    zona = "-- Todas --";
    colorZona = kColorVerde;
    espaciosNoLeidos.clear();
    valoresNoTomados.clear();
}
