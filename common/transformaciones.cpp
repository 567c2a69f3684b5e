/*
 * Turns and shifts plan points, and resolves a side text to its two end points. CambioSistema
 * works out sine, cosine and shift once in its constructor, and Aplicar only reads them.
 * LadoReferencia leaves the range check to NumeroLado, so vertice is asked only for indices from 0
 * to numeroVertices - 1.
 */
#include "common/transformaciones.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592654;
constexpr float kPiMedios = 1.5707964F;
constexpr float kTresPiMedios = 4.712389F;

// The number that the digits after position `desde` spell; nothing when that rest is empty, holds
// anything else, or is too long for a side number.
std::optional<int> Digitos(std::string_view texto, std::size_t desde) {
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
    // overflow.
    constexpr std::size_t kMaximoDigitos = 9;
    if (desde >= texto.size() || texto.size() - desde > kMaximoDigitos) {
        return std::nullopt;
    }
    int n = 0;
    for (const char c : texto.substr(desde)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

float AnguloDireccion(float dx, float dy) {
    // Taken apart because the quotient below would divide by zero.
    if (dx == 0.0F) {
        return dy > 0.0F ? kPiMedios : kTresPiMedios;
    }
    double angulo = kPi - std::atan(static_cast<double>(dy) / static_cast<double>(dx));
    // The quotient is the same for a vector and its opposite; the half turn tells them apart. (1,
    // 0) gives pi and (-1, 0) gives 2 pi.
    if (dx < 0.0F) {
        angulo += kPi;
    }
    return static_cast<float>(angulo);
}

CambioSistema::CambioSistema(PuntoPlano p1, PuntoPlano p2, PuntoPlano o, PuntoPlano a, float angulo,
                             double dx, double dy) {
    // With P1 -> P2 pointing up and O -> A along x, this is pi/2 - pi = -pi/2. The sine is then -1
    // and Aplicar takes (1, 0) to (0, 1) before the shift, along P1 -> P2.
    const float giro =
        angulo < -kLimiteModoAngulo || angulo > kLimiteModoAngulo
            ? AnguloDireccion(static_cast<float>(p2.x - p1.x), static_cast<float>(p2.y - p1.y)) -
                  AnguloDireccion(static_cast<float>(a.x - o.x), static_cast<float>(a.y - o.y))
            : angulo * kGradosARadianes;
    coseno_ = std::cos(static_cast<double>(giro));
    seno_ = std::sin(static_cast<double>(giro));
    // The marker, -1e10, is exact in single precision, so a double of that value compares equal.
    tx_ = dx == kSinDesplazamiento ? p1.x : dx;
    ty_ = dy == kSinDesplazamiento ? p1.y : dy;
}

PuntoPlano CambioSistema::Aplicar(PuntoPlano p) const {
    return {coseno_ * p.x + seno_ * p.y + tx_, -seno_ * p.x + coseno_ * p.y + ty_};
}

std::optional<int> NumeroLado(std::string_view texto, int numeroVertices) {
    if (texto == "V0") {
        return 0;
    }
    std::optional<int> n;
    if (!texto.empty() && texto.front() == 'V') {
        n = Digitos(texto, 1);
    }
    constexpr std::size_t kPosicionV = 6;  // "ESPCO-V": six characters, then the V
    // Tried only when the first form gave nothing. The size test asks for at least one digit after
    // the V: "ESPCO-V12" is read from position 7 and gives 12.
    if (!n && texto.size() > kPosicionV + 1 && texto[kPosicionV] == 'V') {
        n = Digitos(texto, kPosicionV + 1);
    }
    // A zero written otherwise, such as "V00", ends here.
    if (!n || *n < 1 || *n > numeroVertices) {
        return std::nullopt;
    }
    return n;
}

std::optional<LadoPlano> LadoReferencia(std::string_view texto, int numeroVertices,
                                        const std::function<PuntoPlano(int)>& vertice) {
    const std::optional<int> n = NumeroLado(texto, numeroVertices);
    if (!n) {
        return std::nullopt;
    }
    if (*n == 0) {
        return LadoPlano{{0.0F, 0.0F}, {1.0F, 0.0F}};
    }
    // With four vertices, "V4" runs from vertice(3) to vertice(0).
    return LadoPlano{vertice(*n - 1), vertice(*n == numeroVertices ? 0 : *n)};
}
