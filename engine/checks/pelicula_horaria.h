#pragma once
// A surface film coefficient for every hour of the run. Every element gives all the hours of its
// run one value (its block's or the defaults'), so the series is that value and the number of
// hours: a block of a few thousand spaces would otherwise hold gigabytes of equal numbers.

#include <cstddef>
#include <stdexcept>

namespace motor {

class PeliculaHoraria {
  public:
    PeliculaHoraria() = default;
    PeliculaHoraria(std::size_t horas, float valor) : horas_(horas), valor_(valor) {}

    std::size_t size() const { return horas_; }
    bool empty() const { return horas_ == 0; }
    // The coefficient of hour h of the run; std::out_of_range outside the run.
    float operator[](std::size_t h) const {
        if (h >= horas_) {
            throw std::out_of_range("PeliculaHoraria: hora fuera del periodo");
        }
        return valor_;
    }
    // The same value for every hour.
    void Llenar(float valor) { valor_ = valor; }
    void clear() { *this = {}; }

    bool operator==(const PeliculaHoraria&) const = default;

  private:
    std::size_t horas_ = 0;
    float valor_ = 0.0F;
};

}  // namespace motor
