#pragma once
// An enclosure between a space and the outside air, such as a facade (factory kind 3). Beyond
// the wall's properties: "TipoParamento" (kept and copied, never written) and "Absortividad",
// the solar absorptance of its outer surface (0.6 at first), each with its colour; the list
// "Ventanas" with the names of its windows.

#include "envelope/muro.h"

class ParedExterior : public Muro {
  public:
    explicit ParedExterior(std::string nombre);
    ~ParedExterior() override;

    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerReal(std::string_view nombre, float& valor) const override;
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    // Appends the windows' names to the list.
    void ObtenerLista(std::string_view nombre, ListaTextos& lista) const override;
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    // Sets the flag of that name: true for any value but 0.
    void PonerReal(std::string_view nombre, float valor) override;
    // The wall's copy, then a new window named "<own name>_V<n>" for each window of the source.
    void CopiarDe(const ObjetoBase& otro) override;
    // Name, construction, space, absorptance "0.00", net area "0.00", orientation text.
    void AnadirDescripcion(ListaTextos& lineas) const override;
    // Column layout and titles of an exterior-wall table.
    void FormatoColumnasTabla(ListaTextos& anchos, ListaTextos& alineaciones) const;
    void TitulosColumnasTabla(ListaTextos& titulos) const;

    void LeerDeBDL(LeerBDL& lector) override;
    void EscribirBDL(std::ostream& salida) override;
    void EscribirBDLAlternativo(std::ostream& salida) override;
    void EscribirBDLGeometria(std::ostream& salida) override;
    void EscribirBDLPorPoligono(std::ostream& salida) override;

  private:
    std::string tipoParamento;
    float absortividad = 0.6F;
    PropiedadColor colorTipoParamento = kColorVerde;
    PropiedadColor colorAbsortividad = kColorVerde;
};

// The names of the enclosure's windows appended to the list, in child order.
void AnadirNombresVentanas(const Contenedor& muro, ListaTextos& lista);
