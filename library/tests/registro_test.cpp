/*
 * Checks how the registry service finds the installed programs and the user's documents folder in
 * settings written as registry sections. Most cases hand it the settings as text through Leer,
 * which sets the environment, lets the folder service create the registry service and returns it
 * for questions. The later cases leave the reading to the default source, a file under
 * XDG_CONFIG_HOME, and cover the fatal message when there is none. The services are singletons, so
 * they are released around each test, and an environment must be set before the first Instancia()
 * call.
 */
#include "library/registro.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <optional>
#include <string>

#include "common/singletons.h"
#include "library/directorios.h"
#include "platform/ajustes.h"
#include "platform/ficheros.h"
#include "platform/mensajes.h"
#include "platform/tests/variable_entorno.h"

namespace fs = std::filesystem;

namespace {

using plataforma::pruebas::VariableTemporal;

using Programa = Registro::Programa;

// The folder service cannot start without this Personal value, so every settings text given to
// Leer begins with it and the cases add their own sections after it.
const std::string kDocumentos =
    "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n"
    "Personal=/home/ana/Documentos\n";

class RegistroTest : public ::testing::Test {
  protected:
    void SetUp() override { singletons::LiberarTodos(); }
    // Releasing here also drops the environment, which holds a pointer to mensajes_, before that
    // member is destroyed with the fixture.
    void TearDown() override { singletons::LiberarTodos(); }

    // The registry service as the folder service creates it, over these settings.
    const Registro& Leer(const std::string& ajustes) {
        // The lambda copies the text because callers pass temporaries and the environment outlives
        // this call. The last function throws in place of ending the process, so a fatal error
        // fails one test and not the whole run.
        Registro::PonerEntorno({[ajustes] { return plataforma::Ajustes::DeTexto(ajustes); },
                                &mensajes_, [](int) { throw std::runtime_error("fin"); }});
        // Must come before Registro::Instancia(), since it is the folder service that creates the
        // registry service.
        Directorios::Instancia();
        return Registro::Instancia();
    }

    plataforma::MensajesRegistrados mensajes_;
};

TEST_F(RegistroTest, SinProgramasDeLaFamiliaNadaSeEncuentra) {
    const Registro& r = Leer(kDocumentos);
    for (Programa p :
         {Programa::Pavex, Programa::Tw, Programa::Vantora, Programa::Jalvis, Programa::Novek}) {
        // A missing program is an ordinary answer, not an error: the flag is false, the folder is
        // empty and no message is shown.
        EXPECT_FALSE(r.ObtenerInstalacion(p).encontrado);
        EXPECT_TRUE(r.ObtenerInstalacion(p).carpeta.empty());
    }
    EXPECT_FALSE(r.VantoraGtEncontrado());
    std::string carpeta;
    EXPECT_TRUE(r.ObtenerDirectorioPersonal(carpeta));
    EXPECT_EQ(carpeta, "/home/ana/Documentos");
    EXPECT_TRUE(mensajes_.Llamadas().empty());
}

TEST_F(RegistroTest, LasSubclavesDeOrmindelSeComparanExactamente) {
    // The program's subkey must match in case, so "Tw" does not count as "TW", yet the value name
    // "app" is taken as "App". The NOVEK\Opciones section comes before NOVEK itself, and the
    // folder must still be found in the later one.
    const Registro& r = Leer(kDocumentos +
                             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Ormindel\\PAVEX]\n"
                             "App=/opt/pavex\n"
                             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Ormindel\\Tw]\n"  // not "TW"
                             "App=/opt/tw\n"
                             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Ormindel\\VANTORA]\n"
                             "App=/opt/vantora\n"
                             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Ormindel\\Jalvis]\n"
                             "Version=3\n"  // no "App": found, folder empty
                             "[hkey_local_machine\\software\\ormindel\\NOVEK\\Opciones]\n"
                             "Color=1\n"
                             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Ormindel\\NOVEK]\n"
                             "app=/opt/novek\n"
                             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Ormindel\\OTRO]\n"
                             "App=/opt/otro\n");
    EXPECT_TRUE(r.ObtenerInstalacion(Programa::Pavex).encontrado);
    EXPECT_EQ(r.ObtenerInstalacion(Programa::Pavex).carpeta, fs::path("/opt/pavex"));
    EXPECT_FALSE(r.ObtenerInstalacion(Programa::Tw).encontrado);
    EXPECT_TRUE(r.ObtenerInstalacion(Programa::Vantora).encontrado);
    EXPECT_EQ(r.ObtenerInstalacion(Programa::Vantora).carpeta, fs::path("/opt/vantora"));
    EXPECT_TRUE(r.ObtenerInstalacion(Programa::Jalvis).encontrado);
    // A key without "App" still counts as found, so callers must check for an empty folder even
    // when encontrado is true.
    EXPECT_TRUE(r.ObtenerInstalacion(Programa::Jalvis).carpeta.empty());
    EXPECT_TRUE(r.ObtenerInstalacion(Programa::Novek).encontrado);
    EXPECT_EQ(r.ObtenerInstalacion(Programa::Novek).carpeta, fs::path("/opt/novek"));
    EXPECT_FALSE(r.VantoraGtEncontrado());
}

TEST_F(RegistroTest, VantoraGtPrevaleceSobreLaSubclaveVantora) {
    // Both keys are present with different folders, so the result shows which one wins. VANTORA-GT
    // keeps its folder in Install_Dir, not in App.
    const Registro& r = Leer(kDocumentos +
                             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Ormindel\\VANTORA]\n"
                             "App=/opt/vantora\n"
                             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\VANTORA-GT]\n"
                             "Install_Dir=/opt/vantora-gt\n");
    EXPECT_TRUE(r.VantoraGtEncontrado());
    EXPECT_TRUE(r.ObtenerInstalacion(Programa::Vantora).encontrado);
    EXPECT_EQ(r.ObtenerInstalacion(Programa::Vantora).carpeta, fs::path("/opt/vantora-gt"));
}

TEST_F(RegistroTest, UnaClaveVantoraGtSinValoresTambienCuenta) {
    // Only a subkey is written; its parent VANTORA-GT exists by implication, with no Install_Dir
    // to read, so the program is found with an empty folder.
    const Registro& r = Leer(kDocumentos + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\VANTORA-GT\\Extra]\n");
    EXPECT_TRUE(r.VantoraGtEncontrado());
    EXPECT_TRUE(r.ObtenerInstalacion(Programa::Vantora).encontrado);
    EXPECT_TRUE(r.ObtenerInstalacion(Programa::Vantora).carpeta.empty());
}

class RegistroDelUsuarioTest : public RegistroTest {
  protected:
    void SetUp() override {
        RegistroTest::SetUp();
        // The process number keeps test runs going on at the same time out of each other's folder.
        carpeta_ = fs::temp_directory_path() / ("at_registro_" + std::to_string(::getpid()));
        // Only the folder is made; a case that needs registro.ini writes it itself.
        fs::create_directories(carpeta_ / "aerovia");
    }
    void TearDown() override {
        RegistroTest::TearDown();
        fs::remove_all(carpeta_);
    }
    fs::path carpeta_;
};

TEST_F(RegistroDelUsuarioTest, PorDefectoLeeElFicheroDelUsuario) {
    // No environment is set here, so the service reads the real file. An assertion, because
    // without the file the default environment would end the test process. The lines end in \r\n,
    // and the \r must not stay in the folder's name.
    ASSERT_TRUE(plataforma::EscribirFichero(
        carpeta_ / "aerovia" / "registro.ini",
        "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell "
        "Folders]\r\nPersonal=/home/eva/Documentos\r\n"));
    const VariableTemporal xdg("XDG_CONFIG_HOME", carpeta_.string());
    EXPECT_EQ(Directorios::Instancia().RutaCarpeta("x"), fs::path("/home/eva/Documentos/x"));
}

struct CasoSinFichero {
    const char* nombre;
    bool conCarpeta;     // XDG_CONFIG_HOME names the case's folder, which holds no settings
    const char* final_;  // the end of the fatal message, after the fixed text
};

// The base is already a gtest Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class SinFicheroDelUsuario : public RegistroDelUsuarioTest,
                             public ::testing::WithParamInterface<CasoSinFichero> {};

// Without the user's settings file the fatal message keeps its fixed text and then says which
// file it looked in, so the user knows what to write and where.
TEST_P(SinFicheroDelUsuario, ElMensajeFatalDiceDondeSeBusco) {
    // The empty first function leaves the reading to the default source, while the messages are
    // still recorded and the fatal end still throws.
    Registro::PonerEntorno({{}, &mensajes_, [](int) { throw std::runtime_error("fin"); }});
    const VariableTemporal xdg(
        "XDG_CONFIG_HOME", GetParam().conCarpeta ? std::optional(carpeta_.string()) : std::nullopt);
    // Removed in both cases, so that the machine's own HOME cannot supply a settings file.
    const VariableTemporal casa("HOME", std::nullopt);
    EXPECT_THROW(Directorios::Instancia(), std::runtime_error);
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    std::string final_ = GetParam().final_;
    // The folder's name changes with each process, so the path cannot stand in the table and is
    // added here with the closing full stop.
    if (GetParam().conCarpeta) {
        final_ += (carpeta_ / "aerovia" / "registro.ini").string() + ".";
    }
    EXPECT_EQ(mensajes_.Llamadas()[0].texto,
              std::string(Registro::kTextoSinDocumentos) + "\n\n" + final_);
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Error Fatal");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SinFicheroDelUsuario,
    ::testing::Values(CasoSinFichero{"EnLaCarpetaDeAjustes", true,
                                     "Se ha buscado el valor Personal de la secci\xC3\xB3n "
                                     "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\"
                                     "CurrentVersion\\Explorer\\Shell Folders] en el fichero "},
                      CasoSinFichero{"SinNingunaCarpeta", false,
                                     "No hay fichero de ajustes donde buscarlo: no est\xC3\xA1n "
                                     "definidas ni XDG_CONFIG_HOME ni HOME."}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(RegistroDelUsuarioTest, LaLiberacionDeTodosDevuelveElEntornoPorDefecto) {
    // An environment that a case set is gone after the release of every singleton: the service
    // reads the user's file (here none), writes the fatal message on standard error and ends
    // the process.
    Registro::PonerEntorno(
        {[] { return plataforma::Ajustes::DeTexto(kDocumentos); }, &mensajes_, nullptr});
    // If the environment above survived this, its settings would supply the documents folder and
    // the process would not end below.
    singletons::LiberarTodos();
    const VariableTemporal xdg("XDG_CONFIG_HOME", carpeta_.string());
    // The statement runs in a child process, since it really exits; gtest then checks the exit
    // code and the text on standard error.
    EXPECT_EXIT(Directorios::Instancia(), ::testing::ExitedWithCode(Registro::kCodigoSinDocumentos),
                "Error Fatal: El registro no contiene");
}

}  // namespace
