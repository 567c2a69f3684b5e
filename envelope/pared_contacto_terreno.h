#pragma once
// An enclosure in contact with the ground (factory kind 6). Beyond the wall's properties:
// "Profundidad", its depth below ground (BDL key Z-GROUND), with its colour. Its text is the
// lowest level of its points (1000 without points), worked out on each request and not stored;
// the real, the copy and the writers use the depth as set.

#include "envelope/muro.h"

class ParedContactoTerreno : public Muro {
  public:
    explicit ParedContactoTerreno(std::string nombre);
    ~ParedContactoTerreno() override;

    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerReal(std::string_view nombre, float& valor) const override;
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    // Sets the flag of that name: true for any value but 0.
    void PonerReal(std::string_view nombre, float valor) override;
    void CopiarDe(const ObjetoBase& otro) override;
    // Name, construction, space, gross area "0.00".
    void AnadirDescripcion(ListaTextos& lineas) const override;

    void LeerDeBDL(LeerBDL& lector) override;
    void EscribirBDL(std::ostream& salida) override;
    void EscribirBDLAlternativo(std::ostream& salida) override;
    void EscribirBDLGeometria(std::ostream& salida) override;
    // The project form whole.
    void EscribirBDLPorPoligono(std::ostream& salida) override;

  private:
    float profundidad = 0.0F;
    PropiedadColor colorProfundidad = kColorVerde;
};
