#pragma once
// A DXF layer rule: the lines of one line type and colour of an imported drawing become enclosures
// of a group, built with a named construction and carrying windows of a named opening type over a
// fraction of their area.
//
// Properties by display name: "Nombre", "Nombre completo", "TipoLinea", "Color", "Grupo",
// "Construccion", "Hueco", "porcentajeHueco". A name the class does not know leaves the out-value
// as it was.

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "common/objeto_base.h"

class ReglaDXF : public ObjetoBase {
  public:
    // Every text "Ninguno", no window fraction.
    explicit ReglaDXF(std::string nombre);

    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerReal(std::string_view nombre, float& valor) const override;
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    // "porcentajeHueco" typed: 0 to 1, 0 by default.
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    // "porcentajeHueco" stored as it is.
    void PonerReal(std::string_view nombre, float valor) override;

    // The DXF-RULE block; "Nombre completo" is not in it.
    void LeerDeBDL(LeerBDL& lector) override;
    void EscribirBDLSinLibreria(std::ostream& salida, bool indicador) override;

  private:
    struct Texto;
    static std::span<const Texto> Textos();
    static const Texto* BuscarTexto(std::string_view nombre);

    PropiedadColor colorNombre = kColorVerde;
    std::string tipoLinea = "Ninguno";
    PropiedadColor colorTipoLinea = kColorVerde;
    std::string color = "Ninguno";
    PropiedadColor colorColor = kColorVerde;
    // The rule's own group: the one of the root object is not used.
    std::string grupo = "Ninguno";
    PropiedadColor colorGrupoRegla = kColorVerde;
    std::string construccion = "Ninguno";
    PropiedadColor colorConstruccion = kColorVerde;
    std::string hueco = "Ninguno";
    PropiedadColor colorHueco = kColorVerde;
    float porcentajeHueco = 0.0F;
    PropiedadColor colorPorcentajeHueco = kColorVerde;
};
