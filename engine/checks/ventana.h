#pragma once
// A WINDOW of an exterior wall, roof or interior wall: its glazing, frame, spacer and slats, its
// areas and air permeability. A frame over half of its area, or an INF-COEF of exactly 60, makes
// it an opaque door ("puertaOpaca"), whose permeability is not checked.

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/checks/elemento.h"
#include "engine/checks/espaciador.h"
#include "engine/checks/hueco.h"
#include "engine/checks/lamas.h"
#include "engine/checks/marco.h"
#include "engine/checks/vidrio.h"
#include "engine/checks/vidrio_simple.h"

class LeerBDL;

namespace motor {

// What a window takes from the run besides the element defaults.
struct DefectosVentana {
    float hcExt = 0.0F;  // HCEXT, HREXT, HCINT, HRINT of the defaults file
    float hrExt = 0.0F;
    float hcInt = 0.0F;
    float hrInt = 0.0F;
    std::string spacerType;
    float frameWidth = 0.0F;
    float frameAbs = 0.0F;
    float frameConduct = 0.0F;
    float permeabilidad = 0.0F;               // PERMEABILIDAD
    std::filesystem::path bibliotecaVidrios;  // "BDLLIB.DAT" in the library folder
    ContextoVidrio contextoVidrio;
};

// The values of the current run (DefectosMotor and Global2Motor must be set).
DefectosVentana DefectosVentanaMotor();

// The size of the window `nombre`, WIDTH then HEIGHT, each given (`conAncho`, `conAlto`) or not.
// A missing key stops the run with "Ventana mal definida falta " and the key; a value that is not
// positive, with the window, the key and the value.
void ComprobarMedidasVentana(const std::string& nombre, bool conAncho, float ancho, bool conAlto,
                             float alto);

class Ventana : public Elemento1D {
  public:
    static constexpr float kPermeabilidadPuerta = 60.0F;

    // Reads the WINDOW `nombre` from `entrada` (the run's input reader when null).
    Ventana(int numero, const std::string& nombre, int n, std::span<const float> medidas,
            std::span<const int> idCaras, const LeerBDL* entrada = nullptr,
            DefectosVentana defectosVentana = DefectosVentanaMotor(),
            DefectosElemento defectos = DefectosElementoMotor());
    ~Ventana() override;

    void AnadirArea(float area) override;
    float DamePermeabilidad() const override { return permeabilidad; }
    void DameMasaSuperficial(float& masa) const override { masa = 0.0F; }
    void DameFactorSolarVerano(float& factor) const override;
    void DameFactorSolarInvierno(float& factor) const override;
    void DameFactorAngularActual(float& factor) const override;
    void DameCoeficienteSolarNormal(float& coeficiente) const override;
    void DameUA(float& ua) const override;
    void DameUAConPeliculas(float& ua, float h1, float h2) const override;
    void DameUAConPeliculasSinTerreno(float& ua, float h1, float h2) const override;
    void ComprobarLimitesHueco(float uLimite, float h1, float h2,
                               float permeabilidadLimite) override;

    // U of the whole opening, W/m2K.
    float Transmitancia() const;
    bool EsPuertaOpaca() const { return tipo == TiposElemento::kPuertaOpaca; }

    int numeroVentana = 0;
    float permeabilidad = 0.0F;  // m3/h per m2
    float uMarco = 0.0F;
    float fraccionMarco = 0.0F;
    float fraccionAcristalada = 0.0F;
    float areaTotal = 0.0F;
    float perimetroMarco = 0.0F;
    float areaMarco = 0.0F;
    float areaAcristalada = 0.0F;
    std::unique_ptr<Vidrio> vidrio;
    std::unique_ptr<Espaciador> espaciador;  // only for a known SPACER-TYPE
    std::unique_ptr<Marco> marco;
    std::unique_ptr<lamas> lamas_;
    bool lamasDadas = true;
    float alto = 0.0F;
    float ancho = 0.0F;

  private:
    void LeerVidrio(const LeerBDL& entrada, const LeerBDL& bloque, float hce, float hre, float hci,
                    float hri);
    void CalcularAreas();

    DefectosVentana defectosVentana_;
};

}  // namespace motor
