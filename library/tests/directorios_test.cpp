/*
 * Checks how the folder service turns its three sources into paths: the command line gives the
 * project folders, the executable the program folders, and the settings the documents folder. The
 * service reads its sources when the first call to Instancia builds it and keeps them until it is
 * released, so a test must set the command line and settings before that call. The fixture
 * replaces the settings, the message box and the end of the process through
 * Registro::PonerEntorno. A missing documents folder is fatal, which the tests observe as an
 * exception or, without a throwing hook, as the exit of a child process.
 */
#include "library/directorios.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/singletons.h"
#include "library/registro.h"
#include "platform/ajustes.h"
#include "platform/ficheros.h"
#include "platform/linea_comandos.h"
#include "platform/mensajes.h"

namespace fs = std::filesystem;

namespace {

// The key under which the documents folder is looked up. It ends in a newline, so tests append the
// "Personal" line directly after it.
const std::string kSeccionShell =
    "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders]\n";

// Thrown by the test's end-of-process hook, so that a fatal path returns to the test.
struct ProcesoTerminado {
    int codigo;
};

// Gives every test a service not yet built, an empty command line and valid settings. The
// installed environment holds the address of mensajes_ and this object, so it may be used only
// while the fixture lives; the next SetUp replaces it.
class DirectoriosTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Released first, or a service built earlier in the process would go on answering with its
        // old folders.
        singletons::LiberarTodos();
        plataforma::FijarLineaComandos("");
        PonerAjustes(kSeccionShell + "Personal=/home/ana/Documentos\n");
    }
    void TearDown() override { singletons::LiberarTodos(); }

    // Can be called again within a test to change the settings, but a service already built
    // doesn't see them until it is released.
    void PonerAjustes(std::string texto) {
        // The text is captured by value because the settings are made from it later, when the
        // service asks for them and this function has already returned.
        Registro::PonerEntorno({[texto] { return plataforma::Ajustes::DeTexto(texto); }, &mensajes_,
                                [this](int codigo) {
                                    // Recorded before the throw, which leaves the hook at once.
                                    codigos_.push_back(codigo);
                                    throw ProcesoTerminado{codigo};
                                }});
    }

    plataforma::MensajesRegistrados mensajes_;
    std::vector<int> codigos_;
};

// ---------------------------------------------------------------------------------------------
// Project folders from the command line.

// Names the cases of a parameterised table by their `nombre`.
constexpr auto kPorNombre = [](const auto& info) { return std::string(info.param.nombre); };

// The command line and what it must yield. The four folder fields are compared with the results as
// plain strings, and an empty one stands for the current folder.
struct CasoLinea {
    const char* nombre;
    const char* linea;
    const char* proyecto;
    const char* proyectos;
    const char* temporal;
    const char* compartida;
    bool enProyectos;  // the host's layout: the project folder lies in the projects folder
};

class CarpetasDeLaLinea : public DirectoriosTest,
                          public ::testing::WithParamInterface<CasoLinea> {};

TEST_P(CarpetasDeLaLinea, DerivaLasCarpetasDelProyecto) {
    const CasoLinea& caso = GetParam();
    plataforma::FijarLineaComandos(caso.linea);
    const Directorios& d = Directorios::Instancia();
    // Compared as strings because path equality goes element by element and would accept a doubled
    // separator, such as "/obras//Proyectos" for "/obras/Proyectos".
    EXPECT_EQ(d.RutaProyecto("").string(), caso.proyecto);
    EXPECT_EQ(d.RutaProyectos("").string(), caso.proyectos);
    EXPECT_EQ(d.RutaTemporal("").string(), caso.temporal);
    EXPECT_EQ(d.CarpetaLibreriaCompartida().string(), caso.compartida);
    EXPECT_EQ(d.EnCarpetaProyectos(), caso.enProyectos);
}

// The project folder is the folder part of the line, and the other three hang from the folder two
// levels above it: "/home/ana/Mis obras/P/Caso 1" leads to "/home/ana/Mis obras" and so to its
// "Proyectos", whatever the folder in between is called. The flag is true only if that folder is
// exactly "Proyectos", capital included. The levels are taken from the text, without resolving
// "..": "/obras/Proyectos/../Caso1" has "/obras/Proyectos" two levels up.
INSTANTIATE_TEST_SUITE_P(
    Tabla, CarpetasDeLaLinea,
    ::testing::Values(
        CasoLinea{"Absoluta", "/obras/Proyectos/Caso1/Caso1.xml", "/obras/Proyectos/Caso1",
                  "/obras/Proyectos", "/obras/Temporales", "/obras/Libreria", true},
        // A quoted path loses its quotes: no folder keeps the opening one.
        CasoLinea{"EntreComillas", "\"/obras/Proyectos/Caso1/Caso1.xml\"", "/obras/Proyectos/Caso1",
                  "/obras/Proyectos", "/obras/Temporales", "/obras/Libreria", true},
        CasoLinea{"ConBlancos", "/home/ana/Mis obras/P/Caso 1/Caso 1.xml",
                  "/home/ana/Mis obras/P/Caso 1", "/home/ana/Mis obras/Proyectos",
                  "/home/ana/Mis obras/Temporales", "/home/ana/Mis obras/Libreria", false},
        // Two levels below "/": the root folder is "/" itself.
        CasoLinea{"DosNivelesBajoLaRaiz", "/a/b/x.xml", "/a/b", "/Proyectos", "/Temporales",
                  "/Libreria", false},
        // One level below "/": the parent is "/", whose folder part after the strip is empty,
        // so the root folder is the current one.
        CasoLinea{"UnNivelBajoLaRaiz", "/Caso/x.xml", "/Caso", "Proyectos", "Temporales",
                  "Libreria", false},
        // No command line, or a bare file name: every project folder is the current folder.
        CasoLinea{"Vacia", "", "", "Proyectos", "Temporales", "Libreria", false},
        CasoLinea{"SoloElNombre", "Caso1.xml", "", "Proyectos", "Temporales", "Libreria", false},
        CasoLinea{"RelativaDeUnNivel", "Caso1/Caso1.xml", "Caso1", "Proyectos", "Temporales",
                  "Libreria", false},
        CasoLinea{"RelativaDeTresNiveles", "obras/P/Caso1/Caso1.xml", "obras/P/Caso1",
                  "obras/Proyectos", "obras/Temporales", "obras/Libreria", false},
        // "\" separates nothing on Linux.
        CasoLinea{"BarrasInvertidas", "C:\\Obras\\Proyectos\\Caso1\\Caso1.xml", "", "Proyectos",
                  "Temporales", "Libreria", false},
        // A path that ends in "/" is its own folder.
        CasoLinea{"CarpetaConBarraFinal", "/obras/P/Caso1/", "/obras/P/Caso1", "/obras/Proyectos",
                  "/obras/Temporales", "/obras/Libreria", false},
        CasoLinea{"EnProyectosRelativa", "Proyectos/Caso1/Caso1.xml", "Proyectos/Caso1",
                  "Proyectos", "Temporales", "Libreria", true},
        // A project in a folder of the user's own: the folder two levels above is not the host's.
        CasoLinea{"EnUnaCarpetaPropia", "/home/ana/K/casa.xml", "/home/ana/K", "/home/Proyectos",
                  "/home/Temporales", "/home/Libreria", false},
        CasoLinea{"ProyectosEnMinusculas", "/obras/proyectos/Caso1/Caso1.xml",
                  "/obras/proyectos/Caso1", "/obras/Proyectos", "/obras/Temporales",
                  "/obras/Libreria", false},
        // Climbing out of "Proyectos" leaves it.
        CasoLinea{"SubiendoDesdeProyectos", "/obras/Proyectos/../Caso1/x.xml",
                  "/obras/Proyectos/../Caso1", "/obras/Proyectos/Proyectos",
                  "/obras/Proyectos/Temporales", "/obras/Proyectos/Libreria", false}),
    kPorNombre);

TEST_F(DirectoriosTest, LosArgumentosSeUnenConUnBlancoAntesDeDerivar) {
    // The first argument, the program's name, is left out. The other three join into one quoted
    // path with blanks, and its quotes are then removed.
    const char* argv[] = {"aerovia", "\"/home/ana/Mis", "obras/P/Caso", "1/Caso.xml\""};
    plataforma::FijarLineaComandos(4, argv);
    EXPECT_EQ(Directorios::Instancia().RutaProyecto("RDG.txt"),
              fs::path("/home/ana/Mis obras/P/Caso 1/RDG.txt"));
}

// ---------------------------------------------------------------------------------------------
// Program folders.

TEST_F(DirectoriosTest, LasCarpetasDelProgramaSonLasDelEjecutable) {
    // An absolute project path, to show that none of the folders below depends on it.
    plataforma::FijarLineaComandos("/obras/Proyectos/Caso1/Caso1.xml");
    const fs::path programa = plataforma::CarpetaEjecutable();
    ASSERT_FALSE(programa.empty());
    const Directorios& d = Directorios::Instancia();
    EXPECT_EQ(d.RutaLibreria("COF.LIB"), programa / "Libreria" / "COF.LIB");
    EXPECT_EQ(d.CarpetaMeteorologia(), programa / "Meteorologia");
    // The image folder is the program folder, however absolute the project folder is.
    EXPECT_EQ(d.RutaImagen("Ladrillo.bmp"), programa / "Ladrillo.bmp");
}

// Starts from the temporary folder so that the change can be seen even if the tests are launched
// from the program's own folder.
TEST_F(DirectoriosTest, LaCarpetaDelProgramaPasaASerLaActual) {
    const fs::path antes = fs::current_path();
    fs::current_path(fs::temp_directory_path());
    Directorios::Instancia();
    const fs::path actual = fs::current_path();
    // Restored before the check, so the tests that follow run in the original folder whatever the
    // outcome.
    fs::current_path(antes);
    // Asks whether both are the same folder on disk, so a symbolic link or another spelling of the
    // path makes no difference.
    EXPECT_TRUE(fs::equivalent(actual, plataforma::CarpetaEjecutable()));
}

// In a name both "/" and "\" separate folders, unlike in the command line, where "\" is an
// ordinary character. Leading separators are dropped: joining "/etc/Tessvo.log" as it stands would
// discard the base folder, since std::filesystem lets an absolute right-hand path replace the
// left. A name made only of separators gives the folder itself.
TEST_F(DirectoriosTest, LosNombresConSubcarpetasQuedanDentroDeLaCarpeta) {
    plataforma::FijarLineaComandos("/obras/Proyectos/Caso1/Caso1.xml");
    const Directorios& d = Directorios::Instancia();
    const fs::path libreria = plataforma::CarpetaEjecutable() / "Libreria";
    EXPECT_EQ(d.RutaLibreria("imagenes_proyectos\\blanco.bmp"),
              libreria / "imagenes_proyectos" / "blanco.bmp");
    EXPECT_EQ(d.RutaLibreria("imagenes_casos/image29.bmp"),
              libreria / "imagenes_casos" / "image29.bmp");
    EXPECT_EQ(d.RutaTemporal("/etc/Tessvo.log"), fs::path("/obras/Temporales/etc/Tessvo.log"));
    EXPECT_EQ(d.RutaProyectos("\\\\NewBDL.inp"), fs::path("/obras/Proyectos/NewBDL.inp"));
    EXPECT_EQ(d.RutaProyecto("//"), fs::path("/obras/Proyectos/Caso1"));
}

// Each ".." removes the previous part of the name, and one with nothing left to remove is ignored.
// In "a/../../b.txt" the first cancels "a", the second has no effect and "b.txt" remains; in
// "a/./b/../c.txt" only "b" goes, leaving "a/c.txt".
TEST_F(DirectoriosTest, UnNombreNoSaleDeSuCarpeta) {
    plataforma::FijarLineaComandos("/obras/Proyectos/Caso1/Caso1.xml");
    const Directorios& d = Directorios::Instancia();
    EXPECT_EQ(d.RutaTemporal("../Proyectos/Caso1/Caso1.xml"),
              fs::path("/obras/Temporales/Proyectos/Caso1/Caso1.xml"));
    EXPECT_EQ(d.RutaTemporal("..\\..\\etc\\passwd"), fs::path("/obras/Temporales/etc/passwd"));
    EXPECT_EQ(d.RutaProyecto("a/../../b.txt"), fs::path("/obras/Proyectos/Caso1/b.txt"));
    EXPECT_EQ(d.RutaProyecto("a/./b/../c.txt"), fs::path("/obras/Proyectos/Caso1/a/c.txt"));
    EXPECT_EQ(d.RutaProyectos(".."), fs::path("/obras/Proyectos"));
}

TEST_F(DirectoriosTest, DosRutasSeguidasSonIndependientes) {
    plataforma::FijarLineaComandos("/obras/Proyectos/Caso1/Caso1.xml");
    const Directorios& d = Directorios::Instancia();
    // Held while a second path is requested, so the checks would show if the later call altered
    // the earlier result.
    const fs::path primera = d.RutaProyecto("RDG.txt");
    const fs::path segunda = d.RutaTemporal("Tessvo.log");
    EXPECT_EQ(primera, fs::path("/obras/Proyectos/Caso1/RDG.txt"));
    EXPECT_EQ(segunda, fs::path("/obras/Temporales/Tessvo.log"));
}

// ---------------------------------------------------------------------------------------------
// Documents folder.

TEST_F(DirectoriosTest, LaCarpetaDeDocumentosVieneDeLosAjustes) {
    plataforma::FijarLineaComandos("/obras/Proyectos/Caso1/Caso1.xml");
    const Directorios& d = Directorios::Instancia();
    // Both functions lead to the documents folder of the settings, not to the project folder of
    // the command line.
    EXPECT_EQ(d.RutaCarpeta("autor.bmp"), fs::path("/home/ana/Documentos/autor.bmp"));
    EXPECT_EQ(d.RutaDocumentosProyecto("descripcion.txt"),
              fs::path("/home/ana/Documentos/descripcion.txt"));
    EXPECT_TRUE(d.DocumentosValidos());
    EXPECT_TRUE(mensajes_.Llamadas().empty());
}

TEST_F(DirectoriosTest, UnaBarraFinalEnLosAjustesNoCambiaNada) {
    // Also has blanks around the equals sign and quotes around the value, and none of them reach
    // the path.
    PonerAjustes(kSeccionShell + "Personal = \"/home/ana/Mis documentos/\"\n");
    EXPECT_EQ(Directorios::Instancia().RutaCarpeta("foto.bmp"),
              fs::path("/home/ana/Mis documentos/foto.bmp"));
}

// A documents folder of a given length and whether it must count as valid.
struct CasoLongitud {
    const char* nombre;
    std::string carpeta;
    bool valida;
};

class LongitudDocumentos : public DirectoriosTest,
                           public ::testing::WithParamInterface<CasoLongitud> {};

// Exceeding the limit only turns DocumentosValidos false: the folder is still used to build paths
// and no message appears.
TEST_P(LongitudDocumentos, UnaCarpetaLargaSeUsaPeroNoEsValida) {
    PonerAjustes(kSeccionShell + "Personal=" + GetParam().carpeta + "\n");
    const Directorios& d = Directorios::Instancia();
    EXPECT_EQ(d.DocumentosValidos(), GetParam().valida);
    EXPECT_EQ(d.RutaCarpeta("x"), fs::path(GetParam().carpeta) / "x");
    EXPECT_TRUE(mensajes_.Llamadas().empty());
}

// Repeats a string, not a char, because "ñ" takes two bytes in UTF-8. Zero repetitions give an
// empty string.
std::string Repetido(const std::string& trozo, int veces) {
    std::string texto;
    for (int i = 0; i < veces; ++i) {
        texto += trozo;
    }
    return texto;
}

// The limit is 256 characters with the leading "/" included: 1 + 255 is valid and 1 + 256 is not.
// With "ñ" the valid case takes 1 + 510 = 511 bytes, so a count in bytes would wrongly reject it.
INSTANTIATE_TEST_SUITE_P(
    Tabla, LongitudDocumentos,
    ::testing::Values(CasoLongitud{"De256", "/" + Repetido("d", 255), true},
                      CasoLongitud{"De257", "/" + Repetido("d", 256), false},
                      // Characters count, not bytes: 256 two-byte letters still fit.
                      CasoLongitud{"De256EnesDeDosBytes", "/" + Repetido("ñ", 255), true},
                      CasoLongitud{"De257EnesDeDosBytes", "/" + Repetido("ñ", 256), false}),
    kPorNombre);

struct CasoSinDocumentos {
    const char* nombre;
    const char* ajustes;
};

class SinDocumentos : public DirectoriosTest,
                      public ::testing::WithParamInterface<CasoSinDocumentos> {};

// The hook's exception comes out through Instancia, which lets the test inspect the single message
// and the exit code after a path that would otherwise end the process.
TEST_P(SinDocumentos, MensajeFatalYFinDelProceso) {
    PonerAjustes(GetParam().ajustes);
    EXPECT_THROW(Directorios::Instancia(), ProcesoTerminado);
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    const auto& llamada = mensajes_.Llamadas()[0];
    EXPECT_EQ(llamada.texto,
              "El registro no contiene la clave estandard para acceder al directorio Mis "
              "Documentos;\n la aplicación NOVEK requier esa información, consulte con su "
              "administrador");
    EXPECT_EQ(llamada.titulo, "Error Fatal");
    EXPECT_EQ(llamada.botones, plataforma::Botones::Aceptar);
    ASSERT_EQ(codigos_.size(), 1U);
    EXPECT_NE(codigos_[0], 0);

    // Nothing was kept: with a documents folder the next call builds the service.
    PonerAjustes(kSeccionShell + "Personal=/home/ana\n");
    // The same call now succeeds, so the failed attempt left no half-built service behind. The
    // message count stays at 1 because the new environment records into the same object.
    EXPECT_EQ(Directorios::Instancia().RutaCarpeta("x"), fs::path("/home/ana/x"));
    EXPECT_EQ(mensajes_.Llamadas().size(), 1U);
}

// Every way of lacking the folder ends alike: no settings at all, a key path that stops short, the
// right key without "Personal", and "Personal" with an empty value. A "Personal" under a higher
// key is not used, nor is another value name under the right key.
INSTANTIATE_TEST_SUITE_P(
    Ajustes, SinDocumentos,
    ::testing::Values(CasoSinDocumentos{"SinFichero", ""},
                      CasoSinDocumentos{
                          "FaltaUnaClaveDelCamino",
                          "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft]\nPersonal=/home/ana\n"},
                      CasoSinDocumentos{"FaltaElValor",
                                        "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\"
                                        "CurrentVersion\\Explorer\\Shell Folders]\n"
                                        "Mis documentos=/home/ana\n"},
                      CasoSinDocumentos{"ValorVacio",
                                        "[HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\"
                                        "CurrentVersion\\Explorer\\Shell Folders]\nPersonal=\n"}),
    kPorNombre);

// With neither message object nor hook, the text goes to the error output and the process exits by
// itself. EXPECT_EXIT runs the call in a child process and checks both its exit code and that
// output.
TEST_F(DirectoriosTest, SinGanchoElFinEsUnaSalidaLimpiaConCodigoNoNulo) {
    Registro::PonerEntorno({[] { return plataforma::Ajustes(); }, nullptr, nullptr});
    EXPECT_EXIT(Directorios::Instancia(), ::testing::ExitedWithCode(Registro::kCodigoSinDocumentos),
                "Error Fatal: El registro no contiene la clave estandard");
}

// A hook that returns must not let Instancia continue without a documents folder: the process
// still exits with the same code. The message goes to mensajes_ in the child process, so the
// pattern is empty and accepts any error output.
TEST_F(DirectoriosTest, UnGanchoQueVuelveNoDejaSeguir) {
    Registro::PonerEntorno({[] { return plataforma::Ajustes(); }, &mensajes_, [](int) {}});
    EXPECT_EXIT(Directorios::Instancia(), ::testing::ExitedWithCode(Registro::kCodigoSinDocumentos),
                "");
}

// ---------------------------------------------------------------------------------------------
// Lifecycle.

TEST_F(DirectoriosTest, UnaSolaInstanciaHastaQueSeLibera) {
    plataforma::FijarLineaComandos("/obras/P/Caso1/Caso1.xml");
    Directorios& primera = Directorios::Instancia();
    // Compares addresses: both calls must give the same object, not merely equal folders.
    EXPECT_EQ(&primera, &Directorios::Instancia());

    // The folders never change while the service lives.
    plataforma::FijarLineaComandos("/otras/P/Caso2/Caso2.xml");
    EXPECT_EQ(Directorios::Instancia().RutaProyecto(""), fs::path("/obras/P/Caso1"));

    // After a release the command line and the settings are read anew.
    PonerAjustes(kSeccionShell + "Personal=/home/luis\n");
    // Only now does the command line set above take effect: the next Instancia builds a new
    // service from it and from the new settings.
    Directorios::LiberarInstancia();
    Directorios::LiberarInstancia();  // a second release does nothing
    const Directorios& nueva = Directorios::Instancia();
    EXPECT_EQ(nueva.RutaProyecto(""), fs::path("/otras/P/Caso2"));
    EXPECT_EQ(nueva.RutaCarpeta(""), fs::path("/home/luis"));
}

// The general release must reach this service as well. The new command line is set before it and
// the new settings after, and both count, because nothing is read until the next Instancia.
TEST_F(DirectoriosTest, LaLiberacionDeTodosLaIncluye) {
    plataforma::FijarLineaComandos("/obras/P/Caso1/Caso1.xml");
    Directorios::Instancia();
    plataforma::FijarLineaComandos("/otras/P/Caso2/Caso2.xml");
    singletons::LiberarTodos();
    PonerAjustes(kSeccionShell + "Personal=/home/luis\n");
    const Directorios& nueva = Directorios::Instancia();
    EXPECT_EQ(nueva.RutaProyecto(""), fs::path("/otras/P/Caso2"));
    EXPECT_EQ(nueva.RutaCarpeta(""), fs::path("/home/luis"));
}

}  // namespace
