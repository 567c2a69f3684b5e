#pragma once
// A run context for building models from small input texts: Global2, the defaults and the
// input reader, published through the engine's access points and cleared afterwards.

#include <filesystem>
#include <memory>
#include <string>

#include "common/leer_bdl.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/directorios_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"
#include "engine/core/valores_por_defecto.h"

namespace motor::prueba {

// Every key the defaults file must give, one per line, with plausible values; bridge types and
// the unheated names vary per test.
inline std::string TextoDefectos(const std::string& extra = "") {
    return R"($ defaults for the building tests
ROCP = 1200
DELTAT = 1
FURN-CP = 1
FURN-FRACTION = 0.2
FURN-WEIGHT = 10
NINT-WF = 3
MAX-DEN = 10
MIN-NUM = 1
MAX-NUM = 10
HCINT = 2.5
HRINT = 5.5
HCINT-HOR = 2.5
HRINT-HOR = 5.5
HPINT = 8
HPOUT = 25
ANCHO-P = 1
ANCHO-V = 1
ALTO-P = 2
ALTO-V = 1
CD-P = 0.6
CD-V = 0.6
H0 = 0
ARF-P = 1
ARF-V = 1
LONG-LEAK = 1
C-LEAK = 1
N-LEAK = 0.67
H-LEAK = 1
SUP-CR = 1
C-CR = 1
N-CR = 0.67
H-CR = 1
NUM-HORAS = 8760
NUM-PUN-VEN = 4
NUM-PUN-MUR = 4
FF-SKY-C = 100
HCEXT = 20
DISCR-FI = 10
DISCR-TE = 10
GROUND-REFLECTANCE = 0.2
SPACER-TYPE = ALUMINIO
FRAME-WIDTH = 0.1
FRAME-ABS = 0.7
FRAME-CONDUCT = 5.7
RH-MAX = 80
RH-MIN = 20
JET-PARTITION = 1
CROSS-PARTITION = 1
AIR-TEMPERATURE = 20
X-PARTITION = 1
Y-PARTITION = 1
Z-PARTITION = 1
PILARES-POR-ZONA = 2
LINEAR-THERMAL-TRANSMITTANCE = 0.5
)" + extra;
}

class ContextoPrueba {
  public:
    explicit ContextoPrueba(const std::string& entrada, const std::string& defectos = TextoDefectos(
                                                            "NO-HABITABLES = ( \"Garaje\" )\n"))
        : global2_(std::filesystem::path("Error.log")) {
        PonerGlobal2Motor(&global2_);
        const auto textoDefectos = LeerBDL::CrearDeTexto(defectos, OpcionesLectorMotor());
        defectos_ = std::make_unique<ValoresPorDefecto>(*textoDefectos);
        PonerDefectosMotor(defectos_.get());
        global2_.numHoras = defectos_->numHoras;
        lector_ = LeerBDL::CrearDeTexto(entrada, OpcionesLectorMotor());
        PonerLectorEntradaMotor(lector_.get());
    }
    ~ContextoPrueba() = default;
    ContextoPrueba(const ContextoPrueba&) = delete;
    ContextoPrueba& operator=(const ContextoPrueba&) = delete;

    Global2& global2() { return global2_; }

  private:
    // Declared first so that the access points are cleared even when construction fails.
    struct Limpieza {
        ~Limpieza() {
            ReiniciarContextoMotor();
            Directorios::LiberarInstancia();
        }
    } limpieza_;
    Global2 global2_;
    std::unique_ptr<ValoresPorDefecto> defectos_;
    std::unique_ptr<LeerBDL> lector_;
};

}  // namespace motor::prueba
