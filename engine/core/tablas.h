#pragma once
// Limit values of one climate zone for the minimum-requirements check, read from the limit-tables
// file: maximum transmittances per kind of element, window air permeability, minimum surface
// temperature factors, window shares, mean transmittances and, per orientation, the mean window
// transmittances and modified solar factors.
//
// The reference longitude band of the run selects the keys: inside the band (the element check)
// the zone object and its four orientation objects; outside it (the envelope check) a second set
// of zone keys. Missing keys take defaults; a missing zone or orientation object is fatal.

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class LeerBDL;

namespace motor {

class Tablas {
  public:
    // The band flag comes from the run's services object (inside the band when there is none).
    Tablas(const std::string& zona, const std::filesystem::path& fichero);
    Tablas(const std::string& zona, const std::filesystem::path& fichero,
           bool longitudReferenciaEnRango);
    virtual ~Tablas();
    Tablas(const Tablas&) = delete;
    Tablas& operator=(const Tablas&) = delete;

    // Orientation groups of the window and solar-factor lists.
    enum Orientacion { kNorte = 0, kEsteOeste = 1, kSuresteSuroeste = 2, kSur = 3 };
    // Levels of the solar-factor lists.
    enum Nivel { kBajo = 0, kMedio = 1, kAlto = 2 };
    using Lista6 = std::array<float, 6>;

    std::unique_ptr<LeerBDL> lector;  // the whole file, kept for the object's life

    int porcentajeHuecosMaximo = 0;
    int porcentajeHuecosMaximoNorte = 0;  // orientation form only
    float transmitanciaMediaCubierta = 0.0F;
    float transmitanciaMediaSuelos = 0.0F;
    float valorFijo = 0.0F;
    float transmitanciaMediaMuros = 0.0F;
    float primeraTransmitanciaHuecoNorte = 0.0F;
    float factorSolarLucernarios = 0.0F;
    float transmitanciaMediaLucernarios = 0.0F;
    // [orientation group north, east/west, south-east/south-west][list][value]; only list 0 is
    // read from the file.
    std::array<std::array<Lista6, 4>, 3> transmitanciaHuecos{};
    // [orientation group][level][value].
    std::array<std::array<Lista6, 3>, 4> factorSolarHuecos{};
    float transmitanciaMaximaMedianeras = 0.0F;
    float transmitanciaMaximaMuros = 0.0F;
    float transmitanciaMaximaSuelos = 0.0F;
    float transmitanciaMaximaCubiertas = 0.0F;
    float transmitanciaMaximaHuecos = 0.0F;
    float permeabilidadMaximaHuecos = 0.0F;
    std::array<float, 3> fRsiMinimo{};  // hygrometry classes 3, 4, 5
    // Envelope check only.
    std::array<float, 3> porcentajeMaximoVentanas{};
    float transmitanciaMaximaPonderada = 0.0F;
    float porcentajeMaximoPonderadoVentanas = 0.0F;

  private:
    void PonerValoresIniciales();
    void LeerZona(const std::string& zona, bool longitudReferenciaEnRango);
    void LeerOrientaciones(const std::string& zona);
};

// Nothing when the limit-tables file holds a zone object of the code, found as the zone's block
// is found; else why the run cannot go on, naming the command line's zone field, the file and
// the codes of the zones it holds, in its order. The run asks before it writes anything.
std::optional<std::string> ZonaQueFalta(const std::string& zona,
                                        const std::filesystem::path& fichero);

}  // namespace motor
