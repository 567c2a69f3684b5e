#pragma once
// The operating and system conditions a zone refers to: SPACE-CONDITIONS and SYSTEM-CONDITIONS
// objects of the input, each with a built-in default for spaces that name none.

#include <string>

class LeerBDL;

namespace motor {

class CondicionesOperacionales {
  public:
    static constexpr const char* kNombrePorDefecto = "SIN-FUENTES-INTERNAS-POR-DEFECTO";

    // The default: no internal gains, no infiltration (0 per area).
    CondicionesOperacionales();
    // From a cut SPACE-CONDITIONS block; nombre as the building lists it (with its quotes).
    CondicionesOperacionales(const LeerBDL& bloque, std::string nombre);
    virtual ~CondicionesOperacionales() = default;

    std::string nombre;
    bool infiltracionPorRenovaciones = false;  // air changes per hour, else flow per area
    float infiltracion = 0.0F;
};

class CondicionesSistemas {
  public:
    static constexpr const char* kNombrePorDefecto = "NO-ACONDICIONADO-POR-DEFECTO";

    CondicionesSistemas() = default;
    // Nothing of a SYSTEM-CONDITIONS block is used by the check; it is identified by its name.
    explicit CondicionesSistemas(const LeerBDL& bloque);
    virtual ~CondicionesSistemas() = default;
};

// INF-FLOW/AREA (per area), else AIR-CHANGES/HR (air changes); answers false when neither is
// given, leaving the values as they are.
bool LeerInfiltracion(const LeerBDL& bloque, bool& porRenovaciones, float& valor);

}  // namespace motor
