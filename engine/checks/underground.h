#pragma once
// Ground-contact element: every UNDERGROUND-WALL of a space. It reads its block, its
// construction and the building's perimeter insulation, puts a ground layer in front of the
// construction, folds the perimeter insulation into its most insulating layer and classifies
// itself as a buried wall, a floor or a top element. Its heat loss follows the code's ground
// tables (slab with edge insulation, buried floor, buried wall) after B' = area / half perimeter.

#include <span>
#include <string>
#include <vector>

#include "engine/checks/capas_muro.h"
#include "engine/checks/elemento.h"
#include "engine/checks/formulas_terreno.h"

class LeerBDL;

namespace motor {

// What a ground element takes from the defaults file.
struct DefectosTerreno {
    float groundK = 2.0F;  // GROUND-K, W/mK
    float groundL = 1.0F;  // GROUND-L, m
    float groundRo = 2000.0F;
    float groundSh = 1000.0F;
    float groundRv = 1.0F;
    float factorVapor = 1.0F;  // VAPOUR-DIFFUSIVITY-FACTOR
    float hcExt = 0.0F;        // films of the interstitial profile
    float hrExt = 0.0F;
    float hcInt = 0.0F;
    float hrInt = 0.0F;
};

// The values of the current run (DefectosMotor must be set).
DefectosTerreno DefectosTerrenoMotor();

// Ground layer first, then the construction's layers. Answers the index of the most insulating
// layer among 1 .. n-1 (the first on ties; 0 when none has a resistance).
int CapaMasAislante(std::span<const CapaMuro> capas);
// Adds the perimeter insulation's resistance to the most insulating layer; answers that
// layer's resistance before the addition.
float PlegarAislamientoPerimetral(std::span<CapaMuro> capas, float d, float ra);

class Underground : public Elemento1D {
  public:
    // medidas: outline area and perimeter; idCaras: surface number and the space's zone. Reads
    // from `entrada` (the run's input reader when null). Every input error is fatal, naming the
    // element or the missing object.
    Underground(const std::string& nombre, int n, std::span<const float> medidas,
                std::span<const int> idCaras, float alturaEspacio, float nivelSuelo,
                bool esSueloEspacio, const LeerBDL* entrada = nullptr,
                DefectosTerreno defectosTerreno = DefectosTerrenoMotor(),
                DefectosElemento defectos = DefectosElementoMotor());

    void DameFactorSolarVerano(float& factor) const override { factor = 0.0F; }
    void DameFactorSolarInvierno(float& factor) const override { factor = 0.0F; }
    void DameFactorAngularActual(float& factor) const override { factor = 0.0F; }
    void DameCoeficienteSolarNormal(float& c) const override { c = absorptividad2; }
    void DameUA(float& ua) const override { ua = transmitancia * medidas[0]; }
    // Ground-corrected; the films are not used.
    void DameUAConPeliculas(float& ua, float h1, float h2) const override;
    void DameUAConPeliculasSinTerreno(float& ua, float h1, float h2) const override;
    void DameUAislamientoPerimetral(float& u, float anchoAislamiento, float resistenciaAislamiento,
                                    float h1, float h2) const override;
    void ComprobarCondensacionSuperficial(float fRsiMinimo, float h1, float h2) override;
    // On the layer table, ground layer first, with the defaults' films; no surface check first.
    void ComprobarCondensacionIntersticial(float fRsiMinimo, float h1, float h2,
                                           std::span<const float, 12> tExterior,
                                           std::span<const float, 12> tInterior,
                                           std::span<const float, 12> hrExterior,
                                           std::span<const float, 12> hrInterior) override;
    void AnadirPerimetro(float longitud) override { perimetroExpuesto += longitud; }
    void PonerNumeroCerramiento(int numero) override { numeroCerramiento = numero; }
    int DameNumeroCerramiento() const override { return numeroCerramiento; }

    // U per m² after the ground correction, B' from the element's area and perimeter.
    float CalcularUTerreno() const;
    // 1 / sum of the layer resistances.
    float CalcularTransmitancia() const;

    float area = 0.0F;
    float perimetro = 0.0F;
    float anchoAislamiento = 0.0F;        // D
    float resistenciaAislamiento = 0.0F;  // RA
    float nivelSuelo = 0.0F;
    float alturaEspacio = 0.0F;
    float altura = 0.0F;
    int numeroCerramiento = 0;
    std::vector<CapaMuro> capas;  // ground layer first
    float transmitancia = 0.0F;

  private:
    void LeerGeometria(const LeerBDL& bloque);
    void LeerCapas(const LeerBDL& entrada, const LeerBDL& construccion);
    DatosUTerreno DatosU() const;

    DefectosTerreno defectosTerreno_;
};

}  // namespace motor
