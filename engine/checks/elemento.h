#pragma once
// Base of every envelope element of the calculation model: walls, roofs, interior walls and
// generated partitions, ground-contact elements, windows and opaque doors. It holds what all
// kinds share (faces, areas, outlines, film coefficients, thermal-bridge accumulators) and the
// operations the building and the requirement check call; each kind overrides what concerns it.
// Elements are created while the building reads its input and owned by its element table.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/checks/pelicula_horaria.h"

class PoliArea;

namespace motor {

// Kind texts of the elements, compared byte for byte with Elemento::tipo.
struct TiposElemento {
    static constexpr std::string_view kMuro1D = "onedimensional_wall";
    static constexpr std::string_view kUnderground = "underground_wall";
    static constexpr std::string_view kVentana = "window";
    static constexpr std::string_view kPuertaOpaca = "puertaOpaca";
};

// One THERMAL-BRIDGE type of the defaults file, as the element uses it.
struct TipoPuenteElemento {
    std::string nombre;  // with its double quotes, as the defaults file holds it
    float ttl = 0.0F;    // default linear thermal transmittance, W/mK
    float frsi = 1.0F;   // default temperature factor
};

// The run values an element starts from: the defaults file and the number of hours of the run.
struct DefectosElemento {
    float absCorta = 0.7F;                        // ABS-CORTA
    float emisividad = 0.9F;                      // EMISIVIDAD
    float hcInt = 0.0F;                           // HCINT
    float hrInt = 0.0F;                           // HRINT
    int numHoras = 0;                             // NUM-HORAS of the run
    std::vector<TipoPuenteElemento> tiposPuente;  // in file order
};

// The element defaults of the current run (DefectosMotor and Global2Motor must be set).
DefectosElemento DefectosElementoMotor();

// One condensation report of a thermal-bridge type: recorded as a failure when !cumple.
struct AvisoCondensacionPuente {
    bool cumple = true;
    std::string mensaje;
};

// The report of every known type (the last accumulator entry, of unknown type, is left out):
// "<type name>: fRsi = <fRsi> fRsi_minimo = <minimum>", numbers as "%1.2f".
std::vector<AvisoCondensacionPuente> AvisosCondensacionPuentes(
    const std::vector<TipoPuenteElemento>& tipos, const std::vector<float>& fRsiPuentes,
    float fRsiMinimo);

class Elemento {
  public:
    // Outline slots of `superficies`.
    static constexpr int kCara1 = 0;       // face 1 (away from the space), building coordinates
    static constexpr int kCara2 = 1;       // face 2 (towards the space), building coordinates
    static constexpr int kCara1Local = 2;  // face 1 in the space's local coordinates
    static constexpr int kCara2Local = 3;  // face 2 in the space's local coordinates

    explicit Elemento(DefectosElemento defectos = DefectosElementoMotor());
    virtual ~Elemento();
    Elemento(const Elemento&) = delete;
    Elemento& operator=(const Elemento&) = delete;

    // Sets numCaras, zero idCaras and medidas of n entries, then PrepararPuentes.
    void DimensionarCaras(int n);
    // DimensionarCaras(n), the first n measures and face ids, then PrepararPeliculas. Lists
    // shorter than n are a fatal input error with mensajeError.
    void IniciarCaras(int n, std::span<const float> medidasCara, std::span<const int> ids,
                      const std::string& mensajeError);
    // After idCaras is filled: counts the zone faces and gives the films the run's hours (the
    // interior ones HCINT / HRINT, the exterior ones 0 for the concrete kind to fill).
    void PrepararPeliculas();
    // Every hour of the run gets these films: exterior convective and radiative, and the interior
    // ones on every zone face (W/m2K).
    void LlenarPeliculas(float hce, float hre, float hci, float hri);
    // Every bridge accumulator back to its type's TTL, FRSI and length 0.
    void PrepararPuentes();
    // Outlines 0 and 1 (respectively 2 and 3) get a copy of the first contour of each polygon
    // (the node count of cara1 is used for both) and are prepared; the polygons stay the caller's.
    void PonerSuperficies(const PoliArea& cara1, const PoliArea& cara2);
    void PonerSuperficiesLocales(const PoliArea& cara1, const PoliArea& cara2);

    // Length-weighted mean of psi × factor per known type; the last fRsi given wins. A type
    // outside the known ones only lengthens the last entry.
    void AcumularPuente(int tipoPuente, float psi, float fRsi, float longitud, float factor);
    // Records a failure of category 4 for every known type whose fRsi is below the minimum.
    void InformarCondensacion(float fRsiMinimo);
    // Frees the face and film arrays.
    void LiberarCaras();

    // Operations of the kinds, with neutral defaults. "out" values are left untouched by the
    // defaults. h1 and h2 are total film coefficients of the two faces, W/m2K.
    virtual void AnadirArea(float area);
    virtual float DamePermeabilidad() const;
    virtual void DameMasaSuperficial(float& masa) const;
    virtual void DameFactorSolarVerano(float& factor) const;
    virtual void DameFactorSolarInvierno(float& factor) const;
    virtual void DameFactorAngularActual(float& factor) const;
    virtual void DameCoeficienteSolarNormal(float& coeficiente) const;
    virtual void DameUA(float& ua) const;
    virtual void DameUAConPeliculas(float& ua, float h1, float h2) const;
    virtual void DameUAConPeliculasSinTerreno(float& ua, float h1, float h2) const;
    virtual void DameUAislamientoPerimetral(float& u, float anchoAislamiento,
                                            float resistenciaAislamiento, float h1, float h2) const;
    virtual void ComprobarCondensacionSuperficial(float fRsiMinimo, float h1, float h2);
    virtual void ComprobarLimitesHueco(float uLimite, float h1, float h2,
                                       float permeabilidadLimite);
    virtual void OperacionReservada14();
    // Monthly tables, January first: exterior and interior temperature (°C), exterior and
    // interior relative humidity (%).
    virtual void ComprobarCondensacionIntersticial(float fRsiMinimo, float h1, float h2,
                                                   std::span<const float, 12> tExterior,
                                                   std::span<const float, 12> tInterior,
                                                   std::span<const float, 12> hrExterior,
                                                   std::span<const float, 12> hrInterior);
    virtual void OperacionReservada16();
    virtual void AnadirPerimetro(float longitud);
    virtual void CerrarPerimetro();
    virtual void PonerNumeroCerramiento(int numero);
    virtual int DameNumeroCerramiento() const;

    // The run values this element was created with.
    const DefectosElemento& Defectos() const { return defectos_; }

    std::string adyacencia = "none";  // "none", "PARTY-WALL", "partition" or what lies behind
    float absorptividad1 = 0.0F;
    float emisividad1 = 0.0F;
    float absorptividad2 = 0.0F;
    float emisividad2 = 0.0F;
    bool esMuro = false;
    bool esTecho = false;
    bool esSuelo = false;
    bool esSueloEspacio = false;  // closes the floor of the space it was read for
    bool comprobarRequisitos = true;
    std::string tipo;  // one of TiposElemento
    std::array<std::unique_ptr<PoliArea>, 4> superficies;
    float profundidad = 0.0F;  // depth below ground, ground-contact elements only
    int numCaras = 0;
    int numCarasZona = 0;        // entries of idCaras that name a zone
    std::vector<int> idCaras;    // zone: -(zone index) - 1; >= 0: own surface number
    std::vector<float> medidas;  // [0] net area m2, [1] perimeter of face 1 m
    float perimetroExpuesto = 0.0F;
    std::string nombre;
    int funcionConveccionExterior = -1;
    int funcionRadiacionExterior = -1;
    int funcionAbsorptividad = -1;
    PeliculaHoraria hcExterior;  // per hour of the run, W/m2K
    PeliculaHoraria hrExterior;
    std::vector<PeliculaHoraria> hcInterior;  // per zone face, per hour
    std::vector<PeliculaHoraria> hrInterior;
    std::vector<float> psiPuentes;       // per bridge type, W/mK
    std::vector<float> fRsiPuentes;      // per bridge type
    std::vector<float> longitudPuentes;  // per bridge type, m
    int numTiposPuente = 0;              // known types + 1 (edges of no known type)

  private:
    void CrearSuperficiesVacias();

    DefectosElemento defectos_;
};

// No data of its own: the common base of Muro1D, Underground and Ventana.
class Elemento1D : public Elemento {
  public:
    using Elemento::Elemento;
};

}  // namespace motor
