#pragma once
// Root of the engine's named objects (the solar excitation derives from it). Unrelated to the
// interactive program's class of the same name. Derived classes extend it through their own
// virtual operations; the root answers only the three look-ups by one of its texts.

#include <cstdint>
#include <string>

namespace motor {

class ObjetoBase {
  public:
    explicit ObjetoBase(std::string nombre) : Nombre(std::move(nombre)) {}
    virtual ~ObjetoBase() = default;
    ObjetoBase(const ObjetoBase&) = delete;
    ObjetoBase& operator=(const ObjetoBase&) = delete;

    // Each answers the object itself when the text equals the field exactly (case and blanks
    // count; an empty text matches an empty field), else null.
    virtual ObjetoBase* BuscarPorNombre(const std::string& texto);
    virtual ObjetoBase* BuscarPorNombreCompleto(const std::string& texto);
    virtual ObjetoBase* BuscarPorSegundoNombre(const std::string& texto);

    std::uint8_t marca = 0;  // not consulted by the engine
    std::string Nombre;
    std::string segundoNombre;
    std::string nombreCompleto;
    std::string cuartoTexto;  // kept, not consulted
    std::int32_t numero = 0;  // kept, not consulted
    std::uint8_t marcaA = 0;  // kept, not consulted
    std::uint8_t marcaB = 0;  // kept, not consulted
};

}  // namespace motor
