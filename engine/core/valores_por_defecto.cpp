/*
 * Fills the fields of ValoresPorDefecto from a keyed text. Both constructors end in Leer, which
 * asks for the keys one by one through Lectura, a wrapper that adds the fatal checks to the
 * reader. An absent optional key leaves the field's initial value, while an absent required key
 * stops the run. Order matters where one value falls back on another, and where the shared reader
 * is rewound to walk the thermal bridges.
 */
#include "engine/core/valores_por_defecto.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "common/leer_bdl.h"
#include "engine/core/error_fatal.h"

namespace motor {
namespace {

// Key readers over one file. A found key whose value is not a number is fatal, as is a missing
// key that has no built-in value.
class Lectura {
  public:
    Lectura(const LeerBDL& lector, const std::filesystem::path& ruta)
        : lector_(lector), fichero_(ruta.string()) {}

    // true when found; an absent key leaves the field as it was.
    bool Opcional(std::string_view clave, float& campo) const {
        // NaN marks "nothing stored": if the key is found and valor is still NaN, the check below
        // is fatal. The field is assigned only after that check.
        float valor = std::numeric_limits<float>::quiet_NaN();
        if (lector_.LeerReal(clave, valor) != 0) {
            return false;
        }
        ComprobarFatal(!std::isnan(valor), NoNumero(clave));
        campo = valor;
        return true;
    }
    bool Opcional(std::string_view clave, int& campo) const {
        // An int has no NaN, so the lowest int is the mark instead; a file that really gave
        // -2147483648 would be reported as not a number.
        int valor = std::numeric_limits<int>::min();
        if (lector_.LeerEntero(clave, valor) != 0) {
            return false;
        }
        ComprobarFatal(valor != std::numeric_limits<int>::min(), NoNumero(clave));
        campo = valor;
        return true;
    }
    // Any text found is accepted, so no mark is needed and the reader gets the field itself.
    bool Opcional(std::string_view clave, std::string& campo) const {
        return lector_.LeerTexto(clave, campo) == 0;
    }

    // The type of the field picks the Opcional overload, and with it how the value is read. A key
    // that is present with a bad number is caught inside Opcional, with the NoNumero message
    // instead of this one.
    template <typename T>
    void Requerido(std::string_view clave, T& campo) const {
        ComprobarFatal(Opcional(clave, campo),
                       "No se encuentra: " + Clave(clave) + " en el fichero " + fichero_);
    }

  private:
    // The key as people read it: without the blanks and "=" of its search text.
    static std::string Clave(std::string_view clave) {
        std::string texto(clave);
        // Strips from the end only, in any mix of the two characters: "ABS_PARTITION = " loses a
        // blank, the "=" and another blank, and becomes "ABS_PARTITION".
        while (!texto.empty() && (texto.back() == ' ' || texto.back() == '=')) {
            texto.pop_back();
        }
        return texto;
    }
    std::string NoNumero(std::string_view clave) const {
        return "El valor de " + Clave(clave) + " no es un número en el fichero " + fichero_;
    }

    // Held by reference: the reader must outlive this object, as it does for the locals in Leer.
    const LeerBDL& lector_;
    std::string fichero_;
};

}  // namespace

ValoresPorDefecto::ValoresPorDefecto(const std::filesystem::path& ruta) {
    LeerBDL lector(ruta, OpcionesLectorMotor());
    // Tested before any key is looked up, so that an unreadable file is reported as such and not
    // as a missing key.
    ComprobarFatal(lector.Contenido() != nullptr, "No se puede leer el fichero " + ruta.string());
    Leer(lector, ruta);
}

// The caller's reader is not const because Leer rewinds it and steps through its objects; do not
// count on its position afterwards. Its contents are not checked here.
ValoresPorDefecto::ValoresPorDefecto(LeerBDL& lector, const std::filesystem::path& ruta) {
    Leer(lector, ruta);
}

ValoresPorDefecto::~ValoresPorDefecto() = default;

void ValoresPorDefecto::Leer(LeerBDL& lector, const std::filesystem::path& ruta) {
    const Lectura l(lector, ruta);

    l.Opcional("DEMANDA-MINIMA-CALEFACCION", demandaMinimaCalefaccion);
    l.Opcional("DEMANDA-MINIMA-REFRIGERACION", demandaMinimaRefrigeracion);
    l.Opcional("STOP-AFTER-MINIMUM-REQUIREMENTS", stopAfterMinimumRequirements);
    l.Opcional("LONGITUD-DE-REFERENCIA", longitudDeReferencia);
    // Required keys stop the run at the first one missing, so a message names one key even when
    // several are absent.
    l.Requerido("ROCP", rocp);
    l.Requerido("DELTAT", deltat);
    l.Requerido("FURN-CP", furnCp);
    l.Requerido("FURN-FRACTION", furnFraction);
    l.Requerido("FURN-WEIGHT", furnWeight);
    l.Requerido("NINT-WF", nintWf);
    l.Requerido("MAX-DEN", maxDen);
    l.Requerido("MIN-NUM", minNum);
    l.Requerido("MAX-NUM", maxNum);
    l.Requerido("HCINT", hcint);
    l.Requerido("HRINT", hrint);
    l.Requerido("HCINT-HOR", hcintHor);
    l.Requerido("HRINT-HOR", hrintHor);
    l.Requerido("HPINT", hpint);
    l.Requerido("HPOUT", hpout);
    l.Opcional("ALTURA-FORJADO", alturaForjado);
    l.Opcional("DELTAP-ENSAYO-PERMEABILIDAD", deltapEnsayoPermeabilidad);
    l.Opcional("PERMEABILIDAD", permeabilidad);
    l.Opcional("VAPOUR-DIFFUSIVITY-FACTOR", vapourDiffusivityFactor);
    l.Requerido("ANCHO-P", anchoP);
    l.Requerido("ANCHO-V", anchoV);
    l.Requerido("ALTO-P", altoP);
    l.Requerido("ALTO-V", altoV);
    l.Requerido("CD-P", cdP);
    l.Requerido("CD-V", cdV);
    l.Requerido("H0", h0);
    l.Requerido("ARF-P", arfP);
    l.Requerido("ARF-V", arfV);
    l.Requerido("LONG-LEAK", longLeak);
    l.Requerido("C-LEAK", cLeak);
    l.Requerido("N-LEAK", nLeak);
    l.Requerido("H-LEAK", hLeak);
    l.Requerido("SUP-CR", supCr);
    l.Requerido("C-CR", cCr);
    l.Requerido("N-CR", nCr);
    l.Requerido("H-CR", hCr);
    l.Requerido("NUM-HORAS", numHoras);
    l.Requerido("NUM-PUN-VEN", numPunVen);
    l.Requerido("NUM-PUN-MUR", numPunMur);
    l.Requerido("FF-SKY-C", ffSkyC);
    l.Requerido("HCEXT", hcext);
    // The flag is needed because the value alone cannot tell: a file that gives 4.63 looks the
    // same as the built-in value.
    hrextDado = l.Opcional("HREXT", hrext) ? 'S' : 'N';
    l.Requerido("DISCR-FI", discrFi);
    l.Requerido("DISCR-TE", discrTe);
    l.Requerido("GROUND-REFLECTANCE", groundReflectance);
    l.Requerido("SPACER-TYPE", spacerType);
    l.Requerido("FRAME-WIDTH", frameWidth);
    l.Requerido("FRAME-ABS", frameAbs);
    l.Requerido("FRAME-CONDUCT", frameConduct);
    l.Requerido("RH-MAX", rhMax);
    l.Requerido("RH-MIN", rhMin);
    l.Requerido("JET-PARTITION", jetPartition);
    l.Requerido("CROSS-PARTITION", crossPartition);
    l.Requerido("AIR-TEMPERATURE", airTemperature);
    l.Requerido("X-PARTITION", xPartition);
    l.Requerido("Y-PARTITION", yPartition);
    l.Requerido("Z-PARTITION", zPartition);
    // Spelled with an underscore, unlike the X-, Y- and Z-PARTITION keys above; the search text
    // must follow the file's spelling.
    l.Opcional("RV_PARTITION", rvPartition);
    l.Opcional("ABS-CORTA", absCorta);
    l.Opcional("EMISIVIDAD", emisividad);
    l.Requerido("PILARES-POR-ZONA", pilaresPorZona);
    l.Opcional("GROUND-K", groundK);
    l.Opcional("GROUND-L", groundL);
    l.Opcional("GROUND-SH", groundSh);
    l.Opcional("GROUND-RO", groundRo);
    l.Opcional("GROUND-R", groundR);
    l.Opcional("GROUND-RV", groundRv);
    l.Opcional("GROUND-EIT", groundEit);
    l.Opcional("GROUND-L2DSTEADY", groundL2dsteady);
    l.Opcional("GROUND-ZGROUND", groundZground);
    l.Opcional("GROUND-HEIGHT", groundHeight);
    l.Opcional("TINIFINITEDIFFERENCES =", tinifinitedifferences);
    l.Opcional("TAUMUROANCHO =", taumuroancho);
    l.Opcional("NFRMUROS =", nfrmuros);
    l.Opcional("EIGENRATIO =", eigenratio);

    // The options change only for the exact unquoted values.
    l.Opcional("INTERNAL-PARTITIONS = ", internalPartitions);
    // Exactly one of the three options ends up true. particionesPersonalizadas starts true and is
    // switched off only by these two values, so an absent key or any other text leaves it on.
    if (internalPartitions == "DEFAULT-OVERWRITTEN") {
        particionesPorDefectoSobrescritas = true;
        particionesPersonalizadas = false;
    } else if (internalPartitions == "DEFAULT-ADDED") {
        particionesPorDefectoAnadidas = true;
        particionesPersonalizadas = false;
    }

    // These must come after ABS-CORTA and EMISIVIDAD are read and before the partition's own keys.
    // With ABS-CORTA at 0.6 and no ABS_PARTITION, absPartition is 0.6; with neither key it is 0.7.
    absPartition = absCorta;
    emiPartition = emisividad;
    l.Opcional("ABS_PARTITION = ", absPartition);
    l.Opcional("EMI_PARTITION = ", emiPartition);
    l.Opcional("CON_PARTITION = ", conPartition);
    l.Opcional("TH_PARTITION = ", thPartition);
    l.Opcional("DEN_PARTITION = ", denPartition);
    l.Opcional("SH_PARTITION = ", shPartition);
    l.Opcional("RES_PARTITION = ", resPartition);
    l.Opcional("TYPE_PARTITION = ", typePartition);
    // The field starts as "U-VALUE", so U_PARTITION is also read when TYPE_PARTITION is absent.
    // With another type, uPartition stays at 1.
    if (typePartition == "U-VALUE") {
        l.Opcional("U_PARTITION = ", uPartition);
    }

    const int numPuentes = lector.ContarClave("THERMAL-BRIDGE");
    l.Requerido("LINEAR-THERMAL-TRANSMITTANCE = ", linearThermalTransmittance);
    l.Opcional("MULTIPLICADOR-CONTORNOS = ", multiplicadorContornos);
    std::string varias;
    // True only for the exact text YES; a quoted or lower-case value gives false, as does an
    // absent key.
    severalOptions = l.Opcional("SEVERAL-OPTIONS = ", varias) && varias == "YES";
    l.Opcional("TOLERANCIA-PTL = ", toleranciaPtl);
    l.Opcional("TOL-HOR-FRENTE-FORJADO = ", tolHorFrenteForjado);

    // The walk below takes one object name per turn, so it has to start from the top of the file
    // to match the count taken above.
    lector.Rebobinar();
    puentesTermicos.clear();
    for (int i = 0; i < numPuentes; ++i) {
        PuenteTermicoDefecto puente;
        puente.nombre = lector.SiguienteObjeto("THERMAL-BRIDGE");
        bool encontrado = false;
        // A reader over this one object keeps the search inside it; on the whole file, "TTL ="
        // would give every bridge the first value found.
        const auto bloque =
            LeerBDL::CrearDeObjeto(lector, "THERMAL-BRIDGE", puente.nombre, encontrado);
        if (encontrado) {
            const Lectura b(*bloque, ruta);
            b.Opcional("TTL =", puente.ttl);
            b.Opcional("FRSI =", puente.frsi);
            b.Opcional("ANGLE-MIN =", puente.angleMin);
            b.Opcional("ANGLE-MAX =", puente.angleMax);
            b.Opcional("TYPE =", puente.type);
            b.Opcional("PARTITION =", puente.partition);
        }
        // Added even when its block was not found, with the built-in values, so the list has as
        // many entries as the objects counted.
        puentesTermicos.push_back(std::move(puente));
    }

    noHabitables.clear();
    // Only a result of -1 is fatal; with any other the list stands as the reader left it.
    ComprobarFatal(lector.LeerListaTextos("NO-HABITABLES", noHabitables) != -1,
                   "Error en el fichero defectos.inp: Error leyendo NO-HABITABLES");

    if (l.Opcional("AUTOMATIC-SHUTTER", automaticShutter)) {
        // Values that shade something must be given; with "NO" the neutral values stand.
        if (automaticShutter == "NO") {
            l.Opcional("SHUTTER-CONDUCTANCE-FACTOR", shutterConductanceFactor);
            l.Opcional("SHUTTER-PERCENTAGE", shutterPercentage);
            l.Opcional("SHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER",
                       shutterTransmittanceMultiplierSummer);
        } else {
            l.Requerido("SHUTTER-CONDUCTANCE-FACTOR", shutterConductanceFactor);
            l.Requerido("SHUTTER-PERCENTAGE", shutterPercentage);
            l.Requerido("SHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER",
                        shutterTransmittanceMultiplierSummer);
        }
    }
}

}  // namespace motor
