#pragma once
// A polygon contour: an ordered list of owned nodes, closed implicitly (the last node joins the
// first; no node is repeated at the end). Both programs build contours; the engine stops the run
// on a malformed contour, the interactive program gets a neutral answer instead.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/geometria3.h"

enum class VariantePoligono { Termadex, Aerovia };

struct OpcionesPoligono {
    VariantePoligono variante = VariantePoligono::Termadex;
    // Planarity and unit-direction tolerance: the engine's geometric tolerance.
    float tolerancia = 0.01F;

    static OpcionesPoligono Motor() { return {}; }
    static OpcionesPoligono Interactivo() { return {VariantePoligono::Aerovia, 1e-5F}; }
};

class PLinea {
  public:
    // numNodos empty slots. A count that cannot be allocated (negative included) ends the
    // program with "No hay memoria para el objeto PLINEA".
    explicit PLinea(int numNodos, VariantePoligono variante = VariantePoligono::Termadex);
    PLinea(const PLinea&) = delete;
    PLinea& operator=(const PLinea&) = delete;

    int NumeroNodos() const { return static_cast<int>(nodos_.size()); }
    // Null for an empty slot or an index outside the list.
    Point3* Nodo(int i) const;
    // Fills slot i (std::out_of_range outside the list); the list owns the node.
    void PonerNodo(int i, std::unique_ptr<Point3> nodo);
    void PonerNodo(int i, const Point3& p) { PonerNodo(i, std::make_unique<Point3>(p)); }
    // Every slot filled.
    bool Completo() const;
    VariantePoligono Variante() const { return variante_; }
    // A polygon gives its contours its own variant when it takes them over.
    void PonerVariante(VariantePoligono variante) { variante_ = variante; }
    // The element whose outline this contour is, named when the engine stops on it; empty when
    // unknown.
    const std::string& Elemento() const { return elemento_; }
    void PonerElemento(std::string elemento) { elemento_ = std::move(elemento); }

    // Inside or on the contour, by the sum of the angles the edges subtend at p; the normal
    // orients the contour.
    bool PuntoEnContorno(const Point3& p, const Vector3& normal) const;
    // Signed area, positive when the nodes run counter-clockwise seen from where the normal
    // points. Needs at least three nodes.
    double AreaContorno(const Vector3& normal) const;
    // Length of the closed contour, closing side included. Needs at least three nodes.
    double LongitudContorno() const;

  private:
    VariantePoligono variante_;
    std::string elemento_;
    std::vector<std::unique_ptr<Point3>> nodos_;
};

// The text of an engine stop on an outline: `texto`, then " en el contorno de " and the element
// when it is known.
std::string MensajePoligono(std::string_view texto, const std::string& elemento);
// Malformed geometry. The engine stops the run with the text of the check that has no message of
// its own, "Error", and the element when it is known; the interactive program answers false so
// that the caller can fall back on its neutral answer.
bool FallaGeometrica(VariantePoligono variante, const std::string& elemento = {});
// Allocation failure of a polygon object: never returns.
[[noreturn]] void FaltaMemoriaPoligono(VariantePoligono variante, const char* mensaje);
