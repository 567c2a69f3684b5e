#pragma once
// Multi-pane glazing read from an entry of the glass library: per pane its angular absorptance,
// thickness, conductivity, emissivities and infrared transmittance; for the unit its angular
// transmittance, film conductances and centre-of-glass U. Its layer balance solves the face
// temperatures by conduction, convection and net long-wave radiation between the faces.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/leer_bdl.h"
#include "engine/checks/vidrio.h"
#include "engine/core/matrices.h"

namespace motor {

class VidrioComplejo : public Vidrio {
  public:
    // The entry of type `tipo` and code `codigo` of the library file at `fichero`. Fatal
    // "No se encuentra: " + code when there is no such entry or it lacks NLAYER; a key missing
    // or out of range is fatal too, naming the code and the key.
    VidrioComplejo(const std::filesystem::path& fichero, std::string_view tipo,
                   std::string_view codigo, OpcionesLector opciones = {});
    // Reads the keys of an entry already cut out (takes the reader).
    VidrioComplejo(std::unique_ptr<LeerBDL> entrada, std::string_view codigo);

    float DameAbsortanciaNormal() const override;
    float DameTransmitanciaDirecta() const override { return transmitanciaDirectaAngulo; }
    float DameTransmitanciaDifusa() const override { return transmitanciaHemisferica; }
    float DameU() override { return u; }
    float DameCoeficienteSombra() const override { return 0.0F; }
    float DameCoeficienteSombraVerano() const override { return 0.0F; }
    void PonerCoeficientesPelicula(float hce, float hre, float hci, float hri) override;
    void BalanceTermico(float angulo, float directa, float difusa, float tAireExterior,
                        float tRadianteExterior, float trasera, float tAireInterior,
                        float tRadianteInterior, float& tExterior, float& tInterior) override;

    // Face temperatures (°C) and the heat gains of the given conditions: incidence in degrees,
    // irradiances in W/m2, temperatures in °C.
    void BalanceCapas(float angulo, float directa, float difusa, float tAireExterior,
                      float tRadianteExterior, float trasera, float tAireInterior,
                      float tRadianteInterior);

    float u = 0.0F;  // U-CENTER, W/m2K
    int n = 0;       // panes
    float ondaLargaExterior = 0.0F;
    std::vector<float> conductividad;    // per pane, W/mK
    std::vector<float> espesor;          // per pane, m
    std::vector<float> convectivo;       // per face, W/m2K
    MatrizReal transmitanciaInfrarroja;  // per face pair, diagonal only
    // Row 0: emissivity; row 1: angular absorptance on front faces; row 2: hemispherical
    // absorptance of the face's pane.
    std::array<std::vector<float>, 3> propiedadesCara;
    std::vector<float> contornoRadiante;
    std::vector<float> temperaturaCara;  // °C after a balance
    float gananciaSala = 0.0F;
    float ondaLargaSala = 0.0F;
    float conveccionSala = 0.0F;
    float solarTransmitida = 0.0F;
    float transmitidaDirecta = 0.0F;
    float transmitidaDifusa = 0.0F;
    float transmitanciaDirectaAngulo = 0.0F;

  private:
    void LeerCapas(std::unique_ptr<LeerBDL> entrada, std::string_view codigo);
    void DimensionarTrabajo();

    // Work arrays, sized once by the entry.
    MatrizReal e_, rf_, t_, f_, p_, a_, trabajo1_, trabajo2_, g_, l_, h_;
    std::vector<float> s_, hv_, r_, b_, w_, incidente_, radiosidad_, aux_;
    MatrizDoble m_;
    std::vector<double> q_;
};

}  // namespace motor
