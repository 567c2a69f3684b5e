#pragma once
// A glazing of the catalogue: a glass with its solar factor and conductance, sorted into a group,
// and possibly tied to a glass type code of the glazing catalogue file "ZOLBLib.dat" (whose
// bodies are in "Vantora.Dat"). Opening types name their glazing and write its calculation form.
// The solar factor travels in the project and library blocks as a shading coefficient, the solar
// factor divided by 0.85.
//
// Properties by display name: "Nombre", "Factor solar", "Conductancia", "Tipo", "Glass tipo",
// "Grupo", "Nombre completo", "Vantora"; flags "puedeCambiar" and (set only) "Utilizado". A name
// the class does not know leaves the out-value as it was.

#include <ostream>
#include <string>
#include <string_view>

#include "common/objeto_base.h"

class Acristalamiento : public ObjetoBase {
  public:
    // The solar factor of a shading coefficient of 1.
    static constexpr float kFactorSolarPorCoeficiente = 0.85F;

    // No group, solar factor -1, conductance 5.6, no glass type code; it may be changed.
    explicit Acristalamiento(std::string nombre);

    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerReal(std::string_view nombre, float& valor) const override;
    void ObtenerLogico(std::string_view nombre, bool& valor) const override;
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    // Typed numbers are checked against each value's range; a rejected text stores the default in
    // red after its message.
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    // Stores the number as it is, colour unchanged.
    void PonerReal(std::string_view nombre, float valor) override;
    void PonerLogico(std::string_view nombre, bool valor) override;
    void PonerLista(std::string_view nombre, const ListaTextos& lista) override;

    // The GLASS-TYPE block.
    void LeerDeBDL(LeerBDL& lector) override;
    // The catalogue form: TYPE, and for a glass type code the values of its entry of the glazing
    // catalogue files in the program library folder.
    void LeerCatalogo(LeerBDL& lector) override;
    // Project and library blocks: nothing for a library element.
    void EscribirBDL(std::ostream& salida) override;
    void EscribirBDLSinLibreria(std::ostream& salida, bool indicador) override;
    // Only a used glazing, with its solar factor itself.
    void EscribirBDLCalculo(std::ostream& salida) override;

    // Values, texts and flag but the name, the colours and the used flag; the library mark when
    // the other has it.
    void CopiarDe(const ObjetoBase& otro) override;

    // The conductance of the glass from a centre-of-glass U-value measured with its films, given
    // as three conductances (two outside, one inside). Without exactly three films the U-value
    // stays; so it does when the films leave no positive resistance for the glass.
    void ConductanciaSinPeliculas(const ListaTextos& peliculas, float u);

  private:
    void EscribirBloque(std::ostream& salida, std::string_view libreria) const;

    PropiedadColor colorNombre = kColorVerde;
    float factorSolar = -1.0F;
    PropiedadColor colorFactorSolar = kColorVerde;
    float conductancia = 5.6F;
    PropiedadColor colorConductancia = kColorVerde;
    std::string tipoCatalogo;
    PropiedadColor colorTipo = kColorVerde;
    float glassTipo = -1.0F;
    PropiedadColor colorGlassTipo = kColorVerde;
    bool puedeCambiar = true;
};
