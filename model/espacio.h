#pragma once
// A space of a floor: a room or group of rooms with its outline, level and height on the floor,
// its kind ("Acondicionado", "No acondicionado", "No habitable", "Multiplicado"), the operating
// condition of its use, lighting and air changes, hygrometry, and the ventilation values the user
// assigns to it. Its parent is a floor, its children the enclosures around it (walls, roofs,
// floors, ceilings), which hold the windows.
//
// Properties by display name (exact), as text / real / whole / flag, with a colour where kept:
// "Nombre", "Poligono", "Pdec", "TipoEspacio", "Multiplicado", "Área" (the outline's, read),
// "Area" (set only), "Altura", "Repetidor", "PlantaPesada", "Origen", "Pilares", "X", "Y", "Z",
// "Azimuth", "Volumen", "Potencia iluminación", "VEEI Obj", "VEEI Ref", "Renovaciones",
// "CondicionesOperacionales" (read, inherited from floor then building), "Condicion" (set),
// "SistemaCondiciones", "SpaceCondiciones", "Radiación" (its colour as "Radiacion"),
// "Clase higrometría", "Ritmo", "Tasa", "Humedad", "Opción", "Carga punta",
// "Temperatura verano", "Temperatura invierno", "Contorno" and "Codigo" (set as whole numbers);
// lists "Cerramientos" and "Huecos".
//
// Getters with side effects: "Clase higrometría" stores the building's class while no hygrometry
// value of the space was read or set, and "Área" measures the outline (which keeps its normal).

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/contenedor.h"
#include "common/coordenadas.h"
#include "common/cota_escrita.h"
#include "common/indice_hijos.h"
#include "model/elemento_leido_xml.h"

namespace pugi {
class xml_node;
}
class IndiceElementosXML;

class Espacio : public Contenedor {
  public:
    explicit Espacio(std::string nombre);
    ~Espacio() override;

    // --- Properties ------------------------------------------------------------------------
    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerReal(std::string_view nombre, float& valor) const override;
    // The offset "X", "Y" in double precision.
    double ObtenerRealExtendido(std::string_view nombre) const override;
    void ObtenerEntero(std::string_view nombre, int& valor) const override;
    void ObtenerLogico(std::string_view nombre, bool& valor) const override;
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    // Appends to the list, each entry once (letter case ignored), none empty or "Ninguno".
    void ObtenerLista(std::string_view nombre, ListaTextos& lista) const override;
    // The area of the outline.
    float ObtenerArea() const override;
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    void PonerEntero(std::string_view nombre, int valor) override;
    // A hygrometry way ("Clase higrometría", "Ritmo", "Humedad"): its flag takes the value, its
    // values turn black and those of the other two ways green.
    void PonerLogico(std::string_view nombre, bool valor) override;
    // Name, floor, condition, hygrometry class, outline area, height.
    void AnadirDescripcion(ListaTextos& lineas) const override;

    // To the error list, under the space category: a space without enclosures that is not
    // "No habitable", or without an operating condition, is "mal". Fills an empty sibling-program
    // name with the last 32 characters of the name.
    void ComprobarDefinicion();

    // --- BDL -----------------------------------------------------------------------------------
    // The SPACE block (with its SET-DEFAULT fallback). A LONG-NAME becomes the display name and the
    // header name is kept as the BDL name; X, Y, Z and POLYGON absent fall back to 0 / "Ninguno"
    // in green, HEIGHT absent to the floor's space height.
    void LeerDeBDL(LeerBDL& lector) override;
    // Project form. Resolves the operating condition (own, else the floor's, else the building's;
    // stored in the space unless the housing type is "Gran"), matches it in the standard
    // condition library, and settles lighting and air changes by the building type; a space with
    // a multiplier of 1 is checked after its block.
    void EscribirBDL(std::ostream& salida) override;
    // Short form: the height less the mean ceiling slab counted by the neighbour bookkeeping.
    void EscribirBDLGeometria(std::ostream& salida) override;

    // --- Outline -------------------------------------------------------------------------------
    // The outline in building coordinates: placed on a side of the floor outline named by the
    // LOCATION (then with the floor), or without one from the building's origin; raised by the
    // floor's level and its own; turned and shifted by the building. Drawn in the scene, added the
    // first time and updated afterwards. A polygon the project lacks changes nothing.
    void CalcularGeometria3D();
    const Coordenadas* ObtenerCoordenadas() const override { return &contorno; }
    // Removes every drawing under the space's code; the next outline computation adds it again.
    void QuitarDibujo() override;
    // Hides the whole scene and shows the space and its enclosures.
    void ResaltarDibujo();
    std::string ObtenerNombrePoligono() const override { return nombrePoligono; }
    const ObjetoBase* ObtenerObjetoPoligono() const { return objetoPoligono; }
    // Its outline's measures are not finite, or the outline or its placed points lie beyond the
    // map's limit: nothing is placed on it and no command builds on it.
    bool ContornoRechazado() const;
    // Its outline is sound but placed, by its floor, itself and the building, beyond the map's
    // limit (known after CalcularGeometria3D).
    bool ColocadoFueraDelMapa() const { return fueraDelMapa; }
    float ObtenerZ() const { return z; }
    // Its Z as the building file writes it, for the findings that name it.
    const CotaEscrita& ObtenerZEscrita() const { return zEscrita; }
    const std::string& ObtenerNombreBDL() const { return nombreBDL; }
    // The side of the outline that enclosure creation works on ("Contorno").
    int LadoActual() const { return numeroContorno; }

    // --- Children ------------------------------------------------------------------------------
    // Destroys the enclosure (nothing is handed back), and its outline with it when no other
    // element of the building uses that outline. A null child or one that is not a child of the
    // space changes nothing.
    std::unique_ptr<ObjetoBase> QuitarHijo(ObjetoBase* hijo) override;
    // The space and its enclosures whose outline has the name.
    int ContarUsosPoligono(std::string_view nombrePoligono) const;
    // The enclosures whose place ("Origen": an outline side as "ESPCO-V3", "TECHO", "SUELO") is
    // the text as written, in child order.
    std::vector<ObjetoBase*> CerramientosEn(std::string_view origen) const;
    // A child moved to another place is found there.
    void HijoMovido(ObjetoBase& hijo) override;
    // Deletes every enclosure whose points coincide with an earlier one's, with its windows;
    // each enclosure and window deleted is named in the error list.
    void EliminarElementosDuplicados();
    // Takes the other object's values through its properties; name, level, areas, colours other
    // than hygrometry and air changes, ventilation values and children stay.
    void CopiarDe(const ObjetoBase& otro) override;

    // --- Slab bookkeeping ----------------------------------------------------------------------
    void MarcarUtilizado() override;
    // Adds the thickness of the ceiling constructions and reports the floor slabs to the spaces
    // below them.
    void AjustarForjados() override;
    void LimpiarVecinos() override;
    // Once per reporting space: its slab thickness at the location ("TOP" is "TECHO", "BOTTOM"
    // is "SUELO").
    void RegistrarVecino(std::string_view nombre, float espesor,
                         std::string_view posicion) override;
    const ListaTextos& Vecinos() const { return vecinos; }
    float EspesorForjado(int indice) const { return espesoresForjado[indice]; }
    int NumeroEspesores() const { return numeroEspesores; }

    // --- Ventilation values of the project's XML block -------------------------------------------
    // The space's element under the block, named after the space; without one the switch is
    // cleared and the other values stay. A group, use, technology or grille type that is not
    // valid is noted in avisos and read as "Ninguno".
    void GuardarVentilacionXML(pugi::xml_node padre) const;
    void LeerVentilacionXML(pugi::xml_node padre, ListaTextos& avisos);
    // The same, the element given through an index of the block's space elements: the one the
    // space's name alone could have written (see IndiceElementosXML).
    void LeerVentilacionXML(const IndiceElementosXML& elementos, ListaTextos& avisos);
    // Which element the last load gave it, for "Guardar" to replace; when it withheld one that
    // another name could claim too, that element's name as the file holds it, for "Guardar" not
    // to write over.
    ElementoLeidoXML elementoLeido = ElementoLeidoXML::Ninguno;
    std::string elementoRetenido;

    // Kept in the XML block; the ventilation run reads them directly.
    bool ventilacionActiva = false;
    bool noHeredar = false;
    std::string grupoVentilacionDefecto = "Ninguno";
    std::string usoEspaciosDefecto = "Ninguno";
    std::string nivelVentilacionAsignado = "Ninguno";
    std::string rejillaVentilacionAsignado = "Ninguno";
    // Set and read by the ventilation run each time it runs.
    std::string grupoVentilacion;
    float superficieVentilacion = 0.0F;
    float volumenVentilacion = 0.0F;
    float ocupantes = 0.0F;

  protected:
    void HijoAnadido(ObjetoBase& hijo) override;
    void HijoQuitado(ObjetoBase& hijo) override;

  private:
    const ObjetoBase* Planta() const { return ObtenerPadre(); }
    const ObjetoBase* EdificioDelEspacio() const;
    // The inherited operating condition, or "" when none of space, floor and building has one.
    std::string CondicionHeredada() const;
    // Stores the building's class while no hygrometry value of the space was read or set.
    void HeredarClaseHigrometria() const;
    bool HigrometriaPorDefecto() const;
    void EscribirHigrometria(std::ostream& salida);
    // The AIR-CHANGES/HR line, unless the space is "No habitable": green air changes, or all
    // when lasDelEdificio, become the building's first.
    void EscribirRenovaciones(std::ostream& salida, bool lasDelEdificio);

    mutable IndiceHijos porOrigen_;
    std::string nombreBDL;
    std::string nombrePoligono = "Ninguno";
    const ObjetoBase* objetoPoligono = nullptr;
    int multiplicado = 0;
    // Measuring the area stores the outline's normal.
    mutable Coordenadas contorno;
    PropiedadColor colorNombre = kColorVerde;
    float altura = 0.0F;
    PropiedadColor colorAltura = kColorVerde;
    std::string tipoEspacio = "Acondicionado";
    PropiedadColor colorTipoEspacio = kColorVerde;
    int multiplicador = 1;
    PropiedadColor colorMultiplicador = kColorVerde;
    float plantaPesada = 0.0F;
    PropiedadColor colorPlantaPesada = kColorVerde;
    std::string origen = "Ninguno";  // a FLOOR location kept as "PLNTA..."
    PropiedadColor colorOrigen = kColorVerde;
    PropiedadColor colorNombrePoligono = kColorVerde;
    int pilares = 0;
    PropiedadColor colorPilares = kColorVerde;
    // In double precision: an offset in site coordinates keeps its centimetres.
    double x = 0.0;
    PropiedadColor colorX = kColorVerde;
    double y = 0.0;
    PropiedadColor colorY = kColorVerde;
    float z = 0.0F;
    PropiedadColor colorZ = kColorVerde;
    CotaEscrita zEscrita;
    float azimut = 0.0F;
    PropiedadColor colorAzimut = kColorVerde;
    std::string pdec = "Ninguno";
    PropiedadColor colorPdec = kColorVerde;
    float area = 0.0F;
    PropiedadColor colorArea = kColorVerde;
    float volumen = 0.0F;
    PropiedadColor colorVolumen = kColorVerde;
    bool sinDibujar = true;  // until the outline's drawing is added
    bool fueraDelMapa = false;
    float potenciaIluminacion = 4.4F;
    PropiedadColor colorPotenciaIluminacion = kColorVerde;
    float veeiObjetivo = 7.0F;
    PropiedadColor colorVeeiObjetivo = kColorVerde;
    float veeiReferencia = 10.0F;
    PropiedadColor colorVeeiReferencia = kColorVerde;
    float renovaciones = 1.0F;
    PropiedadColor colorRenovaciones = kColorVerde;
    std::string condicionOperacion = "Ninguno";
    PropiedadColor colorCondicionOperacion = kColorVerde;
    std::string condicionesSistema;
    std::string condicionesEspacio;
    int numeroContorno = 0;
    std::string radiacionInterior = "FIXED";
    PropiedadColor colorRadiacionInterior = kColorVerde;
    bool higrometriaPorClase = true;
    mutable int claseHigrometria = 3;  // the class getter may store the building's
    PropiedadColor colorClaseHigrometria = kColorVerde;
    bool higrometriaPorRitmo = false;
    float higrometriaG = 10.0F;
    float higrometriaN = 2.0F;
    PropiedadColor colorHigrometriaGN = kColorVerde;
    bool higrometriaPorHumedad = false;
    int humedadRelativa = 65;
    PropiedadColor colorHumedadRelativa = kColorVerde;
    ListaTextos vecinos;
    float espesoresForjado[2] = {0.0F, 0.0F};  // at the ceiling ("TECHO"), at the floor ("SUELO")
    int numeroEspesores = 0;
    std::string cargaPunta;
    float temperaturaInvierno = 0.0F;
    float temperaturaVerano = 0.0F;
    PropiedadColor colorCargaPunta = kColorVerde;
    PropiedadColor colorTemperaturaInvierno = kColorVerde;
    PropiedadColor colorTemperaturaVerano = kColorVerde;
};
