#pragma once
// Slats of a window as its input gives them. Kept with its window; no calculation reads them.

namespace motor {

class lamas {
  public:
    lamas(float ancho, float distancia, float angulo, float transmisividad, float reflectividad,
          bool vertical)
        : ancho(ancho),
          distancia(distancia),
          angulo(angulo),
          transmisividad(transmisividad),
          reflectividad(reflectividad),
          vertical(vertical) {}

    float ancho = 0.0F;
    float distancia = 0.0F;
    float angulo = 0.0F;
    float transmisividad = 0.0F;
    float reflectividad = 0.0F;
    bool vertical = false;
};

}  // namespace motor
