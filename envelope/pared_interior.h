#pragma once
// An enclosure between two spaces, or towards an adjacent building: vertical partitions,
// horizontal slabs between spaces, party walls (factory kind 5). Beyond the wall's properties:
// "TipoParamento" ("ESTANDAR", "ADIABATICO", "MEDIANERA") and "Vecino" (the space on the other
// side), each with its colour. Its minimum-requirements flag starts clear.

#include "envelope/muro.h"

class ParedInterior : public Muro {
  public:
    explicit ParedInterior(std::string nombre);
    ~ParedInterior() override;

    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    void CopiarDe(const ObjetoBase& otro) override;
    // Name, construction, space, net area "0.00", orientation text.
    void AnadirDescripcion(ListaTextos& lineas) const override;

    // INT-WALL-TYPE ("ADIABATIC", "STANDARD", anything else a party wall) and, but for party
    // walls, NEXT-TO; then the wall's keys.
    void LeerDeBDL(LeerBDL& lector) override;
    void EscribirBDL(std::ostream& salida) override;
    void EscribirBDLAlternativo(std::ostream& salida) override;
    void EscribirBDLGeometria(std::ostream& salida) override;
    void EscribirBDLPorPoligono(std::ostream& salida) override;

  private:
    // Header, INT-WALL-TYPE and NEXT-TO as the form writes them.
    void EscribirCabecera(std::ostream& salida, bool geometria, bool conVecinoAdiabatico) const;

    std::string tipoParamento = "ESTANDAR";
    PropiedadColor colorTipoParamento = kColorVerde;
    std::string vecino = "Ninguno";
    PropiedadColor colorVecino = kColorVerde;
};
