#pragma once
// The corner points of one planar element in building coordinates: the outline of a floor or a
// space, the polygon of a wall, a roof or a window, a window's overhang and fins. Beside plain
// storage it measures the element (area, unit normal, orientation text), keeps a plan region for
// the overlap of neighbouring spaces, finds a point near a plan position, reverses the point
// order and compares two lists. It never moves its points: the owners place them.
//
// Points count from 0. Indices reach here from files, so one outside the list reads as 0 and
// writes nothing.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometria3.h"
#include "platform/regiones.h"

class PoliArea;

class Coordenadas {
  public:
    Coordenadas();
    ~Coordenadas();
    Coordenadas(const Coordenadas&) = delete;
    Coordenadas& operator=(const Coordenadas&) = delete;

    int NumeroPuntos() const { return static_cast<int>(puntos_.size()); }
    // n points at (0, 0, 0) in place of the old ones (none for n <= 0). The normal and the plan
    // region of the old points stay until they are computed again.
    void CopiarDe(int n);
    // Points are kept in double precision, so that a building in site coordinates keeps its
    // millimetres; X, Y, Z and ObtenerPunto give them in single precision, as they are drawn,
    // and Punto as they are kept.
    void PonerPunto(int i, double x, double y, double z);
    float X(int i) const;
    float Y(int i) const;
    float Z(int i) const;
    void ObtenerPunto(int i, float& x, float& y, float& z) const;
    Vec3d Punto(int i) const;

    // The area in the points' own plane, never negative; 0 with fewer than three points. Stores
    // the normal as ComprobarPoligono does.
    float Area();
    // Computes and stores the unit normal of the points' plane, oriented so that the points run
    // counter-clockwise seen from where it points, and answers it (the list keeps it). When points
    // n-1, 0 and 1 lie on one line the normal is sought with the earlier points instead; null
    // when no three points span a plane.
    const Vector3* ComprobarPoligono();
    // The text of the stored normal: "Horizontal" for a normal within 0.01 of vertical, else its
    // angle in degrees from +y, clockwise seen from above (0.0, 90.0 ...), with one decimal and
    // the user's decimal separator. Empty while no normal is stored.
    std::string Orientacion() const;

    // Rebuilds the plan region from the points, on the grid of thousandths; its outer boundary
    // runs counter-clockwise whatever order the points run in. No points: no region.
    void Liberar();
    // The list's own region, or null.
    const plataforma::RegionPlano* ObtenerContorno() const { return region_.get(); }
    // The plan overlap of the two lists' regions (a list without one counts as empty): the
    // caller's region, or none when they do not overlap. A missing list shows "Error en las
    // coordenadas del espacio" and gives none.
    std::unique_ptr<plataforma::RegionPlano> PonerContorno(const Coordenadas* otra) const;

    // The first point, by index, within the selection radius (RadioSeleccion) of (x, y) in plan;
    // indice is its index, or -1 and null when none is.
    const Vec3d* BuscarPuntoCercano(double x, double y, int& indice) const;
    // Reverses the direction in which the points run, keeping the first: [A, B, C, D] becomes
    // [A, D, C, B]. The normal and the region are left as they were.
    void CopiarPuntos();
    // Mean z of the points; 0 for no points.
    float AlturaMedia() const;
    // The same points in the same cyclic order, from any starting point, each within 0.001;
    // never for two empty lists, nor at a point that is not finite. The reverse order does not
    // coincide.
    bool Coinciden(const Coordenadas& otra) const;

  private:
    void GuardarNormal(const PoliArea& estricto);
    // The points less the first, in single precision: the plane and its normal of the points
    // wherever they stand.
    std::vector<Point3> Relativos() const;

    std::vector<Vec3d> puntos_;
    std::optional<Vector3> normal_;
    std::unique_ptr<plataforma::RegionPlano> region_;
};

// The whole kilometres of a coordinate, toward zero (0 for one that is not finite): the origin of
// a local frame in which single precision keeps its millimetres however far from the map's origin
// a building stands, and which is the building's own frame within a kilometre of it.
double OrigenKilometrico(double coordenada);

// The orientation text of a unit normal, as Coordenadas::Orientacion gives it.
std::string TextoOrientacion(const Vector3& normal);
