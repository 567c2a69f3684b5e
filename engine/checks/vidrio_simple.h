#pragma once
// Single glazing described by its shading coefficients and its conductance, with the built-in
// angular curves of one of two optical sets chosen by the shading coefficient.

#include <functional>

#include "engine/checks/vidrio.h"

namespace motor {

// What a glazing takes from the run: the default interior films and the season rules.
struct ContextoVidrio {
    float hcInt = 0.0F;       // HCINT of the defaults file
    float hrInt = 0.0F;       // HRINT
    bool referencia = false;  // BUILDING-TYPE "REFERENCIA": the window multipliers do not apply
    std::function<bool(int)> esHoraDeCalefaccion;  // none: every hour is a heating hour
};

// The context of the current run (DefectosMotor and Global2Motor must be set).
ContextoVidrio ContextoVidrioMotor();

class VidrioSimple : public Vidrio {
  public:
    // Fatal "Error en Vidrio Simple, U demasiado alto" when the films leave no resistance for the
    // glass. Shading coefficients not above 0 become 0.001.
    VidrioSimple(float coefSombraInvierno, float coefSombraVerano, float ug, float hce, float hre,
                 float hci, float hri, ContextoVidrio contexto = ContextoVidrioMotor());

    float DameAbsortanciaNormal() const override;
    float DameTransmitanciaDirecta() const override { return transmitanciaDirecta_; }
    float DameTransmitanciaDifusa() const override { return transmitanciaHemisfericaCopia_; }
    void DameFactorAngular(float angulo) override;
    // With the default interior films; gives back the conductance when the window's are those.
    float DameU() override;
    float DameCoeficienteSombra() const override { return coeficienteSombraActual; }
    float DameCoeficienteSombraVerano() const override { return coeficienteSombraVerano; }
    void PonerCoeficientesPelicula(float hce, float hre, float hci, float hri) override;
    void RepartoSolar(int hora, float angulo, float directa, float difusa, float trasera,
                      float& multiplicador, float& absorbida, float& cero,
                      float& transmitidaTrasera, float& transmitidaDirecta,
                      float& transmitidaDifusa) override;
    void RepartoSolarDetallado(int hora, float angulo, float directa, float difusa,
                               float tAireExterior, float tRadianteExterior, float trasera,
                               float tAireInterior, float tRadianteInterior, float& flujoExterior,
                               float& sinUso1, float& cero, float& transmitidaTrasera,
                               float& flujoInterior, float& sinUso2, float& transmitidaDirecta,
                               float& transmitidaDifusa) override;
    void BalanceTermico(float angulo, float directa, float difusa, float tAireExterior,
                        float tRadianteExterior, float trasera, float tAireInterior,
                        float tRadianteInterior, float& tExterior, float& tInterior) override;

    // Optical set 1 or 2 chosen at construction.
    int ConjuntoOptico() const { return conjunto_; }

  private:
    // Season, shading factor f and resistance multiplier m of an hour.
    void Temporada(int hora, float& f, float& m);
    // Absorptance and direct transmittance at cosine c; stores the transmittances.
    void Optica(float c, float& alfa, float& tau);
    // The transmitted parts of an hour at cosine c; answers the absorbed part.
    float Repartir(int hora, float c, float directa, float difusa, float trasera,
                   float& multiplicador, float& cero, float& transmitidaTrasera,
                   float& transmitidaDirecta, float& transmitidaDifusa);

    ContextoVidrio contexto_;
    int conjunto_ = 1;
    float u_ = 0.0F;
    float transmitanciaHemisfericaCopia_ = 0.0F;
    float transmitanciaDirecta_ = 0.0F;
    float coeficienteSombraVeranoCopia_ = 0.0F;
};

}  // namespace motor
