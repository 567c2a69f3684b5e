/*
 * Maps a drawing's kind code to its colours and to its vertical lift, and paints a VTK actor. A
 * lift comes from one of two routes: DesplazamientoFijo answers by kind alone, while the kinds
 * that SeColocaPorNivel accepts need the result of a level test, which DesplazamientoPorNivel
 * turns into an offset.
 */
#include "geometry/escena/colores_escena.h"

#include <vtkActor.h>
#include <vtkProperty.h>

void PonerColor(vtkActor* actor, const ColorRGB& color) {
    actor->GetProperty()->SetColor(color[0], color[1], color[2]);
}

std::optional<ColorRGB> ColorSuperficie(int tipo) {
    switch (tipo) {
        case kDibujoPlanta:
            return ColorRGB{0.09, 0.02, 0.7};
        case kDibujoEspacio:
            return ColorRGB{0.678, 0.976, 0.356};
        case kDibujoParedExterior:
            return ColorRGB{0.5, 0.5, 0.5};
        case kDibujoVentana:
            return ColorRGB{0.05, 0.674, 1.0};
        case kDibujoParedInterior:
            return ColorRGB{0.5, 0.5, 0.0};
        case kDibujoParedTerreno:
            return ColorRGB{0.996, 0.828, 0.773};
        case kDibujoCubierta:
            return ColorRGB{0.8, 0.4, 0.4};
        case kDibujoSombreamiento:
            return ColorRGB{0.98, 0.699, 0.3};
        // An unlisted kind yields no value, so the caller must test the result before reading it.
        default:
            return std::nullopt;
    }
}

ColorRGB ColorContorno(int tipo) {
    switch (tipo) {
        case kDibujoCubierta:
            return {0.042, 0.169, 0.143};
        case kDibujoSombreamiento:
            return {0.042, 0.069, 0.043};
        default:
            return {1.0, 0.0, 0.0};
    }
}

// A floor and a space drawn at the same height end 0.008 apart, one at -0.004 and the other at
// +0.004.
std::optional<std::array<double, 3>> DesplazamientoFijo(int tipo) {
    switch (tipo) {
        case kDibujoPlanta:
            return std::array<double, 3>{0.0, 0.0, -0.004};
        case kDibujoEspacio:
            return std::array<double, 3>{0.0, 0.0, 0.004};
        default:
            return std::nullopt;
    }
}

bool SeColocaPorNivel(int tipo) {
    return tipo == kDibujoParedExterior || tipo == kDibujoParedInterior ||
           tipo == kDibujoParedTerreno;
}

std::array<double, 3> DesplazamientoPorNivel(PosicionPlanta posicion) {
    switch (posicion) {
        case PosicionPlanta::EnElNivel:
            return {0.0, 0.0, 0.006};
        case PosicionPlanta::FueraDelNivel:
            return {0.0, 0.0, -0.006};
        case PosicionPlanta::Apoyado:
            break;
    }
    return {0.0, 0.0, 0.001};
}
