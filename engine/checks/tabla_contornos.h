#pragma once
// Tables of edge contours. Inserting an edge merges it with an equal contour and splits partly
// overlapping ones, so that no two contours of the table share a stretch; every piece keeps the
// elements whose outline edges lie on it. The table order is the order of first appearance, as
// the bridge file and the partition numbering rely on it.

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/checks/element_contour.h"

namespace motor {

// The plain insertion: every look-up scans the whole table. Kept as the reference the indexed
// table must agree with.
void InsertarContorno(std::vector<ElementContour>& tabla, const ElementContour& arista,
                      int indiceElemento);

// The same insertion with a spatial index, so that an edge is compared only with contours near
// it. Results are identical to InsertarContorno's.
//
// The index is a hierarchy of grids: a contour is filed in the level whose cells are at least as
// large as its box, so it lies in at most eight cells whatever its length or its distance from
// the origin, and memory grows with the number of contours only. A look-up visits the cells of
// its box in each level that holds contours, or, where its box would cross more cells of a level
// than that level holds contours (a long edge against short ones), the level's contours one by
// one.
class TablaContornos {
  public:
    explicit TablaContornos(float tamCelda = 2.0F);

    void Reservar(std::size_t capacidad);
    void InsertarContorno(const ElementContour& arista, int indiceElemento);
    // Indices of the contours c with SeSolapan(arista, c), ascending.
    std::vector<int> Solapados(const ElementContour& arista) const;
    // Drops the contours whose flag is set, keeping the order of the rest.
    void Quitar(const std::vector<bool>& quitar);

    int Numero() const { return static_cast<int>(contornos_.size()); }
    ElementContour& operator[](int i) { return contornos_[static_cast<std::size_t>(i)]; }
    const ElementContour& operator[](int i) const {
        return contornos_[static_cast<std::size_t>(i)];
    }
    const std::vector<ElementContour>& Contornos() const { return contornos_; }
    std::vector<ElementContour>& Contornos() { return contornos_; }

    // Cell entries held by the index (for the tests: at most eight per contour).
    std::size_t EntradasIndice() const;

  private:
    // The box of a contour, its margin included, in metres.
    struct Limites {
        double min[3];
        double max[3];
    };
    // The cells of a box in one level of the grid.
    struct Caja {
        int nivel;
        std::int64_t min[3];
        std::int64_t max[3];
    };
    bool LimitesDe(const ElementContour& c, Limites& limites) const;
    int NivelDe(const Limites& limites) const;
    Caja CeldasEn(const Limites& limites, int nivel) const;
    void Indexar(int indice);
    void Desindexar(int indice);
    void Reindexar();
    template <typename F>
    static void RecorrerCeldas(const Caja& caja, F&& f);

    float tamCelda_;
    std::vector<ElementContour> contornos_;
    std::unordered_map<std::uint64_t, std::vector<int>> celdas_;
    std::vector<std::optional<Caja>> cajas_;  // the cells each contour is filed under
    // The contours filed in each level, and where each stands in its level's list.
    std::vector<std::vector<int>> niveles_;
    std::vector<std::size_t> posicionEnNivel_;
    mutable std::vector<std::uint32_t> marcas_;
    mutable std::uint32_t marcaActual_ = 0;
};

}  // namespace motor
