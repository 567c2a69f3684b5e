#pragma once
// The engine's solar-excitation object: it knows the building's surfaces and, when the method or
// the mode asks for it, computes per surface its absolute sky grid and its sky factor (and in
// mode ALTOPRISM the view factors and the inter-reflection). The building model also asks it
// which kind of surface an element faces. The grids and factors stay here; nothing else reads
// them.

#include <array>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/malla_cielo.h"
#include "engine/core/objeto_motor.h"

namespace motor {

class Excitacion : public ObjetoBase {
  public:
    // The run driver passes its weather file and the method value 1; neither is consulted:
    // the method starts at 0, so a run in mode DEMANDA computes no grids.
    Excitacion(const std::filesystem::path& ficheroClima, int metodo);
    ~Excitacion() override;

    // Keeps the building's surface list and its ascending tables of window and exterior-wall
    // surface indexes; they are observed, not copied, and must outlive this object's use of
    // them. The fourth value is kept and not consulted.
    void PonerSuperficies(ListaSuperficies superficies, std::span<const int> ventanas,
                          std::span<const int> muros, int cuarto);
    // 1 when both indexes are negative; otherwise the first non-negative one is looked up:
    // 4 in the window table, else 2 in the wall table, else 0. The first value is not consulted.
    int ClasificarElemento(int noConsultado, int cara0, int cara1);
    int DameMetodo() const { return Metodo; }
    // "ALTOPRISM" or "altoprism" runs the ALTOPRISM steps; any other mode runs the direct steps
    // only when the method is 1.
    void CalcularFactoresCielo(std::string_view modo);
    // Sky factor of an absolute grid of surface s.
    double IntegrarFactorCielo(std::span<const float> g, int columnas, int filas, int s);

    int CeldasCielo = 0;  // read by the window model
    float Altitud = 0.0F;
    std::vector<float> FactorCielo;
    std::vector<float> FactorCieloReflejado;
    std::vector<float> MatrizIntercambio;  // n × n, row by row
    int ModoALTOPRISM = 0;
    int Metodo = 0;  // 1: direct method
    int NumeroSuperficies = 0;
    std::vector<RejillaAbsoluta> RejillaCielo;
    std::vector<std::array<RejillaAbsoluta, 3>> RejillasEjes;
    std::vector<std::array<RejillaAbsoluta, 3>> RejillasReflejadas;
    int PosicionBusqueda = 0;

  private:
    void PasosDirectos();
    void PasosAltoprism();
    bool Buscar(std::span<const int> lista, int indice);

    ListaSuperficies superficies_;
    std::span<const int> ventanas_;
    std::span<const int> muros_;
    int cuarto_ = 0;
};

}  // namespace motor
