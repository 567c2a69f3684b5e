#pragma once
// How an internal load (occupancy, equipment) splits its heat: a type and four fractions, latent,
// sensible, convective and radiant, in percent. Operating conditions name one for their
// occupancy and one for their equipment. No provenance colours are kept.
//
// Properties by display name: "Nombre", "Tipo", "Fracción latente", "Fracción sensible",
// "Fracción convectivo", "Fracción radiante"; the flag "Modificado". A name the class does not
// know leaves the out-value as it was.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "common/objeto_base.h"

class DescripcionCondicion : public ObjetoBase {
  public:
    // Type "Ocupación" (held as the files write it), every fraction 0.
    explicit DescripcionCondicion(std::string nombre);

    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerReal(std::string_view nombre, float& valor) const override;
    void ObtenerLogico(std::string_view nombre, bool& valor) const override;
    // Fractions typed: 0 to 100, 0 by default. Setting the convective or the radiant fraction
    // makes the sensible one their sum.
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    void PonerLogico(std::string_view nombre, bool valor) override;

    // The DESCRIPTION-CONDICTION block; the sensible fraction is taken as read.
    void LeerDeBDL(LeerBDL& lector) override;
    void EscribirBDL(std::ostream& salida) override;

    // Type and fractions.
    void CopiarDe(const ObjetoBase& otro) override;

  private:
    struct Fraccion;
    static std::span<const Fraccion> Fracciones();
    static const Fraccion* BuscarFraccion(std::string_view nombre);

    std::string tipoCarga = "Ocupaci\xF3n";
    float latente = 0.0F;
    float sensible = 0.0F;
    float convectivo = 0.0F;
    float radiante = 0.0F;
    bool modificado = false;
};
