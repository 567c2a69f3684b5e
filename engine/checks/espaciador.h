#pragma once
// Spacer of a glazing unit. Kept with its window; no calculation reads it.

namespace motor {

class Espaciador {
  public:
    explicit Espaciador(float coeficiente) : coeficiente(coeficiente) {}
    virtual ~Espaciador() = default;

    float coeficiente = 0.0F;
};

}  // namespace motor
