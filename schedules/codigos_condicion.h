#pragma once
// The codes of the operating-condition blocks and the display texts the model keeps for them
// (Windows-1252): lighting types, infiltration methods and space types.

#include <string>
#include <string_view>

// Lighting: a code becomes its display text, any other text stays as it is.
std::string TextoIluminacion(std::string_view codigo);
// Lighting: a display text becomes its code, any other text "INCAND".
std::string_view CodigoIluminacion(std::string_view texto);
// Convective fraction of a lighting type: 0.5 for the four fluorescent types, else 0.2.
float FraccionConvectivaDeIluminacion(std::string_view texto);

// "CRACK", "AIR-CHANGE", anything else the third method; and back.
std::string_view TextoInfiltracion(std::string_view codigo);
std::string_view CodigoInfiltracion(std::string_view texto);

// "CONDITIONED", "UNCONDITIONED", "UNHABITED", anything else "Ninguno"; back, anything else
// "UNHABITED".
std::string_view TextoTipoEspacio(std::string_view codigo);
std::string_view CodigoTipoEspacio(std::string_view texto);
