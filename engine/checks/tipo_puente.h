#pragma once
// Choice of a thermal-bridge type for an edge of the envelope, from the THERMAL-BRIDGE types of
// the defaults file: by the elements that meet there, the direction of the edge and the angle
// between the two faces.

#include <string>
#include <vector>

#include "engine/core/geometria3.h"
#include "engine/core/valores_por_defecto.h"

namespace motor {

// type: WINDOW-FRAME, ISOLATED-WALL, SLAB, MASONRY, ...; partition: BOTH, YES, NO.
using TipoPuente = PuenteTermicoDefecto;

struct ReglasPuentes {
    std::vector<TipoPuente> tipos;      // in file order
    bool variasOpciones = false;        // SEVERAL-OPTIONS
    float toleranciaPtl = 0.001F;       // TOLERANCIA-PTL, degrees
    float tolHorFrenteForjado = 30.0F;  // TOL-HOR-FRENTE-FORJADO, degrees
};

// What the classification knows of an edge met by two envelope faces.
struct AristaPuente {
    int numTerreno = 0;  // ground-contact elements at the edge
    bool vertical = false;
    bool forjadoInterior = false;  // an interior slab meets the edge
    bool hayInteriores = false;    // interior elements meet the edge
    float angulo = 0.0F;           // degrees, measured through the building
};

// The type of an edge on one element alone: the first "WINDOW-FRAME" type for a window or an
// opaque door, else the first "ISOLATED-WALL"; -1 when there is none.
int ElegirTipoPuenteAislado(const ReglasPuentes& reglas, bool esHueco);

// The type of an edge met by two faces; -1 when none qualifies.
int ElegirTipoPuente(const ReglasPuentes& reglas, const AristaPuente& arista);

// Angle between two faces through the building, from their normals (pointing into the spaces)
// and the directions w1, w2 from the edge into each face: 90 at a convex corner, 270 at a
// re-entrant one, 180 where the faces continue one another.
float AnguloEntreCaras(const Vector3& n1, const Vector3& n2, const Vector3& w1, const Vector3& w2,
                       float tolerancia);

// Normalised copy; a length below 1e-10 counts as 1.
Vector3 Normalizado(const Vector3& v);

}  // namespace motor
