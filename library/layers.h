#pragma once
// A construction: the ordered layers (material name and thickness) that an enclosure is built of,
// with the attributes the catalogue is filtered and shown by (group, year bands of validity,
// building types, insulation, airtightness, floor data). Each construction is bound to one
// material library (PonerTipoLibreria), where it finds its layer materials by name; without one it
// finds none. A layer thickness is a text in the user's decimal notation, in metres.
//
// Properties by display name: "Nombre", "Numero materiales", "Ifr", "Grupo", "Nombre completo",
// "Vantora", "Imagen", "Colocación", "Posición", "Relación", "Transmitancia", "Peso",
// "TipoDescripcion", "Tipo suelo", "Aislante perimetral", "Resistencia perimetral",
// "Profundidad", "Espesor" (real: the layers' total; integer: the insulation thickness);
// flags "Vertical", "Utilizado", "Aislamiento", "Defecto", "Estanqueidad"; lists "Materiales",
// "Espesores", "Tipo", "Vigencia", "Tipo edificio". A name the class does not know leaves the
// out-value as it was.

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/objeto_base.h"
#include "library/transmitancia.h"

class Layers : public ObjetoBase {
  public:
    // The name of the insulation layer's material, letter case ignored.
    static constexpr std::string_view kMaterialAislante = "aislante termico_AT";

    // Group "Otro", valid for the year bands "A" to "F", no layers, every value at its default.
    explicit Layers(std::string nombre);

    // The material library the layers are looked up in; not owned.
    void PonerTipoLibreria(ObjetoBase* libreria) override;
    // The material name of a layer; empty outside the layers.
    std::string NombreMaterial(int indice) const;

    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerReal(std::string_view nombre, float& valor) const override;
    void ObtenerEntero(std::string_view nombre, int& valor) const override;
    void ObtenerLogico(std::string_view nombre, bool& valor) const override;
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    // Appends the entries; the caller's list keeps what it held.
    void ObtenerLista(std::string_view nombre, ListaTextos& lista) const override;
    // Typed numbers are checked against each property's range; a rejected text stores the
    // default in red after its message.
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    // "Utilizado" passes to every layer material the material library holds.
    void PonerLogico(std::string_view nombre, bool valor) override;
    // Replaces the list.
    void PonerLista(std::string_view nombre, const ListaTextos& lista) override;

    // Every value, text and list but the name, the colours and the material library.
    void CopiarDe(const ObjetoBase& otro) override;

    // --- BDL --------------------------------------------------------------------------------
    // The LAYERS block. Layer materials the library of this construction's kind lacks are created
    // there, copied from this construction's material library when it has them.
    void LeerDeBDL(LeerBDL& lector) override;
    void LeerCatalogoConstruccion(LeerBDL& lector) override;
    // The full block (both forms are the same).
    void EscribirBDL(std::ostream& salida) override;
    void EscribirBDLSinLibreria(std::ostream& salida, bool indicador) override;
    // The block and its reversed twin "I_" + name; nothing without layers.
    void EscribirBDLAlternativo(std::ostream& salida) override;
    // A used construction as the calculation takes it: its layers, the reversed layers and a
    // CONSTRUCTION of each. One whose materials are not all in the material library, or that
    // lacks a thickness, is left out with a line in the error list.
    void EscribirBDLCalculo(std::ostream& salida) override;

    // --- Layers and transmittance -------------------------------------------------------------
    // U in W/m2K, with the materials of the standard material library.
    float CalcularTransmitancia() const;
    // The insulation thickness that reaches the limit U, with this construction's materials.
    float EspesorAislante(float limite) const;
    // Sizes the insulation layer for the limit U, adding one (second layer, or first when there
    // is none) when the construction has none; nothing when no positive thickness reaches it.
    void BuscarCapaAislante(float limite) override;
    // Name, group, the layers when asked, U, types and floor data, as report lines.
    void DescribirInforme(ListaTextos& lineas, ListaTextos* espesores = nullptr,
                          bool conCapas = false) const override;
    // For a used construction: its name, each layer's material and thickness, then U and 0.
    virtual void ListarCapas(ListaTextos& nombres, ListaTextos& materiales,
                             ListaTextos& espesores) const;

  private:
    ObjetoBase* BuscarMaterial(std::string_view nombre) const;
    double EspesorCapa(std::size_t indice) const;  // 0 for a layer without one
    std::optional<std::size_t> CapaAislante() const;
    // The insulation material comes along with its layer: a library of materials other than the
    // standard one that lacks it takes a copy of the standard one, so that the layer is sized
    // with its own conductivity.
    void TraerMaterialAislante(const std::string& nombre);
    // The layers with their materials looked up in the given library (none: every one missing).
    std::vector<CapaTermica> CapasTermicas(ObjetoBase* materiales) const;
    void CompletarMateriales();
    void MarcarMaterialesUtilizados(bool valor);
    // The material and thickness lists of the full and alternative blocks.
    void EscribirCapas(std::ostream& salida, const char* formatoEspesor);
    void EscribirListasYMarcas(std::ostream& salida) const;
    // Only for floors; the alternative block aligns its "=".
    void EscribirDatosDeSuelo(std::ostream& salida, bool alineados) const;

    PropiedadColor colorNombre = kColorVerde;
    ListaTextos materiales;
    ListaTextos espesores;
    ListaTextos tipos;
    bool aislamiento = false;
    PropiedadColor colorAislamiento = kColorVerde;
    int espesorEntero = 0;
    PropiedadColor colorEspesorEntero = kColorVerde;
    bool defecto = false;
    bool estanqueidad = false;
    PropiedadColor colorEstanqueidad = kColorVerde;
    int colocacion = 1;
    PropiedadColor colorColocacion = kColorVerde;
    float relacion = 0.0F;
    PropiedadColor colorRelacion = kColorVerde;
    float transmitancia = 0.0F;
    PropiedadColor colorTransmitancia = kColorVerde;
    float peso = 0.0F;
    PropiedadColor colorPeso = kColorVerde;
    std::string posicion = "Exterior";
    PropiedadColor colorPosicion = kColorVerde;
    int tipoSuelo = 0;
    int aislantePerimetral = 0;
    float resistenciaPerimetral = 0.0F;
    PropiedadColor colorResistenciaPerimetral = kColorVerde;
    float profundidad = 0.0F;
    PropiedadColor colorProfundidad = kColorVerde;
    bool vertical = false;
    float ifr = 0.0F;
    PropiedadColor colorIfr = kColorVerde;
    ObjetoBase* libreriaMateriales = nullptr;
};
