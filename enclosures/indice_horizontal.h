#pragma once
// The spaces of each floor by plan box, for the look-ups of the slab generation and "Crear
// Cubierta" (what lies flat at a face, which spaces stand beyond it): a space is asked about
// only when its box meets the one in question, so a command over a floor costs time in
// proportion to its spaces, not to their square.
//
// A space's box holds its outline and every enclosure it has when the index is built. Built once
// per command and kept while spaces are neither added, removed nor moved: the enclosures a
// command adds lie on their space's outline, and those it removes only shrink what a box holds.
//
// It also knows which floors lie beyond each floor's faces and which names the building's spaces
// bear, so that a command asks that of the floors it touches, not of the whole building per
// space.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "enclosures/caja_rejilla.h"
#include "enclosures/lugar_horizontal.h"

class Espacio;
class ObjetoBase;

class IndiceHorizontal {
  public:
    explicit IndiceHorizontal(const ObjetoBase& edificio);
    // Only the floor and the floors beyond its top by plan box: what a command over that
    // floor's tops asks ("Crear Cubierta"). The other floors' spaces are not looked at, and the
    // floors above are found through the building's floors by their previous floor, kept from
    // one click to the next while the revision of the floors stays (RevisionPlantas).
    IndiceHorizontal(const ObjetoBase& edificio, const ObjetoBase& planta);

    struct Cercano {
        const Espacio* espacio = nullptr;
        // The spaces with an outline before it in the floor's child order: a walk that takes
        // the floor's outlines away one by one counts by it the outlines it passed over.
        int conContornoAntes = 0;
        // The box of its outline; empty without one.
        CajaRejilla plano;
    };

    // The spaces of the floor whose box meets `caja` (a common edge or corner is enough), in
    // the floor's child order; none for a floor the index does not hold or an empty box.
    std::vector<Cercano> Cerca(const ObjetoBase& planta, const CajaRejilla& caja) const;
    // Of those, the spaces whose own box (the margin aside) shares some area with `caja`: what
    // lies flat over part of a plan belongs to them, never to a space that only touches it but
    // for the grid's rounding, a thousandth.
    std::vector<Cercano> Solapan(const ObjetoBase& planta, const CajaRejilla& caja) const;
    // The floor's spaces with an outline.
    int ConContorno(const ObjetoBase& planta) const;

    // What PlantasAlOtroLado(espacio, cara) gives, without walking the floors.
    std::vector<const ObjetoBase*> PlantasAlOtroLado(const Espacio& espacio, Cara cara) const;
    // Whether a space of the space's building bears the name, or has it as its BDL name. The
    // floors at the face are asked first; the building's names are gathered only when none of
    // them answers, once for the index.
    bool EsEspacioDelEdificio(const Espacio& espacio, Cara cara, std::string_view nombre) const;

  private:
    struct PlantaIndexada {
        std::vector<Cercano> espacios;  // child order
        int sinContorno = 0;
        CajaRejilla todo;
        std::int64_t lado = 1;  // of a cell, in grid units
        std::int64_t columnas = 0;
        std::int64_t filas = 0;
        // The cells by row then column, each a run of `entradas` from its start to the next
        // cell's: its spaces' positions in `espacios` with their boxes, side by side, as a look-up
        // reads them.
        struct Entrada {
            int posicion = 0;
            CajaRejilla caja;
        };
        std::vector<std::size_t> inicios;  // one more than the cells
        std::vector<Entrada> entradas;
    };

    // Files each space, by its box (in the order of `espacios`), in the cells it lies in.
    static void Repartir(PlantaIndexada& planta, const std::vector<CajaRejilla>& cajas);
    void Indexar(const ObjetoBase& planta);
    template <typename Condicion>
    std::vector<Cercano> Buscar(const ObjetoBase& planta, const CajaRejilla& caja,
                                Condicion condicion) const;

    std::unordered_map<const ObjetoBase*, PlantaIndexada> plantas_;
    const ObjetoBase* edificio_ = nullptr;
    // The building's floors by their name and by the name of the floor they name as previous,
    // each in child order; for an index of one floor, the floors above it alone.
    std::unordered_map<std::string, std::vector<const ObjetoBase*>> porNombre_;
    std::unordered_map<std::string, std::vector<const ObjetoBase*>> porAnterior_;
    const ObjetoBase* soloPlanta_ = nullptr;
    std::vector<const ObjetoBase*> encima_;
    mutable std::optional<std::unordered_set<std::string>> nombresEspacios_;
};

// The plan box of a space as the index holds it: its outline and every enclosure it has.
CajaRejilla CajaDeEspacio(const Espacio& espacio);
