#pragma once
// Larger buildings for the benchmarks, made from a sample dwelling: the dwelling is copied side
// by side along x (one dwelling width apart, party wall against party wall) and stacked in
// storeys (one dwelling height apart), like a block of flats. Every copy after the first gets
// its own object names (a suffix on every name its objects define, and on every reference to
// them); objects that are not geometry (conditions, polygons, constructions, parameters...) are
// written once and shared. A stacked dwelling leaves out its ground slabs (UNDERGROUND-WALL at
// LOCATION = BOTTOM): the roof of the dwelling below is its floor, written once. Works on the
// text, so it follows whatever the sample holds.

#include <filesystem>
#include <string>

namespace banco {

struct EdificioGenerado {
    std::string texto;  // the BDL input, in the sample's encoding and line endings
    int copias = 0;     // dwellings written
    int espacios = 0;   // SPACE objects written
    int porFila = 0;    // dwellings side by side along x
    int alturas = 0;    // dwellings stacked
};

// Where the blocks stand, in site coordinates: real projects are drawn far from the origin.
struct Emplazamiento {
    double x = 0.0;           // the first block's origin along x, in metres
    int bloques = 1;          // blocks of `copias` dwellings each, side by side along x
    double separacion = 0.0;  // from one block's origin to the next one's, in metres
};

// The sample repeated `copias` times in each block (one block at the origin and 1 copy return
// the sample's objects unchanged).
EdificioGenerado GenerarEdificio(const std::string& muestra, int copias,
                                 const Emplazamiento& emplazamiento = {});

// `espacios` long thin rooms of one storey (1 x 20 m, 3 m high) side by side along x, each
// against the next through a partition: their south and north walls all lie along two lines.
// Every object that is not geometry comes from the sample (its parameters and conditions; the
// constructions, from the catalogue). Every room meets the requirements.
EdificioGenerado GenerarTiras(const std::string& muestra, int espacios);

// The same from a file, written to `destino`; returns what was written.
EdificioGenerado EscribirEdificio(const std::filesystem::path& muestra, int copias,
                                  const std::filesystem::path& destino,
                                  const Emplazamiento& emplazamiento = {});

}  // namespace banco
