#pragma once
// A named plan outline: the ordered vertices (x, y) of a closed polygon, its first vertex not
// repeated at the end. Floors and spaces name theirs in their blocks (key POLYGON), walls build
// their own; the polygon list owns them all and loads and writes their POLYGON blocks. Side i
// runs from vertex i to vertex i + 1, the closing side n - 1 from vertex n - 1 back to vertex 0.
//
// The name is given at creation and never changes: the polygon list files outlines by it.
//
// Vertices count from 0 here and from 1 in the block. Indices reach here from files and from the
// user: a read outside the outline answers 0, a write outside it changes nothing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/objeto_base.h"
#include "common/vertices_escritos.h"
#include "engine/core/geometria3.h"

class PoliArea;

inline constexpr int kTipoPoligono = 9;

class Poligono : public ObjetoBase {
  public:
    explicit Poligono(std::string nombre);
    ~Poligono() override;

    int NumeroVertices() const { return static_cast<int>(vertices_.size()); }
    // As read or set: an outline in site coordinates keeps its centimetres, which single
    // precision cannot hold there. The look-ups below, the measures and the vertex list work in
    // single precision.
    double XVertice(int i) const;
    double YVertice(int i) const;
    // A vertex outside the outline shows "Se ha solicitado un vértice que no pertenece al
    // poligono " and gives (0, 0).
    void ObtenerVertice(int i, float& x, float& y) const;
    // The first vertex, by index, within 0.01 of (x, y); indice is its index, or -1 and null when
    // none is.
    const Point3* BuscarVerticeCercano(float x, float y, int& indice) const;
    // The first side, in index order, on which (x, y) lies, or -1: within 0.1 across an upright
    // side (its ends' x within 0.1), else within 0.08 of the line (0.003 for the closing side),
    // between its ends along x and within 0.01 of its y range. A vertex shared by sides i and
    // i + 1 lies on side i.
    int ComprobarLados(float x, float y) const;

    // "Nombre"; "Numero puntos" as a decimal.
    void ObtenerTextoPorReferencia(std::string_view nombre, std::string& texto) const;
    // "Visible" or "Lineas contorno": one flag per vertex.
    void ObtenerVectorLogico(std::string_view nombre, std::vector<bool>& valores) const;
    // "Numero puntos": the count becomes the text's leading integer (0 without one); vertices
    // below it keep their values, new ones are (0, 0), not visible. "Tipo Linea DXF": appends the
    // text to the DXF line types.
    void PonerValorTexto(std::string_view nombre, std::string_view texto);
    // "Visible".
    void PonerLogicoIndexado(std::string_view nombre, int indice, bool valor);
    // "X" or "Y" of a vertex, typed by the user: a real within +-1000000, else its message and 0.
    void PonerTextoValidado(std::string_view nombre, int indice, std::string_view texto);
    // "TipoLinea": inserts the text among the DXF line types at that position (0 to their count).
    void PonerTipoLinea(std::string_view nombre, std::string_view texto, int indice);
    // One DXF line type per side, entry k belonging to side k.
    const std::vector<std::string>& TiposLineaDxf() const { return tiposLineaDxf_; }

    // "Vertices": x and y of every vertex into the first two of each three floats (x, y, z) of
    // valores, which grows to hold them all.
    void ObtenerVector(std::string_view nombre, std::vector<float>& valores) const override;
    // "Numero puntos"; "Contorno".
    void ObtenerEntero(std::string_view nombre, int& valor) const override;
    // "Enfriamiento": points at the cooling value.
    void ObtenerPuntero(std::string_view nombre, void*& valor) const override;
    // "nVertices": that many vertices at (0, 0), not visible. "Contorno": stays -1.
    void PonerEntero(std::string_view nombre, int valor) override;
    // "X" or "Y" of a vertex.
    void PonerRealIndexado(std::string_view nombre, int indice, float valor) override;
    // A vertex in double precision; nothing for one outside the outline.
    void PonerVerticeExacto(int indice, double x, double y);

    // The block's vertex lines in order, whatever their numbers; every vertex visible unless the
    // VISIBLE list, standing ahead of the vertex lines, gives it a 0.
    void LeerDeBDL(LeerBDL& lector) override;
    // The POLYGON block; nothing for fewer than three vertices.
    void EscribirBDL(std::ostream& salida) override;
    // The other outline's vertices; not its name, flags or line types.
    void CopiarDe(const ObjetoBase& otro) override;
    // Every vertex, every side's length and the area enclosed are finite numbers (NoFinitas:
    // vertices near the largest double give infinities through their differences), and every
    // vertex lies within the map's limit (FueraDelMapa: no site lies there, and the model's
    // single-precision steps turn such points into infinities and NaN). MalEscrita: a vertex of
    // the block read is not written as "( x, y )" (or another key's "(" is read as one), so the
    // outline read is not the one written.
    // Nothing placed or measured from an outline that is not Validas means anything.
    enum class Medidas { Validas, NoFinitas, FueraDelMapa, MalEscrita };
    Medidas ComprobarMedidas() const;
    bool MedidasFinitas() const { return ComprobarMedidas() == Medidas::Validas; }
    // 1 when two sides that share no vertex cross in plan, else 0.
    int ComprobarPoligono() override;
    // The area enclosed, never negative; 0 for fewer than three vertices.
    float ObtenerAreaPoligono() const override;
    // The same by the shoelace formula over the same single-precision vertices, with no polygon
    // object built: it differs from ObtenerAreaPoligono only by rounding, and by giving a figure
    // for an outline that one calls degenerate.
    double AreaPorVertices() const;
    // The first key of the block read whose value the reader would not take as written.
    const std::optional<VerticeMalEscrito>& VerticeIlegible() const { return verticeIlegible_; }

  private:
    struct Vertice {
        double x = 0.0;
        double y = 0.0;
        Point3 punto;  // (x, y) in single precision
        bool visible = false;
        bool lineaContorno = false;
    };

    bool Existe(int i) const { return i >= 0 && i < NumeroVertices(); }
    void Redimensionar(int n);
    void PonerVertice(std::size_t i, double x, double y);
    std::unique_ptr<PoliArea> Preparado() const;

    std::vector<Vertice> vertices_;
    std::optional<VerticeMalEscrito> verticeIlegible_;
    int contorno_ = -1;
    int enfriamiento_ = 3;
    std::vector<std::string> tiposLineaDxf_;
};
