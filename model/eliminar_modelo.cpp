// Emptying the building model when a project closes.

#include "model/edificio.h"
#include "model/hijos.h"
#include "model/poligonos_modelo.h"

namespace {

std::string Poligono(const ObjetoBase& elemento) {
    std::string poligono;
    elemento.ObtenerTexto("Poligono", poligono);
    return poligono;
}

}  // namespace

void Edificio::EliminarModelo() {
    PoligonosModelo* poligonos = ObtenerPoligonosModelo();
    // An outline goes with the last element that still uses it.
    const auto eliminarSiSinUso = [&](const std::string& poligono) {
        if (poligonos != nullptr && ContarUsosPoligono(poligono) <= 1) {
            poligonos->Eliminar(poligono);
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
                espacio->QuitarHijo(cerramiento);
            }
            eliminarSiSinUso(Poligono(*espacio));
            espacio->QuitarDibujo();
            planta->QuitarHijo(espacio);
        }
        planta->QuitarDibujo();
        eliminarSiSinUso(Poligono(*planta));
        QuitarHijo(planta);
    }
    if (poligonos != nullptr) {
        poligonos->Liberar();
    }
    localidad = "Ninguna";
    colorLocalidad = kColorVerde;
    zona = "-- Todas --";
    colorZona = kColorVerde;
}
