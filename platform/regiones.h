#pragma once
// Boolean operations on plan regions (union, intersection, difference, xor). A region is a set of
// closed contours on an integer grid of thousandths of the model's length unit: outer boundaries
// run counter-clockwise and holes clockwise (y pointing up), and no contour repeats a point or
// keeps a point on the line of its two neighbours. Built on Clipper.

#include <cstdint>
#include <memory>
#include <vector>

namespace plataforma {

struct PuntoRejilla {
    std::int64_t x = 0;
    std::int64_t y = 0;

    friend bool operator==(const PuntoRejilla&, const PuntoRejilla&) = default;
};

// x and y times 1000, each truncated toward zero; a value that is not finite gives 0. The
// thousandths are taken in single precision within the coordinate's whole kilometre, so that a
// building in site coordinates (northings near 4.5e6 m) keeps them as one near the origin does,
// where this is the plain single-precision product.
PuntoRejilla PuntoEnRejilla(double x, double y);

// A grid value back in the model's length unit: its whole kilometres plus the rest times 0.001 in
// single precision, the inverse of PuntoEnRejilla.
double CoordenadaDeRejilla(std::int64_t valor);

// The area a closed contour encloses, in grid units squared, whichever way it runs.
double AreaDeContorno(const std::vector<PuntoRejilla>& puntos);

struct ContornoRegion {
    std::vector<PuntoRejilla> puntos;
    bool hueco = false;
};

class RegionPlano {
  public:
    // Drops repeated points (the closing one included) and points on the line of their
    // neighbours, then turns the contour counter-clockwise, or clockwise for a hole, whatever
    // order its points ran in. A contour left without area is not added: false.
    bool AnadirContorno(std::vector<PuntoRejilla> puntos, bool hueco = false);

    const std::vector<ContornoRegion>& Contornos() const { return contornos_; }
    bool Vacia() const { return contornos_.empty(); }
    // The outer boundaries' area less the holes', in grid units squared.
    double Area() const;

  private:
    std::vector<ContornoRegion> contornos_;
};

// The operation codes the callers pass, one per boolean operation.
enum OperacionRegion : int {
    kUnionRegiones = 0,
    kInterseccionRegiones = 1,
    kDiferenciaRegiones = 2,  // the first region less the second
    kXorRegiones = 3,
};

struct ResultadoRegion {
    // 0 success; 1 an unknown operation code; 2 the library failed.
    int estado = 0;
    // The caller's; none when the result is empty or the operation failed.
    std::unique_ptr<RegionPlano> region;
};

// A region without contours is an empty region: its union or exclusive or with another gives a
// copy of the other, its intersection nothing.
ResultadoRegion OperarRegiones(const RegionPlano& primera, const RegionPlano& segunda,
                               int operacion);

}  // namespace plataforma
