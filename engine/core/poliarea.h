#pragma once
// A planar polygon: an outer contour (contour 0) and optional holes, with its own frame: origin
// at the outer contour's node 0, U along its first edge, N the unit normal that sees the outer
// nodes counter-clockwise, V = N × U. The polygon owns its contours and their nodes.
//
// Shared by both programs. OpcionesPoligono selects the engine's behaviour (every failure stops
// the run; tolerance 0.01) or the interactive program's (failures answer false or 0; 1e-5).
// Inicializar must run after the contours are placed and before any other question.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/plinea.h"
#include "engine/core/superficie.h"

class PoliArea : public Superficie {
  public:
    // numContornos empty slots; a count that cannot be allocated ends the program with
    // "No hay memoria para el objeto POLIAREA".
    explicit PoliArea(int numContornos, OpcionesPoligono opciones = {});

    int NumeroContornos() const { return static_cast<int>(contornos_.size()); }
    // Places contour k (std::out_of_range outside the slots); the polygon takes it over.
    void PonerContorno(int k, std::unique_ptr<PLinea> contorno);
    const OpcionesPoligono& Opciones() const { return opciones_; }
    // The element whose outline this is: the engine names it when it stops on the outline. The
    // polygon's contours, placed or to come, take it too.
    void PonerElemento(const std::string& elemento);
    const std::string& Elemento() const { return elemento_; }

    // True, and the hit point and the distance along the ray, when a ray that starts in front
    // of the plane and travels toward it meets the polygon. The distance is written whenever the
    // ray reaches the plane; the hit point only when it falls inside.
    bool IntersecarRayo(const Rayo& rayo, Point3& impacto, double& distancia) override;
    // Frame, limits and validation. The engine answers true or stops the run; the interactive
    // program answers false for an outline it cannot prepare.
    bool Inicializar() override;
    // a U + b V + c N for the local components (a, b, c).
    void PasarAGlobal(Vector3& global, const Vector3& local) const override;
    void DameNormal(Vector3& normal) const override { normal = N_; }
    std::unique_ptr<Vector3> CrearVectorGlobal(const Vector3& local) const override;
    std::unique_ptr<Vector3> CrearNormal() const override { return std::make_unique<Vector3>(N_); }
    // Centre of cell (i, j) of a grid of ni cells along U and nj along V, measured from the
    // origin; null when the grid has no cells.
    std::unique_ptr<Point3> CrearPuntoCelda(int j, int nj, int i, int ni) const override;
    // Cell counts along U and V for about `celdas` cells over the limits.
    void CalcularDivisiones(double celdas, int& nu, int& nv) const override;
    // Writes the cell centre and answers whether it lies inside the polygon.
    bool DamePuntoCelda(Point3& punto, int j, int nj, int i, int ni) const override;
    // Net area: the outer area less the holes.
    double DameArea() const override;
    // Mean of the first four outer nodes (of all of them when there are fewer).
    void DameCentro(Point3& centro) const override;
    // Contour k itself, or null.
    PLinea* DameContorno(int k) const override;
    // Outer length plus the lengths of the holes, closing sides included.
    double DamePerimetro() const;

    // Inside the outer contour and inside no hole (a hole's boundary counts as outside).
    bool PuntoInterior(const Point3& p) const;
    // Signed area of the outer contour about the origin, with the current normal.
    double AreaDesdeOrigen() const;

    // Interactive program only. Like Inicializar, but when the first normal is exactly zero the
    // normal is sought with earlier nodes; the first edge is not checked.
    bool InicializarConReintento();
    // DameCentro as a new point.
    std::unique_ptr<Point3> CrearCentro() const;
    // Whether two sides of the outer contour that share no node cross, in plan (x, y).
    bool ComprobarAutointerseccion() const;

    const Point3& Origen() const { return origen_; }
    const Vector3& EjeU() const { return U_; }
    const Vector3& EjeV() const { return V_; }
    float Umin() const { return umin_; }
    float Vmin() const { return vmin_; }
    float Umax() const { return umax_; }
    float Vmax() const { return vmax_; }

  private:
    bool InicializarMotor();
    bool PrepararInteractivo(bool reintentar);
    // Origin and U from nodes 0 and 1; false when the first edge is shorter than 1e-10.
    bool FijarOrigenYEje(const PLinea& exterior);
    // The engine's stop on this outline: the check's text, and the element when known.
    [[noreturn]] void Parar(std::string_view texto = "Error") const;
    void ComprobarPlanitud() const;
    void ValidarContornos() const;
    void CalcularLimites();
    // Reverses N when the outer nodes run clockwise about it; then V = N × U.
    void OrientarNormal();

    OpcionesPoligono opciones_;
    std::string elemento_;
    std::vector<std::unique_ptr<PLinea>> contornos_;
    Point3 origen_;
    Vector3 N_;
    Vector3 U_;
    Vector3 V_;
    float umin_ = 0.0F;
    float vmin_ = 0.0F;
    float umax_ = 0.0F;
    float vmax_ = 0.0F;
};
