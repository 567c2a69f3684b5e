#pragma once
// What the scene's tests share: a view without a window (a renderer alone, which needs no
// display, and a count of the renders asked for), outlines written as lists of points, and the
// questions a test asks of the renderer.

#include <gtest/gtest.h>
#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <array>
#include <initializer_list>
#include <memory>

#include "common/coordenadas.h"
#include "common/singletons.h"
#include "geometry/escena/vista_escena.h"

class VistaSinVentana : public VistaEscena {
  public:
    vtkRenderer* Renderer() override { return renderer_; }
    void Renderizar() override { ++renders_; }

    int Renders() const { return renders_; }
    bool Contiene(vtkActor* actor) const { return renderer_->GetActors()->IsItemPresent(actor); }
    int NumeroActores() const { return renderer_->GetActors()->GetNumberOfItems(); }

  private:
    vtkSmartPointer<vtkRenderer> renderer_ = vtkSmartPointer<vtkRenderer>::New();
    int renders_ = 0;
};

using Xyz = std::array<float, 3>;
using Vector = std::array<double, 3>;

inline Vector Color(vtkActor* actor) {
    Vector c;
    actor->GetProperty()->GetColor(c.data());
    return c;
}

inline Vector Posicion(vtkActor* actor) {
    Vector p;
    actor->GetPosition(p.data());
    return p;
}

inline void ExpectCerca(const Vector& real, const Vector& esperado, double tolerancia = 1e-9) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(real[i], esperado[i], tolerancia) << "component " << i;
    }
}

inline std::unique_ptr<Coordenadas> Contorno(std::initializer_list<Xyz> puntos) {
    auto c = std::make_unique<Coordenadas>();
    c->CopiarDe(static_cast<int>(puntos.size()));
    int i = 0;
    for (const Xyz& p : puntos) {
        c->PonerPunto(i++, p[0], p[1], p[2]);
    }
    return c;
}

// A 6 x 6 square in plan at height z.
inline std::unique_ptr<Coordenadas> Cuadrado(float z, float x0 = 0.0F, float y0 = 0.0F) {
    return Contorno(
        {{x0, y0, z}, {x0 + 6.0F, y0, z}, {x0 + 6.0F, y0 + 6.0F, z}, {x0, y0 + 6.0F, z}});
}

// A vertical wall along y = 0 from x = 0 to 6, standing from z0 to z1.
inline std::unique_ptr<Coordenadas> Pared(float z0, float z1) {
    return Contorno({{0.0F, 0.0F, z0}, {6.0F, 0.0F, z0}, {6.0F, 0.0F, z1}, {0.0F, 0.0F, z1}});
}

// Every case starts and ends with no singleton alive.
class PruebaEscena : public ::testing::Test {
  protected:
    void SetUp() override { singletons::LiberarTodos(); }
    void TearDown() override { singletons::LiberarTodos(); }
};
