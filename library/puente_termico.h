#pragma once
// A type of thermal bridge of the catalogue: its coefficients FI and FRSI ("Fi", "Efe"), a group,
// a zone and an image name.
//
// Properties by display name: "Nombre", "Nombre completo", "Grupo", "Zona", "Imagen", "Fi",
// "Efe". A name the class does not know answers an empty text and green; a real's out-value stays.

#include <ostream>
#include <string>
#include <string_view>

#include "common/objeto_base.h"

class PuenteTermico : public ObjetoBase {
  public:
    // Group "_", no full name, Fi and Efe 0.4.
    explicit PuenteTermico(std::string nombre);

    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerReal(std::string_view nombre, float& valor) const override;
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    // "Fi" typed: -1 to 1, 0.4 by default; "Efe": 0 to 1, 0.4.
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    // Checked too, with other limits: "Fi" -2 to 2, 0.45 by default; "Efe" 0 to 1, 0.25.
    void PonerReal(std::string_view nombre, float valor) override;

    // The BRIDGE block.
    void LeerDeBDL(LeerBDL& lector) override;
    void EscribirBDL(std::ostream& salida) override;
    // A short PUENTETERMICO block with the name and the library flag.
    void EscribirBDLGeometria(std::ostream& salida) override;

    // Coefficients and texts; the library mark when the other has it.
    void CopiarDe(const ObjetoBase& otro) override;

  private:
    PropiedadColor colorNombre = kColorVerde;
    float fi = 0.4F;
    PropiedadColor colorFi = kColorVerde;
    float efe = 0.4F;
    PropiedadColor colorEfe = kColorVerde;
    std::string zona;
    PropiedadColor colorZona = kColorVerde;
};
