#pragma once
// A window frame of the catalogue: width, thermal conductance and solar absorptance, sorted into a
// group. Opening types name their frame and windows take its conductance and absorptance.
//
// Properties by display name: "Nombre", "frameWidth", "frameConduct", "frameAbs", "Grupo",
// "Nombre completo", "Vantora", "Libreria"; the flag "Utilizado" can be set. A name the class does
// not know leaves the out-value as it was.

#include <ostream>
#include <string>
#include <string_view>

#include "common/objeto_base.h"

class Marco : public ObjetoBase {
  public:
    // Group "Otro", width 0.1, conductance 5.6, absorptance 0.9.
    explicit Marco(std::string nombre);

    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerReal(std::string_view nombre, float& valor) const override;
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    // Typed numbers are checked against each value's range; a rejected text stores the default in
    // red after its message.
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    // Stores the number as it is, colour unchanged.
    void PonerReal(std::string_view nombre, float valor) override;
    void PonerLogico(std::string_view nombre, bool valor) override;

    // The NAME-FRAME block; "Nombre completo" is not in it.
    void LeerDeBDL(LeerBDL& lector) override;
    // The project block: nothing for a library element.
    void EscribirBDL(std::ostream& salida) override;
    // The library block, whatever the library flag.
    void EscribirBDLSinLibreria(std::ostream& salida, bool indicador) override;
    // A used frame's width and conductance: two lines of the block its caller writes.
    void EscribirBDLCalculo(std::ostream& salida) override;

    // Group, values and name in the sibling program; the library mark when the other has it.
    void CopiarDe(const ObjetoBase& otro) override;

  private:
    struct Valor;
    static const Valor* BuscarValor(std::string_view nombre);
    void EscribirCuerpo(std::ostream& salida) const;

    PropiedadColor colorNombre = kColorVerde;
    PropiedadColor colorAncho = kColorVerde;
    PropiedadColor colorConductancia = kColorVerde;
    PropiedadColor colorAbsortancia = kColorVerde;
    float frameWidth = 0.1F;
    float frameConduct = 5.6F;
    float frameAbs = 0.9F;
};
