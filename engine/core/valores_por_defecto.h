#pragma once
// The engine's defaults and tuning values, read once per run from the defaults file
// ("defectos.inp" unless the command line names another, in the folder of the limit-tables file)
// and published through DefectosMotor(). Every engine part reads the fields directly.
//
// Each field is named after its key in lower camel case: the key's words (split at "-" and "_")
// with the first in lower case and the others capitalised, e.g. HCINT-HOR -> hcintHor,
// ABS_PARTITION -> absPartition, GROUND-L2DSTEADY -> groundL2dsteady.
//
// Every key is the first occurrence of its search text anywhere in the file, its value after the
// next "=", so where one key is part of another (HCINT in HCINT-HOR, GROUND-R in GROUND-RO ...)
// the shorter one takes the value of whichever comes first. Text values keep their quotes.
//
// Fatal (exit code 3, message naming the key and the file): a file that cannot be read, a key
// without a built-in value ("No se encuentra: KEY en el fichero PATH"), a value that is not a
// number, and a missing NO-HABITABLES list.

#include <filesystem>
#include <string>
#include <vector>

class LeerBDL;

namespace motor {

// One THERMAL-BRIDGE object of the defaults file.
struct PuenteTermicoDefecto {
    std::string nombre;              // with its double quotes
    float ttl = 0.0F;                // "TTL =", linear thermal transmittance, W/(m K)
    float frsi = 1.0F;               // "FRSI =", surface temperature factor
    float angleMin = 0.0F;           // "ANGLE-MIN =", degrees
    float angleMax = 0.0F;           // "ANGLE-MAX =", degrees
    std::string type = "MASONRY";    // "TYPE ="
    std::string partition = "BOTH";  // "PARTITION ="
};

class ValoresPorDefecto {
  public:
    // Reads the file at the full path.
    explicit ValoresPorDefecto(const std::filesystem::path& ruta);
    // Reads a text already loaded (the reader's name for messages is "defectos.inp").
    explicit ValoresPorDefecto(LeerBDL& lector, const std::filesystem::path& ruta = "defectos.inp");
    virtual ~ValoresPorDefecto();
    ValoresPorDefecto(const ValoresPorDefecto&) = delete;
    ValoresPorDefecto& operator=(const ValoresPorDefecto&) = delete;

    int NumPuentesTermicos() const { return static_cast<int>(puentesTermicos.size()); }
    int NumNoHabitables() const { return static_cast<int>(noHabitables.size()); }

    float demandaMinimaCalefaccion = -1200.0F;
    float demandaMinimaRefrigeracion = 1500.0F;
    std::string stopAfterMinimumRequirements = "YES";
    float longitudDeReferencia = 15.0F;
    float rocp = 0.0F;
    float deltat = 0.0F;
    float furnCp = 0.0F;
    float furnFraction = 0.0F;
    float furnWeight = 0.0F;
    int nintWf = 0;
    int maxDen = 0;
    int minNum = 0;
    int maxNum = 0;
    float hcint = 0.0F;
    float hrint = 0.0F;
    float hcintHor = 0.0F;
    float hrintHor = 0.0F;
    float hpint = 0.0F;
    float hpout = 0.0F;
    float alturaForjado = 0.2F;
    float deltapEnsayoPermeabilidad = 100.0F;
    float permeabilidad = 42.0F;
    float vapourDiffusivityFactor = 1.0F;
    float anchoP = 0.0F;
    float anchoV = 0.0F;
    float altoP = 0.0F;
    float altoV = 0.0F;
    float cdP = 0.0F;
    float cdV = 0.0F;
    float h0 = 0.0F;
    float arfP = 0.0F;
    float arfV = 0.0F;
    float longLeak = 0.0F;
    float cLeak = 0.0F;
    float nLeak = 0.0F;
    float hLeak = 0.0F;
    float supCr = 0.0F;
    float cCr = 0.0F;
    float nCr = 0.0F;
    float hCr = 0.0F;
    int numHoras = 0;
    int numPunVen = 0;
    int numPunMur = 0;
    float ffSkyC = 0.0F;
    float hcext = 0.0F;
    float hrext = 4.63F;
    char hrextDado = 'N';  // 'S' when HREXT is in the file
    int discrFi = 0;
    int discrTe = 0;
    float groundReflectance = 0.0F;
    std::string spacerType;
    float frameWidth = 0.0F;
    float frameAbs = 0.0F;
    float frameConduct = 0.0F;
    float rhMax = 0.0F;
    float rhMin = 0.0F;
    int jetPartition = 0;
    int crossPartition = 0;
    float airTemperature = 0.0F;
    int xPartition = 0;
    int yPartition = 0;
    int zPartition = 0;
    float rvPartition = 1.0F;
    float absCorta = 0.7F;
    float emisividad = 0.9F;
    int pilaresPorZona = 0;
    float groundK = 2.0F;
    float groundL = 1.0F;
    float groundSh = 1000.0F;
    float groundRo = 2000.0F;
    float groundR = 0.5F;
    float groundRv = 1.0F;
    float groundEit = 0.0F;
    float groundL2dsteady = 0.0F;
    float groundZground = 0.0F;
    float groundHeight = 0.0F;
    float tinifinitedifferences = 22.0F;
    float taumuroancho = 540000.0F;
    int nfrmuros = 100;
    float eigenratio = 50.0F;
    // INTERNAL-PARTITIONS as read ("" when absent) and the three options it sets.
    std::string internalPartitions;
    bool particionesPorDefectoSobrescritas = false;  // DEFAULT-OVERWRITTEN
    bool particionesPorDefectoAnadidas = false;      // DEFAULT-ADDED
    bool particionesPersonalizadas = true;           // CUSTOM, DIRECTO or anything else
    float absPartition = 0.7F;                       // ABS-CORTA when absent
    float emiPartition = 0.9F;                       // EMISIVIDAD when absent
    float conPartition = 0.8F;
    float thPartition = 0.1F;
    float denPartition = 1500.0F;
    float shPartition = 800.0F;
    float resPartition = 0.0F;
    std::string typePartition = "U-VALUE";
    float uPartition = 1.0F;  // read only when typePartition is "U-VALUE"
    float linearThermalTransmittance = 0.0F;
    int multiplicadorContornos = 4;
    bool severalOptions = false;  // SEVERAL-OPTIONS = YES
    float toleranciaPtl = 0.001F;
    float tolHorFrenteForjado = 30.0F;
    std::vector<PuenteTermicoDefecto> puentesTermicos;  // file order
    std::vector<std::string> noHabitables;              // as in the file, quotes included
    std::string automaticShutter = "NO";
    float shutterConductanceFactor = 1.0F;
    float shutterPercentage = 0.0F;
    float shutterTransmittanceMultiplierSummer = 1.0F;

  private:
    void Leer(LeerBDL& lector, const std::filesystem::path& ruta);
};

}  // namespace motor
