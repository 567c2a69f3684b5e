#pragma once
// The 3-D view as the scene and the workspace reach it: its renderer, which receives their
// actors, and a render of its window. The geometry window's view answers with its own; the tests
// with an off-screen window, or with a renderer alone where nothing needs to be drawn.

class vtkRenderer;

class VistaEscena {
  public:
    virtual ~VistaEscena() = default;

    virtual vtkRenderer* Renderer() = 0;
    // Draws the view's window once.
    virtual void Renderizar() = 0;
};
