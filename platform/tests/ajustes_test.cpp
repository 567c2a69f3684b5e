/*
 * Tests settings read from INI text whose section names are key paths in the style of the Windows
 * registry. Tables check single values and the path of the user's file; separate tests check which
 * keys exist, how subkeys are listed and how a file on disk is read. Lookups that find nothing are
 * expected to give empty results, not errors.
 */
#include "platform/ajustes.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/ficheros.h"
#include "platform/tests/variable_entorno.h"

namespace plataforma {
namespace {

using plataforma::pruebas::VariableTemporal;

namespace fs = std::filesystem;

using Nombres = std::vector<std::string>;

constexpr const char* kShell =
    "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// Names the cases of a parameterised table by their `nombre`.
constexpr auto kPorNombre = [](const auto& info) { return std::string(info.param.nombre); };

// One text and one lookup in it. An empty `valor` stands both for a value that is present but
// empty and for one that is not found, since LeerTexto answers "" in either case.
struct CasoValor {
    const char* nombre;
    const char* texto;
    const char* clave;
    const char* campo;  // the value's name
    const char* valor;
};

class LecturaDeValores : public ::testing::TestWithParam<CasoValor> {};

TEST_P(LecturaDeValores, LeeElValor) {
    const Ajustes ajustes = Ajustes::DeTexto(GetParam().texto);
    EXPECT_EQ(ajustes.LeerTexto(GetParam().clave, GetParam().campo), GetParam().valor);
}

// The backslashes are doubled for C++, so "A\\B" is the key B under A. GoogleTest builds the test
// names from `nombre`, which must therefore be unique in the table and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tabla, LecturaDeValores,
    ::testing::Values(
        CasoValor{"Sencillo", "[A\\B]\nPersonal=/home/ana\n", "A\\B", "Personal", "/home/ana"},
        // Key paths and value names ignore case; the value keeps it.
        CasoValor{"SinMayusculas", "[a\\b]\npersonal=/Home/Ana\n", "A\\B", "PERSONAL", "/Home/Ana"},
        // Blanks around names and values, CR LF line ends, a byte-order mark, no final line end.
        CasoValor{"BlancosCrLfYMarca", "\xEF\xBB\xBF[ A\\B ]\r\n  Personal \t=  /home/ana  \r\n",
                  "A\\B", "Personal", "/home/ana"},
        CasoValor{"SinFinDeLinea", "[A]\nv=sin fin", "A", "v", "sin fin"},
        // One pair of surrounding quotes goes; blanks inside them stay.
        CasoValor{"EntreComillas", "[A]\nv=\" /home/ana/Mis documentos \"\n", "A", "v",
                  " /home/ana/Mis documentos "},
        CasoValor{"ComillasVacias", "[A]\nv=\"\"\n", "A", "v", ""},
        CasoValor{"IgualEnElValor", "[A]\nv=a=b\n", "A", "v", "a=b"},
        // Comments, lines without "=" and lines before any section are skipped.
        CasoValor{"LineasQueNoCuentan",
                  "v=fuera\n; v=comentario\n[A]\n# v=otro\nsuelto\nv=dentro\n", "A", "v", "dentro"},
        // The last of two values wins; a section named twice goes on.
        CasoValor{"ElUltimoValorGana", "[A]\nv=1\n[B]\nw=2\n[a]\nV=3\n", "A", "v", "3"},
        CasoValor{"SeccionRepetidaSigue", "[A]\nv=1\n[B]\nw=2\n[a]\nx=3\n", "A", "v", "1"},
        // Missing key, missing value, and an empty name.
        CasoValor{"FaltaLaClave", "[A]\nv=1\n", "B", "v", ""},
        CasoValor{"FaltaElValor", "[A]\nv=1\n", "A", "w", ""},
        CasoValor{"NombreVacio", "[A]\n=1\n", "A", "", ""},
        // A subkey's values are not its parent's.
        CasoValor{"ValorDeUnaSubclave", "[A\\B]\nv=1\n", "A", "v", ""}),
    kPorNombre);

TEST(Ajustes, SinAjustesNadaExiste) {
    const Ajustes vacios;
    EXPECT_FALSE(vacios.ExisteClave(kShell));
    EXPECT_EQ(vacios.LeerTexto(kShell, "Personal"), "");
    EXPECT_TRUE(vacios.Subclaves("HKEY_LOCAL_MACHINE").empty());
}

// A single section makes each of its ancestors exist, whatever the case of the letters. Matching
// goes by whole path components: a path ending in "Orm" is only the beginning of a longer name and
// does not exist, and neither does the empty path.
TEST(Ajustes, UnaClaveExisteConSeccionPropiaOConSubclaves) {
    const Ajustes ajustes = Ajustes::DeTexto("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Ormindel\\PAVEX]\n");
    EXPECT_TRUE(ajustes.ExisteClave("HKEY_LOCAL_MACHINE\\SOFTWARE\\Ormindel\\PAVEX"));
    EXPECT_TRUE(ajustes.ExisteClave("hkey_local_machine\\software\\ormindel"));
    EXPECT_TRUE(ajustes.ExisteClave("HKEY_LOCAL_MACHINE"));
    EXPECT_FALSE(ajustes.ExisteClave("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orm"));
    EXPECT_FALSE(ajustes.ExisteClave("HKEY_LOCAL_MACHINE\\SOFTWARE\\Ormindel\\PAVEX\\X"));
    EXPECT_FALSE(ajustes.ExisteClave(""));
}

// Order and spelling come from the first appearance. The second name expected is first seen
// through a deeper section, and its own lower-case section later adds no second entry. "OrmindelX"
// begins with the same letters as its sibling but is not listed under it, and the last section
// contributes only its component directly below the key asked for.
TEST(Ajustes, SubclavesDirectasUnaVezEnOrdenDeAparicionComoSeEscriben) {
    const Ajustes ajustes = Ajustes::DeTexto(
        "[R\\Ormindel\\TW]\n"
        "[R\\Ormindel\\PAVEX\\Opciones]\n"
        "[R\\Ormindel]\n"
        "[r\\ormindel\\pavex]\n"
        "[R\\OrmindelX\\Otro]\n"
        "[R\\Ormindel\\Jalvis\\A\\B]\n");
    EXPECT_EQ(ajustes.Subclaves("R\\Ormindel"), (Nombres{"TW", "PAVEX", "Jalvis"}));
    EXPECT_EQ(ajustes.Subclaves("R"), (Nombres{"Ormindel", "OrmindelX"}));
    EXPECT_TRUE(ajustes.Subclaves("R\\Ormindel\\TW").empty());
}

// nullopt and "" are distinct inputs, for a variable that is absent and one that is empty; the
// table expects the same path from both. An empty `ruta` means that no path can be formed.
struct CasoRuta {
    const char* nombre;
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    const char* ruta;
};

class RutaDelUsuario : public ::testing::TestWithParam<CasoRuta> {};

TEST_P(RutaDelUsuario, SigueLasVariablesDelEntorno) {
    // Both objects need a name: a temporary would end with its own statement, before the path is
    // computed.
    const VariableTemporal xdg("XDG_CONFIG_HOME", GetParam().xdg);
    const VariableTemporal home("HOME", GetParam().home);
    EXPECT_EQ(RutaAjustesUsuario(), fs::path(GetParam().ruta));
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, RutaDelUsuario,
    ::testing::Values(
        CasoRuta{"ConfiguracionXdg", "/cfg", "/home/ana", "/cfg/aerovia/registro.ini"},
        CasoRuta{"SinXdg", std::nullopt, "/home/ana", "/home/ana/.config/aerovia/registro.ini"},
        CasoRuta{"XdgVacia", "", "/home/ana", "/home/ana/.config/aerovia/registro.ini"},
        // A relative XDG_CONFIG_HOME is ignored, as the convention asks.
        CasoRuta{"XdgRelativa", "cfg", "/home/ana", "/home/ana/.config/aerovia/registro.ini"},
        CasoRuta{"SoloXdg", "/cfg", std::nullopt, "/cfg/aerovia/registro.ini"},
        CasoRuta{"Ninguna", std::nullopt, std::nullopt, ""}, CasoRuta{"AmbasVacias", "", "", ""}),
    kPorNombre);

TEST(Ajustes, DelFicheroYDelUsuario) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const fs::path carpeta =
        fs::temp_directory_path() / ("at_ajustes_" + std::to_string(::getpid()));
    // The subfolder and file name repeat the layout RutaAjustesUsuario builds, so the same file
    // serves for reading by path and, with XDG_CONFIG_HOME set to `carpeta`, for DelUsuario.
    fs::create_directories(carpeta / "aerovia");
    ASSERT_TRUE(EscribirFichero(carpeta / "aerovia" / "registro.ini", "[A]\nv=1\n"));

    EXPECT_EQ(Ajustes::DeFichero(carpeta / "aerovia" / "registro.ini").LeerTexto("A", "v"), "1");
    // The case fallback of the file helpers applies.
    EXPECT_EQ(Ajustes::DeFichero(carpeta / "aerovia" / "REGISTRO.INI").LeerTexto("A", "v"), "1");
    // A file that does not exist and an empty path both give settings without keys.
    EXPECT_FALSE(Ajustes::DeFichero(carpeta / "no-existe.ini").ExisteClave("A"));
    EXPECT_FALSE(Ajustes::DeFichero(fs::path()).ExisteClave("A"));
    {
        const VariableTemporal xdg("XDG_CONFIG_HOME", carpeta.string());
        EXPECT_EQ(Ajustes::DelUsuario().LeerTexto("a", "V"), "1");
    }
    {
        // This folder is not created, so the user's settings have no file and come out empty.
        const VariableTemporal xdg("XDG_CONFIG_HOME", (carpeta / "vacia").string());
        EXPECT_FALSE(Ajustes::DelUsuario().ExisteClave("A"));
    }
    fs::remove_all(carpeta);
}

}  // namespace
}  // namespace plataforma
