#pragma once
// The spaces of each floor by plan box, for the look-ups of the slab generation and "Crear
// Cubierta" (what lies flat at a face, which spaces stand beyond it): a space is asked about
// only when its box meets the one in question, so a command over a floor costs time in
// proportion to its spaces, not to their square.
//
// A space's box holds its outline and every enclosure it has when the index is built. Built once
// per command and kept while spaces are neither added, removed nor moved: the enclosures a
// command adds lie on their space's outline, and those it removes only shrink what a box holds.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "enclosures/caja_rejilla.h"

class Espacio;
class ObjetoBase;

class IndiceHorizontal {
  public:
    explicit IndiceHorizontal(const ObjetoBase& edificio);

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
    template <typename Condicion>
    std::vector<Cercano> Buscar(const ObjetoBase& planta, const CajaRejilla& caja,
                                Condicion condicion) const;

    std::unordered_map<const ObjetoBase*, PlantaIndexada> plantas_;
};

// The plan box of a space as the index holds it: its outline and every enclosure it has.
CajaRejilla CajaDeEspacio(const Espacio& espacio);
