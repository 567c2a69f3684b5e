#pragma once
// An opening type of the catalogue: what a kind of window or door is made of (a glazing and a
// frame, by name and group, or its overall values when TipoDescripcion is 2), with the frame's
// share of the opening, the air permeability, its own solar factor and conductances, shading and
// correction factors, the year bands it may be used in and whether it is a default for new
// projects. It finds its glazing and frame in the glazing and frame libraries it is bound to
// (AsignarLibrerias); being used marks them used.
//
// Properties by display name: "Nombre", "Nombre completo", "Grupo", "Vantora", "Imagen",
// "Grupo Acristalamiento", "Acristalamiento", "Grupo Marco", "Marco", "Factor solar",
// "ConductanciaA", "ConductanciaM", "Absortividad", "Porcentaje", "Permeabilidad",
// "Transmitancia", "Sombra verano", "Sombra invierno", "Corrector verano", "Corrector invierno";
// the integer "TipoDescripcion"; flags "esPuerta", "Defecto" and (set only) "Utilizado"; the list
// "Vigencia". A name the class does not know leaves the out-value as it was.

#include <ostream>
#include <string>
#include <string_view>

#include "common/objeto_base.h"

class Hueco : public ObjetoBase {
  public:
    // Glazing and frame "Ninguno", solar factor 0.86, frame 10 %, permeability 50, U 5.7, valid
    // for the year bands "A" to "F", composed of a glazing and a frame (TipoDescripcion 1).
    explicit Hueco(std::string nombre);

    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerReal(std::string_view nombre, float& valor) const override;
    void ObtenerEntero(std::string_view nombre, int& valor) const override;
    void ObtenerLogico(std::string_view nombre, bool& valor) const override;
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    // Appends the year bands; the caller's list keeps what it held.
    void ObtenerLista(std::string_view nombre, ListaTextos& lista) const override;
    // Typed numbers are checked against each value's range; a rejected text stores the default in
    // red after its message.
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    void PonerEntero(std::string_view nombre, int valor) override;
    // "Utilizado" rebinds to the glazing and frame libraries of this opening type's library kind
    // and marks its glazing and frame there.
    void PonerLogico(std::string_view nombre, bool valor) override;
    // Replaces the year bands.
    void PonerLista(std::string_view nombre, const ListaTextos& lista) override;

    // The libraries the frame and the glazing are found in; not owned.
    void AsignarLibrerias(ObjetoBase* marcos, ObjetoBase* acristalamientos) override;

    // The GAP block. Unless described by its overall values, it makes sure its glazing and frame
    // exist in the libraries of its kind.
    void LeerDeBDL(LeerBDL& lector) override;
    // The GAP block, whatever the library flag, after the definition check.
    void EscribirBDL(std::ostream& salida) override;
    void EscribirBDLSinLibreria(std::ostream& salida, bool indicador) override;
    // A used window: its glazing's calculation form, or one of its own values ("Otro_" + name)
    // when the glazing library lacks it; a used door: the U-value construction of its frame.
    void EscribirBDLCalculo(std::ostream& salida) override;

    // Every value, text, flag and list but the name, the colours, the used flag and the bound
    // libraries; the library mark when the other has it.
    void CopiarDe(const ObjetoBase& otro) override;

    // The text sheet.
    void DescribirTexto(ListaTextos& lineas) const override;
    void DescribirInforme(ListaTextos& lineas, ListaTextos* espesores = nullptr,
                          bool conCapas = false) const override;

    // Records in the error list whether a used opening type names a frame and a glazing.
    void ComprobarDefinicion();
    // In a library other than the standard one, creates the glazing and the frame of these names
    // in the libraries of its kind when they lack them, copied from the bound libraries when
    // these hold them. "Ninguno" (or no name) asks for nothing.
    void AsegurarComponentes(std::string_view marco, std::string_view acristalamiento);

  private:
    struct Valor;
    static const Valor* BuscarValor(std::string_view nombre);
    // The library kind of the library that holds it; -1 outside a library.
    int TipoDeSuLibreria() const;

    ObjetoBase* acristalamientos_ = nullptr;
    ObjetoBase* marcos_ = nullptr;
    PropiedadColor colorNombre = kColorVerde;
    std::string grupoAcristalamiento = "Ninguno";
    PropiedadColor colorGrupoAcristalamiento = kColorVerde;
    std::string acristalamiento = "Ninguno";
    PropiedadColor colorAcristalamiento = kColorVerde;
    float factorSolar = 0.86F;
    PropiedadColor colorFactorSolar = kColorVerde;
    float conductanciaA = 5.6F;
    PropiedadColor colorConductanciaA = kColorVerde;
    std::string grupoMarco = "Ninguno";
    PropiedadColor colorGrupoMarco = kColorVerde;
    std::string marco = "Ninguno";
    PropiedadColor colorMarco = kColorVerde;
    float conductanciaM = 0.6F;
    PropiedadColor colorConductanciaM = kColorVerde;
    float absortividad = 0.9F;
    PropiedadColor colorAbsortividad = kColorVerde;
    float porcentaje = 10.0F;
    PropiedadColor colorPorcentaje = kColorVerde;
    float permeabilidad = 50.0F;
    PropiedadColor colorPermeabilidad = kColorVerde;
    float sombraVerano = 1.0F;
    float sombraInvierno = 1.0F;
    PropiedadColor colorSombraVerano = kColorVerde;
    PropiedadColor colorSombraInvierno = kColorVerde;
    float transmitancia = 5.7F;
    PropiedadColor colorTransmitancia = kColorVerde;
    float correctorVerano = 1.0F;
    float correctorInvierno = 1.0F;
    PropiedadColor colorCorrectorVerano = kColorVerde;
    PropiedadColor colorCorrectorInvierno = kColorVerde;
    bool esPuerta = false;
};
