// The building's ventilation vocabulary: group assignments and grille coefficients.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/tests/prueba_modelo.h"
#include "model/coeficientes_rejilla.h"
#include "model/edificio.h"
#include "model/reglas_ventilacion.h"

namespace {

// Covers the ventilation data a building holds as text. An assignment reads
// "group>>>technology<<<grille", and the building splits it, replaces it and finds it by its
// group. The grille part may end in its own coefficients, "[C=...;n=...]", which
// ObtenerCoeficientesTecnologia reads and RejillaUtilizable then judges as physical values.
class VentilacionEdificio : public PruebaModelo {};

TEST_F(VentilacionEdificio, UnEdificioNuevoNoTieneGruposNiAsignaciones) {
    const Edificio& e = ObtenerEdificio("Edificio");
    EXPECT_FALSE(e.ventilacionActiva);
    EXPECT_EQ(e.tipoEspaciosDefecto, "Dormitorio");
    EXPECT_EQ(e.grupoEspaciosDefecto, "Ninguno");
    EXPECT_EQ(e.permOpacos, 1.0F);
    EXPECT_EQ(e.listaTecnologias, (ListaTextos{"Simple nivel", "Doble nivel", "Triple nivel",
                                               "Cu\xE1"
                                               "druple nivel"}));
    EXPECT_EQ(e.listaRejillas.size(), 4U);
    // One flag for each of the four grille types, all unused at the start.
    EXPECT_EQ(e.listaRejillasUsadas, (ListaTextos{"NO", "NO", "NO", "NO"}));
    EXPECT_TRUE(e.listaGrupos.empty());
    // Filled beforehand so the test shows that a failed search empties the caller's string instead
    // of leaving the old entry in it.
    std::string entrada = "previa";
    e.BuscarAsignacionGrupo("Cocinas", entrada);
    EXPECT_EQ(entrada, "");
}

struct CasoDivision {
    const char* nombre;
    const char* entrada;
    const char* grupo;
    const char* tecnologia;
    const char* rejilla;
};

class DivisionAsignacion : public PruebaModeloCon<CasoDivision> {};

TEST_P(DivisionAsignacion, SeparaLasTresPartes) {
    const CasoDivision& c = GetParam();
    // The three parts start as "x" because a missing part must come back empty, not untouched.
    std::string grupo = "x";
    std::string tecnologia = "x";
    std::string rejilla = "x";
    Edificio::DividirAsignacion(c.entrada, grupo, tecnologia, rejilla);
    EXPECT_EQ(grupo, c.grupo);
    EXPECT_EQ(tecnologia, c.tecnologia);
    EXPECT_EQ(rejilla, c.rejilla);
}

// The two marks are looked for independently. Without ">>>" the group is the whole text, even when
// "<<<" is in it: "Cocinas<<<Convencional" gives that full text as group, no technology, and
// "Convencional" as grille. Coefficients in brackets stay with the grille part.
INSTANTIATE_TEST_SUITE_P(
    Tabla, DivisionAsignacion,
    ::testing::Values(CasoDivision{"Completa", "Cocinas>>>Doble nivel<<<Higrorregulable", "Cocinas",
                                   "Doble nivel", "Higrorregulable"},
                      CasoDivision{"RejillaConCoeficientes", "B>>>Simple nivel<<<R [C=0.9;n=0.55]",
                                   "B", "Simple nivel", "R [C=0.9;n=0.55]"},
                      CasoDivision{"PartesVacias", ">>><<<", "", "", ""},
                      CasoDivision{"SinMarcas", "Cocinas", "Cocinas", "", ""},
                      CasoDivision{"SinTecnologia", "Cocinas<<<Convencional",
                                   "Cocinas<<<Convencional", "", "Convencional"}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoFijar {
    const char* nombre;
    ListaTextos antes;
    const char* entrada;
    ListaTextos despues;
    const char* buscado;
    // The whole entry as stored, not just its technology or grille; empty when the group has none.
    const char* encontrado;
};

class FijarAsignacion : public PruebaModeloCon<CasoFijar> {};

TEST_P(FijarAsignacion, UnGrupoConservaUnaSolaEntradaAlFinal) {
    const CasoFijar& c = GetParam();
    Edificio& e = ObtenerEdificio("Edificio");
    // Set directly so that a row can start with repeated groups, which FijarAsignacionGrupo itself
    // would not leave behind.
    e.listaAsignacionesGrupos = c.antes;
    e.FijarAsignacionGrupo(c.entrada);
    EXPECT_EQ(e.listaAsignacionesGrupos, c.despues);
    std::string entrada = "previa";
    e.BuscarAsignacionGrupo(c.buscado, entrada);
    EXPECT_EQ(entrada, c.encontrado);
}

// The group is compared whole. A search for the text "A>>>" would also hit "BA>>>", so setting A
// must keep BA, and the reverse. With entries A, A, C, A, setting A drops all three old ones and
// leaves C followed by the new A. The entry goes to the end even when it replaces the first, so
// list order is not stable across edits. Case counts as well: "cocinas" does not find "Cocinas".
INSTANTIATE_TEST_SUITE_P(
    Tabla, FijarAsignacion,
    ::testing::Values(
        CasoFijar{"Primera",
                  {},
                  "A>>>Simple nivel<<<Convencional",
                  {"A>>>Simple nivel<<<Convencional"},
                  "A",
                  "A>>>Simple nivel<<<Convencional"},
        CasoFijar{
            "SustituyeYVaAlFinal",
            {"Cocinas>>>Doble nivel<<<Higrorregulable", "Ba\xF1os>>>Simple nivel<<<Convencional"},
            "Cocinas>>>Simple nivel<<<Convencional",
            {"Ba\xF1os>>>Simple nivel<<<Convencional", "Cocinas>>>Simple nivel<<<Convencional"},
            "Cocinas",
            "Cocinas>>>Simple nivel<<<Convencional"},
        CasoFijar{"ANoQuitaBA",
                  {"BA>>>Doble nivel<<<Convencional"},
                  "A>>>Simple nivel<<<Convencional",
                  {"BA>>>Doble nivel<<<Convencional", "A>>>Simple nivel<<<Convencional"},
                  "BA",
                  "BA>>>Doble nivel<<<Convencional"},
        CasoFijar{"BANoQuitaA",
                  {"A>>>Doble nivel<<<Convencional"},
                  "BA>>>Simple nivel<<<Convencional",
                  {"A>>>Doble nivel<<<Convencional", "BA>>>Simple nivel<<<Convencional"},
                  "A",
                  "A>>>Doble nivel<<<Convencional"},
        CasoFijar{"QuitaTodosLosDuplicados",
                  {"A>>>Doble nivel<<<Convencional", "A>>>Triple nivel<<<Convencional",
                   "C>>>Doble nivel<<<Convencional", "A>>>Doble nivel<<<Higrorregulable"},
                  "A>>>Simple nivel<<<Autorregulable",
                  {"C>>>Doble nivel<<<Convencional", "A>>>Simple nivel<<<Autorregulable"},
                  "A",
                  "A>>>Simple nivel<<<Autorregulable"},
        CasoFijar{"ElGrupoSeComparaEntero",
                  {"Cocina>>>Doble nivel<<<Convencional"},
                  "Cocinas>>>Doble nivel<<<Convencional",
                  {"Cocina>>>Doble nivel<<<Convencional", "Cocinas>>>Doble nivel<<<Convencional"},
                  "cocinas",
                  ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoCoeficientes {
    const char* nombre;
    const char* rejilla;
    char separador;
    bool valido;
    // Value expected in the output after the call, also when the text is refused; -1 means it was
    // left untouched.
    float c;
    float n;
};

class CoeficientesRejilla : public PruebaModeloCon<CasoCoeficientes> {};

TEST_P(CoeficientesRejilla, DaLosCoeficientesONoValido) {
    const CasoCoeficientes& caso = GetParam();
    // The separator is a platform setting that outlives the call, so the row sets its own before
    // reading and does not depend on the row that ran before.
    plataforma::PonerSeparadorDecimal(caso.separador);
    float c = -1.0F;
    float n = -1.0F;
    EXPECT_EQ(ObtenerCoeficientesTecnologia(caso.rejilla, c, n), caso.valido);
    // An exact comparison: the text "0.9" must give the same float as the literal 0.9F.
    EXPECT_EQ(c, caso.c);
    EXPECT_EQ(n, caso.n);
}

// The four standard names have fixed pairs and need no brackets. Other texts need one bracket
// pair, closing the text: a second pair on either side, words after it or a "]" before the "[" are
// refused. Point and comma both work under either separator, but "0.7.1" is refused whole, not cut
// to 0.7. C is stored before n is read, so "R [C=0.7;n=poco]" fails with c already at 0.7; callers
// must go by the result, not by c.
INSTANTIATE_TEST_SUITE_P(
    Tabla, CoeficientesRejilla,
    ::testing::Values(
        CasoCoeficientes{"Convencional", "Convencional", '.', true, 1.1F, 0.5F},
        CasoCoeficientes{"Autorregulable", "Autorregulable", '.', true, 1.2F, 0.4F},
        CasoCoeficientes{"Antirretorno", "Autorregulable con antirretorno", '.', true, 1.3F, 0.3F},
        CasoCoeficientes{"Higrorregulable", "Higrorregulable", ',', true, 1.4F, 0.2F},
        CasoCoeficientes{"PuntoConSeparadorPunto", "Rejilla 1 [C=0.9;n=0.55]", '.', true, 0.9F,
                         0.55F},
        CasoCoeficientes{"PuntoConSeparadorComa", "Rejilla 1 [C=0.9;n=0.55]", ',', true, 0.9F,
                         0.55F},
        CasoCoeficientes{"ComaConSeparadorPunto", "Rejilla 1 [C=0,9;n=0,55]", '.', true, 0.9F,
                         0.55F},
        CasoCoeficientes{"ComaConSeparadorComa", "Rejilla 1 [C=0,9;n=0,55]", ',', true, 0.9F,
                         0.55F},
        CasoCoeficientes{"EnMinusculasNoEsUnaDeLasCuatro", "autorregulable", '.', false, -1.0F,
                         -1.0F},
        CasoCoeficientes{"CNoEsNumero", "R [C=mucho;n=0.5]", '.', false, -1.0F, -1.0F},
        CasoCoeficientes{"NNoEsNumeroConservaN", "R [C=0.7;n=poco]", '.', false, 0.7F, -1.0F},
        CasoCoeficientes{"DosSeparadores", "R [C=0.7.1;n=0.5]", '.', false, -1.0F, -1.0F},
        CasoCoeficientes{"CorcheteAntes", "R ] [C=0.7;n=0.5", '.', false, -1.0F, -1.0F},
        CasoCoeficientes{"CVacio", "R [C=;n=0.5]", '.', false, -1.0F, -1.0F},
        CasoCoeficientes{"OtroCorcheteTras", "X [C=2;n=0.6] [C=-2,5;n=1e300]", '.', false, -1.0F,
                         -1.0F},
        CasoCoeficientes{"OtroCorcheteAntes", "X [C=-2,5;n=1e300] [C=2;n=0.6]", '.', false, -1.0F,
                         -1.0F},
        CasoCoeficientes{"TextoTrasElCorchete", "X [C=2;n=0.6] mas", '.', false, -1.0F, -1.0F}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoFisica {
    const char* nombre;
    const char* rejilla;
    bool utilizable;
};

class RejillaFisica : public PruebaModeloCon<CasoFisica> {};

// C must be a finite number above 0 and n a finite flow exponent, above 0 and not above 1.
TEST_P(RejillaFisica, SoloCoeficientesDeUnCaudal) {
    // Rows with a decimal comma run under a point separator on purpose of the same rule as above:
    // both spellings are read.
    plataforma::PonerSeparadorDecimal('.');
    // Three conditions meet here: the coefficients can be read, they lie in range, and the text
    // keeps the name rules.
    EXPECT_EQ(RejillaUtilizable(GetParam().rejilla), GetParam().utilizable);
}

// "n=1" is allowed and "n=1,01" is not, which fixes the upper end. 1e300 is a number but exceeds
// the largest float, about 3.4e38, so it cannot count as finite. 4e-7 and 1e-7 are above 0 but
// would be written as 0.000000. The last three rows have good coefficients, C=1 and n=0,5, and
// fail only through the line break, the quote or the "<<<" in the name.
INSTANTIATE_TEST_SUITE_P(
    Tabla, RejillaFisica,
    ::testing::Values(CasoFisica{"UnaDeLasCuatro", "Higrorregulable", true},
                      CasoFisica{"Propia", "R [C=0,9;n=0,55]", true},
                      CasoFisica{"ExponenteUno", "R [C=2;n=1]", true},
                      CasoFisica{"CNegativa", "R [C=-2,5;n=0,5]", false},
                      CasoFisica{"CNula", "R [C=0;n=0,5]", false},
                      CasoFisica{"CEnorme", "R [C=1e300;n=0,5]", false},
                      CasoFisica{"CNoEsNumeroFinito", "R [C=nan;n=0,5]", false},
                      CasoFisica{"NEnorme", "R [C=1;n=1e300]", false},
                      CasoFisica{"NMayorQueUno", "R [C=1;n=1,01]", false},
                      CasoFisica{"NNula", "R [C=1;n=0]", false},
                      CasoFisica{"NNegativa", "R [C=1;n=-0,5]", false},
                      CasoFisica{"NInfinita", "R [C=1;n=inf]", false},
                      CasoFisica{"SinCoeficientes", "Rejilla", false},
                      CasoFisica{"CQueSeEscribiriaCero", "R [C=4e-7;n=0,5]", false},
                      CasoFisica{"NQueSeEscribiriaCero", "R [C=1;n=1e-7]", false},
                      CasoFisica{"DosCorchetes", "X [C=2;n=0.6] [C=-2,5;n=1e300]", false},
                      CasoFisica{"SaltoDeLinea", "R\n [C=1;n=0,5]", false},
                      CasoFisica{"Comillas", "R\" [C=1;n=0,5]", false},
                      CasoFisica{"Separador", "R<<<X [C=1;n=0,5]", false}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
