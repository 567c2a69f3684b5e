#pragma once
// At most one "now" per interval. Long work asks at every element whether the windows may
// repaint; a turn of the event loop at every element costs more than the elements, while a few
// tens of turns a second already look smooth.
//
//   Cadencia giros(0.04);
//   if (giros.Toca()) { ...turn the loop... }

#include <functional>
#include <optional>

// Seconds on a clock that never goes back.
double SegundosMonotonos();

class Cadencia {
  public:
    using Reloj = std::function<double()>;

    explicit Cadencia(double intervalo, Reloj reloj = SegundosMonotonos);

    // True at the first call, then once `intervalo` seconds have passed since the last true.
    bool Toca();

  private:
    double intervalo_;
    Reloj reloj_;
    std::optional<double> ultima_;  // the last "now"
};
