/*
 * Maps the model's texts to the engine's through small constant tables, searched in order and
 * compared byte by byte. A text in no table gives an empty view, and the results point to string
 * literals, so they stay valid for the whole run.
 */
#include "model/vocabulario_ventilacion.h"

#include <array>
#include <utility>

namespace {

using Par = std::pair<std::string_view, std::string_view>;

std::string_view Buscar(const auto& tabla, std::string_view clave) {
    for (const auto& [texto, valor] : tabla) {
        if (texto == clave) {
            return valor;
        }
    }
    return {};
}

}  // namespace

std::string_view TipoEspacioMotor(std::string_view uso) {
    static constexpr std::array<Par, 5> kTipos{{{kDormitorio, "DORMITORIO"},
                                                {kSalon, "SALON"},
                                                {kPasillo, "PASILLO"},
                                                {kAseo, "BA\xD1O"},
                                                {kCocina, "COCINA"}}};
    return Buscar(kTipos, uso);
}

std::string_view CodigoTecnologia(std::string_view tecnologia) {
    // The fourth text is split after \xE1 because the "d" that follows is a hex digit and would
    // join the escape.
    static constexpr std::array<Par, 4> kCodigos{{{"Simple nivel", "SN"},
                                                  {"Doble nivel", "DN"},
                                                  {"Triple nivel", "TN"},
                                                  {"Cu\xE1"
                                                   "druple nivel",
                                                   "CN"}}};
    return Buscar(kCodigos, tecnologia);
}
