#pragma once
// Glazing of a window or opaque door. The base holds the angular tables and curves that both
// kinds share, the solar results of the last split and the season multipliers of the window;
// VidrioSimple (shading coefficients and a conductance) and VidrioComplejo (a multi-pane entry
// of the glass library) fill them. The requirement check reaches a glazing only through DameU.

#include <array>
#include <span>
#include <vector>

namespace motor {

class Vidrio {
  public:
    // Cosines of 0°, 10°, ..., 90°.
    static constexpr std::array<float, 10> kCosenos = {1.0F,      0.984808F, 0.939693F, 0.866025F,
                                                       0.766044F, 0.642788F, 0.5F,      0.34202F,
                                                       0.173648F, 0.0F};
    static constexpr int kTablaAbsortancia = 0;
    static constexpr int kTablaTransmitancia = 1;

    explicit Vidrio(int numCapas = 1);
    virtual ~Vidrio() = default;
    Vidrio(const Vidrio&) = delete;
    Vidrio& operator=(const Vidrio&) = delete;

    virtual float DameAbsortanciaNormal() const { return 0.0F; }
    virtual float DameTransmitanciaDirecta() const { return 0.0F; }
    virtual float DameTransmitanciaDifusa() const { return 0.0F; }
    virtual void DameFactorAngular(float /*angulo*/) {}
    virtual float DameU() { return 0.0F; }
    virtual float DameCoeficienteSombra() const { return 0.0F; }
    virtual float DameCoeficienteSombraVerano() const { return 0.0F; }
    virtual void PonerCoeficientesPelicula(float /*hce*/, float /*hre*/, float /*hci*/,
                                           float /*hri*/) {}
    // Solar split of hour `hora` at incidence `angulo` (degrees) of the direct, diffuse and back
    // irradiances (W/m2).
    virtual void RepartoSolar(int /*hora*/, float /*angulo*/, float /*directa*/, float /*difusa*/,
                              float /*trasera*/, float& /*multiplicador*/, float& /*absorbida*/,
                              float& /*cero*/, float& /*transmitidaTrasera*/,
                              float& /*transmitidaDirecta*/, float& /*transmitidaDifusa*/) {}
    // The same with a two-node surface balance; the outputs are the heat flows at the faces.
    virtual void RepartoSolarDetallado(int /*hora*/, float /*angulo*/, float /*directa*/,
                                       float /*difusa*/, float /*tAireExterior*/,
                                       float /*tRadianteExterior*/, float /*trasera*/,
                                       float /*tAireInterior*/, float /*tRadianteInterior*/,
                                       float& /*flujoExterior*/, float& /*sinUso1*/,
                                       float& /*cero*/, float& /*transmitidaTrasera*/,
                                       float& /*flujoInterior*/, float& /*sinUso2*/,
                                       float& /*transmitidaDirecta*/,
                                       float& /*transmitidaDifusa*/) {}
    // Steady surface temperatures of the glazing, outer and inner.
    virtual void BalanceTermico(float /*angulo*/, float /*directa*/, float /*difusa*/,
                                float /*tAireExterior*/, float /*tRadianteExterior*/,
                                float /*trasera*/, float /*tAireInterior*/,
                                float /*tRadianteInterior*/, float& /*tExterior*/,
                                float& /*tInterior*/) {}

    // Linear interpolation in the absorptance (0) or transmittance (1) table at cosine c.
    float InterpolarTablaAngular(float c, int cual) const;
    // Least-squares fit of y(c) = c·((2 − c) + (a + b·(c + 2))·(1 − c)²) to the points.
    static void AjustarCurvaAngular(std::span<const float> cosenos, std::span<const float> valores,
                                    float& a, float& b);
    // y(c) of the fitted curve, at most 1.
    static float EvaluarCurvaAngular(float c, float a, float b);

    // The window's COEFF list: winter and summer solar and resistance multipliers.
    void PonerMultiplicadores(float solarInvierno, float solarVerano, float resistenciaInvierno,
                              float resistenciaVerano);

    float curvaTransmitanciaB = 0.0F;
    float curvaTransmitanciaA = 0.0F;
    std::vector<float> curvaAbsortanciaB;  // per layer
    std::vector<float> curvaAbsortanciaA;
    std::array<float, 10> tablaCosenos = kCosenos;
    std::array<float, 10> tablaAbsortancia{};
    std::array<float, 10> tablaTransmitancia{};
    float temperaturaNodoExterior = 0.0F;
    float temperaturaNodoInterior = 0.0F;
    float resistenciaVidrio = 0.0F;  // between the two surfaces, m2K/W
    float reflectanciaTrasera = 0.0F;
    float transmitanciaHemisferica = 0.0F;
    std::vector<float> absortanciaHemisferica;  // per layer
    float absortanciaTrasera = 0.0F;
    std::vector<float> absortanciaNormal;  // per layer
    float transmitanciaNormal = 0.0F;
    float auxiliar = 0.0F;
    float hce = 0.0F;
    float hre = 0.0F;
    float hci = 0.0F;
    float hri = 0.0F;
    float sumaPeliculaInterior = 0.0F;
    float coeficienteSombraActual = 0.0F;
    float coeficienteSombraInvierno = 0.0F;
    float coeficienteSombraVerano = 0.0F;
    float multiplicadorSolarVerano = 1.0F;
    float multiplicadorSolarInvierno = 1.0F;
    float multiplicadorResistenciaVerano = 1.0F;
    float multiplicadorResistenciaInvierno = 1.0F;
};

}  // namespace motor
