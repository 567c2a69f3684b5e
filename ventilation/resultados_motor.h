#pragma once
// The demands of the outside engine's results: for the conventional case (".RES") and the
// ventilation case (".RE2"), the building's monthly heating and cooling rows, January first, as
// the files give them (heating negative).

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A whole text file handed out line by line, line ends removed; lines have no length limit.
class fichero {
  public:
    explicit fichero(const std::filesystem::path& nombre);
    bool Abierto() const { return abierto_; }
    // The next line into buffer; false at the end, buffer then untouched.
    bool Siguiente(std::string& buffer);
    bool AlFinal() const { return actual_ >= lineas_.size(); }

  private:
    bool abierto_ = false;
    std::vector<std::string> lineas_;
    std::size_t actual_ = 0;
};

struct ResultadosDemanda {
    std::array<float, 12> calefaccionObjeto{};
    std::array<float, 12> refrigeracionObjeto{};
    std::array<float, 12> calefaccionVentilacion{};
    std::array<float, 12> refrigeracionVentilacion{};
};

// Nothing when a file cannot be opened or its building block is missing, short or has a row
// without its twelve numbers; the message (caption "Se ha producido un error") is shown and the
// program goes on.
std::optional<ResultadosDemanda> LeerResultadosMotor(const std::filesystem::path& convencional,
                                                     const std::filesystem::path& ventilacion);
