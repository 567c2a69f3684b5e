#pragma once
// Frame of a window or opaque door: its U, absorptance and width. The window fills the fields.

namespace motor {

class Marco {
  public:
    Marco() = default;
    virtual ~Marco() = default;

    float transmitancia = 0.0F;  // FRAME-CONDUCT, W/m2K
    float absortancia = 0.0F;    // FRAME-ABS
    float ancho = 0.0F;          // FRAME-WIDTH, m
};

}  // namespace motor
