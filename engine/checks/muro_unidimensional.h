#pragma once
// One-dimensional opaque element: every EXTERIOR-WALL, ROOF and INTERIOR-WALL of the input and
// every partition generated between two zones. It reads its wall, its construction and the
// construction's layers and materials, and answers the requirement check with its conductance,
// its surface-condensation factor and its month-by-month interstitial condensation.

#include <span>
#include <string>
#include <vector>

#include "engine/checks/capas_muro.h"
#include "engine/checks/elemento.h"

class LeerBDL;

namespace motor {

// What a wall takes from the run besides the element defaults.
struct DefectosMuro {
    float hcExt = 0.0F;  // HCEXT, HREXT, HCINT, HRINT of the defaults file, W/m2K
    float hrExt = 0.0F;
    float hcInt = 0.0F;
    float hrInt = 0.0F;
    float factorVapor = 1.0F;  // VAPOUR-DIFFUSIVITY-FACTOR
    // Generated partitions.
    float absPartition = 0.7F;
    float emiPartition = 0.9F;
    float conPartition = 0.0F;
    float denPartition = 0.0F;
    float shPartition = 0.0F;
    float thPartition = 0.0F;
    float resPartition = 0.0F;
    std::string typePartition = "U-VALUE";
    float uPartition = 0.0F;
    bool metodoDirecto = false;          // the solar excitation runs the direct method
    std::vector<std::string> funciones;  // names of the input's formulas, input order
};

// The values of the current run (DefectosMotor and Global2Motor must be set).
DefectosMuro DefectosMuroMotor();

class Muro1D : public Elemento1D {
  public:
    // A wall of the input. `medidas` holds the net area and the perimeter, `idCaras` the face
    // identifiers; the number and the space names are accepted and not used. Reads from
    // `entrada` (the run's input reader when null).
    Muro1D(int numero, const std::string& nombre, int n, std::span<const float> medidas,
           std::span<const int> idCaras, const std::vector<std::string>& nombresEspacios,
           bool esSueloEspacio, const LeerBDL* entrada = nullptr,
           DefectosMuro defectosMuro = DefectosMuroMotor(),
           DefectosElemento defectos = DefectosElementoMotor());
    // A partition generated between the two zones of idCaras; `numero` goes into its name.
    Muro1D(int numero, int n, std::span<const float> medidas, std::span<const int> idCaras,
           DefectosMuro defectosMuro = DefectosMuroMotor(),
           DefectosElemento defectos = DefectosElementoMotor());
    ~Muro1D() override;

    void DameMasaSuperficial(float& masa) const override { masa = masaSuperficial; }
    void DameFactorSolarVerano(float& factor) const override { factor = 0.0F; }
    void DameFactorSolarInvierno(float& factor) const override { factor = 0.0F; }
    void DameFactorAngularActual(float& factor) const override { factor = 0.0F; }
    void DameCoeficienteSolarNormal(float& coeficiente) const override {
        coeficiente = absorptividad2;
    }
    void DameUA(float& ua) const override;
    void DameUAConPeliculas(float& ua, float h1, float h2) const override;
    void DameUAConPeliculasSinTerreno(float& ua, float h1, float h2) const override;
    void ComprobarCondensacionSuperficial(float fRsiMinimo, float h1, float h2) override;
    void ComprobarCondensacionIntersticial(float fRsiMinimo, float h1, float h2,
                                           std::span<const float, 12> tExterior,
                                           std::span<const float, 12> tInterior,
                                           std::span<const float, 12> hrExterior,
                                           std::span<const float, 12> hrInterior) override;
    void PonerNumeroCerramiento(int numero) override { numeroCerramiento = numero; }
    int DameNumeroCerramiento() const override { return numeroCerramiento; }

    // fRsi of the wall with the given films.
    float FactorTemperatura(float h1, float h2) const;
    const DefectosMuro& DefectosDelMuro() const { return defectosMuro_; }

    int numeroCerramiento = 0;
    int numCapas = 0;
    std::vector<CapaMuro> capas;  // exterior first
    std::vector<std::string> nombresCapas;
    float transmitancia = 0.0F;  // without films, W/m2K
    float masaSuperficial = 0.0F;

  private:
    void LeerMuro(const LeerBDL& entrada);
    void LeerConstruccion(const LeerBDL& entrada);
    void LeerCapas(const LeerBDL& entrada, const LeerBDL& construccion);
    void CalcularTransmitancia();
    void CalcularEspesoresVapor();

    DefectosMuro defectosMuro_;
};

}  // namespace motor
