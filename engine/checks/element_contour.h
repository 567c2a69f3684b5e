#pragma once
// One straight edge of the model's element outlines, with the elements whose outline edges lie
// on it. The thermal bridges and the automatic partitions are found from tables of these edges,
// merged and split so that no two contours of a table share a stretch.

#include <span>
#include <string>
#include <vector>

#include "engine/core/geometria3.h"

namespace motor {

class ElementContour {
  public:
    // Both ends at the origin, empty.
    ElementContour() = default;
    ElementContour(const Point3& inicio, const Point3& fin);

    void PonerInicio(const Point3& p);
    void PonerFin(const Point3& p);
    float DameLongitud() const;
    // (extremoInicial - extremoFinal) / length; left as it was for a zero length.
    void DameDireccion(Vector3& direccion) const;

    void AnadirElemento(int indice) { elementosContorno.push_back(indice); }
    int NumeroElementos() const { return static_cast<int>(elementosContorno.size()); }
    int DameElemento(int i) const;  // -1 outside the list

    void PonerElementosPuente(std::span<const int> indices);
    int NumeroElementosPuente() const { return static_cast<int>(elementosPuente.size()); }
    int DameElementoPuente(int i) const;  // -1 outside the list

    void PonerZonas(std::span<const int> zonas);
    // Exactly two zones, and the same one.
    bool SeparaMismaZona() const;

    void PonerPuente(int tipo, float psi, float fRsi, std::string nombre);
    void PonerVacio(bool valor) { vacio = valor; }
    bool EstaVacio() const { return vacio; }
    void MarcarCubierto() { cubierto = true; }

    // a - t < b < a + t.
    static bool EstaCerca(float a, float b, float t);
    // Ends equal within 0.001 per coordinate, in either direction.
    static bool EsMismoSegmento(const ElementContour& a, const ElementContour& b);
    // On one line, within the cosine tolerance 1e-5 and a's length tolerance per direction
    // component. A contour of zero length is collinear with nothing.
    static bool SonColineales(const ElementContour& a, const ElementContour& b);
    // Collinear and sharing a stretch of at least a's tolerance, both between the ends' distances
    // from a's first end and along a's line (or the same segment).
    static bool SeSolapan(const ElementContour& a, const ElementContour& b);
    // SeSolapan; on an overlap (not the same segment) also the pieces, all running in a's
    // direction: the shared stretch, and the stretches before and after it (marked vacio when
    // shorter than the tolerance). primeroDeA / ultimoDeA, when given, tell whether the first
    // and the last piece lie on a (else on b).
    static bool Dividir(const ElementContour& a, const ElementContour& b, ElementContour& primero,
                        ElementContour& ultimo, ElementContour& medio, bool* primeroDeA = nullptr,
                        bool* ultimoDeA = nullptr);

    Point3 extremoInicial;
    Point3 extremoFinal;
    int tipoPuente = -1;
    float transmitanciaLineal = 0.0F;
    float fRsiPuente = 1.0F;
    std::string nombrePuente = "default";
    std::vector<int> elementosContorno;  // element-table indices, in attachment order
    std::vector<int> elementosPuente;    // the elements that receive the bridge
    std::vector<int> zonasSegmento;      // zones a partition segment separates
    bool cubierto = false;
    bool vacio = true;
    float toleranciaContorno = 0.005F;  // shortest stretch that counts as overlap or piece
};

}  // namespace motor
