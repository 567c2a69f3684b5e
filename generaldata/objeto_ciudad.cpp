/*
 * Reads a locality's fields by name through two tables that pair each name with a pointer to
 * member, one for texts and one for numbers. ObtenerReal uses the numeric table alone, while
 * ObtenerTexto formats six of the numbers and looks up other names among the texts.
 */
#include "generaldata/objeto_ciudad.h"

#include <array>

#include "platform/numeros_usuario.h"

namespace {

template <typename Campo>
struct Nombrado {
    std::string_view nombre;
    Campo ObjetoCiudad::*campo;
};

// "Ciudad" and "Localidad" lead to the same field, so both names give the same text.
constexpr std::array<Nombrado<std::string>, 12> kTextos = {{
    {"Provincia", &ObjetoCiudad::Provincia},
    {"Ciudad", &ObjetoCiudad::Ciudad},
    {"Localidad", &ObjetoCiudad::Ciudad},
    {"Localidad Corta", &ObjetoCiudad::LocalidadCorta},
    {"LocalidadRef", &ObjetoCiudad::LocalidadRef},
    {"Fichero", &ObjetoCiudad::Fichero},
    {"Zona", &ObjetoCiudad::Zona},
    {"Cod Zona", &ObjetoCiudad::CodZona},
    {"nomProvincia", &ObjetoCiudad::nomProvincia},
    {"ComAutonoma", &ObjetoCiudad::ComAutonoma},
    {"pathArchivoMeteorologico", &ObjetoCiudad::pathArchivoMeteorologico},
    {"ZonaNBE", &ObjetoCiudad::ZonaNBE},
}};

constexpr std::array<Nombrado<float>, 11> kReales = {{
    {"Latitud", &ObjetoCiudad::Latitud},
    {"Altitud", &ObjetoCiudad::Altitud},
    {"Longitud", &ObjetoCiudad::Longitud},
    {"LongitudRef", &ObjetoCiudad::LongitudRef},
    {"Sev inv", &ObjetoCiudad::SevInv},
    {"Sev ver", &ObjetoCiudad::SevVer},
    {"demCalUni", &ObjetoCiudad::demCalUni},
    {"demRefUni", &ObjetoCiudad::demRefUni},
    {"demCalBlo", &ObjetoCiudad::demCalBlo},
    {"demRefBlo", &ObjetoCiudad::demRefBlo},
    {"Temperatura media", &ObjetoCiudad::TemperaturaMedia},
}};

// The type of the table decides the type of the result. The pointer leads into the given record,
// so it is good only while that record lives.
template <typename Campo, std::size_t N>
const Campo* Buscar(const ObjetoCiudad& ciudad, const std::array<Nombrado<Campo>, N>& tabla,
                    std::string_view nombre) {
    for (const auto& fila : tabla) {
        if (fila.nombre == nombre) {
            return &(ciudad.*fila.campo);
        }
    }
    return nullptr;
}

}  // namespace

void ObjetoCiudad::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    // The names tested here and in the next branch must stay in kReales, because the result of
    // Buscar is dereferenced without a null test. Other numbers, such as "demCalUni", reach the
    // last branch and give an empty text.
    if (nombre == "Latitud" || nombre == "Altitud" || nombre == "Sev inv" || nombre == "Sev ver") {
        valor = plataforma::FormatoNumero(*Buscar(*this, kReales, nombre), "0.00");
    } else if (nombre == "Longitud" || nombre == "LongitudRef") {
        valor = plataforma::RealGeneral(*Buscar(*this, kReales, nombre));
    } else if (const std::string* texto = Buscar(*this, kTextos, nombre)) {
        valor = *texto;
    } else {
        valor.clear();
    }
}

void ObjetoCiudad::ObtenerReal(std::string_view nombre, float& valor) const {
    if (const float* real = Buscar(*this, kReales, nombre)) {
        valor = *real;
    }
}
