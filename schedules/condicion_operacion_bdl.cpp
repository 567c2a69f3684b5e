// The operating condition's SPACE-CONDITIONS and SYSTEM-CONDITIONS blocks.

#include <ostream>

#include "common/leer_bdl.h"
#include "common/numeros_no_leidos.h"
#include "common/valores_bdl.h"
#include "platform/numeros.h"
#include "schedules/codigos_condicion.h"
#include "schedules/condicion_operacion.h"

namespace {

std::string Real(float valor) {
    return plataforma::FormatoC("%14.7g", static_cast<double>(valor));
}

// A schedule field that names a schedule.
bool EsHorario(std::string_view nombre) {
    return nombre != "(null)" && !nombre.empty() && nombre != "Ninguno";
}

// A value given by one of two keys: true when the first one gave it. The engine reads the other
// one too.
bool LeerUnaDeDos(const LeerBDL* l, std::string_view primera, std::string_view segunda,
                  float& valor, PropiedadColor& color) {
    color = kColorVerde;
    ObjetoBase::LeerRealBDL(l, primera, valor, color);
    if (color != kColorVerde) {
        AvisarNumeroNoLeido(*l, {segunda});
        return true;
    }
    ObjetoBase::LeerRealBDL(l, segunda, valor, color);
    return false;
}

}  // namespace

void CondicionOperacion::LeerBDLCondicionesEspacio(LeerBDL& lector) {
    const LeerBDL* l = &lector;
    PropiedadColor sinColor = kColorVerde;
    colorNombre_ = kColorAzul;
    LeerTextoBDL(l, "NAME ", nombreV_, sinColor);
    NombreCompleto = nombreV_;

    LeerTextoBDL(l, "PEOPLE-SCHEDULE ", horarioOcupacion_, colorHorarioOcupacion_);
    LeerRealBDL(l, "PEOPLE-HG-LAT ", latenteOcupacion_, colorLatenteOcupacion_);
    float sensible = 90.0F;
    float reparto = 0.3F;
    LeerRealBDL(l, "PEOPLE-HG-SENS ", sensible, colorRadianteOcupacion_);
    LeerRealBDL(l, "PEOPLE-SPLIT-CR ", reparto, colorConvectivoOcupacion_);
    LeerTextoBDL(l, "PEOPLE-DESCRIPTION ", descripcionOcupacion_, colorDescripcionOcupacion_);
    convectivoOcupacion_ = reparto * sensible;
    radianteOcupacion_ = sensible - reparto * sensible;

    persona_ =
        LeerUnaDeDos(l, "NUMBER-OF-PEOPLE ", "AREA/PERSON ", valorOcupacion_, colorValorOcupacion_);

    LeerTextoBDL(l, "LIGHTING-SCHEDULE ", horarioIluminacion_, colorHorarioIluminacion_);
    LeerTextoBDL(l, "LIGHTING-TYPE ", tipoIluminacion_, colorTipoIluminacion_);
    LeerRealBDL(l, "LIGHTING-HOURS-ON ", horasIluminacion_, sinColor);
    tipoIluminacion_ = TextoIluminacion(tipoIluminacion_);
    kwIluminacion_ = LeerUnaDeDos(l, "LIGHTING-KW ", "LIGHTING-W/AREA ", valorIluminacion_,
                                  colorValorIluminacion_);
    LeerRealBDL(l, "LIGHTING-SPLIT-CR ", fraccionConvectivaIluminacion_,
                colorFraccionConvectivaIluminacion_);

    LeerTextoBDL(l, "EQUIP-SCHEDULE ", horarioEquipo_, colorHorarioEquipo_);
    LeerTextoBDL(l, "EQUIPMENT-DESCRIPTION ", descripcionEquipo_, colorDescripcionEquipo_);
    LeerRealBDL(l, "EQUIP-LATENT ", latenteEquipo_, colorLatenteEquipo_);
    // Without a split of its own the equipment takes the occupancy's.
    sensible = 100.0F - latenteEquipo_;
    LeerRealBDL(l, "EQUIP-SENSIBLE ", sensible, colorRadianteEquipo_);
    LeerRealBDL(l, "EQUIPMENT-SPLIT-CR", reparto, colorConvectivoEquipo_);
    radianteEquipo_ = (1.0F - reparto) * sensible;
    convectivoEquipo_ = reparto * sensible;

    kwEquipo_ =
        LeerUnaDeDos(l, "EQUIPMENT-KW ", "EQUIPMENT-W/AREA ", valorEquipo_, colorValorEquipo_);

    LeerRealBDL(l, "FURN-FRACTION ", mobiliario_, sinColor);
    LeerRealBDL(l, "FURN-WEIGHT ", pesoMobiliario_, colorPesoMobiliario_);
    LeerRealBDL(l, "FRACCION-SOLAR-SUELO ", fraccionSolar_, colorFraccionSolar_);
    LeerTextoBDL(l, "INF-SCHEDULE ", horarioInfiltracion_, colorHorarioInfiltracion_);
    LeerRealBDL(l, "INF-FLOW/AREA ", caudal_, colorCaudal_);
    LeerRealBDL(l, "AIR-CHANGES/HR ", renovacion_, colorRenovacion_);
    caudalPorArea_ = colorRenovacion_ == kColorVerde;
    LeerTextoBDL(l, "INF-METHOD ", metodoInfiltracion_, colorMetodoInfiltracion_);
    metodoInfiltracion_ = TextoInfiltracion(metodoInfiltracion_);

    LeerTextoBDL(l, "PEAK-LOAD-TYPE ", cargaPunta_, colorCargaPunta_);
    LeerRealBDL(l, "PEAK-LOAD-TEMP-S ", temperaturaVerano_, colorTemperaturaVerano_);
    LeerRealBDL(l, "PEAK-LOAD-TEMP-W ", temperaturaInvierno_, colorTemperaturaInvierno_);
    // A factor that cannot be read is as absent (the system block may hold it), and named.
    const auto factor = [&lector](std::string_view clave, float& valor) {
        const int leido = lector.LeerReal(clave, valor);
        if (leido == LeerBDL::kNoEsNumero) {
            AvisarValorNoNumerico(lector, clave);
        }
        return leido == 0;
    };
    calefacionDeEspacio_ = factor("HEATING-PONDERATION ", calefacion_);
    refrigeracionDeEspacio_ = factor("COOLING-PONDERATION ", refrigeracion_);
    if (calefacionDeEspacio_) {
        colorCalefacion_ = kColorAzul;
    }
    if (refrigeracionDeEspacio_) {
        colorRefrigeracion_ = kColorAzul;
    }
    LeerEnteroBDL(l, "MET-LEVEL ", nivel_, sinColor);

    LeerTextoBDL(l, "HEAT-TEMP-SCH ", horarioMinimo_, colorHorarioMinimo_);
    LeerTextoBDL(l, "COOL-TEMP-SCH ", horarioMaximo_, colorHorarioMaximo_);
    LeerTextoBDL(l, "HEATING-SCHEDULE ", horarioFuncionamiento_, colorHorarioFuncionamiento_);
    AvisarNumeroNoLeido(lector, {"TEMPERATURE "});

    ActualizarPotencia("Ocupación");
    ActualizarPotencia("Equipo");
}

void CondicionOperacion::LeerBDLCondicionesSistema(LeerBDL& lector) {
    const LeerBDL* l = &lector;
    colorNombre_ = kColorAzul;
    LeerTextoBDL(l, "HEAT-TEMP-SCH ", horarioMinimo_, colorHorarioMinimo_);
    LeerTextoBDL(l, "COOL-TEMP-SCH ", horarioMaximo_, colorHorarioMaximo_);
    LeerTextoBDL(l, "HEATING-SCHEDULE ", horarioFuncionamiento_, colorHorarioFuncionamiento_);
    LeerTextoBDL(l, "TYPE ", tipoEspacio_, colorTipoEspacio_);
    tipoEspacio_ = TextoTipoEspacio(tipoEspacio_);
    // The writer puts the weighting factors in this block; the space's block, when it holds
    // them, gives them instead, yet the engine reads these too.
    if (!calefacionDeEspacio_) {
        LeerRealBDL(l, "HEATING-PONDERATION ", calefacion_, colorCalefacion_);
    } else {
        AvisarNumeroNoLeido(lector, {"HEATING-PONDERATION "});
    }
    if (!refrigeracionDeEspacio_) {
        LeerRealBDL(l, "COOLING-PONDERATION ", refrigeracion_, colorRefrigeracion_);
    } else {
        AvisarNumeroNoLeido(lector, {"COOLING-PONDERATION "});
    }
    static constexpr NumeroNoLeido kDelMotor[] = {
        {"MAX-HEAT-RATE "}, {"MAX-COOL-RATE "}, {"FLOW/AREA "}, {"OUTSIDE-AIR-FLOW "},
        {"RECOV-TEMP "},    {"RECOV-KW "},      {"RECOV-EFF "}, {"THROTTLING-RANGE "},
    };
    AvisarNumerosNoLeidos(lector, kDelMotor);
}

void CondicionOperacion::EscribirBDLSinLibreria(std::ostream& salida, bool ponderaciones) {
    ComprobarHorarios();

    salida << '"' << nombreEspacio_ << "\" = SPACE-CONDITIONS\n";
    salida << "    NAME               = \"" << nombreV_ << "\"\n";
    salida << "    TEMPERATURE        = 22.5\n";
    if (!horarioOcupacion_.empty()) {
        salida << "    PEOPLE-SCHEDULE    = \"" << horarioOcupacion_ << "\"\n";
    }
    salida << "    PEOPLE-HG-LAT      = " << Real(latenteOcupacion_) << '\n';
    const float sensibleOcupacion = convectivoOcupacion_ + radianteOcupacion_;
    salida << "    PEOPLE-HG-SENS     = " << Real(sensibleOcupacion) << '\n';
    if (sensibleOcupacion == 0.0F) {
        salida << "    PEOPLE-SPLIT-CR    = 0\n";
    } else {
        salida << "    PEOPLE-SPLIT-CR    = " << Real(convectivoOcupacion_ / sensibleOcupacion)
               << '\n';
    }
    if (!descripcionOcupacion_.empty() && colorDescripcionOcupacion_ != kColorVerde) {
        salida << "    PEOPLE-DESCRIPTION = \"" << descripcionOcupacion_ << "\"\n";
    }
    if (!horarioIluminacion_.empty()) {
        salida << "    LIGHTING-SCHEDULE  = \"" << horarioIluminacion_ << "\"\n";
    }
    salida << (persona_ ? "    NUMBER-OF-PEOPLE   = " : "    AREA/PERSON        = ")
           << Real(valorOcupacion_) << '\n';
    salida << "    LIGHTING-TYPE      = " << CodigoIluminacion(tipoIluminacion_) << '\n';
    fraccionConvectivaIluminacion_ = FraccionConvectivaDeIluminacion(tipoIluminacion_);
    salida << (kwIluminacion_ ? "    LIGHTING-KW        = " : "    LIGHTING-W/AREA    = ")
           << Real(valorIluminacion_) << '\n';
    salida << "    LIGHTING-SPLIT-CR =  " << Real(fraccionConvectivaIluminacion_) << '\n';

    if (!horarioEquipo_.empty()) {
        salida << "    EQUIP-SCHEDULE        = \"" << horarioEquipo_ << "\"\n";
    }
    const float sensibleEquipo = convectivoEquipo_ + radianteEquipo_;
    salida << "    EQUIP-SENSIBLE        = " << Real(sensibleEquipo) << '\n';
    salida << "    EQUIP-LATENT          = " << Real(latenteEquipo_) << '\n';
    if (sensibleEquipo != 0.0F) {
        salida << "    EQUIPMENT-SPLIT-CR    = " << Real(convectivoEquipo_ / sensibleEquipo)
               << '\n';
    }
    if (!descripcionEquipo_.empty() && colorDescripcionEquipo_ != kColorVerde) {
        salida << "    EQUIPMENT-DESCRIPTION = \"" << descripcionEquipo_ << "\"\n";
    }
    salida << (kwEquipo_ ? "    EQUIPMENT-KW          = " : "    EQUIPMENT-W/AREA      = ")
           << Real(valorEquipo_) << '\n';
    salida << "    FURN-FRACTION         = " << Real(mobiliario_) << '\n';
    salida << "    FURN-WEIGHT           = " << Real(pesoMobiliario_) << '\n';
    salida << "    FRACCION-SOLAR-SUELO  = " << Real(fraccionSolar_) << '\n';
    if (!horarioInfiltracion_.empty()) {
        salida << "    INF-SCHEDULE          = \"" << horarioInfiltracion_ << "\"\n";
    }
    salida << (caudalPorArea_ ? "    INF-FLOW/AREA         = " + Real(caudal_)
                              : "    AIR-CHANGES/HR        = " + Real(renovacion_))
           << '\n';
    salida << "    INF-METHOD            = " << CodigoInfiltracion(metodoInfiltracion_) << '\n';
    salida << "    PEAK-LOAD-TYPE        = " << cargaPunta_ << '\n';
    if (cargaPunta_ == "CONDITIONED-TI") {
        salida << "    PEAK-LOAD-TEMP-S     = " << Real(temperaturaVerano_) << '\n';
        salida << "    PEAK-LOAD-TEMP-W     = " << Real(temperaturaInvierno_) << '\n';
    }
    salida << "    MET-LEVEL           = " << nivel_ << '\n';
    salida << "      ..\n";

    salida << '"' << nombreSistema_ << "\" = SYSTEM-CONDITIONS\n";
    salida << "    NAME               = \"" << nombreV_ << "\"\n";
    salida << "    ZONAL-ZONE-METHOD  = FULLY-MIXED\n";
    if (EsHorario(horarioMinimo_)) {
        salida << "    HEAT-TEMP-SCH      = \"" << horarioMinimo_ << "\"\n";
    }
    if (EsHorario(horarioMaximo_)) {
        salida << "    COOL-TEMP-SCH      = \"" << horarioMaximo_ << "\"\n";
    }
    const std::string_view codigoTipo = CodigoTipoEspacio(tipoEspacio_);
    salida << "    TYPE               = " << codigoTipo << '\n';
    if (codigoTipo == "CONDITIONED") {
        salida << "    MAX-HEAT-RATE      = -1e20\n    MAX-COOL-RATE      = 1e20\n";
    } else {
        salida << "    MAX-HEAT-RATE      = 0\n    MAX-COOL-RATE      = 0\n";
    }
    const bool funcionamiento = EsHorario(horarioFuncionamiento_);
    if (funcionamiento) {
        salida << "    HEATING-SCHEDULE   = \"" << horarioFuncionamiento_ << "\"\n";
        salida << "    COOLING-SCHEDULE   = \"" << horarioFuncionamiento_ << "\"\n";
    }
    salida << "    FLOW/AREA          = 0\n";
    if (funcionamiento) {
        salida << "    FAN-SCHEDULE       = \"" << horarioFuncionamiento_ << "\"\n";
    }
    salida << "    SEASON-SCH         = \"SSHA\"\n";
    salida << "    OUTSIDE-AIR-FLOW   = 0\n"
              "    RECOV-TEMP         = 0\n"
              "    RECOV-KW           = 0\n"
              "    RECOV-EFF          = 0\n"
              "    THROTTLING-RANGE   = 0\n"
              "    OA-CONTROL         = TEMP\n";
    if (ponderaciones) {
        salida << "    HEATING-PONDERATION = " << Real(calefacion_) << '\n';
        salida << "    COOLING-PONDERATION = " << Real(refrigeracion_) << '\n';
    }
    salida << "            ..\n";
}
