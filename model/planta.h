#pragma once
// One floor of the building: its outline (a named polygon of the polygon library), level, heights,
// repetition count, offset and rotation in the building, the floor before it, and values that its
// spaces inherit (operating condition, space height) or that concern them (space kind, air
// changes, ventilation group and use). Its parent is the building, its children its spaces.
//
// Properties by display name (exact): "Nombre", "Poligono", "Shape", "Z", "Multiplicador",
// "AlturaPlanta", "AlturaEspacios", "X", "Y", "Azimuth", "PlantaAnterior", "PlantaIgual",
// "PlantaSiguiente" (set only), "Condición operación", "Renovaciones", "TipoEspacio",
// "grupoVentilacionDefecto", "usoEspaciosDefecto", "NumeroEspacio", "AceptarCosas"; "Codigo"
// (set as whole number); "alturaEspacios" as extended real. Typed numbers go through the validated
// setters with the floor's limits: a rejected text stores the default in red.

#include <ostream>
#include <string>
#include <string_view>

#include "common/contenedor.h"
#include "common/coordenadas.h"
#include "common/cota_escrita.h"
#include "model/elemento_leido_xml.h"

namespace pugi {
class xml_node;
}
class IndiceElementosXML;

class Planta : public Contenedor {
  public:
    explicit Planta(std::string nombre);
    ~Planta() override;

    // Floors and spaces that come, go or change name move the revision of the building's floors.
    void HijoRenombrado(ObjetoBase& hijo, std::string_view anterior) override;

    // "alturaEspacios", and the offset "X", "Y" in double precision.
    double ObtenerRealExtendido(std::string_view nombre) const override;
    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerReal(std::string_view nombre, float& valor) const override;
    void ObtenerEntero(std::string_view nombre, int& valor) const override;
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    // Passed on to every space, whose answers follow one another in the list.
    void ObtenerLista(std::string_view nombre, ListaTextos& lista) const override;
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    void PonerEntero(std::string_view nombre, int valor) override;

    // Totals over the spaces.
    float ObtenerArea() const override;
    // Spaces of kind "No habitable" or "Multiplicado" do not count; the others count their area
    // times their "Repetidor".
    float ObtenerAreaHabitable() const override;
    void AgregadoHabitableA(float& a, float& b) const override;
    void AgregadoHabitableB(float& a, float& b) const override;
    void AnadirNombresEspacios(ListaTextos& lista) const override;

    // The FLOOR block. A block without POLYGON names "DEFECTO POLIGONO"; without SPACE-HEIGHT the
    // space height is 0.
    void LeerDeBDL(LeerBDL& lector) override;
    // Project form: optional keys only when read or set. Both writers check the floor first.
    void EscribirBDL(std::ostream& salida) override;
    // Short form, with the building's "Ángulo" as AZIMUTH.
    void EscribirBDLGeometria(std::ostream& salida) override;
    // A floor without spaces goes to the error list, one without space height to a message; the
    // floors' status is that of the last floor checked.
    void ComprobarDefinicion();

    // The outline in building coordinates, from the floor's polygon and its placement and the
    // building's; drawn in the scene, added the first time and updated afterwards. A polygon that
    // the project lacks changes nothing.
    void CalcularGeometria3D();
    const Coordenadas& ObtenerContorno() const { return contorno; }
    // Its outline is sound but placed, by the floor and the building, beyond the map's limit:
    // nothing is placed (known after CalcularGeometria3D).
    bool ColocadaFueraDelMapa() const { return fueraDelMapa; }
    // Removes every drawing under the floor's code.
    void QuitarDibujo() override;

    std::string ObtenerNombrePoligono() const override { return nombrePoligono; }
    // Takes outline, heights, shape, offset, level, rotation and repetition count from another
    // floor's properties; no colour, no name.
    void CopiarDe(const ObjetoBase& otro) override;
    bool DependeDePlanta() const override { return true; }
    // Only when the floor's operating condition is none.
    void PropagarNombre(std::string_view nombre) override;
    void MarcarUtilizado() override;
    void AjustarForjados() override;
    void LimpiarVecinos() override;

    // Floors, spaces and enclosures of this floor whose outline has the name.
    int ContarUsosPoligono(std::string_view nombrePoligono) const;

    float ObtenerZ() const { return z; }
    // Its Z as the building file writes it, for the findings that name it.
    const CotaEscrita& ObtenerZEscrita() const { return zEscrita; }
    double ObtenerX() const { return x; }
    double ObtenerY() const { return y; }
    float ObtenerAzimut() const { return azimut; }

    // Read directly by the floor deletion of the geometry window.
    const std::string& ObtenerPlantaAnterior() const { return plantaAnterior; }

    // Ventilation values of the project's XML block; the ventilation run reads them directly.
    // A group or use that is not valid is noted in avisos and read as "Ninguno". The element is
    // the one the floor's name alone could have written (see IndiceElementosXML).
    void GuardarVentilacionXML(pugi::xml_node padre) const;
    void LeerVentilacionXML(pugi::xml_node padre, ListaTextos& avisos);
    // The same, the element given through an index of the block's floor elements.
    void LeerVentilacionXML(const IndiceElementosXML& elementos, ListaTextos& avisos);
    bool ventilacionActiva = false;
    std::string grupoVentilacionDefecto = "Ninguno";
    std::string usoEspaciosDefecto = "Ninguno";
    // Which element the last load gave it, for "Guardar" to replace; when it withheld one that
    // another name could claim too, that element's name as the file holds it, for "Guardar" not
    // to write over.
    ElementoLeidoXML elementoLeido = ElementoLeidoXML::Ninguno;
    std::string elementoRetenido;

  protected:
    void HijoAnadido(ObjetoBase& hijo) override;
    void HijoQuitado(ObjetoBase& hijo) override;

  private:
    // Rounds a stored value to two decimals, as the user's number format shows it.
    static float RedondearDosDecimales(float valor);

    std::string plantaSiguiente;
    std::string plantaAnterior;
    PropiedadColor colorPlantaAnterior = kColorVerde;
    std::string plantaIgual;
    PropiedadColor colorPlantaIgual = kColorVerde;
    int aceptarCosas = 0;
    PropiedadColor colorNombre = kColorVerde;
    std::string nombrePoligono = "Ninguno";
    PropiedadColor colorNombrePoligono = kColorVerde;
    std::string forma = "POLYGON";
    PropiedadColor colorForma = kColorVerde;
    float z = 0.0F;
    PropiedadColor colorZ = kColorVerde;
    CotaEscrita zEscrita;
    int multiplicador = 1;
    PropiedadColor colorMultiplicador = kColorVerde;
    float alturaPlanta = 3.0F;
    PropiedadColor colorAlturaPlanta = kColorVerde;
    float alturaEspacios = 3.0F;
    PropiedadColor colorAlturaEspacios = kColorVerde;
    // In double precision: an offset in site coordinates keeps its centimetres.
    double x = 0.0;
    PropiedadColor colorX = kColorVerde;
    double y = 0.0;
    PropiedadColor colorY = kColorVerde;
    float azimut = 0.0F;
    PropiedadColor colorAzimut = kColorVerde;
    int numeroEspacio = 0;
    std::string condicionOperacion = "Ninguno";
    PropiedadColor colorCondicionOperacion = kColorVerde;
    std::string tipoEspacio = "Acondicionado";
    PropiedadColor colorTipoEspacio = kColorVerde;
    float renovaciones = 1.0F;
    PropiedadColor colorRenovaciones = kColorVerde;
    bool sinDibujar = true;  // until the outline's drawing is added
    bool fueraDelMapa = false;
    Coordenadas contorno;
};
