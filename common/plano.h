#pragma once
// A reference drawing kept with the project: a BMP picture or a DXF drawing, its unit scale, its
// placement, the DXF layers to show and two calibration points. The drawing list writes it as a
// PLANE block; nothing reads the block back, and nothing in the program creates a drawing yet.

#include <optional>
#include <string>
#include <vector>

#include "common/contenedor.h"

inline constexpr int kTipoPlano = 32;

class Plano : public Contenedor {
  public:
    enum class Clase { Bmp, Dxf };

    struct PuntoCalibracion {
        float x = 0.0F;
        float y = 0.0F;
    };

    explicit Plano(std::string nombre);

    void PonerFichero(std::string fichero) { fichero_ = std::move(fichero); }
    void PonerClase(Clase clase) { clase_ = clase; }
    void PonerUnidad(float unidad) { unidad_ = unidad; }
    void PonerPosicion(float x, float y, float z);
    void PonerCapasDxf(std::vector<std::string> capas) { capas_ = std::move(capas); }
    void PonerCalibracion1(std::optional<PuntoCalibracion> punto) { calibracion1_ = punto; }
    void PonerCalibracion2(std::optional<PuntoCalibracion> punto) { calibracion2_ = punto; }
    void PonerPrimero(bool primero) { primero_ = primero; }

    // The PLANE block. A DXF drawing without layers writes no ACADLAYER line.
    void EscribirBDL(std::ostream& salida) override;

  private:
    std::string fichero_;
    Clase clase_ = Clase::Bmp;
    float z_ = 0.0F;
    float unidad_ = 0.0F;
    float x_ = 0.0F;
    float y_ = 0.0F;
    std::optional<PuntoCalibracion> calibracion1_;
    std::optional<PuntoCalibracion> calibracion2_;
    bool primero_ = false;
    std::vector<std::string> capas_;
};
