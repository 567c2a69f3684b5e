#pragma once
// A zone: the calculation's view of one space that is not multiplied. Its size, habitability,
// infiltration and interior hygrometry, the elements that bound it, and the pillar thermal
// bridges spread over its outside elements. The requirement check asks it for the class and the
// orientation of each of its elements.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/checks/edificio_parametros.h"

class LeerBDL;
struct Vector3;

namespace motor {

class Elemento;
class CondicionesOperacionales;
class CondicionesSistemas;

// The pillar bridge every zone spreads over its outside elements: the defaults' THERMAL-BRIDGE
// type "PILLAR" with the input's PILAR object over its values. tipo -1: no such type, no bridge.
struct PuentePilar {
    int tipo = -1;
    float psi = 0.0F;
    float fRsi = 1.0F;
};

// What every zone takes from the run: the defaults' NO-HABITABLES names (as the file holds
// them), the building's hygrometry and the pillar bridge.
struct EntornoZonas {
    std::vector<std::string> noHabitables;
    Higrometria higrometriaEdificio;
    PuentePilar pilar;
};

// Element classes for the requirement check.
enum ClaseElemento : int {
    kClaseMuro = 0,
    kClaseEntreZonas = 1,
    kClaseCubierta = 2,
    kClaseSuelo = 3,
    kClaseHueco = 4
};

class Zona {
  public:
    // Reads infiltration, habitability and hygrometry from the zone's SPACE block of `entrada`.
    Zona(int id, std::string nombre, float area, std::string nombreTecho,
         std::vector<std::string> nombresSuelos, const CondicionesOperacionales& operacionales,
         const CondicionesSistemas& sistemas, int numeroPilares, float altura,
         const LeerBDL& entrada, const EntornoZonas& entorno);

    // Every zone's elements in one pass over the table: each zone keeps, in table order, the
    // elements one of whose faces names it; then each spreads its pillar bridge
    // (AsignarPuentesPilares). zonas[k], when present, is the zone of id -1 - k, as the
    // building holds them by space.
    static void AsignarElementos(std::span<const std::unique_ptr<Zona>> zonas,
                                 std::span<const std::unique_ptr<Elemento>> elementos);
    // psi × pillars × height spread evenly (factor 1/c) over the c elements with an outside face.
    void AsignarPuentesPilares();
    // Class of the zone's element `indice` (ClaseElemento), using the run's building and
    // solar-excitation object.
    int TipoElemento(int indice) const;
    // Tilt and azimuth (degrees) of the element's face 1.
    static void OrientacionElemento(const Elemento& elemento, float& inclinacion, float& azimut);

    int NumElementos() const { return static_cast<int>(elementos_.size()); }
    Elemento& ElementoZona(int i) const { return *elementos_[static_cast<std::size_t>(i)]; }
    const std::vector<Elemento*>& Elementos() const { return elementos_; }
    bool EsTecho(const std::string& nombreElemento) const { return nombreElemento == nombreTecho; }
    bool EsSuelo(const std::string& nombreElemento) const;

    bool habitable = true;
    float area = 0.0F;
    float altura = 0.0F;
    int id = 0;  // -1 - space index, as the elements' idCaras name it
    std::string nombre;
    std::string nombreTecho;
    std::vector<std::string> nombresSuelos;
    const CondicionesOperacionales* condicionesOperacionales = nullptr;
    const CondicionesSistemas* condicionesSistemas = nullptr;
    bool infiltracionPorRenovaciones = false;
    float infiltracion = 0.0F;
    Higrometria higrometria;
    int numeroPilares = 0;

  private:
    std::vector<Elemento*> elementos_;  // observed; the building owns them
    PuentePilar pilar_;
};

// Habitability rule: not habitable when a NO-HABITABLES entry (one level of quotes stripped)
// equals the zone's name, or when it and the operating condition's name (stripped the same way)
// contain one another; then TYPE UNHABITED also makes it not habitable.
bool EsZonaHabitable(const std::string& nombreZona, const std::string& nombreCondicion,
                     const std::vector<std::string>& noHabitables, const std::string& tipoEspacio);

// One level of surrounding double quotes removed.
std::string QuitarComillasZona(const std::string& texto);

// Tilt (0 up, 180 down) and azimuth (0 towards +y, 90 towards +x) of a normal, in degrees.
void OrientacionNormal(const Vector3& normal, float& inclinacion, float& azimut);

// The class of an element from its base class (as the solar excitation gives it) and the two
// zones: this one and, for an element between zones, the other one.
int ClasificarElementoZona(const Elemento& elemento, int claseBase, const Zona& zona,
                           const Zona* otraZona);

}  // namespace motor
