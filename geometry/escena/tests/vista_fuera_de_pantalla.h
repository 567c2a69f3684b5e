#pragma once
// A view that renders into an off-screen OpenGL window, for the tests that look at what is drawn
// or drive the interactor; it needs an X display (a virtual one in CI).

#include <X11/Xlib.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "geometry/escena/colores_escena.h"
#include "geometry/escena/vista_escena.h"

// One connection to the X server for the whole test run, never closed: closing the last one
// unloads the OpenGL driver and strands the memory it keeps for the process, which the leak
// checker would then report.
inline void* PantallaDePruebas() {
    static Display* pantalla = XOpenDisplay(nullptr);
    return pantalla;
}

class VistaFueraDePantalla : public VistaEscena {
  public:
    VistaFueraDePantalla(int ancho, int alto) {
        ventana_->SetDisplayId(PantallaDePruebas());
        ventana_->SetOffScreenRendering(1);
        ventana_->SetSize(ancho, alto);
        ventana_->AddRenderer(renderer_);
    }

    vtkRenderer* Renderer() override { return renderer_; }
    void Renderizar() override { ventana_->Render(); }
    vtkRenderWindow* Ventana() const { return ventana_; }

    // The last frame, row by row from the bottom, as red, green, blue bytes.
    std::vector<std::array<std::uint8_t, 3>> Pixeles() const {
        const int* tam = ventana_->GetSize();
        unsigned char* datos = ventana_->GetPixelData(0, 0, tam[0] - 1, tam[1] - 1, 0);
        std::vector<std::array<std::uint8_t, 3>> pixeles(static_cast<size_t>(tam[0]) * tam[1]);
        for (size_t i = 0; i < pixeles.size(); ++i) {
            pixeles[i] = {datos[3 * i], datos[3 * i + 1], datos[3 * i + 2]};
        }
        delete[] datos;
        return pixeles;
    }

  private:
    vtkSmartPointer<vtkRenderWindow> ventana_ = vtkSmartPointer<vtkRenderWindow>::New();
    vtkSmartPointer<vtkRenderer> renderer_ = vtkSmartPointer<vtkRenderer>::New();
};

using Pixel = std::array<std::uint8_t, 3>;

// A surface of this colour, lit at anything from 55 % to full strength, within a few levels.
inline bool EsDelColor(const Pixel& p, const ColorRGB& c) {
    double pc = 0.0;
    double cc = 0.0;
    for (int i = 0; i < 3; ++i) {
        pc += p[i] * c[i] * 255.0;
        cc += c[i] * 255.0 * c[i] * 255.0;
    }
    const double k = pc / cc;
    if (k < 0.55 || k > 1.05) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (std::abs(p[i] - k * c[i] * 255.0) > 10.0) {
            return false;
        }
    }
    return true;
}

inline int PixelesDelColor(const std::vector<Pixel>& pixeles, const ColorRGB& color) {
    return static_cast<int>(std::count_if(pixeles.begin(), pixeles.end(),
                                          [&](const Pixel& p) { return EsDelColor(p, color); }));
}
