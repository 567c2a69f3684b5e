// The whole ventilation request with the stand-in engine: preparation, project copy, engine
// argument, marker and results.

#include "ventilation/tozmira.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/servicios_ui_registrados.h"
#include "model/planta.h"
#include "model/proyecto_xml.h"
#include "platform/cerrojo_fichero.h"
#include "platform/codificacion.h"
#include "platform/ficheros.h"
#include "platform/tests/variable_entorno.h"
#include "ventilation/calculo_motor.h"
#include "ventilation/tests/carpeta_prueba.h"
#include "ventilation/tests/proyecto_ventilacion.h"
#include "ventilation/tests/resultados_simulados.h"

namespace {

namespace fs = std::filesystem;

// A SPACE-CONDITIONS block named "D1" stands before the SPACE block of the same name, so a search
// by name alone would land in the wrong block. The refusal cases below edit this text by exact
// match, so a change to a line here must be repeated in them.
const std::string kProyecto =
    "$ proyecto\r\n"
    " \"DATOS GENERALES\" = GENERAL-DATA\r\n"
    "   ArchivoMetSel = \"Burgos.met\"\r\n"
    "   ZONE = \"E1\"\r\n"
    "   ..\r\n"
    "\"D1\" = SPACE-CONDITIONS\r\n"
    "   ..\r\n"
    "\"D1\" = SPACE\r\n"
    "   AREA = 12\r\n"
    "   ..\r\n"
    "$ ---------------------------------\r\n"
    "$ | CONDICIONES OPERACIONALES |\r\n"
    "$ ---------------------------------\r\n"
    "$\r\n"
    "\"Residencial\" = SPACE-CONDITIONS\r\n"
    "   ..\r\n";

// Text outside the copiar_si sections is copied in any case. Of the two sections only
// SN_HorarioGrupo is wanted by the space of this fixture, so DN_HorarioGrupo shows whether the
// selection works.
const std::string kCof =
    "$ comun\r\n"
    "<copiar_si SN_HorarioGrupo>\r\n"
    "\"SN_HorarioGrupo\" = SCHEDULE-PD\r\n"
    "   ..\r\n"
    "</copiar_si>\r\n"
    "<copiar_si DN_HorarioGrupo>\r\n"
    "\"DN_HorarioGrupo\" = SCHEDULE-PD\r\n"
    "</copiar_si>\r\n";

// Refused runs compare the XML file with this text byte for byte, so even a harmless rewrite of
// the file shows up.
const std::string kXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CTE-HE-XML><Tramontel/></CTE-HE-XML>\n";

// A program folder with the stand-in engine as "KELVA", a library folder, a project folder with
// its BDL and XML files, and a temporary folder; one 12 m2 bedroom with its own values.
class CalculoVentilacion : public ProyectoVentilacion {
  protected:
    // The base fixture goes first because the building and floor used below come from it. The
    // routes are handed over last, with the files already in place. TOZMIRA is a single instance
    // shared by the tests of the process, so each case has to give it its own routes.
    void SetUp() override {
        ProyectoVentilacion::SetUp();
        raiz_ = CarpetaDelCaso();
        rutas_ = ProgramaYProyectoEn(raiz_);
        Escribir(rutas_.carpetaLibreria / "OZMIRA_COF.txt", kCof);
        Escribir(rutas_.proyectoBDL, kProyecto);
        Escribir(rutas_.xml, kXml);

        // The group comes first, then the level after ">>>", then the grille after "<<<". Level
        // and grille are the same as those given to "D1" below, which is how the space ends up in
        // G1.
        Edif().listaAsignacionesGrupos = {"G1>>>Simple nivel<<<Autorregulable"};
        // Sides of 4 and 3 and a height of 2.5 give the area of 12 and the volume of 30 that the
        // log test expects.
        Propio("D1", 4.0F, 3.0F, 2.5F, "Dormitorio", "Simple nivel").rejillaVentilacionAsignado =
            "Autorregulable";
        TOZMIRA::Instancia().FijarRutas(rutas_);
    }
    // The case's whole tree goes, including marker, records and copy, so the next case starts with
    // none of them.
    void TearDown() override {
        fs::remove_all(raiz_);
        ProyectoVentilacion::TearDown();
    }

    // It returns void because the ASSERT macros need that. A failed ASSERT here leaves only this
    // helper, and the calling test goes on.
    static void Escribir(const fs::path& ruta, const std::string& texto) {
        ASSERT_TRUE(plataforma::EscribirFichero(ruta, texto));
    }
    // The engine reads its mode from this file when it runs, so the mode must be written before
    // Calcular and holds for later runs of the same case. With no such file the run succeeds.
    void Modo(const std::string& modo) {
        Escribir(rutas_.carpetaPrograma / "kelva_modo.txt", modo + "\n");
    }
    // A missing file gives a text of its own, so a comparison with "" passes only for a file that
    // exists and is empty.
    std::string Leer(const fs::path& ruta) {
        return plataforma::LeerFichero(ruta).value_or("<no existe>");
    }
    // The engine's record of how it was called, line by line. If the engine did not run there is
    // no file, and the list is empty.
    std::vector<std::string> Registro() {
        std::vector<std::string> lineas;
        std::ifstream registro(rutas_.carpetaPrograma / "kelva_registro.txt");
        for (std::string linea; std::getline(registro, linea);) {
            lineas.push_back(linea);
        }
        return lineas;
    }
    // The engine leaves this file when it succeeds; Calcular judges the run by it.
    fs::path Marca() const { return rutas_.carpetaTemporal / kMarcaExito; }
    // The copy lies beside the building file with the extension replaced: NewBDL_UMZ.INP gives
    // NewBDL_UMZ.OZMIRA. The engine is given this copy and not the project's own file.
    fs::path Copia() const { return ConExtension(rutas_.proyectoBDL, ".OZMIRA"); }

    fs::path raiz_;
    RutasVentilacion rutas_;
};

TEST_F(CalculoVentilacion, LogYCaracterizacionByteAByte) {
    ASSERT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Preparada);
    // Preparation also changes the model: the space takes the group found in the assignment list.
    // The refusal tests check that this field stays empty.
    EXPECT_EQ(dynamic_cast<Espacio&>(*PlantaDePrueba().BuscarPorNombre("D1")).grupoVentilacion,
              "G1");
    // The comparison covers the line ends and the single space after the last one.
    EXPECT_EQ(Leer(rutas_.carpetaTemporal / "OZMIRA.log"),
              "D1: Datos del propio espacio\r\n"
              "D1 :sup=12.000000, vol=30.000000, ocu=2.000000\r\n ");
    // The file holds the block of each space first and then the shared conditions between the
    // TROZO-BDL lines, with the copiar_si tags removed. The 33.333332 is how a single precision
    // 33.33... prints with six decimals, so a change to double would alter the text.
    EXPECT_EQ(Leer(rutas_.carpetaTemporal / "OZMIRA_TMP.TMP"),
              "   \"D1\" = SPACE\r\n"
              "        VENTILATION-GROUP = G1\r\n"
              "        VENTILATION-SPACE-TYPE = DORMITORIO\r\n"
              "        VENTILATION-RATE-HS3 = (10.000000, 33.333332)\r\n"
              "        VENTILATION-MODE-SCHEDULE = \"SN_HorarioGrupo\"\r\n"
              "        BLOWER-DOOR-V50 = 1.000000\r\n"
              "        SELF-REGULATING-VENT=YES\r\n"
              "    ..\r\n"
              "\"CONDICIONES-OPERACIONALES\" = TROZO-BDL\r\n"
              "$ comun\r\n"
              "\"SN_HorarioGrupo\" = SCHEDULE-PD\r\n"
              "   ..\r\n"
              "..FIN-TROZO-BDL\r\n");
    // The XML file gets the same characterisation, inside a CDATA section, during preparation and
    // before any engine run.
    EXPECT_NE(Leer(rutas_.xml).find("<OZMIRA_Datos_Caracterizacion><![CDATA[   \"D1\" = SPACE"),
              std::string::npos);
}

// A test whose program folder other runs share gives the stand-in a folder of records of its own:
// its mode is read there and its records written there, nothing in the program's folder; it
// still runs in the program's folder.
TEST_F(CalculoVentilacion, ElSimuladoGuardaSusRegistrosEnLaCarpetaQueSeLeDa) {
    const fs::path registros = raiz_ / "registros";
    fs::create_directories(registros);
    // The variable has to be set before Calcular, since the engine started there looks it up.
    const plataforma::pruebas::VariableTemporal carpeta("KELVA_SIMULADO_CARPETA",
                                                        registros.string());
    Escribir(registros / "kelva_modo.txt", "sin_marca\n");
    ASSERT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Preparada);
    EXPECT_TRUE(TOZMIRA::Instancia().Calcular());  // no marker: the mode was read there
    // The engine counts its runs in this file, so the text also proves that it was started once.
    EXPECT_EQ(Leer(registros / "kelva_veces.txt"), "1\n");
    // Only the records move; the working directory is still the program folder.
    EXPECT_NE(Leer(registros / "kelva_registro.txt")
                  .find("carpeta=" + rutas_.carpetaPrograma.string() + "\n"),
              std::string::npos);
    for (const char* fichero : {"kelva_veces.txt", "kelva_registro.txt"}) {
        EXPECT_FALSE(fs::exists(rutas_.carpetaPrograma / fichero)) << fichero;
    }
}

TEST_F(CalculoVentilacion, ElMotorRecibeOchoCamposEnLaCarpetaDelPrograma) {
    ASSERT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Preparada);
    // Calcular returns true when the run failed, so false is the good result here and in the tests
    // below.
    EXPECT_FALSE(TOZMIRA::Instancia().Calcular());
    // The engine tells the fields apart by position, so their order is part of the contract. The
    // last field is in Windows-1252, where \xF3 is a single byte.
    const std::vector<std::string> campos = {
        Copia().string(),
        "Burgos.met",
        "E1",
        ConExtension(rutas_.proyectoBDL, ".RESULTADOS_BORRAR").string(),
        (rutas_.carpetaLibreria / "Tablas(ZOLB).dat").string(),
        Marca().string(),
        "Orvalia",
        "Tramontel para ventilaci\xF3n"};
    // The fields are joined by bare commas with no quoting. A comma inside a field would shift
    // those after it, which is why CamposMotor refuses such values.
    std::string unido;
    for (const std::string& campo : campos) {
        unido += (unido.empty() ? "" : ",") + campo;
    }
    // argc is 2: the program's path, then all eight fields in one argument. The "campo=" lines
    // show how the engine split it again.
    std::vector<std::string> esperado = {
        "argc=2", "argv=" + (rutas_.carpetaPrograma / "KELVA").string(), "argv=" + unido,
        "carpeta=" + rutas_.carpetaPrograma.string()};
    for (const std::string& campo : campos) {
        esperado.push_back("campo=" + campo);
    }
    EXPECT_EQ(Registro(), esperado);
    // Neither the marker nor the scratch results file outlives a successful run, so the next run
    // cannot mistake them for its own.
    EXPECT_FALSE(fs::exists(Marca()));
    EXPECT_FALSE(fs::exists(ConExtension(rutas_.proyectoBDL, ".RESULTADOS_BORRAR")));
    EXPECT_TRUE(Textos().empty());

    const std::string copia = Leer(Copia());
    // The ventilation lines go straight after the header of the SPACE block, ahead of the
    // project's own AREA line, and not into the SPACE-CONDITIONS block of the same name.
    EXPECT_NE(copia.find("\"D1\" = SPACE\r\n        VENTILATION-GROUP = G1\r\n"),
              std::string::npos);
    // The shared schedules go after the closing "$" line of the operational conditions banner and
    // before the first block that follows it.
    EXPECT_NE(copia.find("$\r\n$ comun\r\n\"SN_HorarioGrupo\" = SCHEDULE-PD\r\n   ..\r\n"
                         "\"Residencial\""),
              std::string::npos)
        << copia;

    // The .RES file fills the "Objeto" arrays and the .RE2 file the "Ventilacion" ones. One array
    // of each is checked, so swapped files would be noticed.
    ASSERT_TRUE(TOZMIRA::Instancia().LeerResultados());
    EXPECT_EQ(TOZMIRA::Instancia().Resultados()->calefaccionObjeto, kCalefaccionObjeto);
    EXPECT_EQ(TOZMIRA::Instancia().Resultados()->refrigeracionVentilacion,
              kRefrigeracionVentilacion);
}

// The copy is built from the project's file each time, not from the copy before it. Otherwise the
// second run would hold the ventilation lines twice.
TEST_F(CalculoVentilacion, DosCalculosSeguidosDanLaMismaCopia) {
    ASSERT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Preparada);
    ASSERT_FALSE(TOZMIRA::Instancia().Calcular());
    const std::string primera = Leer(Copia());
    ASSERT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Preparada);
    ASSERT_FALSE(TOZMIRA::Instancia().Calcular());
    EXPECT_EQ(Leer(Copia()), primera);
    // The project's own building file is only read.
    EXPECT_EQ(Leer(rutas_.proyectoBDL), kProyecto);
}

// Two ways to end without a marker: the engine finishes but leaves none, or it fails. The user
// gets the same message for both.
struct CasoFalloMotor {
    const char* nombre;
    const char* modo;
};

class FalloDelMotor : public CalculoVentilacion,
                      public ::testing::WithParamInterface<CasoFalloMotor> {};

TEST_P(FalloDelMotor, SinMarcaEsUnError) {
    Modo(GetParam().modo);
    // The marker is written before the preparation, when the temporary folder need not exist yet.
    fs::create_directories(Marca().parent_path());
    // A marker left by an earlier run must be deleted before the engine starts. If it stayed, this
    // failed run would pass for a good one.
    Escribir(Marca(), "de un calculo anterior\n");
    ASSERT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Preparada);
    EXPECT_TRUE(TOZMIRA::Instancia().Calcular());
    EXPECT_FALSE(fs::exists(Marca()));
    // One message for the whole of preparation and run; a second one from the results reader would
    // fail here.
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes_.Llamadas()[0].texto,
              "Error en los c\xC3\xA1lculos. Por favor, revise sus datos de entrada");
    EXPECT_EQ(mensajes_.Llamadas()[0].icono, plataforma::Icono::Aviso);
}

INSTANTIATE_TEST_SUITE_P(Modos, FalloDelMotor,
                         ::testing::Values(CasoFalloMotor{"SinMarca", "sin_marca"},
                                           CasoFalloMotor{"SeCae", "fallo"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(CalculoVentilacion, LosResultadosDeUnCalculoAnteriorNoSeLeenComoNuevos) {
    ASSERT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Preparada);
    ASSERT_FALSE(TOZMIRA::Instancia().Calcular());
    // Makes sure there are old results to lose; without them the checks at the end would pass for
    // nothing.
    ASSERT_TRUE(fs::exists(ConExtension(rutas_.proyectoBDL, ".RES")));
    Modo("fallo");
    // The engine fails this time, while a marker and the results of the run before are already on
    // disk.
    Escribir(Marca(), "de otro programa\n");
    ASSERT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Preparada);
    ASSERT_TRUE(TOZMIRA::Instancia().Calcular());
    // Both files of the earlier run must be gone, so that LeerResultados has nothing old to read
    // and fails too.
    EXPECT_FALSE(fs::exists(ConExtension(rutas_.proyectoBDL, ".RES")));
    EXPECT_FALSE(fs::exists(ConExtension(rutas_.proyectoBDL, ".RE2")));
    EXPECT_FALSE(TOZMIRA::Instancia().LeerResultados());
}

TEST_F(CalculoVentilacion, LasVentanasSeRepintanMientrasElMotorCalcula) {
    // The services are handed over by address, so this object has to stay alive for as long as
    // Calcular may call it.
    ServiciosUIRegistrados servicios;
    PonerServiciosUI(&servicios);
    Modo("lento");
    ASSERT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Preparada);
    // Read after the preparation, so that only the messages processed during the run are counted.
    const int antes = servicios.mensajesProcesados;
    EXPECT_FALSE(TOZMIRA::Instancia().Calcular());
    // Half a second of engine at a repaint every 50 ms.
    EXPECT_GE(servicios.mensajesProcesados, antes + 5);
}

// Here the engine does leave its marker, and the fault lies in the content of its results files.
struct CasoResultadosMalos {
    const char* nombre;
    const char* modo;
    const char* mensaje;
};

class ResultadosDelMotor : public CalculoVentilacion,
                           public ::testing::WithParamInterface<CasoResultadosMalos> {};

// The engine left its marker, but a run whose results cannot be read failed: the reader's
// message ends the run, and the results of the run before are not offered as this one's.
TEST_P(ResultadosDelMotor, ElCalculoFallaConSuMensajeYSinResultados) {
    // A good run comes first, so that there are results in memory which the failed run has to
    // drop.
    ASSERT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Preparada);
    ASSERT_FALSE(TOZMIRA::Instancia().Calcular());
    ASSERT_TRUE(TOZMIRA::Instancia().Resultados().has_value());
    EXPECT_EQ(TOZMIRA::Instancia().Resultados()->calefaccionObjeto, kCalefaccionObjeto);
    // The mode changes only now; set earlier, it would have spoiled the first run.
    Modo(GetParam().modo);
    ASSERT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Preparada);
    EXPECT_TRUE(TOZMIRA::Instancia().Calcular());
    // The list is compared whole, so the reader's message must be the only one, without the
    // general error about the input data beside it.
    EXPECT_EQ(Textos(), (std::vector<std::string>{GetParam().mensaje}));
    EXPECT_FALSE(TOZMIRA::Instancia().Resultados().has_value());
    EXPECT_FALSE(fs::exists(Marca()));
}

// In "sin_edificio" the file ends with no building heading. In "truncado" it ends just after the
// cooling row: both demand rows are there, but the rest of the block is missing, and that is
// enough to reject the file.
INSTANTIATE_TEST_SUITE_P(
    Modos, ResultadosDelMotor,
    ::testing::Values(CasoResultadosMalos{"SinEdificio", "sin_edificio",
                                          "Error en fichero de resultados"},
                      CasoResultadosMalos{"Truncado", "truncado",
                                          "Fallo en lectura de resultados del edificio objeto"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// One edit of kProyecto: the first occurrence of "de" becomes "a", and an empty "a" removes the
// text.
struct CasoRechazo {
    const char* nombre;
    std::string de;
    std::string a;
    std::string mensaje;  // its start; "{ruta}" stands for the building file's path
};

class RechazoDelCalculo : public CalculoVentilacion,
                          public ::testing::WithParamInterface<CasoRechazo> {};

TEST_P(RechazoDelCalculo, UnMensajeNadaEscritoYElMotorNoArranca) {
    std::string proyecto = kProyecto;
    // If "de" is not in the project, find gives npos and replace throws, so a case that no longer
    // matches kProyecto fails instead of testing nothing.
    proyecto.replace(proyecto.find(GetParam().de), GetParam().de.size(), GetParam().a);
    Escribir(rutas_.proyectoBDL, proyecto);
    EXPECT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Rechazada);
    // Calcular after a refused preparation reports failure and adds no message of its own; the
    // count below covers both calls.
    EXPECT_TRUE(TOZMIRA::Instancia().Calcular());
    ASSERT_EQ(Textos().size(), 1U);
    std::string mensaje = GetParam().mensaje;
    if (const std::size_t ruta = mensaje.find("{ruta}"); ruta != std::string::npos) {
        // The 6 is the length of "{ruta}". The path is known only at run time, because each case
        // has its own folder.
        mensaje.replace(ruta, 6, rutas_.proyectoBDL.string());
    }
    // Only the start is compared, as some cases give no more than the beginning of the message.
    EXPECT_TRUE(Textos()[0].starts_with(mensaje)) << Textos()[0];
    EXPECT_FALSE(fs::exists(rutas_.carpetaTemporal / "OZMIRA.log"));
    EXPECT_FALSE(fs::exists(rutas_.carpetaTemporal / "OZMIRA_TMP.TMP"));
    EXPECT_EQ(Leer(rutas_.xml), kXml);
    EXPECT_FALSE(fs::exists(Copia()));
    // No record file means that the engine was not started at all.
    EXPECT_FALSE(fs::exists(rutas_.carpetaPrograma / "kelva_registro.txt"));
    EXPECT_EQ(dynamic_cast<Espacio&>(*PlantaDePrueba().BuscarPorNombre("D1")).grupoVentilacion, "");
}

// An empty ZONE counts as missing. "SinCabeceraDelEspacio" matches the line end as well, so it
// skips the SPACE-CONDITIONS line above; that block stays in the file and must not be taken for
// the space. "SinBanner" removes the line that tells where the schedules go.
INSTANTIATE_TEST_SUITE_P(
    Proyectos, RechazoDelCalculo,
    ::testing::Values(
        // The cause named: the block, or which of its two keys.
        CasoRechazo{"SinZona", "   ZONE = \"E1\"\r\n", "",
                    "Al bloque GENERAL-DATA del fichero del edificio {ruta}"
                    " le falta la zona clim\xC3\xA1tica (ZONE). No se ha calculado nada."},
        CasoRechazo{"ZonaVacia", "\"E1\"", "\"\"",
                    "Al bloque GENERAL-DATA del fichero del edificio {ruta}"
                    " le falta la zona clim\xC3\xA1tica (ZONE). No se ha calculado nada."},
        CasoRechazo{"SinMeteorologia", "   ArchivoMetSel = \"Burgos.met\"\r\n", "",
                    "Al bloque GENERAL-DATA del fichero del edificio {ruta}"
                    " le falta el fichero meteorol\xC3\xB3gico (ArchivoMetSel). No se ha "
                    "calculado nada."},
        CasoRechazo{"SinNinguno", "   ArchivoMetSel = \"Burgos.met\"\r\n   ZONE = \"E1\"\r\n", "",
                    "Al bloque GENERAL-DATA del fichero del edificio {ruta}"
                    " le faltan el fichero meteorol\xC3\xB3gico (ArchivoMetSel) y la zona "
                    "clim\xC3\xA1tica (ZONE). No se ha calculado nada."},
        CasoRechazo{"SinDatosGenerales",
                    " \"DATOS GENERALES\" = GENERAL-DATA\r\n   ArchivoMetSel = \"Burgos.met\"\r\n"
                    "   ZONE = \"E1\"\r\n   ..\r\n",
                    "",
                    "El fichero del edificio {ruta}"
                    " no tiene bloque GENERAL-DATA: le faltan el fichero meteorol\xC3\xB3gico "
                    "(ArchivoMetSel) y la zona clim\xC3\xA1tica (ZONE) del c\xC3\xA1lculo. No "
                    "se ha calculado nada."},
        CasoRechazo{"ComaEnLaZona", "\"E1\"", "\"E1,D\"", "El valor \"E1,D\" tiene una coma"},
        CasoRechazo{"SinCabeceraDelEspacio", "\"D1\" = SPACE\r\n", "\"D1\" = SPACES\r\n",
                    "No se encuentra el espacio \"D1\""},
        CasoRechazo{"SinBanner", "$ | CONDICIONES OPERACIONALES |", "$ | CONDICIONES |",
                    "No se encuentra la l\xC3\xADnea"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A floor removed in the model only: "Guardar" keeps the values of the floor and its spaces as
// they were, and "Calcular" refuses to run the building file, which still holds them, naming
// its spaces.
TEST_F(CalculoVentilacion, PlantaQuitadaEnElModeloSeConservaYNoSeCalcula) {
    // The file gets the floor and its two spaces just before the banner; the model gets the same
    // below, so both agree until the floor is removed.
    std::string proyecto = kProyecto;
    proyecto.insert(proyecto.find("$ ---"),
                    "\"P2\" = FLOOR\r\n   ..\r\n\"Dormitorios\" = SPACE\r\n   ..\r\n"
                    "\"Ba\xF1o\" = SPACE\r\n   ..\r\n");
    Escribir(rutas_.proyectoBDL, proyecto);
    auto planta = std::make_unique<Planta>("P2");
    planta->ventilacionActiva = true;
    planta->grupoVentilacionDefecto = "G1";
    for (const char* nombre : {"Dormitorios", "Ba\xF1o"}) {
        auto espacio = std::make_unique<Espacio>(nombre);
        espacio->usoEspaciosDefecto = "Dormitorio";
        planta->AnadirHijo(std::move(espacio));
    }
    // Moving the unique_ptr empties it, so the plain pointer is kept to name the floor when it is
    // removed.
    Planta* quitada = planta.get();
    Edif().AnadirHijo(std::move(planta));
    // Saving with the floor still in the model writes the elements that the second save must
    // preserve.
    ASSERT_EQ(GuardarVentilacionProyecto(rutas_.xml, Edif()), EstadoXML::Correcto);
    const std::string guardado = Leer(rutas_.xml);
    // Cuts out the text from the floor's element to the end of its last space. If either tag is
    // missing it returns a fixed text, so two files that both lack the elements would compare
    // equal; the check for "<OZ_Espacio_Dormitorios>" below rules that out.
    const auto elementos = [](const std::string& xml) {
        const std::size_t desde = xml.find("<OZ_Planta_P2>");
        const std::size_t hasta = xml.find("</OZ_Espacio_Ba\xC3\xB1o>");
        return desde == std::string::npos || hasta == std::string::npos
                   ? std::string("<sin elementos>")
                   : xml.substr(desde, hasta - desde);
    };

    // From here the model no longer has the floor, while the building file still does.
    ASSERT_NE(Edif().QuitarHijo(quitada), nullptr);
    ASSERT_EQ(GuardarVentilacionProyecto(rutas_.xml, Edif()), EstadoXML::Correcto);
    const std::string xml = Leer(rutas_.xml);
    EXPECT_EQ(elementos(xml), elementos(guardado));
    EXPECT_NE(elementos(xml).find("<OZ_Espacio_Dormitorios>"), std::string::npos);

    EXPECT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Rechazada);
    EXPECT_TRUE(TOZMIRA::Instancia().Calcular());
    ASSERT_EQ(Textos().size(), 1U);
    // Each name stands quoted on a line of its own. The Windows-1252 \xF1 of the model appears as
    // UTF-8 in the message.
    EXPECT_NE(Textos()[0].find("\n\"Dormitorios\"\n\"Ba\xC3\xB1o\"\n"), std::string::npos)
        << Textos()[0];
    // "D1" is in both the file and the model, so it must not be listed.
    EXPECT_EQ(Textos()[0].find("\"D1\""), std::string::npos) << Textos()[0];
    EXPECT_FALSE(fs::exists(rutas_.carpetaTemporal / "OZMIRA.log"));
    EXPECT_FALSE(fs::exists(rutas_.carpetaTemporal / "OZMIRA_TMP.TMP"));
    // Compared with the file after the second save, since the refusal must not add a
    // characterisation to it.
    EXPECT_EQ(Leer(rutas_.xml), xml);
    EXPECT_FALSE(fs::exists(Copia()));
    EXPECT_FALSE(fs::exists(rutas_.carpetaPrograma / "kelva_registro.txt"));
}

// The spaces are put into the model by hand, just as an import would have left them, with name and
// cause in Windows-1252.
struct CasoNoLeido {
    const char* nombre;
    std::string anadido;  // to the building file, before the conditions
    std::vector<EspacioNoLeido> noLeidos;
};

class EspaciosNoLeidos : public CalculoVentilacion,
                         public ::testing::WithParamInterface<CasoNoLeido> {};

// A space the import did not read or could not place is refused before anything is written,
// named with its cause, and never as one that is no longer in the project.
TEST_P(EspaciosNoLeidos, SeNombranConSuMotivoYNadaSeEscribe) {
    std::string proyecto = kProyecto;
    proyecto.insert(proyecto.find("$ ---"), GetParam().anadido);
    Escribir(rutas_.proyectoBDL, proyecto);
    // Set before the preparation, which reads this list from the building and refuses if there is
    // anything in it.
    Edif().espaciosNoLeidos = GetParam().noLeidos;
    EXPECT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Rechazada);
    EXPECT_TRUE(TOZMIRA::Instancia().Calcular());
    ASSERT_EQ(Textos().size(), 1U);
    const std::string mensaje = Textos()[0];
    for (const EspacioNoLeido& e : GetParam().noLeidos) {
        // Each space has its own line, with the name in quotes and then its cause, both converted
        // to UTF-8.
        EXPECT_NE(mensaje.find("\n\"" + plataforma::Utf8DesdeCp1252(e.nombre) +
                               "\": " + plataforma::Utf8DesdeCp1252(e.motivo) + "\n"),
                  std::string::npos)
            << mensaje;
    }
    // This is the start of the wording for a space that has left the project, which would be the
    // wrong cause here.
    EXPECT_EQ(mensaje.find("ya no est"), std::string::npos) << mensaje;
    EXPECT_TRUE(mensaje.ends_with("\nNo se ha calculado nada.")) << mensaje;
    // Not even the temporary folder has been created, so the refusal comes before the log is
    // opened.
    EXPECT_FALSE(fs::exists(rutas_.carpetaTemporal));
    EXPECT_EQ(Leer(rutas_.xml), kXml);
    EXPECT_FALSE(fs::exists(Copia()));
    EXPECT_FALSE(fs::exists(rutas_.carpetaPrograma / "kelva_registro.txt"));
    EXPECT_EQ(dynamic_cast<Espacio&>(*PlantaDePrueba().BuscarPorNombre("D1")).grupoVentilacion, "");
}

// The string literals are split after some escapes because \x takes as many hexadecimal digits as
// follow: "\xFA" joined to "a", or "\xED" to "da", would be read as one longer escape.
INSTANTIATE_TEST_SUITE_P(
    Casos, EspaciosNoLeidos,
    ::testing::Values(
        // Read, with an outline that places nothing: area and volume would be 0.
        CasoNoLeido{"ContornoRechazado",
                    "",
                    {{"D1",
                      "su contorno Inf da puntos, longitudes o \xE1reas que no son "
                      "finitos y no se sit\xFA"
                      "a"}}},
        // In a floor block that was not read: the file holds it, the model does not.
        CasoNoLeido{"EnUnaPlantaNoLeida",
                    "\"Buhardilla\" = SPACE\r\n   ..\r\n\"Ba\xF1o\" = SPACE\r\n   ..\r\n",
                    {{"Buhardilla",
                      "no est\xE1 dentro de una planta le\xED"
                      "da"},
                     {"Ba\xF1o",
                      "no est\xE1 dentro de una planta le\xED"
                      "da"}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Values of the building file the load did not take as written: the engine would read them as
// they stand. One message names each (a Windows-1252 name shown whole), and the spaces not placed
// with them; nothing is written.
TEST_F(CalculoVentilacion, ValoresNoTomadosSeNombranConLosEspaciosYNadaSeEscribe) {
    // The first value is given twice to check that the message names it once. The last one is
    // empty and must appear as "(sin valor)". The \x96 is a Windows-1252 dash, which becomes the
    // three bytes E2 80 93 in UTF-8.
    Edif().valoresNoTomados = {{"\"Planta \x96 1\" = FLOOR", "SPACE-HEIGHT", "-2.6"},
                               {"\"Planta \x96 1\" = FLOOR", "SPACE-HEIGHT", "-2.6"},
                               {"\"Edificio\" = BUILD-PARAMETERS", "AZIMUTH", ""}};
    Edif().espaciosNoLeidos = {{"D1", "su contorno C se corta a s\xED mismo (lados 1 y 3)"}};
    EXPECT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Rechazada);
    ASSERT_EQ(Textos().size(), 1U);
    const std::string mensaje = Textos()[0];
    EXPECT_TRUE(
        mensaje.starts_with("Al cargar el proyecto no se tomaron como est\xC3\xA1n "
                            "escritos estos valores del edificio"))
        << mensaje;
    for (const char* linea :
         {"\n\"Planta \xE2\x80\x93 1\" = FLOOR: SPACE-HEIGHT = -2.6\n",
          "\n\"Edificio\" = BUILD-PARAMETERS: AZIMUTH = (sin valor)\n",
          "\n\"D1\": su contorno C se corta a s\xC3\xAD mismo (lados 1 y 3)\n"}) {
        EXPECT_NE(mensaje.find(linea), std::string::npos) << linea << mensaje;
    }
    // The first and last occurrence are the same, so the repeated value was listed once.
    EXPECT_EQ(mensaje.find("SPACE-HEIGHT"), mensaje.rfind("SPACE-HEIGHT")) << mensaje;
    // The closing sentence is 24 bytes long. Its first occurrence must be at the very end, so it
    // appears once although values and spaces are refused together.
    EXPECT_EQ(mensaje.find("No se ha calculado nada."), mensaje.size() - 24) << mensaje;
    EXPECT_FALSE(fs::exists(rutas_.carpetaTemporal));
    EXPECT_EQ(Leer(rutas_.xml), kXml);
    EXPECT_FALSE(fs::exists(Copia()));
}

TEST_F(CalculoVentilacion, CopiaQueNoSePuedeEscribirNoArrancaElMotor) {
    // A folder in the place of the copy makes opening it for writing fail for any user, root
    // included, which a permission would not.
    fs::create_directories(Copia());
    // Preparation does not touch the copy, so it still succeeds; the copy is written by Calcular
    // before it starts the engine.
    ASSERT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Preparada);
    EXPECT_TRUE(TOZMIRA::Instancia().Calcular());
    EXPECT_EQ(Textos(), (std::vector<std::string>{"El archivo " + Copia().string() +
                                                  " no se ha podido abrir"}));
    EXPECT_FALSE(fs::exists(rutas_.carpetaPrograma / "kelva_registro.txt"));
}

TEST_F(CalculoVentilacion, NadaQueCalcularDejaElLogVacio) {
    Edif().ventilacionActiva = false;
    dynamic_cast<Espacio&>(*PlantaDePrueba().BuscarPorNombre("D1")).ventilacionActiva = false;
    EXPECT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::NadaQueCalcular);
    // The log exists and is empty. Had it not been written, Leer would give "<no existe>".
    EXPECT_EQ(Leer(rutas_.carpetaTemporal / "OZMIRA.log"), "");
    EXPECT_EQ(Leer(rutas_.xml), kXml);
}

TEST_F(CalculoVentilacion, LasCondicionesDeLaLibreriaDelPrograma) {
    // SetUp has already written a short conditions file, and without overwrite_existing copy_file
    // would throw because the target exists.
    fs::copy_file(fs::path(AT_DATA_DIR) / "OZMIRA_COF.txt",
                  rutas_.carpetaLibreria / "OZMIRA_COF.txt", fs::copy_options::overwrite_existing);
    ASSERT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Preparada);
    const std::string caracterizacion = Leer(rutas_.carpetaTemporal / "OZMIRA_TMP.TMP");
    EXPECT_NE(caracterizacion.find("\"SN_HorarioGrupo\" = SCHEDULE-PD"), std::string::npos);
    // The schedules every section uses come before the sections.
    EXPECT_NE(caracterizacion.find("\"S_VENT_NIVEL1\" = WEEK-SCHEDULE-PD"), std::string::npos);
    EXPECT_EQ(caracterizacion.find("\"DN_HorarioGrupo\""), std::string::npos);
    // Neither the opening nor the closing tags may reach the engine's input.
    EXPECT_EQ(caracterizacion.find("copiar_si"), std::string::npos);
}

}  // namespace

namespace {

struct CasoTextoDelRechazo {
    const char* nombre;
    const char* carpeta;   // of the project, as the user named it (UTF-8)
    const char* zona;      // as the BDL file holds it (Windows-1252)
    const char* mostrado;  // how the refused value ends in the message (UTF-8)
};

// Calls CamposMotor directly, with no preparation and no engine run, since only the wording of its
// error matters here.
class TextoDelRechazo : public CalculoVentilacion,
                        public ::testing::WithParamInterface<CasoTextoDelRechazo> {};

// A path is shown as the user wrote it and a value of the BDL file in its own characters: an
// accent is never shown as two Latin-1 characters.
TEST_P(TextoDelRechazo, ElValorSeMuestraComoSeEscribio) {
    const CasoTextoDelRechazo& c = GetParam();
    // A copy of the routes is changed, so TOZMIRA keeps those given in SetUp.
    RutasVentilacion rutas = rutas_;
    rutas.proyectoBDL = raiz_ / "Proyectos" / c.carpeta / "NewBDL_UMZ.INP";
    fs::create_directories(rutas.proyectoBDL.parent_path());
    std::string proyecto = kProyecto;
    // Replaces the four characters of "E1" with its quotes. In the path case the zone stays the
    // same and the comma comes from the folder.
    proyecto.replace(proyecto.find("\"E1\""), 4, std::string("\"") + c.zona + "\"");
    Escribir(rutas.proyectoBDL, proyecto);
    std::string error;
    EXPECT_FALSE(CamposMotor(rutas, error).has_value());
    EXPECT_TRUE(error.starts_with("El valor \"")) << error;
    // The text must end exactly as the user knows it: the path is UTF-8 already and must not be
    // converted again, while the zone's \xD1 has to become C3 91.
    EXPECT_NE(error.find(std::string(c.mostrado) + "\" tiene una coma o un salto de l\xC3\xADnea"),
              std::string::npos)
        << error;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextoDelRechazo,
    ::testing::Values(CasoTextoDelRechazo{"RutaConTilde", "Casa, P\xC3\xA9rez", "E1",
                                          "/Proyectos/Casa, P\xC3\xA9rez/NewBDL_UMZ.OZMIRA"},
                      CasoTextoDelRechazo{"ZonaConEnie", "P", "E1,\xD1", "E1,\xC3\x91"}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoNombresWindows {
    const char* nombre;
    std::string declaracion;  // the XML file's encoding
};

class NombresWindows1252 : public CalculoVentilacion,
                           public ::testing::WithParamInterface<CasoNombresWindows> {};

// A space and a group named with the Windows-1252 characters that ISO-8859-1 lacks: the
// characterisation the XML file keeps reads back byte for byte, and the engine gets the names as
// the project holds them.
TEST_P(NombresWindows1252, LaCaracterizacionVuelveByteAByteYElMotorRecibeLosNombres) {
    // The literals are split because the letters A and B after \x93 and \x91 are hexadecimal
    // digits and would be read as part of the escape.
    const std::string espacio =
        "Coc\x96ina \x85 \x80 \x93"
        "A\x94 \x91"
        "B\x92";
    const std::string grupo = "Dormitorios \x96 A";
    std::string proyecto = kProyecto;
    // The search includes the line end, so it passes over the SPACE-CONDITIONS line of "D1", which
    // comes first.
    proyecto.replace(proyecto.find("\"D1\" = SPACE\r\n"), 13, "\"" + espacio + "\" = SPACE");
    Escribir(rutas_.proyectoBDL, proyecto);
    const std::string xml = "<?xml version=\"1.0\" encoding=\"" + GetParam().declaracion +
                            "\"?>\n<CTE-HE-XML><Tramontel/></CTE-HE-XML>\n";
    Escribir(rutas_.xml, xml);
    // "D1" no longer has a SPACE block in the file, so leaving it in the model would get the
    // project refused.
    PlantaDePrueba().QuitarHijo(PlantaDePrueba().BuscarPorNombre("D1"));
    Edif().listaGrupos.push_back(grupo);
    Edif().listaAsignacionesGrupos = {grupo + ">>>Simple nivel<<<Autorregulable"};
    // The space is given the group itself as well as the level and grille that the assignment
    // names.
    Propio(espacio, 4.0F, 3.0F, 2.5F, "Dormitorio", "Simple nivel", grupo)
        .rejillaVentilacionAsignado = "Autorregulable";

    // The text after << is evaluated only if the check fails, and it shows the reason of the
    // refusal.
    ASSERT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Preparada)
        << (Textos().empty() ? "" : Textos()[0]);
    ASSERT_FALSE(TOZMIRA::Instancia().Calcular()) << (Textos().empty() ? "" : Textos()[0]);
    EXPECT_TRUE(Textos().empty()) << Textos()[0];

    const std::string caracterizacion = Leer(rutas_.carpetaTemporal / "OZMIRA_TMP.TMP");
    const std::string bloque = "   \"" + espacio +
                               "\" = SPACE\r\n"
                               "        VENTILATION-GROUP = " +
                               grupo + "\r\n";
    EXPECT_TRUE(caracterizacion.starts_with(bloque)) << caracterizacion;
    std::string guardada;
    // The text may be split over several nodes of the element, so the values of all its children
    // are joined.
    ASSERT_EQ(LeerBloqueProyecto(rutas_.xml,
                                 [&](pugi::xml_node b) {
                                     for (pugi::xml_node parte :
                                          b.child("OZMIRA_Datos_Caracterizacion").children()) {
                                         guardada += parte.value();
                                     }
                                 }),
              EstadoXML::Correcto);
    // An XML parser turns each CRLF into a single LF, so the line ends are put back before the
    // comparison with the scratch file.
    EXPECT_EQ(plataforma::ConFinesDeLineaCrLf(plataforma::Cp1252DesdeUtf8(guardada)),
              caracterizacion);
    // Going to Windows-1252 and back changes nothing, so no character was replaced by a substitute
    // on the way.
    EXPECT_EQ(plataforma::Utf8DesdeCp1252(plataforma::Cp1252DesdeUtf8(guardada)), guardada);
    // The engine's copy: the space's block after the project's own header, in Windows-1252.
    const std::string copia = Leer(Copia());
    EXPECT_NE(
        copia.find("\"" + espacio + "\" = SPACE\r\n        VENTILATION-GROUP = " + grupo + "\r\n"),
        std::string::npos)
        << copia;
    // Neither an escaped dash nor a numeric character reference from the XML side may end up in
    // the names the engine reads.
    EXPECT_EQ(copia.find("_x2013_"), std::string::npos) << copia;
    EXPECT_EQ(copia.find("&#x"), std::string::npos) << copia;
}

// The XML text written by the test is plain ASCII, so the three cases differ only in the encoding
// they declare.
INSTANTIATE_TEST_SUITE_P(Codificaciones, NombresWindows1252,
                         ::testing::Values(CasoNombresWindows{"Latin1", "ISO-8859-1"},
                                           CasoNombresWindows{"Windows1252", "windows-1252"},
                                           CasoNombresWindows{"Utf8", "UTF-8"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// One calculation per project at a time, whichever window or program runs it.
class CalculoEnMarcha : public CalculoVentilacion {
  protected:
    // The lock file lies beside the building file, so whoever opens the same project meets the
    // same lock.
    fs::path Cerrojo() const { return ConExtension(rutas_.proyectoBDL, ".CALCULANDO"); }
    // Nothing of the run written: the XML file as it was, no scratch file, no copy, no engine.
    void NadaEscrito(const std::string& xml) {
        // The caller passes the expected content, because another process may have changed the XML
        // file legitimately.
        EXPECT_EQ(Leer(rutas_.xml), xml);
        for (const fs::path& fichero :
             {rutas_.carpetaTemporal / "OZMIRA.log", rutas_.carpetaTemporal / "OZMIRA_TMP.TMP",
              Copia(), rutas_.carpetaPrograma / "kelva_veces.txt"}) {
            EXPECT_FALSE(fs::exists(fichero)) << fichero;
        }
    }
    // A child process that prepares and runs the project with the engine in the mode given; it
    // says through a pipe when it holds the project, then runs, or dies as a crash would.
    pid_t OtroProceso(bool caerse) {
        // The child is a copy of this process, so its TOZMIRA already has the routes of the case.
        // Its messages, though, stay in its own memory, which is why the outcome travels through
        // the pipe as 'P' or 'N'.
        int tubo[2];
        EXPECT_EQ(::pipe(tubo), 0);
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            ::close(tubo[0]);
            const char preparado =
                TOZMIRA::Instancia().PrepararDatos() == Preparacion::Preparada ? 'P' : 'N';
            (void)::write(tubo[1], &preparado, 1);
            if (caerse) {
                ::raise(SIGKILL);
            }
            // The _exit that follows keeps the child from going on with the test and from running
            // TearDown, which would delete the folder the parent is still using.
            TOZMIRA::Instancia().Calcular();
            ::_exit(0);
        }
        ::close(tubo[1]);
        char preparado = 0;
        // Blocks until the child has prepared, so the lock is taken when this returns. The parent
        // has closed its own writing end, so a child that died early gives 0 here and not an
        // endless wait.
        EXPECT_EQ(::read(tubo[0], &preparado, 1), 1);
        ::close(tubo[0]);
        EXPECT_EQ(preparado, 'P');
        return hijo;
    }
    // Must be called for each child: it waits until the process has ended and its locks are
    // released.
    static void Esperar(pid_t hijo) {
        int estado = 0;
        ::waitpid(hijo, &estado, 0);
    }
    // The process is passed as text because it is quoted from what the holder wrote into the lock
    // file, without the line end.
    std::string Rechazo(const std::string& proceso) const {
        return "Ya se est\xC3\xA1 calculando el proyecto " + rutas_.proyectoBDL.string() +
               " en otra ventana (proceso " + proceso +
               "): los dos c\xC3\xA1lculos escribir\xC3\xAD"
               "an los mismos ficheros. Espere a que termine. No se ha calculado nada.";
    }
};

// Held by another window of this program: refused naming it, nothing written, its lock left
// as it was; once it ends, the next one runs, holding the lock to the end of its run.
TEST_F(CalculoEnMarcha, OtraVentanaCalculandoLoImpideYLuegoNo) {
    const std::string xml = Leer(rutas_.xml);
    {
        // The inner block ends the other window's hold: the lock is released when this object is
        // destroyed at the brace.
        plataforma::CerrojoFichero otraVentana;
        // Holder and TOZMIRA are in the same process here, so the lock must also work between two
        // objects of one program and not just between processes.
        ASSERT_EQ(otraVentana.Tomar(Cerrojo(), "4242\n"),
                  plataforma::CerrojoFichero::Resultado::Tomado);
        EXPECT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Rechazada);
        EXPECT_TRUE(TOZMIRA::Instancia().Calcular());  // nothing prepared, nothing run
        EXPECT_EQ(Textos(), std::vector<std::string>{Rechazo("4242")});
        NadaEscrito(xml);
        // The refused attempt must not put its own number in the file, or later messages would
        // name the wrong process.
        EXPECT_EQ(Leer(Cerrojo()), "4242\n");
    }
    ASSERT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Preparada);
    // The lock is taken by PrepararDatos and kept between the two calls. Calcular releases it and
    // removes the file when it ends.
    EXPECT_EQ(Leer(Cerrojo()), std::to_string(::getpid()) + "\n");
    EXPECT_FALSE(TOZMIRA::Instancia().Calcular());
    EXPECT_FALSE(fs::exists(Cerrojo()));
}

// Another process running the project: refused while its engine runs, naming that process.
TEST_F(CalculoEnMarcha, OtroProcesoCalculandoLoImpide) {
    // The engine of the child must still be running while the parent does its checks; the default
    // slow run could end too soon.
    Modo("lento 3000");
    const std::string xml = Leer(rutas_.xml);
    const pid_t otro = OtroProceso(false);
    // The child has already prepared when OtroProceso returns, so the file is stable and can serve
    // as the reference below.
    const std::string suyo = Leer(rutas_.xml);  // with its characterization
    EXPECT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Rechazada);
    EXPECT_EQ(Textos(), std::vector<std::string>{Rechazo(std::to_string(otro))});
    EXPECT_EQ(Leer(rutas_.xml), suyo);
    // The lock file goes when the child's run ends, so the check has to wait for that.
    Esperar(otro);
    EXPECT_FALSE(fs::exists(Cerrojo()));
    // Confirms that the child really wrote to the XML file; otherwise the comparison above would
    // say little.
    EXPECT_NE(suyo, xml);
}

// A run that crashed leaves its file behind, and no lock: the next run goes ahead.
TEST_F(CalculoEnMarcha, UnCalculoQueSeCayoNoBloquea) {
    // SIGKILL cannot be caught, so the child removes nothing. The system drops its lock, but the
    // file remains.
    Esperar(OtroProceso(true));
    // The file alone does not mean that the project is busy; what counts is whether a live process
    // holds the lock on it.
    ASSERT_TRUE(fs::exists(Cerrojo()));
    ASSERT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Preparada);
    EXPECT_FALSE(TOZMIRA::Instancia().Calcular());
    EXPECT_TRUE(Textos().empty());
    EXPECT_FALSE(fs::exists(Cerrojo()));
}

// A preparation that refuses lets the project go at once.
TEST_F(CalculoEnMarcha, UnaPreparacionRechazadaSueltaElProyecto) {
    // The conditions file no longer has the section that the space needs, so the refusal comes
    // after the lock has been taken.
    Escribir(rutas_.carpetaLibreria / "OZMIRA_COF.txt", "$ sin horarios\r\n");
    EXPECT_EQ(TOZMIRA::Instancia().PrepararDatos(), Preparacion::Rechazada);
    EXPECT_FALSE(fs::exists(Cerrojo()));
}

// The XML file writable in a project folder that is not: a save writes a new file beside it, so
// "Calcular" refuses before it writes anything, saying why. Run as another user than root, for
// whom the folder's permissions hold.
TEST_F(CalculoEnMarcha, UnXmlEscribibleEnUnaCarpetaQueNoLoEsNoEscribeNada) {
    const std::string xml = Leer(rutas_.xml);
    const fs::path proyecto = rutas_.proyectoBDL.parent_path();
    // The temporary folder is made beforehand and open to all, so that the project folder is the
    // only thing in the way of the other user.
    fs::create_directories(rutas_.carpetaTemporal);
    fs::permissions(rutas_.carpetaTemporal, fs::perms::all);
    // With the file itself writable, a check that looks only at the file would let the run start.
    fs::permissions(rutas_.xml, fs::perms::others_write | fs::perms::group_write,
                    fs::perm_options::add);
    fs::permissions(proyecto,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    std::string textos;
    // Starts as the value that must not come out, so a branch that failed to set it would fail the
    // test.
    Preparacion preparacion = Preparacion::Preparada;
    if (::geteuid() != 0) {
        preparacion = TOZMIRA::Instancia().PrepararDatos();
        for (const std::string& texto : Textos()) {
            textos += texto + "\n";
        }
    } else {
        // Root is not bound by the folder's permissions, so a child gives up root and prepares
        // there. Its messages come back through the pipe and its result as the exit code.
        int tubo[2];
        ASSERT_EQ(::pipe(tubo), 0);
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            ::close(tubo[0]);
            // The group goes first, because after setuid the process may no longer change it. Exit
            // code 99 reports that the change failed, apart from any result of the preparation.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
                ::_exit(99);
            }
            const Preparacion p = TOZMIRA::Instancia().PrepararDatos();
            for (const std::string& texto : Textos()) {
                (void)::write(tubo[1], (texto + "\n").data(), texto.size() + 1);
            }
            ::_exit(static_cast<int>(p));
        }
        ::close(tubo[1]);
        std::array<char, 512> bytes{};
        // Reads until the child closes its end, and before waitpid: a child blocked on a full pipe
        // would never exit.
        for (ssize_t n = 0; (n = ::read(tubo[0], bytes.data(), bytes.size())) > 0;) {
            textos.append(bytes.data(), static_cast<std::size_t>(n));
        }
        ::close(tubo[0]);
        int estado = 0;
        ::waitpid(hijo, &estado, 0);
        ASSERT_TRUE(WIFEXITED(estado));
        ASSERT_NE(WEXITSTATUS(estado), 99);
        preparacion = static_cast<Preparacion>(WEXITSTATUS(estado));
    }
    // The folder is made writable again before the checks, so that TearDown can delete its
    // content.
    fs::permissions(proyecto, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(preparacion, Preparacion::Rechazada);
    EXPECT_EQ(textos, "El fichero " + rutas_.xml.string() +
                          " no se puede guardar, porque se guarda escribiendo uno nuevo a su lado "
                          "y no hay permiso para escribir en su carpeta. No se ha calculado "
                          "nada.\n");
    // The lock file is beside the building file too, in the folder that cannot be written, and the
    // refusal must leave none behind.
    NadaEscrito(xml);
    EXPECT_FALSE(fs::exists(Cerrojo()));
}

}  // namespace
