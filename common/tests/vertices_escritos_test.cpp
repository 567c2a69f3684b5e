/*
 * Two parameterised suites check BuscarVerticeMalEscrito, whose result is empty for a well-written
 * block and otherwise carries a key, its text and a kind of fault. The first suite puts each value
 * of a table in the third vertex of a fixed block, in three line layouts, and searches that block
 * both raw and as LeerBDL gives it back. The second passes whole blocks written by hand, for
 * faults that one value cannot show: keys, comments, names and stray parentheses. In both, a table
 * row holds the input and the expected answer, so a new case is a new row.
 */
#include "common/vertices_escritos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/leer_bdl.h"

namespace {

using Falta = VerticeMalEscrito::Falta;

struct CasoVertice {
    const char* nombre;
    const char* tercero;  // the third vertex's value as written
    bool bien;
    // Compared only when bien is false, so the rows of good values stop after their third field.
    Falta falta = Falta::NoSonDosNumeros;
    const char* nombrado = nullptr;  // the value as named, when not as written
};

// How the block lays its vertices out: one a line, as the host writes them; all on one line
// after the header, as damaged files do; with Windows line ends, as the reader finds them.
enum class Disposicion { UnaPorLinea, EnUnaLinea, FinesWindows };

struct Caso {
    CasoVertice vertice;
    Disposicion disposicion;
};

class VerticeEscrito : public ::testing::TestWithParam<Caso> {
  protected:
    // Only V3 varies. V1, V2 and V4 are well written, though V2 has no blank before its equals
    // sign's parenthesis gap and uses an exponent, so any fault must be reported at V3. With "( 6,
    // 0 )" and EnUnaLinea the text after V2 is "V3 = ( 6, 0 ) V4 = ( 0, 3 ) ..".
    static std::string Bloque(const char* tercero, Disposicion disposicion) {
        // The separator follows each vertex, V4 included. The header and the closing dots end in a
        // plain line feed in all three layouts, so FinesWindows gives a block with mixed line
        // ends.
        const char* fin = disposicion == Disposicion::EnUnaLinea     ? " "
                          : disposicion == Disposicion::FinesWindows ? "\r\n   "
                                                                     : "\n   ";
        return std::string("\"Pol\" = POLYGON\n") + "V1 = ( 440000.37, 4474000.5 )" + fin +
               "V2 =( -4, 1e-3 )" + fin + "V3 = " + tercero + fin + "V4 = ( 0, 3 )" + fin + "..\n";
    }
};

// Only "( x, y )", two decimal numbers with the point and a comma between them, is a vertex as
// the reader takes it; anything else is another point, or a vertex dropped, with no word. The
// block as the reader normalises it gives the same answer.
TEST_P(VerticeEscrito, SoloDosNumerosDecimalesEntreParentesis) {
    const CasoVertice& c = GetParam().vertice;
    const std::string bloque = Bloque(c.tercero, GetParam().disposicion);
    const auto lector = LeerBDL::CrearDeTexto(bloque);
    // The braces copy both strings into a list that lives until the loop ends, so texto stays
    // valid in both passes. The raw text goes first.
    for (const std::string& texto : {bloque, *lector->Contenido()}) {
        const auto malo = BuscarVerticeMalEscrito(texto);
        if (c.bien) {
            // The message is built only when the check fails, which is when malo holds a value, so
            // reading through it here is sound.
            EXPECT_FALSE(malo) << malo->clave << " = " << malo->texto;
            // Goes on to the normalised text; a return here would leave it unchecked.
            continue;
        }
        // Stops the test when nothing was found, because the lines below read through malo.
        ASSERT_TRUE(malo) << texto;
        EXPECT_EQ(malo->clave, "V3");
        EXPECT_EQ(malo->texto, c.nombrado != nullptr ? c.nombrado : c.tercero);
        EXPECT_EQ(malo->falta, c.falta);
    }
}

// The rows that keep the default fault open with a parenthesis but do not hold exactly two decimal
// numbers: "( 6,5, 0 )" splits into three parts, and 1e400 is beyond a double's largest value,
// about 1.8e308. DosParentesis joins two pairs that would each be good alone, and the value is
// still refused as a whole. The last four rows do not open with a parenthesis, which is a fault of
// its own; "6, 0 )" belongs there although it closes one. SinValor expects an empty text even on
// one line, where V4 follows directly.
const CasoVertice kVertices[] = {
    {"Entero", "( 6, 0 )", true},
    {"Decimales", "(6.25,-0.5)", true},
    {"Exponente", "( 6E+2, .5 )", true},
    {"EnSitio", "( 440006.37, 4474000.50 )", true},
    {"ComaDecimal", "( 6,5, 0 )", false},
    {"Hexadecimal", "( 6, 0x6 )", false},
    {"Letras", "( 6, 6abc )", false},
    {"TresNumeros", "( 6, 6 7 )", false},
    {"UnNumero", "( 6 )", false},
    {"Vacio", "( , 6 )", false},
    {"SinCerrar", "( 6, 6", false},
    {"SoloPunto", "( ., 6 )", false},
    {"Infinito", "( inf, 6 )", false},
    {"Desbordado", "( 6, 1e400 )", false},
    {"DosParentesis", "( 6, 0 ) ( 9, 9 )", false},
    {"SinParentesis", "6, 0", false, Falta::SinParentesis},
    {"SinAbrir", "6, 0 )", false, Falta::SinParentesis},
    {"SinValor", "", false, Falta::SinParentesis},
    {"Corchetes", "[ 6, 0 ]", false, Falta::SinParentesis},
};

// Crosses the 19 rows with the 3 layouts, 57 cases in all, keeping the layouts of one row
// together.
std::vector<Caso> Casos() {
    std::vector<Caso> casos;
    for (const CasoVertice& v : kVertices) {
        for (const Disposicion d :
             {Disposicion::UnaPorLinea, Disposicion::EnUnaLinea, Disposicion::FinesWindows}) {
            casos.push_back({v, d});
        }
    }
    return casos;
}

// GoogleTest needs case names that are unique and made of letters, digits and underscores. The
// row's name alone would repeat three times, so the layout is added, as in "Entero_EnUnaLinea".
INSTANTIATE_TEST_SUITE_P(Tabla, VerticeEscrito, ::testing::ValuesIn(Casos()), [](const auto& info) {
    const Disposicion d = info.param.disposicion;
    return std::string(info.param.vertice.nombre) + (d == Disposicion::EnUnaLinea ? "_EnUnaLinea"
                                                     : d == Disposicion::FinesWindows
                                                         ? "_FinesWindows"
                                                         : "_UnaPorLinea");
});

struct CasoBloque {
    const char* nombre;
    const char* bloque;
    const char* clave;  // nullptr: read as written
    // This and falta are compared only when clave is not null.
    const char* texto = "";
    Falta falta = Falta::NoSonDosNumeros;
};

class BloqueEscrito : public ::testing::TestWithParam<CasoBloque> {};

// The reader counts every "(" from "V1" on as a vertex: one that no vertex key writes is named
// under its own key; a vertex key's value runs to the next key, whatever the lines.
TEST_P(BloqueEscrito, CadaParentesisEsElDeUnVertice) {
    const CasoBloque& c = GetParam();
    const auto malo = BuscarVerticeMalEscrito(c.bloque);
    if (c.clave == nullptr) {
        EXPECT_FALSE(malo) << malo->clave << " = " << malo->texto;
        // With no fault expected there is no key, text or kind left to compare.
        return;
    }
    ASSERT_TRUE(malo);
    EXPECT_EQ(malo->clave, c.clave);
    EXPECT_EQ(malo->texto, c.texto);
    EXPECT_EQ(malo->falta, c.falta);
}

// The same VISIBLE value passes before V1 and is reported after it, since counting starts at V1. A
// V1 inside the quoted name does not start it, nor does one in a $ comment, and parentheses in
// comments do not count. In ParentesisSuelto, V2's value runs on to V3, so its text is "( 6, 0 ) (
// 9, 9 )", with the line break and indent given as one blank. A key keeps its own tab, as in
// ClaveConTabulador. SinVertices has a parenthesis but no V1, so nothing is reported.
INSTANTIATE_TEST_SUITE_P(
    Tabla, BloqueEscrito,
    ::testing::Values(
        CasoBloque{"VisibleDelante",
                   "\"P\" = POLYGON\n VISIBLE = ( 1, 0, 1 )\n V1 = ( 0, 0 )\n V2 = ( 6, 0 )\n"
                   " V3 = ( 6, 3 )\n ..\n",
                   nullptr},
        CasoBloque{"VisibleDetras",
                   "\"P\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 6, 0 )\n V3 = ( 6, 3 )\n"
                   " VISIBLE = ( 1, 0, 1 )\n ..\n",
                   "VISIBLE", "( 1, 0, 1 )", Falta::LeidoComoVertice},
        CasoBloque{"OtraClaveSinParentesis",
                   "\"P\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 6, 0 )\n V3 = ( 6, 3 )\n"
                   " SHAPE = BOX\n ..\n",
                   nullptr},
        CasoBloque{"NumeradosDeOtroModo",
                   "\"P\" = POLYGON\n V1 = ( 0, 0 )\n V5 = ( 6, 0 )\n v9 = ( 6, 3 )\n ..\n",
                   nullptr},
        CasoBloque{"SinBlancos", "\"P\" = POLYGON\nV1=(0,0)\nV2=(6,0)\nV3=6,3\n..\n", "V3", "6,3",
                   Falta::SinParentesis},
        CasoBloque{"EnDosLineas",
                   "\"P\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 6,\n   0 )\n V3 = ( 6, 3 )\n ..\n",
                   nullptr},
        CasoBloque{"ComentarioEntreVertices",
                   "\"P\" = POLYGON\n V1 = ( 0, 0 )\n$ la esquina\n V2 = ( 6, 0 )\n"
                   " V3 = ( 6, 3 )\n ..\n",
                   nullptr},
        CasoBloque{"ComentarioConParentesis",
                   "\"P\" = POLYGON\n V1 = ( 0, 0 )\n $ (esquina), 7\n V2 = ( 6, 0 )\n"
                   " V3 = ( 6, 3 )\n ..\n",
                   nullptr},
        CasoBloque{"ComentarioTrasCabecera",
                   "\"P\" = POLYGON\n$ V1 es la esquina (suroeste)\n V1 = ( 0, 0 )\n"
                   " V2 = ( 6, 0 )\n V3 = ( 6, 3 )\n ..\n",
                   nullptr},
        CasoBloque{"NombreConV1",
                   "\"P-Cocina V1 (b)\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 6, 0 )\n"
                   " V3 = ( 6, 3 )\n ..\n",
                   nullptr},
        CasoBloque{"NombreConClaveV1", "\"V1 = (b)\" = POLYGON\n V1 = ( 0, 0 )\n V2 = 6, 0\n ..\n",
                   "V2", "6, 0", Falta::SinParentesis},
        CasoBloque{"ClaveConBlanco",
                   "\"P\" = POLYGON\n V1 = ( 0, 0 )\n V 2 =( 6, 0 )\n V3 = ( 6, 3 )\n ..\n", "V 2",
                   "( 6, 0 )", Falta::ClaveMalEscrita},
        CasoBloque{"ClaveConTabulador",
                   "\"P\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 6, 0 )\n\tV\t3 = ( 6, 3 )\n ..\n",
                   "V\t3", "( 6, 3 )", Falta::ClaveMalEscrita},
        CasoBloque{"ClaveConBlancoEnUnaLinea",
                   "\"P\" = POLYGON\n V1 = ( 0, 0 ) V 2 = ( 6, 0 ) V3 = ( 6, 3 )\n ..\n", "V 2",
                   "( 6, 0 )", Falta::ClaveMalEscrita},
        CasoBloque{"OtraClaveDeDosPalabras",
                   "\"P\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 6, 0 )\n V3 = ( 6, 3 )\n"
                   " MI CLAVE = 3\n ..\n",
                   nullptr},
        CasoBloque{"ParentesisSuelto",
                   "\"P\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 6, 0 )\n ( 9, 9 )\n"
                   " V3 = ( 6, 3 )\n ..\n",
                   "V2", "( 6, 0 ) ( 9, 9 )"},
        CasoBloque{"ElNombreDiceV1",
                   "\"Sala-V1\" = POLYGON\n V1 = ( 0, 0 )\n V2 = ( 6, 0 )\n V3 = 6, 3\n ..\n", "V3",
                   "6, 3", Falta::SinParentesis},
        CasoBloque{"SinVertices", "\"P\" = POLYGON\n SHAPE = ( 1, 2 )\n ..\n", nullptr}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
