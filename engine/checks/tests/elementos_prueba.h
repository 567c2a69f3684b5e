#pragma once
// Small hand-built elements for the contour and partition tests: planar outlines from a list of
// points, face 2 the same points in the opposite order.

#include <memory>
#include <string>
#include <vector>

#include "engine/checks/elemento.h"
#include "engine/core/poliarea.h"

namespace motor::prueba {

inline std::unique_ptr<PoliArea> Poligono(const std::vector<Point3>& puntos) {
    auto linea = std::make_unique<PLinea>(static_cast<int>(puntos.size()));
    for (std::size_t i = 0; i < puntos.size(); ++i) {
        linea->PonerNodo(static_cast<int>(i), puntos[i]);
    }
    auto poligono = std::make_unique<PoliArea>(1);
    poligono->PonerContorno(0, std::move(linea));
    poligono->Inicializar();
    return poligono;
}

class ElementoPrueba : public Elemento1D {
  public:
    ElementoPrueba(std::string nombreElemento, std::string tipoElemento, int id1, int id2,
                   const std::vector<Point3>& cara1)
        : Elemento1D(DefectosElemento{}) {
        nombre = std::move(nombreElemento);
        tipo = std::move(tipoElemento);
        DimensionarCaras(2);
        idCaras = {id1, id2};
        const std::vector<Point3> cara2(cara1.rbegin(), cara1.rend());
        PonerSuperficies(*Poligono(cara1), *Poligono(cara2));
        PonerSuperficiesLocales(*Poligono(cara1), *Poligono(cara2));
    }
    void PonerNumeroCerramiento(int n) override { numero = n; }
    int DameNumeroCerramiento() const override { return numero; }
    int numero = 0;
};

// A vertical wall on the plan edge p -> q, from z0 up h; face 1 looks to the right of p -> q.
inline std::vector<Point3> Pared(float px, float py, float qx, float qy, float z0, float h) {
    return {Point3(px, py, z0), Point3(qx, qy, z0), Point3(qx, qy, z0 + h), Point3(px, py, z0 + h)};
}

// A horizontal rectangle at z; face 1 looks down when abajo, else up.
inline std::vector<Point3> Losa(float x0, float y0, float x1, float y1, float z, bool abajo) {
    std::vector<Point3> p = {Point3(x0, y0, z), Point3(x1, y0, z), Point3(x1, y1, z),
                             Point3(x0, y1, z)};
    if (abajo) {
        return {p[0], p[3], p[2], p[1]};
    }
    return p;
}

inline std::unique_ptr<Elemento> Muro(const std::string& nombre, int id1, int id2,
                                      const std::vector<Point3>& cara1,
                                      const std::string& adyacencia = "none") {
    auto e = std::make_unique<ElementoPrueba>(nombre, std::string(TiposElemento::kMuro1D), id1, id2,
                                              cara1);
    e->adyacencia = adyacencia;
    return e;
}

inline std::unique_ptr<Elemento> Terreno(const std::string& nombre, int id1, int id2,
                                         const std::vector<Point3>& cara1) {
    return std::make_unique<ElementoPrueba>(nombre, std::string(TiposElemento::kUnderground), id1,
                                            id2, cara1);
}

}  // namespace motor::prueba
