#pragma once
// Heat loss through the ground, after the code's tables for slabs, buried floors and buried
// walls. B' is the characteristic dimension: area / (half the exposed perimeter). Resistances in
// m²K/W, lengths in metres, depths are zero or negative.

namespace motor {

// Resistance of the construction alone: 1/U without the ground layer and the folded insulation.
// Never negative.
float ResistenciaPropiaTerreno(float u, float groundL, float groundK, float ra);

// Resistance the perimeter insulation adds to the most insulating layer of a slab.
float ResistenciaAnadidaPerimetral(float d, float ra);

// Slab on ground with a band of edge insulation of width d and resistance ra (both > 0).
float USoleraConAislamiento(float bPrima, float rf, float d, float ra);

// Floor buried at the given depth (< 0).
float USueloEnterrado(float bPrima, float rf, float ra, float profundidad);

// Wall buried down to the given depth; the plain U when it cannot be corrected.
float UMuroEnterrado(float u, float rf, float ra, float profundidad);

// Kind of a ground element for the correction.
enum class ClaseTerreno { Muro, Suelo, Techo };

struct DatosUTerreno {
    ClaseTerreno clase = ClaseTerreno::Suelo;
    float u = 0.0F;            // of the layer table, ground layer included
    float profundidad = 0.0F;  // <= 0
    float groundL = 0.0F;
    float groundK = 0.0F;
};

// Ground-corrected U (per m², not times the area). A slab without edge insulation is taken
// with d = 1.5 and a negligible resistance.
float UTerrenoCorregida(const DatosUTerreno& datos, float bPrima, float d, float ra);

// U of the slab's first metre: the perimeter-insulation check. d is capped at 1 m; without
// insulation the construction's own resistance stands in for it.
float UAislamientoPerimetral(float u, float groundL, float groundK, float d, float ra);

}  // namespace motor
