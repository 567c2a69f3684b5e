#pragma once
// A level or height of the building file as written, for the findings that name it: the file's
// text ("1e20"), never the number printed again ("1e+20"). Kept only for a value beyond the range
// an element can be drawn in, the only ones such findings name, so an ordinary load reads no more.

#include <string>
#include <string_view>

class LeerBDL;

// How far from the kilometre its space stands in (metres) a point of an element can be drawn.
inline constexpr float kLimiteDibujo = 2000.0F;

class CotaEscrita {
  public:
    // After the key's value was read from the block into `valor`.
    void Leer(const LeerBDL& bloque, std::string_view clave, float valor);
    // As written while the value is the one read; else (set since, or never read) printed.
    std::string Texto(float valor) const;

  private:
    std::string texto_;
    float leida_ = 0.0F;
};
