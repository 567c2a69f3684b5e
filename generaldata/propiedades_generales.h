#pragma once
// The general-data properties, one row each, in the order of the GENERAL-DATA block: how each is
// named, defaulted, coloured and written.
//
// Display names are UTF-8; default and reference texts are values, Windows-1252 bytes.

#include <array>
#include <cstddef>
#include <string_view>

namespace propiedades_generales {

// The rows, in order.
enum Indice : std::size_t {
    kTipoVivienda,
    kAnio,
    kTipoDefinicion,
    kComunidad,
    kProvincia,
    kPoblacion,
    kZona,
    kAltitud,  // the one number: a 32-bit float
    kNomPro,
    kUsoPro,
    kLocPro,
    kProPro,
    kCpPro,
    kViaPro,
    kNdirPro,
    kNPro,
    kBlqPro,
    kEscPro,
    kPisoPro,
    kPuertaPro,
    kPathfilePro,
    kImgEdif,
    kPruebasPro,
    kEAPro,
    kPMPro,
    kCIFAut,
    kNomAut,
    kProAut,
    kCPAut,
    kTelAut,
    kLocAut,
    kPathfileAut,
    kImgPlano,
    kNumero,
};

struct Fila {
    std::string_view nombre;       // ObtenerTexto and ObtenerColor
    std::string_view nombrePoner;  // PonerTexto
    std::string_view referencia;   // a text set equal to it is green
    // The default value; with `enLibreria`, a name in the program's library folder.
    std::string_view defecto;
    bool enLibreria;
    std::string_view linea;  // the written line up to its value
    std::string_view clave;  // the key that the reader looks for
};

const std::array<Fila, kNumero>& Filas();

// The row whose name (nombre, or nombrePoner with `paraPoner`) equals the text exactly; kNumero
// when none does.
std::size_t Buscar(std::string_view nombre, bool paraPoner);

// The situation-plan path before the user chose one.
inline constexpr std::string_view kSinPlano = "Especifique ruta del Plano de Situaci\xF3n";

}  // namespace propiedades_generales
