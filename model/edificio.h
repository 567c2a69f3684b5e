#pragma once
// The building: root of the model, one per project (ObtenerEdificio). Its children are the
// floors; it holds the building-wide parameters (location, orientation, run period, hygrometry,
// building type, air changes, perimeter insulation, stop switch, peninsular flag) and the
// project's ventilation vocabulary and defaults.
//
// Two orientations: "Ángulo" (`angulo`) is the one the user edits and BUILD-PARAMETERS writes as
// AZIMUTH; "Building" (ObtenerAzimut) places floors, spaces and enclosures in 3-D. Reading a
// project sets the second from AZIMUTH; afterwards they change independently.
//
// Properties by display name (exact), as text / real / whole / flag, with a colour where marked:
//   "Localidad" (colour; set through "Meteorologico"), "Zona" (colour), "Latitud", "Altitud"
//   (colour), "Building", "XRef", "YRef" (read only), "SpaceCondition", "Tipo Espacio" (read
//   only), "Dia", "Mes" (colour), "Clase higrometría", "Ángulo" (colour), "Tipo edificio",
//   "Renovaciones" (colour), "Ancho aislamiento", "Resistencia aislamiento", "Parar cálculos",
//   "Aislamiento", "Peninsular", and "Nombre" (set only).
// Typed numbers go through the validated setters: a rejected text stores the default in red.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/contenedor.h"
#include "common/valores_no_tomados.h"
#include "model/espacio_no_leido.h"

namespace pugi {
class xml_node;
}

class Edificio : public Contenedor {
  public:
    explicit Edificio(std::string nombre);
    ~Edificio() override;

    // Floors and spaces that come, go or change name move the revision of the building's floors.
    void HijoRenombrado(ObjetoBase& hijo, std::string_view anterior) override;

    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerReal(std::string_view nombre, float& valor) const override;
    // "XRef" and "YRef" in double precision.
    double ObtenerRealExtendido(std::string_view nombre) const override;
    void ObtenerEntero(std::string_view nombre, int& valor) const override;
    void ObtenerLogico(std::string_view nombre, bool& valor) const override;
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    // The value setters store the value as given and leave its colour alone.
    void PonerReal(std::string_view nombre, float valor) override;
    void PonerEntero(std::string_view nombre, int valor) override;
    void PonerLogico(std::string_view nombre, bool valor) override;

    // Totals over the floors. The aggregates are divided by the floors' total area, and are 0
    // when that area is 0.
    float ObtenerArea() const override;
    float ObtenerAreaHabitable() const override;
    void AgregadoHabitableA(float& a, float& b) const override;
    void AgregadoHabitableB(float& a, float& b) const override;

    // Passed on to every floor, in child order.
    void PropagarTexto(int valor, std::string_view nombre, std::string_view texto) override;
    void AnadirNombresEspacios(ListaTextos& lista) const override;
    void MarcarUtilizado() override;
    void AjustarForjados() override;
    void LimpiarVecinos() override;
    // At the first floor that finds the element by name, the element registers the neighbour.
    void ConsultarVecinoEnEdificio(std::string_view elemento, std::string_view nombre,
                                   float espesor, std::string_view posicion) override;

    // The BUILD-PARAMETERS block; keys the block lacks leave their values as they were.
    void LeerDeBDL(LeerBDL& lector) override;
    // The fixed RUN-PERIOD-PD block, then BUILD-PARAMETERS; then the definition check. For the
    // types "Unifamiliar" and "Bloque" the air changes become 4.0 first.
    void EscribirBDL(std::ostream& salida) override;

    // To the error list: "mal" without floors or without an operating condition, else "bien".
    void ComprobarDefinicion();

    float ObtenerAzimut() const { return azimutGeometria; }
    // The reference point, kept in double precision: site coordinates keep their centimetres.
    double ObtenerXRef() const { return xRef; }
    double ObtenerYRef() const { return yRef; }

    // Floors, spaces and enclosures whose outline has the name.
    int ContarUsosPoligono(std::string_view nombrePoligono) const;

    // Empties the model when a project closes: every window, enclosure, space and floor loses its
    // drawing and is destroyed, each outline goes with the last element that uses it, and the
    // polygon library is released. Locality and zone go back to their initial values, and the
    // record of spaces not read goes with the model; the ventilation settings stay.
    void EliminarModelo();

    // --- Ventilation ---------------------------------------------------------------------------
    // An assignment joins group, technology and grille type: group + ">>>" + technology + "<<<" +
    // grille. The group of an entry is its text before the first ">>>" (the whole entry when it
    // has none); the technology and the grille are empty when their markers are missing.
    static void DividirAsignacion(std::string_view entrada, std::string& grupo,
                                  std::string& tecnologia, std::string& rejilla);
    // The first entry of the group (compared exactly), or the empty text.
    void BuscarAsignacionGrupo(std::string_view grupo, std::string& entrada) const;
    // Every entry of the entry's group goes; the entry is appended last.
    void FijarAsignacionGrupo(std::string_view entrada);

    // The building's element of the project's XML block; values that cannot be read are noted
    // in avisos and leave their fields as they were. A group, technology or grille type that is
    // not valid (reglas_ventilacion.h) is noted and left out of its list, and of an assignment
    // the group's entry with it, where its technology or grille become "Ninguno"; a default use
    // or group that is not valid is noted and read as "Ninguno". The usage list written for the
    // groups says whether an element names each group.
    void GuardarVentilacionXML(pugi::xml_node padre) const;
    void LeerVentilacionXML(pugi::xml_node padre, ListaTextos& avisos);

    bool ventilacionActiva = false;
    std::string tipoEspaciosDefecto = "Dormitorio";
    std::string grupoEspaciosDefecto = "Ninguno";  // "Ninguno" for none
    float permOpacos = 1.0F;                       // air permeability of opaque elements
    ListaTextos listaGrupos;
    ListaTextos listaGruposUsados;  // "SI" / "NO" per group
    ListaTextos listaTecnologias = {"Simple nivel", "Doble nivel", "Triple nivel",
                                    "Cu\xE1"
                                    "druple nivel"};
    ListaTextos listaRejillas = {"Convencional", "Autorregulable",
                                 "Autorregulable con antirretorno", "Higrorregulable"};
    ListaTextos listaRejillasUsadas = {"NO", "NO", "NO", "NO"};  // "SI" / "NO" per grille
    ListaTextos listaAsignacionesGrupos;

    // The spaces of the building file that the last import did not read or could not place, in
    // file order; emptied with the model.
    std::vector<EspacioNoLeido> espaciosNoLeidos;
    // The values of the building file that the last import did not take as written; emptied
    // with the model.
    std::vector<ValorNoTomado> valoresNoTomados;

  protected:
    void HijoAnadido(ObjetoBase& hijo) override;
    void HijoQuitado(ObjetoBase& hijo) override;

  private:
    PropiedadColor colorNombre = kColorVerde;
    std::string condicionOperacion = "Residencial";
    PropiedadColor colorCondicionOperacion = kColorVerde;
    std::string tipoOperacion = "Ninguno";
    PropiedadColor colorTipoOperacion = kColorVerde;
    std::string tipoEdificio = "Unifamiliar";
    std::string localidad = "Ninguna";
    PropiedadColor colorLocalidad = kColorVerde;
    std::string zona = "-- Todas --";
    PropiedadColor colorZona = kColorVerde;
    float latitud = 0.0F;
    PropiedadColor colorLatitud = kColorVerde;
    float altitud = 0.0F;
    PropiedadColor colorAltitud = kColorVerde;
    float azimutGeometria = 0.0F;
    PropiedadColor colorAzimutGeometria = kColorVerde;
    double xRef = 0.0;
    PropiedadColor colorXRef = kColorVerde;
    double yRef = 0.0;
    PropiedadColor colorYRef = kColorVerde;
    int diaFin = 1;
    PropiedadColor colorDiaFin = kColorVerde;
    int mesFin = 1;
    PropiedadColor colorMesFin = kColorVerde;
    int claseHigrometria = 3;
    float angulo = 0.0F;
    PropiedadColor colorAngulo = kColorVerde;
    float renovaciones = 1.0F;
    PropiedadColor colorRenovaciones = kColorVerde;
    bool aislamientoPerimetral = false;
    float anchoAislamiento = 0.0F;
    PropiedadColor colorAnchoAislamiento = kColorVerde;
    float resistenciaAislamiento = 0.0F;
    PropiedadColor colorResistenciaAislamiento = kColorVerde;
    std::string pararCalculos = "YES";
    bool peninsular = true;
};

// The building, created under the name on first use (or the first after a release); later calls
// ignore the name. A reference kept across LiberarEdificio is no longer valid.
Edificio& ObtenerEdificio(std::string_view nombre);
// Destroys the building, if any.
void LiberarEdificio();
