#pragma once
// The project's polygon library as floors, spaces and the building reach it: outlines by name.
// The library sets itself here; with none set, no outline is found and nothing is removed.

#include <optional>
#include <string_view>
#include <vector>

struct VerticePlano {
    float x = 0.0F;
    float y = 0.0F;
};

class PoligonosModelo {
  public:
    virtual ~PoligonosModelo() = default;
    // The plan vertices of the named outline, in order; nothing when the library lacks it.
    virtual std::optional<std::vector<VerticePlano>> Vertices(std::string_view nombre) = 0;
    // Takes the named outline out of the library and destroys it; nothing when it is absent.
    virtual void Eliminar(std::string_view nombre) = 0;
    // Destroys the library with every outline left in it; the next use finds it empty.
    virtual void Liberar() = 0;
};

// The library in use, or null. Not owned; released with the other singletons.
PoligonosModelo* ObtenerPoligonosModelo();
void PonerPoligonosModelo(PoligonosModelo* poligonos);
// The vertices of the named outline; nothing without a library or without the outline.
std::optional<std::vector<VerticePlano>> BuscarVerticesPoligono(std::string_view nombre);
