// Object and block cuts, with their defaults.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/leer_bdl.h"
#include "common/tests/bdl_prueba.h"

namespace {

using prueba_bdl::Lector;
using prueba_bdl::Texto;

// Both variants run through the same expectations; a test that does not loop over these uses
// whatever Lector takes by default.
constexpr VarianteLector kAmbas[] = {VarianteLector::Aerovia, VarianteLector::Termadex};

// E1 has its own HEIGHT but no TYPE, and E2 has neither, so each look-up shows whether a value
// came from the object or from the defaults. The WINDOW defaults and the second SPACE defaults
// hold keys written nowhere else (WIDTH, VOLUME): finding either would mean that the wrong block
// was joined to the cut.
const char* const kEspacios =
    "SET-DEFAULT FOR SPACE\n"
    "  HEIGHT = 3.0\n"
    "  TYPE = CONDITIONED\n"
    "  ..\n"
    "SET-DEFAULT FOR WINDOW\n"
    "  WIDTH = 1.0\n"
    "  ..\n"
    "\"E1\" = SPACE\n"
    "  HEIGHT = 2.5\n"
    "  ..\n"
    "\"E2\" = SPACE\n"
    "  AREA = 12\n"
    "  ..\n"
    "SET-DEFAULT FOR SPACE\n"
    "  VOLUME = 99\n"
    "  ..\n";

// The name as each program passes it: the engine keeps the quotes that its walk answers.
std::string NombrePasado(const char* nombre, bool conComillas) {
    return conComillas ? "\"" + std::string(nombre) + "\"" : std::string(nombre);
}

// The cut begins at the name as passed, here without its opening quote, and the closing ".." of
// both blocks is gone. Indents come out as one blank, with another blank before each line end. The
// defaults keep their SET-DEFAULT line.
TEST(CrearDeObjeto, BlockFromTheNameFollowedByTheDefaults) {
    const auto lector = Lector(kEspacios);
    bool encontrado = false;
    const auto e2 = LeerBDL::CrearDeObjeto(*lector, "SPACE ", "E2", encontrado);
    ASSERT_TRUE(encontrado);
    EXPECT_EQ(Texto(*e2),
              "E2\" = SPACE \n AREA = 12 \n SET-DEFAULT FOR SPACE \n HEIGHT = 3.0 \n TYPE = "
              "CONDITIONED \n ");
}

// The cut is one text, the object's block and then its keyword's defaults, so the object's own key
// comes first: E1 answers 2.5 and not 3.0, while TYPE, which E1 lacks, is found further on.
TEST(CrearDeObjeto, OwnKeysWinAndMissingKeysComeFromTheFirstDefaultsBlock) {
    for (const auto variante : kAmbas) {
        for (const bool conComillas : {false, true}) {
            SCOPED_TRACE(std::string(prueba_bdl::Nombre(variante)) +
                         (conComillas ? " quoted" : " bare"));
            const auto lector = Lector(kEspacios, variante);
            bool encontrado = false;
            const auto e1 = LeerBDL::CrearDeObjeto(*lector, "SPACE ",
                                                   NombrePasado("E1", conComillas), encontrado);
            ASSERT_TRUE(encontrado);
            ASSERT_NE(e1->Contenido(), nullptr);
            // rfind limited to position 0 can only match at the start, so this checks that the cut
            // opens with the name exactly as it was passed, quotes included.
            EXPECT_EQ(e1->Contenido()->rfind(NombrePasado("E1", conComillas), 0), 0U);
            float valor = 0.0F;
            // The value readers answer 0 when the key is found and -1 when it is not.
            EXPECT_EQ(e1->LeerReal("HEIGHT ", valor), 0);
            EXPECT_EQ(valor, 2.5F);
            std::string tipo;
            EXPECT_EQ(e1->LeerTexto("TYPE ", tipo), 0);
            EXPECT_EQ(tipo, "CONDITIONED");

            const auto e2 = LeerBDL::CrearDeObjeto(*lector, "SPACE ",
                                                   NombrePasado("E2", conComillas), encontrado);
            ASSERT_TRUE(encontrado);
            EXPECT_EQ(e2->LeerReal("HEIGHT ", valor), 0);
            EXPECT_EQ(valor, 3.0F);
            // Only the first defaults block of the keyword counts; other keywords' never do.
            valor = -1.0F;
            // A miss must leave the caller's variable alone; the -1.0F set above has to survive
            // both calls.
            EXPECT_EQ(e2->LeerReal("VOLUME ", valor), -1);
            EXPECT_EQ(e2->LeerReal("WIDTH ", valor), -1);
            EXPECT_EQ(valor, -1.0F);
            // The cut keeps the reader's options.
            EXPECT_EQ(e2->Opciones().variante, variante);
        }
    }
}

// A keyword with no SET-DEFAULT block adds nothing: the cut ends where the object's own ".."
// stood.
TEST(CrearDeObjeto, WithoutDefaultsTheBlockIsAlone) {
    const auto lector = Lector("\"M1\" = MATERIAL\n  CONDUCTIVITY = 0.7\n  ..\n");
    bool encontrado = false;
    const auto m1 = LeerBDL::CrearDeObjeto(*lector, "MATERIAL ", "M1", encontrado);
    ASSERT_TRUE(encontrado);
    EXPECT_EQ(Texto(*m1), "M1\" = MATERIAL \n CONDUCTIVITY = 0.7 \n ");
}

// A miss is reported twice: encontrado turns false and the reader that comes back has a null
// Contenido. That reader can still be questioned, so a caller that ignores the flag gets -1 and
// keeps its own values.
TEST(CrearDeObjeto, AbsentObjectGivesNoText) {
    for (const auto variante : kAmbas) {
        const auto lector = Lector(kEspacios, variante);
        // Starts true so that the call has to write the false itself.
        bool encontrado = true;
        const auto nada = LeerBDL::CrearDeObjeto(*lector, "SPACE ", "E9", encontrado);
        EXPECT_FALSE(encontrado);
        EXPECT_EQ(nada->Contenido(), nullptr);
        float valor = 5.0F;
        EXPECT_EQ(nada->LeerReal("HEIGHT ", valor), -1);
        EXPECT_EQ(valor, 5.0F);

        // The name exists, but not as an object of that keyword.
        encontrado = true;
        // E1 is a SPACE, so finding the name is not enough: name and keyword must stand in the
        // same header.
        EXPECT_EQ(LeerBDL::CrearDeObjeto(*lector, "WINDOW ", "E1", encontrado)->Contenido(),
                  nullptr);
        EXPECT_FALSE(encontrado);
    }
}

// A floor named P10 written before the floor P1 never answers for P1, in either program.
TEST(CrearDeObjeto, MatchesTheWholeName) {
    // P10 begins with P1 and EP1 ends with it, and both come earlier, so a partial match at either
    // end would answer 30 or 20 instead of 10.
    const char* texto =
        "\"P10\" = FLOOR\n  Z = 30\n  ..\n"
        "\"EP1\" = FLOOR\n  Z = 20\n  ..\n"
        "\"P1\" = FLOOR\n  Z = 10\n  ..\n";
    for (const auto variante : kAmbas) {
        for (const bool conComillas : {false, true}) {
            SCOPED_TRACE(std::string(prueba_bdl::Nombre(variante)) +
                         (conComillas ? " quoted" : " bare"));
            const auto lector = Lector(texto, variante);
            bool encontrado = false;
            const auto p1 = LeerBDL::CrearDeObjeto(*lector, "FLOOR ",
                                                   NombrePasado("P1", conComillas), encontrado);
            ASSERT_TRUE(encontrado);
            float z = 0.0F;
            EXPECT_EQ(p1->LeerReal("Z ", z), 0);
            EXPECT_EQ(z, 10.0F);
            const auto p10 = LeerBDL::CrearDeObjeto(*lector, "FLOOR ",
                                                    NombrePasado("P10", conComillas), encontrado);
            ASSERT_TRUE(encontrado);
            EXPECT_EQ(p10->LeerReal("Z ", z), 0);
            EXPECT_EQ(z, 30.0F);
            // P begins two of the names but is none of them. encontrado is still true from the
            // look-up before, so the false checked next comes from this call.
            LeerBDL::CrearDeObjeto(*lector, "FLOOR ", NombrePasado("P", conComillas), encontrado);
            EXPECT_FALSE(encontrado);
        }
    }
}

// The wall writes SPACE and E1 on one line, as a reference, before the space is defined. Taking
// that line for the header would give the wall's HEIGHT of 9; in a header the name comes first and
// the keyword after it.
TEST(CrearDeObjeto, AReferenceBeforeTheHeaderIsNotTheHeader) {
    const char* texto =
        "\"W1\" = EXTERIOR-WALL\n  SPACE = \"E1\"\n  HEIGHT = 9\n  ..\n"
        "\"E1\" = SPACE\n  HEIGHT = 2.5\n  ..\n";
    for (const auto variante : kAmbas) {
        bool encontrado = false;
        const auto e1 =
            LeerBDL::CrearDeObjeto(*Lector(texto, variante), "SPACE ", "E1", encontrado);
        ASSERT_TRUE(encontrado);
        float altura = 0.0F;
        EXPECT_EQ(e1->LeerReal("HEIGHT ", altura), 0);
        EXPECT_EQ(altura, 2.5F);
    }
}

// The walk's position speeds a cut up but never changes which block it answers: the first header
// of the name and keyword, wherever the walk stands.
TEST(CrearDeObjeto, TheFirstHeaderWinsWhereverTheWalkStands) {
    const char* texto =
        "\"E2\" = WINDOW\n  HEIGHT = 1\n  ..\n"
        "\"E1\" = SPACE\n  HEIGHT = 2\n  ..\n"
        "\"E2\" = SPACE\n  HEIGHT = 3\n  ..\n"
        "\"E1\" = SPACE\n  HEIGHT = 4\n  ..\n";
    for (const auto variante : kAmbas) {
        SCOPED_TRACE(prueba_bdl::Nombre(variante));
        const auto lector = Lector(texto, variante);
        lector->Rebobinar();
        std::vector<float> alturas;
        std::string nombre;
        // The walk visits E1, E2 and E1 again, but each cut goes by name to the first matching
        // header: the third step stands at the block of 4 and still gets 2. E2 gives 3, because
        // the earlier E2 is a WINDOW.
        while (lector->SiguienteNombreObjeto("SPACE ", nombre)) {
            bool encontrado = false;
            const auto espacio = LeerBDL::CrearDeObjeto(*lector, "SPACE ", nombre, encontrado);
            float altura = 0.0F;
            EXPECT_TRUE(encontrado);
            espacio->LeerReal("HEIGHT", altura);
            alturas.push_back(altura);
        }
        EXPECT_EQ(alturas, (std::vector<float>{2.0F, 3.0F, 2.0F}));
    }
}

// The block the walk stands at, whatever came before it under that name: a name's second block is
// itself, with its keyword's defaults, its header kept. Before any walk, or past the last header,
// there is none.
TEST(CrearDeObjetoRecorrido, ElBloqueDeLaCabeceraDelRecorrido) {
    const char* texto =
        "SET-DEFAULT FOR SPACE\n  VOLUME = 9\n  ..\n"
        "\"E2\" = WINDOW\n  HEIGHT = 1\n  ..\n"
        "\"E1\" = SPACE\n  HEIGHT = 2\n  ..\n"
        "\"E2\" = SPACE\n  HEIGHT = 3\n  ..\n"
        "\"E1\" = SPACE\n  HEIGHT = 4\n  ..\n";
    for (const auto variante : kAmbas) {
        SCOPED_TRACE(prueba_bdl::Nombre(variante));
        const auto lector = Lector(texto, variante);
        lector->Rebobinar();
        bool encontrado = true;
        // Rebobinar leaves the walk before the first header, so there is no current block until
        // SiguienteNombreObjeto has answered once.
        EXPECT_EQ(LeerBDL::CrearDeObjetoRecorrido(*lector, "SPACE ", encontrado)->Contenido(),
                  nullptr);
        EXPECT_FALSE(encontrado);
        std::vector<float> alturas;
        std::string nombre;
        while (lector->SiguienteNombreObjeto("SPACE ", nombre)) {
            // No name is passed: the walk's position picks the block, so this has to follow a
            // successful SiguienteNombreObjeto for the same keyword.
            const auto espacio = LeerBDL::CrearDeObjetoRecorrido(*lector, "SPACE ", encontrado);
            ASSERT_TRUE(encontrado);
            // Twelve characters are exactly "E1" = SPACE with its quotes. The walk may answer the
            // name with or without them, but this cut carries them either way, unlike
            // CrearDeObjeto, whose cut opens with the name as passed.
            EXPECT_EQ(Texto(*espacio).substr(0, 12),
                      nombre.front() == '"' ? nombre + " = SPACE" : "\"" + nombre + "\" = SPACE");
            float altura = 0.0F;
            float volumen = 0.0F;
            EXPECT_EQ(espacio->LeerReal("HEIGHT", altura), 0);
            // None of the objects sets VOLUME, so the 9 can only come from the defaults.
            EXPECT_EQ(espacio->LeerReal("VOLUME", volumen), 0);
            EXPECT_EQ(volumen, 9.0F);
            alturas.push_back(altura);
        }
        // The last value is 4, from the second E1 block itself, where a cut by name would answer
        // 2.
        EXPECT_EQ(alturas, (std::vector<float>{2.0F, 3.0F, 4.0F}));
        // Asked for another keyword than the walk's, it answers nothing.
        lector->Rebobinar();
        // The walk now stands at the WINDOW named E2. A SPACE of that name exists further down,
        // but the cut does not go looking for it.
        ASSERT_TRUE(lector->SiguienteNombreObjeto("WINDOW ", nombre));
        EXPECT_EQ(LeerBDL::CrearDeObjetoRecorrido(*lector, "SPACE ", encontrado)->Contenido(),
                  nullptr);
        EXPECT_FALSE(encontrado);
    }
}

// Key look-ups in a cut object do not match inside its own header line: a name may hold
// blanks and key names.
TEST(CrearDeObjeto, KeysAreNotLookedUpInTheHeaderLine) {
    // The names hold X and Y as separate words followed by a blank, just as a key is written. The
    // first wall also has a real X; the second has no Y of its own, so only the defaults can
    // supply it.
    const char* texto =
        "SET-DEFAULT FOR EXTERIOR-WALL\n  Y = 7\n  ..\n"
        "\"MURO X 1\" = EXTERIOR-WALL\n  X = 2.5\n  ..\n"
        "\"MURO Y 2\" = EXTERIOR-WALL\n  HEIGHT = 3\n  ..\n";
    for (const auto variante : kAmbas) {
        SCOPED_TRACE(prueba_bdl::Nombre(variante));
        const auto lector = Lector(texto, variante);
        bool encontrado = false;
        const auto muroX =
            LeerBDL::CrearDeObjeto(*lector, "EXTERIOR-WALL ", "MURO X 1", encontrado);
        ASSERT_TRUE(encontrado);
        float valor = 0.0F;
        // Were the header line searched, X would match inside the name, ahead of the line that
        // holds 2.5.
        EXPECT_EQ(muroX->LeerReal("X ", valor), 0);
        EXPECT_EQ(valor, 2.5F);
        std::string texto1;
        EXPECT_EQ(muroX->LeerTexto("X ", texto1), 0);
        EXPECT_EQ(texto1, "2.5");

        // A key that only the header line spells falls to the defaults, or is absent.
        const auto muroY =
            LeerBDL::CrearDeObjeto(*lector, "EXTERIOR-WALL ", "MURO Y 2", encontrado);
        ASSERT_TRUE(encontrado);
        EXPECT_EQ(muroY->LeerReal("Y ", valor), 0);
        EXPECT_EQ(valor, 7.0F);
        valor = -1.0F;
        // MURO is spelled only in the header lines; neither the wall's own keys nor the defaults
        // have it.
        EXPECT_EQ(muroY->LeerReal("MURO ", valor), -1);
        EXPECT_EQ(valor, -1.0F);
    }
}

// An object needs its closing "..": when the text ends first, the object counts as absent instead
// of being cut at the end of the text.
TEST(CrearDeObjeto, TruncatedObjectIsNotAnObject) {
    for (const auto variante : kAmbas) {
        const auto lector = Lector("\"E1\" = SPACE\n  HEIGHT = 2.5\n", variante);
        bool encontrado = true;
        const auto e1 = LeerBDL::CrearDeObjeto(*lector, "SPACE ", "E1", encontrado);
        EXPECT_FALSE(encontrado);
        EXPECT_EQ(e1->Contenido(), nullptr);
    }
}

// Unlike an object cut, this one is asked for by key alone and starts at the key itself, so the
// name DG in front of it is left out.
TEST(CrearDeBloque, FromTheKeyToTheNextDoubleDot) {
    const char* texto =
        "\"DG\" = GENERAL-DATA\n"
        "  ZONE = \"D3\"\n"
        "  ArchivoMetSel = \"zonaD3.met\"\n"
        "  ..\n"
        "\"E1\" = SPACE\n"
        "  ..\n";
    for (const auto variante : kAmbas) {
        const auto lector = Lector(texto, variante);
        bool encontrado = false;
        const auto bloque = LeerBDL::CrearDeBloque(*lector, "GENERAL-DATA", encontrado);
        ASSERT_TRUE(encontrado);
        EXPECT_EQ(Texto(*bloque),
                  "GENERAL-DATA \n ZONE = \"D3\" \n ArchivoMetSel = \"zonaD3.met\" \n ");
        std::string zona;
        EXPECT_EQ(bloque->LeerTexto("ZONE ", zona), 0);
        // The text read may still carry its quotes, so they come off before the comparison.
        QuitarComillas(zona);
        EXPECT_EQ(zona, "D3");
        // The file does hold a SPACE, but past the ".." that closes this block, so a count of 0
        // shows that the cut stopped there.
        EXPECT_EQ(bloque->ContarClave("SPACE "), 0);

        // Set back to true so that the false below is the second call's own answer.
        encontrado = true;
        const auto nada = LeerBDL::CrearDeBloque(*lector, "BUILD-PARAMETERS", encontrado);
        EXPECT_FALSE(encontrado);
        EXPECT_EQ(nada->Contenido(), nullptr);
    }
}

// Two outcomes are accepted for a block left open: the rest of the text, or no text at all. What
// is fixed is that encontrado and Contenido agree, whichever it is.
TEST(CrearDeBloque, WithoutDoubleDotReadsToTheEndOrStops) {
    const auto lector = Lector("\"B\" = BUILD-PARAMETERS\n  X = 1\n");
    bool encontrado = false;
    const auto bloque = LeerBDL::CrearDeBloque(*lector, "BUILD-PARAMETERS", encontrado);
    if (bloque->Contenido() != nullptr) {
        EXPECT_TRUE(encontrado);
        EXPECT_EQ(*bloque->Contenido(), "BUILD-PARAMETERS \n X = 1 \n ");
    } else {
        EXPECT_FALSE(encontrado);
    }
}

// A reader whose file is not there has a null Contenido but still answers: counts give 0, searches
// give false, value and list readers give -1, and the walk gives an empty object.
TEST(SinTexto, EveryQuestionFindsNothing) {
    prueba_bdl::CarpetaTemporal carpeta;
    for (const auto variante : kAmbas) {
        LeerBDL lector(carpeta.Ruta() / "no-existe.bdl", prueba_bdl::Opciones(variante));
        ASSERT_EQ(lector.Contenido(), nullptr);
        // With no text the answer is position 0, not npos.
        EXPECT_EQ(lector.BuscarClave("A", 0), 0U);
        EXPECT_EQ(lector.ContarClave("SPACE "), 0);
        EXPECT_EQ(lector.ContarObjetosHasta(0, LeerBDL::npos, "SPACE "), 0);
        lector.Rebobinar();
        EXPECT_EQ(lector.SiguienteObjeto("SPACE "), "");
        // The same string goes through a failed walk step and later a failed LeerTexto, and must
        // come out of both unchanged.
        std::string nombre = "previo";
        EXPECT_FALSE(lector.SiguienteNombreObjeto("SPACE ", nombre));
        EXPECT_EQ(nombre, "previo");
        std::size_t inicio = 7;
        std::size_t fin = 7;
        EXPECT_FALSE(lector.BuscarObjeto("SPACE", "E1", inicio, fin));
        EXPECT_FALSE(lector.BuscarObjetoHastaMuro("ROOF", "R1", inicio, fin));
        EXPECT_FALSE(lector.BuscarObjetoHasta("SPACE", "FLOOR", "E1", inicio, fin));
        EXPECT_FALSE(lector.BuscarObjetoEntre("SPACE", "FLOOR", "ROOF", "E1", inicio, fin));
        // Neither variable starts at zero, so a failed read that cleared its output would be
        // noticed.
        int entero = 3;
        float real = 3.0F;
        EXPECT_EQ(lector.LeerEntero("A", entero), -1);
        EXPECT_EQ(lector.LeerReal("A", real), -1);
        EXPECT_EQ(lector.LeerTexto("A", nombre), -1);
        EXPECT_EQ(entero, 3);
        EXPECT_EQ(real, 3.0F);
        EXPECT_EQ(nombre, "previo");
        std::vector<float> reales;
        std::vector<int> enteros;
        std::vector<std::string> textos;
        EXPECT_EQ(lector.LeerListaRealesFija("A", 3, reales), -1);
        EXPECT_EQ(lector.LeerListaReales("A", reales), -1);
        EXPECT_EQ(lector.LeerListaEnteros("A", enteros), -1);
        EXPECT_EQ(lector.LeerListaTextos("A", textos), -1);
        EXPECT_EQ(lector.LeerListaRealesContada("A", reales), -1);
        std::vector<float> y;
        EXPECT_EQ(lector.LeerCoordenadas("A", 2, reales, y), -1);
        EXPECT_EQ(lector.ContarVertices(), 0);
        EXPECT_EQ(lector.ContarEntradasLibreria("GLASS-TYPE-CODE"), 0);
        std::string a, b, c;
        EXPECT_FALSE(lector.SiguienteEntradaLibreria("GLASS-TYPE-CODE", a, b, c));
        // A cut taken from a reader without text is itself a reader without text. The flag is
        // raised before each of the two calls, so each false is newly written.
        bool encontrado = true;
        EXPECT_EQ(LeerBDL::CrearDeObjeto(lector, "SPACE ", "E1", encontrado)->Contenido(), nullptr);
        EXPECT_FALSE(encontrado);
        encontrado = true;
        EXPECT_EQ(LeerBDL::CrearDeBloque(lector, "GENERAL-DATA", encontrado)->Contenido(), nullptr);
        EXPECT_FALSE(encontrado);
    }
}

}  // namespace
