/*
 * Checks two searches over BDL text: one for keys that a block gives twice with different values,
 * the other for blocks whose header has tabs around its "=". Both are run on the raw text and on
 * the text as LeerBDL holds it after loading, and the results must agree. The blocks cut out by
 * the second search are then loaded into a reader themselves, to show that they can be read like
 * any other block.
 */
#include "common/claves_dos_valores.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/leer_bdl.h"

namespace {

struct Caso {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* nombre;
    const char* texto;
    // The finding as "element|key|first|second", or "" for none.
    const char* hallazgo;
};

class ClaveDosVeces : public ::testing::TestWithParam<Caso> {};

// One line per finding, in the order found and with no final line end, so a comparison with the
// expected text also checks their number and order, and no findings give "".
std::string Describir(const std::vector<ClaveConDosValores>& hallazgos) {
    std::string texto;
    for (const ClaveConDosValores& h : hallazgos) {
        texto += (texto.empty() ? "" : "\n") + h.elemento + "|" + h.clave + "|" + h.primero + "|" +
                 h.segundo;
    }
    return texto;
}

// Judged as written and as the reader holds the text: the same findings.
TEST_P(ClaveDosVeces, SeNombraConSusDosValores) {
    const Caso& c = GetParam();
    const auto lector = LeerBDL::CrearDeTexto(c.texto);
    EXPECT_EQ(Describir(BuscarClavesConDosValores(c.texto)), c.hallazgo);
    EXPECT_EQ(Describir(BuscarClavesConDosValores(*lector->Contenido())), c.hallazgo);
}

// Blanks around a value do not make it different, and a list broken over two lines is reported on
// one. A key given three times yields one finding, with the first value and the first that differs
// from it: 2.2, abc, 3 gives 2.2|abc. Keys differing in case are separate keys. A block ends at
// its ".." or at the next header, so in the last row DENSITY 1 and 2 belong to different blocks.
// SET-DEFAULT opens a block too.
INSTANTIATE_TEST_SUITE_P(
    Tabla, ClaveDosVeces,
    ::testing::Values(
        Caso{"Material",
             "\"Mortero\" = MATERIAL\n   CONDUCTIVITY = 0.55\n   DENSITY = 1\n"
             "   CONDUCTIVITY = abc\n   ..\n",
             "\"Mortero\" = MATERIAL|CONDUCTIVITY|0.55|abc"},
        Caso{"MismoValorDosVeces",
             "\"Mortero\" = MATERIAL\n   CONDUCTIVITY = 0.55\n   CONDUCTIVITY =   0.55\n   ..\n",
             ""},
        Caso{"UnaVezPorBloque",
             "\"A\" = MATERIAL\n CONDUCTIVITY = 1\n ..\n\"B\" = MATERIAL\n CONDUCTIVITY = 2\n ..\n",
             ""},
        Caso{"IndiceDeHorario",
             "\"Dia\" = DAY-SCHEDULE-PD\n TYPE = TEMPERATURE\n INDEX = 3\n VALUES = ( 1 )\n"
             " INDEX = 10\n ..\n",
             "\"Dia\" = DAY-SCHEDULE-PD|INDEX|3|10"},
        Caso{"ConTabuladores",
             "\"Mortero\"\t=\tMATERIAL\n\tCONDUCTIVITY\t=\t0.55\n\tCONDUCTIVITY\t=\tabc\n..\n",
             "\"Mortero\" = MATERIAL|CONDUCTIVITY|0.55|abc"},
        Caso{"ListaEnDosLineas",
             "\"Capas\" = LAYERS\n THICKNESS = ( 0.1,\n   0.2 )\n THICKNESS = ( 0.1,\n   0.3 )\n "
             "..\n",
             "\"Capas\" = LAYERS|THICKNESS|( 0.1, 0.2 )|( 0.1, 0.3 )"},
        Caso{"Sistema",
             "\"Residencial\" = SYSTEM-CONDITIONS\n MAX-HEAT-RATE = 10\n MAX-HEAT-RATE = 1e40\n"
             " ..\n",
             "\"Residencial\" = SYSTEM-CONDITIONS|MAX-HEAT-RATE|10|1e40"},
        Caso{
            "TresVecesSeNombraUna",
            "\"V\" = WINDOW\n FRAME-CONDUCT = 2.2\n FRAME-CONDUCT = abc\n FRAME-CONDUCT = 3\n ..\n",
            "\"V\" = WINDOW|FRAME-CONDUCT|2.2|abc"},
        Caso{"DosClaves",
             "\"V\" = WINDOW\n HEIGHT = 1\n INF-COEF = 9\n HEIGHT = 2\n INF-COEF = 8\n ..\n",
             "\"V\" = WINDOW|HEIGHT|1|2\n\"V\" = WINDOW|INF-COEF|9|8"},
        Caso{"EnComentarioNo",
             "\"Mortero\" = MATERIAL\n CONDUCTIVITY = 0.55\n$ CONDUCTIVITY = 0.6\n ..\n", ""},
        Caso{"FueraDeBloqueNo", "TEMPLARY = USER\nTEMPLARY = STANDARD\n\"A\" = MATERIAL\n ..\n",
             ""},
        Caso{"OtraLetraEsOtraClave",
             "\"Mortero\" = MATERIAL\n CONDUCTIVITY = 0.55\n Conductivity = 0.6\n ..\n", ""},
        Caso{"Defectos", "SET-DEFAULT FOR SPACE\n HEIGHT = 3\n HEIGHT = 2.5\n ..\n",
             "SET-DEFAULT FOR SPACE|HEIGHT|3|2.5"},
        Caso{"BloqueSinCerrarTerminaEnLaCabeceraSiguiente",
             "\"A\" = MATERIAL\n DENSITY = 1\n\"B\" = MATERIAL\n DENSITY = 2\n ..\n", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A polygon of thousands of vertex lines is judged in one pass.
TEST(ClaveDosVeces, MilesDeVertices) {
    std::string texto = "\"P\" = POLYGON\n";
    for (int i = 1; i <= 20000; ++i) {
        texto += "  V" + std::to_string(i) + " = ( " + std::to_string(i) + ", 0 )\n";
    }
    // Repeats the seventh vertex after 20000 others, so an early key must still be remembered at
    // the end. The single finding also shows that V7 is not confused with V70 or V700.
    texto += "  V7 = ( 9, 9 )\n  ..\n";
    const auto hallazgos = BuscarClavesConDosValores(texto);
    ASSERT_EQ(hallazgos.size(), 1U);
    EXPECT_EQ(hallazgos[0].clave, "V7");
    EXPECT_EQ(hallazgos[0].primero, "( 7, 0 )");
    EXPECT_EQ(hallazgos[0].segundo, "( 9, 9 )");
}

// The engine finds a block by its name whatever blanks or tabs stand around its "="; the walk
// over the headers only with one blank on each side. The ones it misses, cut as it would cut them.
TEST(BloquesConTabuladores, LosQueElRecorridoNoEncuentra) {
    // Of the five blocks, A has plain blanks, D is of another type and E writes the type in lower
    // case, so B and C are the ones expected.
    const std::string texto =
        "\"A\" = MATERIAL\n CONDUCTIVITY = 1\n ..\n"
        "\"B\"\t=\tMATERIAL\n CONDUCTIVITY = abc\n ..\n"
        "\"C\" =\tMATERIAL\n DENSITY = 2\n ..\n"
        "\"D\"\t= LAYERS\n THICKNESS = ( 1 )\n ..\n"
        "\"E\"\t=\tmaterial\n DENSITY = 3\n ..\n";
    // The braces copy both strings, so the second one outlives the temporary reader it comes from.
    for (const std::string& t : {texto, *LeerBDL::CrearDeTexto(texto)->Contenido()}) {
        // The type is passed with a blank after it, yet it must also match in the raw text, where
        // a line end follows MATERIAL directly.
        const auto bloques = BuscarBloquesConTabuladores(t, "MATERIAL ");
        ASSERT_EQ(bloques.size(), 2U) << t;
        EXPECT_EQ(bloques[0].nombre, "B");
        // The tabs of the header have become single blanks in the cut text. The blank before the
        // line end is added by loading, which makes 16 characters in all.
        EXPECT_EQ(LeerBDL::CrearDeTexto(bloques[0].texto)->Contenido()->substr(0, 16),
                  "\"B\" = MATERIAL \n");
        // The reader finds the key in the cut text and reports abc as not a number.
        float conductividad = 0.0F;
        EXPECT_EQ(LeerBDL::CrearDeTexto(bloques[0].texto)->LeerReal("CONDUCTIVITY", conductividad),
                  LeerBDL::kNoEsNumero);
        EXPECT_EQ(bloques[1].nombre, "C");
        // The cut stops before the closing "..".
        EXPECT_EQ(bloques[1].texto.find(".."), std::string::npos);
    }
}

}  // namespace
