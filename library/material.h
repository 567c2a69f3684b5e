#pragma once
// A material: one homogeneous layer of a construction, given by its physical properties
// (Tipologia "PROPIEDADES": thickness, conductivity, density, specific heat) or by a thermal
// resistance alone ("RESISTENCIA"). Constructions find their materials by name in a material
// library. Thicknesses are metres.
//
// Properties by display name: "Nombre", "Tipologia", "Imagen", "Espesor", "EspesorMinimo",
// "EspesorMaximo", "Conductividad", "Densidad", "Vapor P", "Resistencia", "Vapor R",
// "Calor especifico", "Grupo", "Nombre completo", "Vantora", "Libreria"; flags "Cambio Espesor",
// "Utilizado", "Libreria". A name the class does not know answers an empty text, 0 and green (a
// flag's out-value stays as it was).

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "common/objeto_base.h"

class Material : public ObjetoBase {
  public:
    // The name the calculation input gives the material: its name in the sibling program, else
    // its own name cut to its last 32 characters.
    static std::string NombreDeCalculo(std::string_view nombre, std::string_view vantora);

    static constexpr std::string_view kPropiedades = "PROPIEDADES";
    static constexpr std::string_view kResistencia = "RESISTENCIA";

    // Group "Otro", the image "Ladrillo.bmp" of the program folder, every value at its default.
    explicit Material(std::string nombre);

    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerReal(std::string_view nombre, float& valor) const override;
    void ObtenerLogico(std::string_view nombre, bool& valor) const override;
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    // Typed numbers are checked against each property's range; a rejected text stores the
    // default in red after its message.
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    // Stores the number as it is, colour unchanged.
    void PonerReal(std::string_view nombre, float valor) override;
    void PonerLogico(std::string_view nombre, bool valor) override;

    // The MATERIAL block, and its short-keyword catalogue form.
    void LeerDeBDL(LeerBDL& lector) override;
    void LeerCatalogo(LeerBDL& lector) override;
    // Full block and library block: nothing for a library element.
    void EscribirBDL(std::ostream& salida) override;
    void EscribirBDLSinLibreria(std::ostream& salida, bool indicador) override;
    // Only a used material, under its name in the sibling program (filled, once, from the last
    // 32 characters of the name).
    void EscribirBDLCalculo(std::ostream& salida) override;

    // Every value and text but the name, the colours and the used flag.
    void CopiarDe(const ObjetoBase& otro) override;

  private:
    struct PropiedadReal;
    static std::span<const PropiedadReal> PropiedadesReales();
    static const PropiedadReal* BuscarReal(std::string_view nombre);

    void EscribirBloque(std::ostream& salida, std::string_view cambioEspesor);

    PropiedadColor colorNombre = kColorVerde;
    std::string tipologia{kPropiedades};
    PropiedadColor colorTipologia = kColorVerde;
    float espesor = 0.1F;
    PropiedadColor colorEspesor = kColorVerde;
    float calorEspecifico = 800.0F;
    PropiedadColor colorCalorEspecifico = kColorVerde;
    float conductividad = 0.6F;
    PropiedadColor colorConductividad = kColorVerde;
    float densidad = 1500.0F;
    PropiedadColor colorDensidad = kColorVerde;
    float vaporP = 1.0F;
    PropiedadColor colorVaporP = kColorVerde;
    float vaporR = 1.0F;
    PropiedadColor colorVaporR = kColorVerde;
    float resistencia = 0.2F;
    PropiedadColor colorResistencia = kColorVerde;
    float espesorMinimo = 0.001F;
    PropiedadColor colorEspesorMinimo = kColorVerde;
    float espesorMaximo = 2.0F;
    PropiedadColor colorEspesorMaximo = kColorVerde;
    PropiedadColor colorImagen = kColorVerde;
    bool cambioEspesor = true;
};
