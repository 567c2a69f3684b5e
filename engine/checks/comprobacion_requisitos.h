#pragma once
// The minimum-requirements check of the building: the zones' minimum surface temperature factor
// and interior humidity, every element's U against the limit of its class, the elements' own
// condensation, window and thermal-bridge checks and, in the envelope variant, the envelope
// summary. Every failure is recorded in Global2; the run ends only when there was nothing to
// judge (a CUMPLE must mean that elements were judged) or a zone's rule has no value.

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/checks/requisitos_formulas.h"
#include "engine/checks/resumen_envolvente.h"

namespace motor {

class Edificio;
class Elemento;
class Tablas;
class Zona;

struct ClimaRequisitos {
    std::span<const float, 12> tExterior;
    std::span<const float, 12> tInterior;
    std::span<const float, 12> hrExterior;
    std::span<float, 12> hrInterior;  // working storage, overwritten per zone
};

class ComprobacionRequisitos {
  public:
    // he, hi: exterior and interior film coefficients (W/m2K); alturaForjado: slab thickness (m).
    // variantePorElementos: the run's reference length lies within ±30°.
    ComprobacionRequisitos(const Edificio& edificio, const Tablas& tablas, float he, float hi,
                           float alturaForjado, bool variantePorElementos, SalidaRequisitos salida);

    void Ejecutar(const ClimaRequisitos& clima, const std::string& zonaClimatica);

    // U multiplied by the reduction factor of the non-habitable zone on the far side of an
    // element between zones a and b, seen from zone z.
    void AplicarFactorReduccion(float& u, int z, int a, int b);

    // fRsi,min of a zone and the interior humidity it fills into the table.
    float ReglaZona(const Zona& zona, const ClimaRequisitos& clima) const;

  private:
    bool EsZona(int z) const;
    bool ZonaHabitable(int z) const;
    bool ZonaOmitida(int z) const;
    // The zone's elements as the zones that are not omitted list them: zone by zone, each in
    // table order. An element lists in every zone it bounds, so one between two zones comes
    // twice.
    std::vector<const Elemento*> ElementosEnLasZonas(const Zona& zona) const;
    void ComprobarElemento(int z, int indice, Elemento& e, const ClimaRequisitos& clima);
    void AcumularEnvolvente(int z, int indice, const Elemento& e, ResumenEnvolvente& resumen);
    int Clase(int z, int indice, const Elemento& e) const;
    // Where an element toward a non-habitable zone lies from the habitable zone z.
    Inclinacion PosicionRespectoZona(int z, const Elemento& e) const;

    const Edificio& edificio_;
    const Tablas& tablas_;
    float he_;
    float hi_;
    float alturaForjado_;
    bool porElementos_;
    SalidaRequisitos salida_;
    float fRsiZona_ = 0.0F;
    float fRsiMaximo_ = 0.0F;
    std::map<int, float> factores_;  // reduction factor per non-habitable zone
    int juzgados_ = 0;               // elements the check judged
};

}  // namespace motor
