#include "schedules/codigos_condicion.h"

#include <algorithm>
#include <array>

namespace {

struct Iluminacion {
    std::string_view codigo;
    std::string_view texto;
    float fraccionConvectiva;
};

constexpr std::array<Iluminacion, 5> kIluminacion = {{
    {"SUS-FLUOR", "Fluorescente suspendida", 0.5F},
    {"REC-FLUOR-NV", "Fluorescente empotrada no ventilada", 0.5F},
    {"REC-FLUOR-RV", "Fluor. emp. vent. hacia aire de retorno", 0.5F},
    {"REC-FLUOR-RSV", "Fluor. emp. vent. hacia aire de impulsi\xF3n y retorno", 0.5F},
    {"INCAND", "Incandescente o hal\xF3gena", 0.2F},
}};

const Iluminacion* PorTexto(std::string_view texto) {
    const auto it = std::find_if(kIluminacion.begin(), kIluminacion.end(),
                                 [texto](const Iluminacion& i) { return i.texto == texto; });
    return it == kIluminacion.end() ? nullptr : &*it;
}

}  // namespace

std::string TextoIluminacion(std::string_view codigo) {
    const auto it = std::find_if(kIluminacion.begin(), kIluminacion.end(),
                                 [codigo](const Iluminacion& i) { return i.codigo == codigo; });
    return std::string(it == kIluminacion.end() ? codigo : it->texto);
}

std::string_view CodigoIluminacion(std::string_view texto) {
    const Iluminacion* i = PorTexto(texto);
    return i == nullptr ? "INCAND" : i->codigo;
}

float FraccionConvectivaDeIluminacion(std::string_view texto) {
    const Iluminacion* i = PorTexto(texto);
    return i == nullptr ? 0.2F : i->fraccionConvectiva;
}

std::string_view TextoInfiltracion(std::string_view codigo) {
    if (codigo == "CRACK") {
        return "Con Infiltraci\xF3n";
    }
    return codigo == "AIR-CHANGE" ? "Sin Infiltraci\xF3n" : "Vent/Inf seg\xFAn Ocupaci\xF3n";
}

std::string_view CodigoInfiltracion(std::string_view texto) {
    if (texto == "Con Infiltraci\xF3n") {
        return "CRACK";
    }
    return texto == "Sin Infiltraci\xF3n" ? "AIR-CHANGE" : "CRACK-AIR-CHANGE";
}

std::string_view TextoTipoEspacio(std::string_view codigo) {
    if (codigo == "CONDITIONED") {
        return "Acondicionado";
    }
    if (codigo == "UNCONDITIONED") {
        return "No acondicionado";
    }
    return codigo == "UNHABITED" ? "No habitable" : "Ninguno";
}

std::string_view CodigoTipoEspacio(std::string_view texto) {
    if (texto == "Acondicionado") {
        return "CONDITIONED";
    }
    return texto == "No acondicionado" ? "UNCONDITIONED" : "UNHABITED";
}
