/*
 * Checks how the defaults of a run are built from the text of defectos.inp: which keys may be
 * missing and what value they then take, which ones stop the run, and how partitions, thermal
 * bridges and shutters are read. Most tests compose a text from the required keys plus a few
 * lines, parse it with the engine's reader options and inspect the resulting object. A second
 * group loads the distributed file and pins its values. The last group registers a Global2 and a
 * recording message service, to see the defaults reach the run's parameters and a fatal error
 * reach the user.
 */
#include "engine/core/valores_por_defecto.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/leer_bdl.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"
#include "platform/mensajes.h"

namespace motor {
namespace {

// Every key without a built-in value, and the list the file must hold.
const std::string kRequeridas =
    "$ defaults\n"
    "ROCP = 1200\nDELTAT = 3600\nFURN-CP = 1200\nFURN-FRACTION = 0.5\nFURN-WEIGHT = 20\n"
    "NINT-WF = 24\nMAX-DEN = 6\nMIN-NUM = 2\nMAX-NUM = 10\n"
    "HCINT = 3\nHRINT = 4\nHCINT-HOR = 5\nHRINT-HOR = 6\nHPINT = 7\nHPOUT = 8\n"
    "ANCHO-P = 0.8\nANCHO-V = 1.2\nALTO-P = 2.1\nALTO-V = 1.3\nCD-P = 0.61\nCD-V = 0.62\n"
    "H0 = 10\nARF-P = 0.11\nARF-V = 0.12\n"
    "LONG-LEAK = 1.5\nC-LEAK = 0.001\nN-LEAK = 0.67\nH-LEAK = 1.6\n"
    "SUP-CR = 2.5\nC-CR = 0.002\nN-CR = 0.68\nH-CR = 1.7\n"
    "NUM-HORAS = 8760\nNUM-PUN-VEN = 16\nNUM-PUN-MUR = 17\nFF-SKY-C = 0.9\nHCEXT = 20\n"
    "DISCR-FI = 36\nDISCR-TE = 18\nGROUND-REFLECTANCE = 0.2\nSPACER-TYPE = STEEL\n"
    "FRAME-WIDTH = 0.1\nFRAME-ABS = 0.6\nFRAME-CONDUCT = 5.7\nRH-MAX = 100\nRH-MIN = 1\n"
    "JET-PARTITION = 0\nCROSS-PARTITION = 1\nAIR-TEMPERATURE = 20\n"
    "X-PARTITION = 2\nY-PARTITION = 3\nZ-PARTITION = 4\nPILARES-POR-ZONA = 4\n"
    "LINEAR-THERMAL-TRANSMITTANCE = 0.5\n";
// Also required, but kept apart so that tests can add keys before it or leave it out to provoke
// its own error.
const std::string kNoHabitables = "NO-HABITABLES = ( \"GARAJE\", \"NO HAB\" )\n";

// The reader dies when this returns, so the tests read the values object after its source has
// gone.
std::unique_ptr<ValoresPorDefecto> DeTexto(const std::string& texto) {
    const auto lector = LeerBDL::CrearDeTexto(texto, OpcionesLectorMotor());
    return std::make_unique<ValoresPorDefecto>(*lector);
}

// Builds the defaults expecting failure and returns the error text for the caller to compare. The
// exit code must be 3. If nothing is thrown, the failure is recorded here and the empty string
// makes the caller's comparison fail too. Other exception types are not caught.
std::string MensajeFatal(const std::string& texto) {
    try {
        DeTexto(texto);
    } catch (const ErrorFatal& e) {
        EXPECT_EQ(3, e.codigoSalida);
        return e.what();
    }
    ADD_FAILURE() << "se esperaba ErrorFatal";
    return {};
}

TEST(ValoresPorDefecto, SoloLoRequeridoDaLosValoresIncorporados) {
    const auto d = DeTexto(kRequeridas + kNoHabitables);
    EXPECT_FLOAT_EQ(-1200.0F, d->demandaMinimaCalefaccion);
    EXPECT_FLOAT_EQ(1500.0F, d->demandaMinimaRefrigeracion);
    EXPECT_EQ("YES", d->stopAfterMinimumRequirements);
    EXPECT_FLOAT_EQ(15.0F, d->longitudDeReferencia);
    EXPECT_FLOAT_EQ(0.2F, d->alturaForjado);
    EXPECT_FLOAT_EQ(100.0F, d->deltapEnsayoPermeabilidad);
    EXPECT_FLOAT_EQ(42.0F, d->permeabilidad);
    EXPECT_FLOAT_EQ(1.0F, d->vapourDiffusivityFactor);
    EXPECT_FLOAT_EQ(4.63F, d->hrext);
    // 'N' records that HREXT was not written, although hrext already holds its built-in 4.63.
    EXPECT_EQ('N', d->hrextDado);
    EXPECT_FLOAT_EQ(1.0F, d->rvPartition);
    EXPECT_FLOAT_EQ(0.7F, d->absCorta);
    EXPECT_FLOAT_EQ(0.9F, d->emisividad);
    EXPECT_FLOAT_EQ(2.0F, d->groundK);
    EXPECT_FLOAT_EQ(1.0F, d->groundL);
    EXPECT_FLOAT_EQ(1000.0F, d->groundSh);
    EXPECT_FLOAT_EQ(2000.0F, d->groundRo);
    // GROUND-R is another key than GROUND-REFLECTANCE: absent, it keeps its built-in value.
    EXPECT_FLOAT_EQ(0.5F, d->groundR);
    EXPECT_FLOAT_EQ(1.0F, d->groundRv);
    EXPECT_EQ(0.0F, d->groundEit);
    EXPECT_EQ(0.0F, d->groundL2dsteady);
    EXPECT_EQ(0.0F, d->groundZground);
    EXPECT_EQ(0.0F, d->groundHeight);
    EXPECT_FLOAT_EQ(22.0F, d->tinifinitedifferences);
    EXPECT_FLOAT_EQ(540000.0F, d->taumuroancho);
    EXPECT_EQ(100, d->nfrmuros);
    EXPECT_FLOAT_EQ(50.0F, d->eigenratio);
    // With INTERNAL-PARTITIONS absent the text stays empty and the partitions count as custom, the
    // same outcome as for an unrecognised value.
    EXPECT_EQ("", d->internalPartitions);
    EXPECT_FALSE(d->particionesPorDefectoSobrescritas);
    EXPECT_FALSE(d->particionesPorDefectoAnadidas);
    EXPECT_TRUE(d->particionesPersonalizadas);
    // These two match absCorta and emisividad above because they are taken from them when the
    // partition has no value of its own.
    EXPECT_FLOAT_EQ(0.7F, d->absPartition);
    EXPECT_FLOAT_EQ(0.9F, d->emiPartition);
    EXPECT_FLOAT_EQ(0.8F, d->conPartition);
    EXPECT_FLOAT_EQ(0.1F, d->thPartition);
    EXPECT_FLOAT_EQ(1500.0F, d->denPartition);
    EXPECT_FLOAT_EQ(800.0F, d->shPartition);
    EXPECT_EQ(0.0F, d->resPartition);
    EXPECT_EQ("U-VALUE", d->typePartition);
    EXPECT_FLOAT_EQ(1.0F, d->uPartition);
    EXPECT_EQ(4, d->multiplicadorContornos);
    EXPECT_FALSE(d->severalOptions);
    EXPECT_FLOAT_EQ(0.001F, d->toleranciaPtl);
    EXPECT_FLOAT_EQ(30.0F, d->tolHorFrenteForjado);
    EXPECT_EQ(0, d->NumPuentesTermicos());
    EXPECT_EQ("NO", d->automaticShutter);
    EXPECT_FLOAT_EQ(1.0F, d->shutterConductanceFactor);
    EXPECT_EQ(0.0F, d->shutterPercentage);
    EXPECT_FLOAT_EQ(1.0F, d->shutterTransmittanceMultiplierSummer);
    // The required ones, as written.
    EXPECT_FLOAT_EQ(1200.0F, d->rocp);
    EXPECT_EQ(24, d->nintWf);
    EXPECT_FLOAT_EQ(3.0F, d->hcint);
    EXPECT_FLOAT_EQ(4.0F, d->hrint);
    EXPECT_FLOAT_EQ(5.0F, d->hcintHor);
    EXPECT_FLOAT_EQ(6.0F, d->hrintHor);
    EXPECT_FLOAT_EQ(10.0F, d->h0);
    EXPECT_FLOAT_EQ(0.002F, d->cCr);
    EXPECT_FLOAT_EQ(1.7F, d->hCr);
    EXPECT_EQ(8760, d->numHoras);
    EXPECT_EQ(17, d->numPunMur);
    EXPECT_FLOAT_EQ(20.0F, d->hcext);
    EXPECT_EQ("STEEL", d->spacerType);
    EXPECT_EQ(3, d->yPartition);
    EXPECT_EQ(4, d->pilaresPorZona);
    EXPECT_FLOAT_EQ(0.5F, d->linearThermalTransmittance);
    // Names keep their quotes, and the blank inside \"NO HAB\" does not split it into two entries.
    EXPECT_EQ((std::vector<std::string>{"\"GARAJE\"", "\"NO HAB\""}), d->noHabitables);
    EXPECT_EQ(2, d->NumNoHabitables());
}

TEST(ValoresPorDefecto, HrextPresente) {
    // 5.1 differs from the built-in 4.63, so the check proves that the value came from the text.
    const auto d = DeTexto(kRequeridas + "HREXT = 5.1\n" + kNoHabitables);
    EXPECT_EQ('S', d->hrextDado);
    EXPECT_FLOAT_EQ(5.1F, d->hrext);
}

TEST(ValoresPorDefecto, OpcionesDeParticionesInteriores) {
    // The three flags exclude one another: each recognised word sets its own and clears the custom
    // one.
    auto d = DeTexto(kRequeridas + "INTERNAL-PARTITIONS = DEFAULT-ADDED\n" + kNoHabitables);
    EXPECT_TRUE(d->particionesPorDefectoAnadidas);
    EXPECT_FALSE(d->particionesPorDefectoSobrescritas);
    EXPECT_FALSE(d->particionesPersonalizadas);
    d = DeTexto(kRequeridas + "INTERNAL-PARTITIONS = DEFAULT-OVERWRITTEN\n" + kNoHabitables);
    EXPECT_TRUE(d->particionesPorDefectoSobrescritas);
    EXPECT_FALSE(d->particionesPorDefectoAnadidas);
    EXPECT_FALSE(d->particionesPersonalizadas);
    // Quoted, the value keeps its quotes and is not recognised.
    d = DeTexto(kRequeridas + "INTERNAL-PARTITIONS = \"DEFAULT-ADDED\"\n" + kNoHabitables);
    EXPECT_FALSE(d->particionesPorDefectoAnadidas);
    EXPECT_TRUE(d->particionesPersonalizadas);
    // An unknown word raises no error; it falls back to custom partitions.
    d = DeTexto(kRequeridas + "INTERNAL-PARTITIONS = DIRECTO\n" + kNoHabitables);
    EXPECT_TRUE(d->particionesPersonalizadas);
    EXPECT_FALSE(d->particionesPorDefectoAnadidas);
}

TEST(ValoresPorDefecto, ParticionesTomanAbsortividadYEmisividadLeidas) {
    const auto d = DeTexto(kRequeridas + "ABS-CORTA = 0.6\nEMISIVIDAD = 0.85\n" + kNoHabitables);
    // ABS_PARTITION is absent, so the partition follows ABS-CORTA and gets 0.6 instead of 0.7. In
    // the second text its own key is present and 0.3 wins over 0.6.
    EXPECT_FLOAT_EQ(0.6F, d->absPartition);
    EXPECT_FLOAT_EQ(0.85F, d->emiPartition);
    const auto e = DeTexto(kRequeridas + "ABS-CORTA = 0.6\nABS_PARTITION = 0.3\n" + kNoHabitables);
    EXPECT_FLOAT_EQ(0.3F, e->absPartition);
}

// U_PARTITION counts only when the type is U-VALUE. With PROPERTIES the written 2.5 is ignored and
// uPartition stays at its built-in 1.0.
TEST(ValoresPorDefecto, UParticionSoloConUValue) {
    auto d =
        DeTexto(kRequeridas + "TYPE_PARTITION = PROPERTIES\nU_PARTITION = 2.5\n" + kNoHabitables);
    EXPECT_EQ("PROPERTIES", d->typePartition);
    EXPECT_FLOAT_EQ(1.0F, d->uPartition);
    d = DeTexto(kRequeridas + "TYPE_PARTITION = U-VALUE\nU_PARTITION = 2.5\n" + kNoHabitables);
    EXPECT_FLOAT_EQ(2.5F, d->uPartition);
}

TEST(ValoresPorDefecto, ClaveCortaDentroDeOtraMasLarga) {
    // HCINT-HOR written before HCINT: each key keeps its own value.
    const auto d = DeTexto("$ x\nHCINT-HOR = 9\n" + kRequeridas + kNoHabitables);
    EXPECT_FLOAT_EQ(3.0F, d->hcint);
    EXPECT_FLOAT_EQ(9.0F, d->hcintHor);
}

TEST(ValoresPorDefecto, PuentesTermicosEnOrden) {
    // P2 is written before P1 to show that bridges keep file order and are not sorted by name.
    // SEVERAL-OPTIONS comes after the blocks, so general keys must still be found past the closing
    // dots.
    const auto d = DeTexto(kRequeridas +
                           "\"P2\" = THERMAL-BRIDGE\n  TTL = 0.4\n  FRSI = 0.7\n  ANGLE-MIN = 10\n"
                           "  ANGLE-MAX = 170\n  TYPE = SLAB\n  PARTITION = NO\n  ..\n"
                           "\"P1\" = THERMAL-BRIDGE\n  TTL = 0.2\n  ..\n"
                           "SEVERAL-OPTIONS = YES\n" +
                           kNoHabitables);
    // Must stop the test on a mismatch, since the elements are indexed below.
    ASSERT_EQ(2, d->NumPuentesTermicos());
    const PuenteTermicoDefecto& a = d->puentesTermicos[0];
    EXPECT_EQ("\"P2\"", a.nombre);
    EXPECT_FLOAT_EQ(0.4F, a.ttl);
    EXPECT_FLOAT_EQ(0.7F, a.frsi);
    EXPECT_FLOAT_EQ(10.0F, a.angleMin);
    EXPECT_FLOAT_EQ(170.0F, a.angleMax);
    EXPECT_EQ("SLAB", a.type);
    EXPECT_EQ("NO", a.partition);
    const PuenteTermicoDefecto& b = d->puentesTermicos[1];
    EXPECT_EQ("\"P1\"", b.nombre);
    EXPECT_FLOAT_EQ(0.2F, b.ttl);
    // P1 gives only TTL, so from here on the checks show what a bridge takes for the fields it
    // omits: FRSI 1, both angles 0, MASONRY and BOTH.
    EXPECT_FLOAT_EQ(1.0F, b.frsi);
    EXPECT_EQ(0.0F, b.angleMin);
    EXPECT_EQ(0.0F, b.angleMax);
    EXPECT_EQ("MASONRY", b.type);
    EXPECT_EQ("BOTH", b.partition);
    EXPECT_TRUE(d->severalOptions);
}

TEST(ValoresPorDefecto, ClaveRequeridaAusenteEsFatal) {
    std::string texto = kRequeridas + kNoHabitables;
    // 11 is the length of the whole line with its newline, so the neighbouring keys stay intact.
    // Were the line not found, erase would throw out_of_range and the test would fail.
    texto.erase(texto.find("HCEXT = 20\n"), 11);
    EXPECT_EQ("No se encuentra: HCEXT en el fichero defectos.inp", MensajeFatal(texto));
    // Keys are read in a fixed order: the first missing one is named.
    EXPECT_EQ("No se encuentra: ROCP en el fichero defectos.inp",
              MensajeFatal("$ x\n" + kNoHabitables));
    texto = kRequeridas + kNoHabitables;
    // 35 characters, newline included. This key closes the required list, so the check covers its
    // far end as well.
    texto.erase(texto.find("LINEAR-THERMAL-TRANSMITTANCE = 0.5\n"), 35);
    EXPECT_EQ("No se encuentra: LINEAR-THERMAL-TRANSMITTANCE en el fichero defectos.inp",
              MensajeFatal(texto));
}

TEST(ValoresPorDefecto, SinNoHabitablesEsFatal) {
    // The missing list has a message of its own, unlike the one for a missing single key.
    EXPECT_EQ("Error en el fichero defectos.inp: Error leyendo NO-HABITABLES",
              MensajeFatal(kRequeridas));
}

TEST(ValoresPorDefecto, ValorQueNoEsNumeroEsFatal) {
    // The reader refuses it first, naming the key and the value.
    EXPECT_EQ("La clave GROUND-K: el valor \"mucho\" no es un n\xFAmero",
              MensajeFatal(kRequeridas + "GROUND-K = mucho\n" + kNoHabitables));
    EXPECT_EQ("La clave NFRMUROS: el valor \"muchos\" no es un n\xFAmero",
              MensajeFatal(kRequeridas + "NFRMUROS = muchos\n" + kNoHabitables));
}

// Automatic shutters make SHUTTER-CONDUCTANCE-FACTOR compulsory, although without them its absence
// simply gives 1.0. The shutter keys are written after NO-HABITABLES, so the reading does not
// depend on that list being last.
TEST(ValoresPorDefecto, PersianasAutomaticas) {
    EXPECT_EQ("No se encuentra: SHUTTER-CONDUCTANCE-FACTOR en el fichero defectos.inp",
              MensajeFatal(kRequeridas + kNoHabitables + "AUTOMATIC-SHUTTER = YES\n"));
    const auto d =
        DeTexto(kRequeridas + kNoHabitables +
                "AUTOMATIC-SHUTTER = YES\nSHUTTER-CONDUCTANCE-FACTOR = 0.8\n"
                "SHUTTER-PERCENTAGE = 50\nSHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER = 0.3\n");
    EXPECT_EQ("YES", d->automaticShutter);
    EXPECT_FLOAT_EQ(0.8F, d->shutterConductanceFactor);
    EXPECT_FLOAT_EQ(50.0F, d->shutterPercentage);
    EXPECT_FLOAT_EQ(0.3F, d->shutterTransmittanceMultiplierSummer);
}

TEST(ValoresPorDefecto, FicheroQueNoSePuedeLeerEsFatal) {
    try {
        // Goes through the constructor that takes a path, which MensajeFatal does not reach
        // because it starts from text.
        ValoresPorDefecto d("/no/existe/defectos.inp");
        FAIL() << "se esperaba ErrorFatal";
    } catch (const ErrorFatal& e) {
        EXPECT_STREQ("No se puede leer el fichero /no/existe/defectos.inp", e.what());
    }
}

// ---- The shipped defaults file -----------------------------------------------------------------

class DefectosDistribuidos : public ::testing::Test {
  protected:
    // AT_DATA_DIR has to be defined by the build as the folder holding defectos.inp. The file is
    // loaded again for each test, so a file that cannot be read fails all of them here.
    void SetUp() override {
        d_ = std::make_unique<ValoresPorDefecto>(std::filesystem::path(AT_DATA_DIR) /
                                                 "defectos.inp");
    }
    std::unique_ptr<ValoresPorDefecto> d_;
};

TEST_F(DefectosDistribuidos, ResistenciasSuperficialesUsuales) {
    // The resistance is the inverse of the sum of both coefficients: 1 / (3.06 + 4.63) = 0.13004,
    // within the tolerance.
    EXPECT_NEAR(0.13, 1.0 / (d_->hcint + d_->hrint), 0.0005);
    // The tight tolerance holds the sum between about 24.994 and 25.006, which with hrext at 4.63
    // puts hcext near 20.37.
    EXPECT_NEAR(0.04, 1.0 / (d_->hcext + d_->hrext), 0.00001);
    EXPECT_NEAR(0.10, 1.0 / (d_->hcintHor + d_->hrintHor), 0.0001);
    // The file's 4.63 equals the built-in value, so only this flag shows that HREXT is really
    // written there.
    EXPECT_EQ('S', d_->hrextDado);
    EXPECT_FLOAT_EQ(4.63F, d_->hrext);
}

TEST_F(DefectosDistribuidos, CadaClaveTomaSuPropiaLinea) {
    // Keys that are part of longer ones come first in the file.
    EXPECT_FLOAT_EQ(3.06F, d_->hcint);
    EXPECT_FLOAT_EQ(5.37F, d_->hcintHor);
    EXPECT_FLOAT_EQ(4.63F, d_->hrint);
    // The built-in value is 42, so 27 can only come from the file. The same goes for
    // alturaForjado, 0.3 against 0.2.
    EXPECT_FLOAT_EQ(27.0F, d_->permeabilidad);
    EXPECT_FLOAT_EQ(100.0F, d_->deltapEnsayoPermeabilidad);
    EXPECT_FLOAT_EQ(0.5F, d_->groundR);
    EXPECT_FLOAT_EQ(2000.0F, d_->groundRo);
    EXPECT_FLOAT_EQ(0.2F, d_->groundReflectance);
    EXPECT_FLOAT_EQ(1.0F, d_->groundL);
    EXPECT_EQ(0.0F, d_->groundL2dsteady);
    EXPECT_FLOAT_EQ(10.0F, d_->h0);
    EXPECT_FLOAT_EQ(3600.0F, d_->deltat);
    EXPECT_EQ(8760, d_->numHoras);
    EXPECT_FLOAT_EQ(15.0F, d_->longitudDeReferencia);
    EXPECT_EQ("ALUMINIUM", d_->spacerType);
    EXPECT_EQ("CUSTOM", d_->internalPartitions);
    EXPECT_TRUE(d_->particionesPersonalizadas);
    EXPECT_EQ("U-VALUE", d_->typePartition);
    EXPECT_FALSE(d_->severalOptions);
    EXPECT_EQ("NO", d_->automaticShutter);
    EXPECT_FLOAT_EQ(0.3F, d_->alturaForjado);
}

TEST_F(DefectosDistribuidos, TiposDePuente) {
    // The checks below index up to element 9, so a shorter list has to end the test here.
    ASSERT_EQ(10, d_->NumPuentesTermicos());
    std::vector<std::string> tipos;
    for (const PuenteTermicoDefecto& p : d_->puentesTermicos) {
        tipos.push_back(p.type);
        EXPECT_EQ('"', p.nombre.front());
        EXPECT_GT(p.frsi, 0.5F);
        // A bridge without FRSI would take 1.0 and fail this strict bound, so it also proves that
        // the key is given for the ten bridges.
        EXPECT_LT(p.frsi, 1.0F);
    }
    // Compares order as well as content; MASONRY appears three times because several bridges share
    // a type.
    EXPECT_EQ((std::vector<std::string>{"MASONRY", "MASONRY", "MASONRY", "HORIZONTAL-SLAB", "SLAB",
                                        "WINDOW-FRAME", "ISOLATED-WALL", "UNDER-EXT", "UNDERGROUND",
                                        "PILLAR"}),
              tipos);
    EXPECT_EQ("\"ESQUINA-SALIENTE\"", d_->puentesTermicos[0].nombre);
    EXPECT_FLOAT_EQ(135.0F, d_->puentesTermicos[0].angleMax);
    EXPECT_EQ("YES", d_->puentesTermicos[1].partition);
    EXPECT_EQ("BOTH", d_->puentesTermicos[5].partition);
    EXPECT_EQ("\"PILAR\"", d_->puentesTermicos[9].nombre);
    EXPECT_FLOAT_EQ(0.6F, d_->puentesTermicos[9].ttl);
}

TEST_F(DefectosDistribuidos, NoHabitables) {
    // Names are kept as written, with quotes and letter case, so the two spellings of the first
    // name remain separate entries.
    EXPECT_EQ((std::vector<std::string>{"\"NO-HABITABLE\"", "\"NoHabitable\"",
                                        "\"NO-ACONDICIONADO-POR-DEFECTO\"", "\"Garaje\"",
                                        "\"Trastero\""}),
              d_->noHabitables);
}

// ---- With the run's Global2 --------------------------------------------------------------------

class DefectosYGlobal2 : public ::testing::Test {
  protected:
    void SetUp() override {
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("ha_defectos_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(carpeta_);
        g_ = std::make_unique<Global2>(carpeta_ / "Error.log");
        // The service is handed over by address, so mensajes_ has to outlive g_; it is declared
        // before g_ for the same result on destruction.
        g_->PonerServicioMensajes(&mensajes_);
        PonerGlobal2Motor(g_.get());
    }
    void TearDown() override {
        // The context was given a raw pointer to g_, so it is cleared before g_ is destroyed. The
        // folder goes last because Global2 was given a log path inside it.
        ReiniciarContextoMotor();
        g_.reset();
        std::filesystem::remove_all(carpeta_);
    }
    std::filesystem::path carpeta_;
    plataforma::MensajesRegistrados mensajes_;
    std::unique_ptr<Global2> g_;
};

TEST_F(DefectosYGlobal2, ParametrosDeLaEjecucionTomanLosDefectos) {
    // NUM-HORAS of the defaults: the first occurrence of the key.
    std::string texto = kRequeridas + "LONGITUD-DE-REFERENCIA = 40\n" + kNoHabitables;
    // 16 is the length of the text replaced, so the newline after it survives.
    texto.replace(texto.find("NUM-HORAS = 8760"), 16, "NUM-HORAS = 72");
    const auto d = DeTexto(texto);
    // Only a raw pointer is passed, so d has to stay alive during both readings below.
    PonerDefectosMotor(d.get());
    const auto entrada = LeerBDL::CrearDeTexto("$ vacia\n", OpcionesLectorMotor());
    // The input has no keys, so both parameters come from the defaults: 40 and 72. The length 40
    // is accepted but flagged as out of range.
    g_->LeerParametrosGenerales(*entrada, carpeta_ / "res.txt");
    EXPECT_FLOAT_EQ(40.0F, g_->longitudReferencia);
    EXPECT_FALSE(g_->longitudReferenciaEnRango);
    EXPECT_EQ(72, g_->numHoras);
    const auto conClaves = LeerBDL::CrearDeTexto("$\nNUM-HORAS = 24\nLONGITUD-DE-REFERENCIA = 10\n",
                                                 OpcionesLectorMotor());
    // Keys in the input now win over the registered defaults: 24 replaces 72, and a length of 10
    // turns the range flag back on, so nothing lingers from the first reading.
    g_->LeerParametrosGenerales(*conClaves, carpeta_ / "res.txt");
    EXPECT_EQ(24, g_->numHoras);
    EXPECT_TRUE(g_->longitudReferenciaEnRango);
}

TEST_F(DefectosYGlobal2, FatalDeLosDefectosSeMuestraYNoTocaElLog) {
    // Written after SetUp has built Global2 on this same path, so whatever construction did to the
    // file cannot affect the check.
    std::ofstream(carpeta_ / "Error.log") << "anterior";
    try {
        DeTexto(kRequeridas);
        FAIL() << "se esperaba ErrorFatal";
    } catch (const ErrorFatal& e) {
        EXPECT_EQ(3, e.codigoSalida);
    }
    // The error is thrown and also shown, exactly once. The test stops here otherwise, as the
    // first call is read next.
    ASSERT_EQ(1U, mensajes_.Llamadas().size());
    EXPECT_EQ("Error en el fichero defectos.inp: Error leyendo NO-HABITABLES",
              mensajes_.Llamadas()[0].texto);
    std::ifstream f(carpeta_ / "Error.log");
    std::string contenido;
    std::getline(f, contenido);
    // The text was written without a newline, so anything appended directly to it would show up in
    // this line.
    EXPECT_EQ("anterior", contenido);
}

}  // namespace
}  // namespace motor
