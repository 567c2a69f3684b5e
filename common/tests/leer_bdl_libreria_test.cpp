// "$LIBRARY-ENTRY" catalogues in fixed columns.

#include <gtest/gtest.h>

#include <string>

#include "common/leer_bdl.h"
#include "common/tests/bdl_prueba.h"
#include "platform/ficheros.h"

namespace {

using prueba_bdl::CarpetaTemporal;
using prueba_bdl::FatalMotor;

// Columns counted from 1 at the "$": name from 16, type from 48, further text from 64.
std::string LineaEntrada(const std::string& nombre, const std::string& tipo,
                         const std::string& segundo) {
    // The mark and its blank take 15 characters, so the name starts at column 16 with no padding.
    std::string linea = "$LIBRARY-ENTRY ";
    linea += nombre;
    // Fills with blanks up to column 47 so that the type starts at 48. It would also cut a name of
    // more than 32 characters. The next resize does the same for a type of more than 16, of which
    // "GLASS-TYPE-CODE" uses 15.
    linea.resize(47, ' ');
    linea += tipo;
    linea.resize(63, ' ');
    linea += segundo;
    return linea;
}

// Four entries, each a header line, a "$" line of description and an object closed by "..". The
// frame stands between the second and third glasses so that a walk by type has something to skip,
// and the opening "$" line is a comment that must not count as an entry.
std::string Catalogo() {
    return "$ Catalogo de vidrios de prueba\n" +
           LineaEntrada("VD-4-6-4", "GLASS-TYPE-CODE", "DOBLE") +
           "\n"
           "$Doble acristalamiento 4-6-4\n"
           "\"VD-4-6-4\" = GLASS-TYPE\n"
           "  GLASS-CONDUCTANCE = 3.3\n"
           "  SHADING-COEF      = 0.86\n"
           "  ..\n" +
           LineaEntrada("VS 6", "GLASS-TYPE-CODE", "SIMPLE") +
           "\n"
           "$Vidrio simple 6 mm\n"
           "\"VS 6\" = GLASS-TYPE\n"
           "  GLASS-CONDUCTANCE = 5.7\n"
           "  ..\n" +
           LineaEntrada("MARCO-1", "FRAME-CODE", "METAL") +
           "\n"
           "$Marco metalico\n"
           "\"MARCO-1\" = FRAME\n"
           "  CONDUCTANCE = 5.88\n"
           "  ..\n" +
           LineaEntrada("VD-BE", "GLASS-TYPE-CODE", "BAJO EMISIVO") +
           "\n"
           "$Doble bajo emisivo\n"
           "\"VD-BE\" = GLASS-TYPE\n"
           "  GLASS-CONDUCTANCE = 1.8\n"
           "  ..\n";
}

// Checks the helper itself, as the other tests build their catalogues with it. Indices start at 0,
// so column 16 is index 15.
TEST(LineaEntrada, PutsTheFieldsInTheirColumns) {
    const std::string linea = LineaEntrada("N", "T", "S");
    EXPECT_EQ(linea.substr(0, 14), "$LIBRARY-ENTRY");
    EXPECT_EQ(linea[15], 'N');  // column 16
    EXPECT_EQ(linea[47], 'T');  // column 48
    EXPECT_EQ(linea[63], 'S');  // column 64
}

// The parameter chooses the line ends: each test of the suite runs on the catalogue with LF and
// again with CR LF, and must give the same results.
class Libreria : public ::testing::TestWithParam<bool> {
  protected:
    // The catalogue as written, or with CR LF line ends.
    std::string Bytes() const {
        return GetParam() ? plataforma::ConFinesDeLineaCrLf(Catalogo()) : Catalogo();
    }
};

TEST_P(Libreria, CountsEntriesByType) {
    CarpetaTemporal carpeta;
    // Loaded literally because the fields are found by column, and folding the runs of blanks
    // would move them.
    const auto lector = LeerBDL::CrearDeFicheroLiteral(carpeta.Escribir("BDLLIB.DAT", Bytes()));
    ASSERT_NE(lector->Contenido(), nullptr);
    EXPECT_EQ(lector->ContarEntradasLibreria("GLASS-TYPE-CODE"), 3);
    EXPECT_EQ(lector->ContarEntradasLibreria("FRAME-CODE"), 1);
    // The type is compared whole: "GLASS" begins three of the entries' types but counts none.
    EXPECT_EQ(lector->ContarEntradasLibreria("GLASS"), 0);
    EXPECT_EQ(lector->ContarEntradasLibreria("MATERIAL-CODE"), 0);
}

TEST_P(Libreria, WalksTheEntriesOfOneType) {
    CarpetaTemporal carpeta;
    const auto lector = LeerBDL::CrearDeFicheroLiteral(carpeta.Escribir("BDLLIB.DAT", Bytes()));
    // The reader keeps its place between calls, so the walk is started from the beginning before
    // the first entry is asked for.
    lector->Rebobinar();
    struct Esperada {
        const char* nombre;
        const char* segundo;
        const char* tercero;
    };
    // The order is that of the file, with MARCO-1 passed over. The third text comes from the line
    // after the header, without its "$", and the names come back without the blanks that fill
    // their column, though "VS 6" keeps its inner one.
    const Esperada esperadas[] = {
        {"VD-4-6-4", "DOBLE", "Doble acristalamiento 4-6-4"},
        {"VS 6", "SIMPLE", "Vidrio simple 6 mm"},
        {"VD-BE", "BAJO EMISIVO", "Doble bajo emisivo"},
    };
    for (const Esperada& e : esperadas) {
        std::string nombre, segundo, tercero;
        ASSERT_TRUE(lector->SiguienteEntradaLibreria("GLASS-TYPE-CODE", nombre, segundo, tercero))
            << e.nombre;
        EXPECT_EQ(nombre, e.nombre);
        EXPECT_EQ(segundo, e.segundo);
        EXPECT_EQ(tercero, e.tercero);
    }
    std::string nombre, segundo, tercero;
    // After the last match the walk returns false instead of starting again, which is what ends a
    // caller's loop.
    EXPECT_FALSE(lector->SiguienteEntradaLibreria("GLASS-TYPE-CODE", nombre, segundo, tercero));
}

TEST_P(Libreria, CutsOneEntryByTypeAndName) {
    CarpetaTemporal carpeta;
    const auto ruta = carpeta.Escribir("BDLLIB.DAT", Bytes());
    for (const auto variante : {VarianteLector::Aerovia, VarianteLector::Termadex}) {
        SCOPED_TRACE(prueba_bdl::Nombre(variante));
        // "*" accepts any further text, while "SIMPLE" has to match the entry's own; both must cut
        // out the same entry.
        for (const char* segundo : {"*", "SIMPLE"}) {
            const auto entrada = LeerBDL::CrearDeEntradaLibreria(
                ruta, "GLASS-TYPE-CODE", segundo, "VS 6", prueba_bdl::Opciones(variante));
            ASSERT_NE(entrada->Contenido(), nullptr) << segundo;
            const std::string& texto = *entrada->Contenido();
            // The cut runs from the header to the closing "..", both included, and with its line
            // ends removed. Looking for the mark from the end with position 0 is a test of how the
            // text starts.
            EXPECT_EQ(texto.rfind("$LIBRARY-ENTRY", 0), 0U);
            EXPECT_EQ(texto.substr(texto.size() - 2), "..");
            EXPECT_EQ(texto.find_first_of("\r\n"), std::string::npos);
            float conductancia = 0.0F;
            EXPECT_EQ(entrada->LeerReal("GLASS-CONDUCTANCE", conductancia), 0);
            EXPECT_EQ(conductancia, 5.7F);
            // The entry's lines are joined, yet a key still matches whole at its line's start.
            EXPECT_EQ(entrada->LeerReal("CONDUCTANCE", conductancia), -1);
            // Only this entry: the next one's keys are not there.
            EXPECT_EQ(texto.find("MARCO-1"), std::string::npos);
        }
        // The last entry has no header after it, so its end must be found without one.
        const auto ultima = LeerBDL::CrearDeEntradaLibreria(ruta, "GLASS-TYPE-CODE", "*", "VD-BE",
                                                            prueba_bdl::Opciones(variante));
        float conductancia = 0.0F;
        EXPECT_EQ(ultima->LeerReal("GLASS-CONDUCTANCE", conductancia), 0);
        EXPECT_EQ(conductancia, 1.8F);
    }
}

TEST_P(Libreria, EntryMustMatchEveryField) {
    CarpetaTemporal carpeta;
    const auto ruta = carpeta.Escribir("BDLLIB.DAT", Bytes());
    struct Caso {
        const char* tipo;
        const char* segundo;
        const char* nombre;
    };
    // Wrong second text, a type in the wrong column, a name that is not there.
    const Caso casos[] = {{"GLASS-TYPE-CODE", "DOBLE", "VS 6"},
                          {"FRAME-CODE", "*", "VS 6"},
                          {"GLASS-TYPE-CODE", "*", "VX-9"}};
    // Each row has one field wrong and the rest right. No match still gives a reader that can be
    // used, in which the key is simply absent: -1 is returned and the variable keeps its value.
    for (const Caso& caso : casos) {
        const auto entrada =
            LeerBDL::CrearDeEntradaLibreria(ruta, caso.tipo, caso.segundo, caso.nombre);
        float conductancia = -1.0F;
        EXPECT_EQ(entrada->LeerReal("GLASS-CONDUCTANCE", conductancia), -1) << caso.nombre;
        EXPECT_EQ(conductancia, -1.0F);
    }
}

INSTANTIATE_TEST_SUITE_P(FinesDeLinea, Libreria, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CrLf" : "Lf"; });

// The first key checked stands after a line of more than 300 characters, and the second after 300
// further lines. Reading both shows that neither a long line nor a long entry is cut short.
TEST(EntradaLibreria, LongLinesAndLongEntriesAreReadWhole) {
    std::string catalogo = LineaEntrada("LARGO", "GLASS-TYPE-CODE", "DOBLE") + "\n$Largo\n";
    catalogo += "  COMMENT = \"" + std::string(300, 'x') + "\"\n  GLASS-CONDUCTANCE = 2.9\n";
    for (int i = 0; i < 300; ++i) {
        catalogo += "  LAYER-" + std::to_string(i) + " = ( 0.004, 0.012, 0.004 )\n";
    }
    catalogo += "  SHADING-COEF = 0.61\n  ..\n";
    // Guards the test itself: with a shorter catalogue it could pass without trying a long entry.
    ASSERT_GT(catalogo.size(), 8000U);
    CarpetaTemporal carpeta;
    const auto entrada = LeerBDL::CrearDeEntradaLibreria(carpeta.Escribir("BDLLIB.DAT", catalogo),
                                                         "GLASS-TYPE-CODE", "*", "LARGO");
    float valor = 0.0F;
    EXPECT_EQ(entrada->LeerReal("GLASS-CONDUCTANCE", valor), 0);
    EXPECT_EQ(valor, 2.9F);
    EXPECT_EQ(entrada->LeerReal("SHADING-COEF", valor), 0);
    EXPECT_EQ(valor, 0.61F);
}

// Without options, a missing catalogue is reported by a null text, so the caller has to check for
// it.
TEST(EntradaLibreria, MissingFileAeroviaGivesNoText) {
    CarpetaTemporal carpeta;
    const auto entrada = LeerBDL::CrearDeEntradaLibreria(carpeta.Ruta() / "BDLLIB.DAT",
                                                         "GLASS-TYPE-CODE", "*", "VS 6");
    EXPECT_EQ(entrada->Contenido(), nullptr);
}

// With Termadex the same missing file ends in an exception. The start of the message is fixed, but
// the path varies with the temporary folder, so only the file's name is looked for in it.
TEST(EntradaLibreria, MissingFileIsFatalInTermadex) {
    CarpetaTemporal carpeta;
    try {
        LeerBDL::CrearDeEntradaLibreria(carpeta.Ruta() / "BDLLIB.DAT", "GLASS-TYPE-CODE", "*",
                                        "VS 6", prueba_bdl::Opciones(VarianteLector::Termadex));
        ADD_FAILURE() << "no fatal error";
    } catch (const FatalMotor& e) {
        const std::string mensaje = e.what();
        EXPECT_EQ(mensaje.rfind("Edificio mal definido. No se encuentra: ", 0), 0U) << mensaje;
        EXPECT_NE(mensaje.find("BDLLIB.DAT"), std::string::npos) << mensaje;
    }
}

// Uses Termadex, where a file that is not found is fatal, so a failed look-up by the other case
// would stop the test at once.
TEST(EntradaLibreria, CatalogueNameFallsBackIgnoringCase) {
    CarpetaTemporal carpeta;
    carpeta.Escribir("bdllib.dat", Catalogo());
    const auto entrada =
        LeerBDL::CrearDeEntradaLibreria(carpeta.Ruta() / "BDLLIB.DAT", "GLASS-TYPE-CODE", "*",
                                        "VD-4-6-4", prueba_bdl::Opciones(VarianteLector::Termadex));
    float valor = 0.0F;
    EXPECT_EQ(entrada->LeerReal("SHADING-COEF", valor), 0);
    EXPECT_EQ(valor, 0.86F);
}

}  // namespace
