/*
 * Picks a thermal-bridge type by testing the types in file order against the edge's ground
 * contact, direction, interior elements and angle, and returns its index or -1. AnguloEntreCaras
 * yields an angle in degrees of the kind these bands are compared with. Nothing is stored between
 * calls.
 */
#include "engine/checks/tipo_puente.h"

#include <cmath>

namespace motor {
namespace {

constexpr float kPi = 3.141592F;

bool EnBanda(const TipoPuente& t, float angulo, float tolerancia) {
    return t.angleMin - tolerancia <= angulo && angulo <= t.angleMax + tolerancia;
}

bool EsCandidato(const TipoPuente& t, const AristaPuente& a, const ReglasPuentes& r) {
    // Ground contact is decided first, so for these edges neither direction nor partition counts.
    // With two or more ground elements the band gets no tolerance.
    if (a.numTerreno == 1) {
        return t.type == "UNDER-EXT" && EnBanda(t, a.angulo, r.toleranciaPtl);
    }
    if (a.numTerreno >= 2) {
        return t.type == "UNDERGROUND" && EnBanda(t, a.angulo, 0.0F);
    }
    const bool porTipo = (!a.vertical && t.type == "SLAB") || (a.vertical && t.type == "MASONRY") ||
                         (!a.vertical && a.forjadoInterior && t.type == "HORIZONTAL-SLAB");
    const bool porParticion = t.partition == "BOTH" || (t.partition == "YES" && a.hayInteriores) ||
                              (t.partition == "NO" && !a.hayInteriores);
    return porTipo && porParticion && EnBanda(t, a.angulo, r.toleranciaPtl);
}

}  // namespace

Vector3 Normalizado(const Vector3& v) {
    double m = Modulo(v);
    // Dividing by 1 leaves a near-zero vector as it is and avoids a division by zero.
    if (m < 1e-10) {
        m = 1.0;
    }
    return Vector3(static_cast<float>(v.x / m), static_cast<float>(v.y / m),
                   static_cast<float>(v.z / m));
}

int ElegirTipoPuenteAislado(const ReglasPuentes& reglas, bool esHueco) {
    const char* nombre = esHueco ? "WINDOW-FRAME" : "ISOLATED-WALL";
    for (std::size_t t = 0; t < reglas.tipos.size(); ++t) {
        if (reglas.tipos[t].type == nombre) {
            return static_cast<int>(t);
        }
    }
    return -1;
}

int ElegirTipoPuente(const ReglasPuentes& reglas, const AristaPuente& arista) {
    int primero = -1;
    int ultimo = -1;
    for (std::size_t t = 0; t < reglas.tipos.size(); ++t) {
        if (!EsCandidato(reglas.tipos[t], arista, reglas)) {
            continue;
        }
        if (primero < 0) {
            primero = static_cast<int>(t);
            if (!reglas.variasOpciones) {
                return primero;
            }
        }
        ultimo = static_cast<int>(t);
    }
    if (primero < 0) {
        return -1;
    }
    const float pF = reglas.tipos[primero].ttl;
    const float pL = reglas.tipos[ultimo].ttl;
    // Only the first and last candidates compete: with ttl 0.2, 0.9 and 0.5 the last wins with
    // 0.5. If both are negative, the first stays.
    return pF < pL && (pF >= 0.0F || pL >= 0.0F) ? ultimo : primero;
}

float AnguloEntreCaras(const Vector3& n1, const Vector3& n2, const Vector3& w1, const Vector3& w2,
                       float tolerancia) {
    const Vector3 a = Normalizado(n1);
    const Vector3 b = Normalizado(n2);
    const Vector3 s = Normalizado(Vector3(w1.x + w2.x, w1.y + w2.y, w1.z + w2.z));
    const float c = static_cast<float>(Escalar(a, b));
    float theta = 0.0F;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    if (std::fabs(c) <= 1.0F) {
        theta = std::acos(c) * 180.0F / kPi;
    } else {
        theta = c > 0.0F ? 0.0F : 180.0F;
    }
    float angulo = 180.0F - theta;
    // The arccosine cannot tell an angle from its complement to 360, so the sign of q decides:
    // normals 90 degrees apart give 90, or 270 when q is positive.
    float q = static_cast<float>(Escalar(s, a));
    if (std::fabs(q) <= tolerancia) {
        q = static_cast<float>(Escalar(s, b));
        if (q <= tolerancia) {
            q = 0.0F;
        }
    }
    if (q > 0.0F) {
        angulo = 360.0F - angulo;
    }
    return angulo;
}

}  // namespace motor
