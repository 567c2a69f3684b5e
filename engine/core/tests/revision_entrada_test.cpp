// The engine's check of a BDL file's object structure: the shipped files and the forms the
// format allows pass unchanged; every structure the reader would misread stops the run with a
// message that names the file and the line.

#include "engine/core/revision_entrada.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/error_fatal.h"

namespace motor {
namespace {

std::string Bytes(const std::filesystem::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The fatal message, or "(sin error)".
std::string Error(const std::string& texto, bool edificio = false) {
    try {
        RevisarBDL(texto, "f.inp", edificio);
    } catch (const ErrorFatal& e) {
        return e.what();
    }
    return "(sin error)";
}

TEST(RevisionEntrada, ShippedFilesPass) {
    const std::filesystem::path datos(AT_DATA_DIR);
    for (const char* f : {"vivienda.inp", "vivienda-no-cumple.inp"}) {
        const RevisionBDL r = RevisarBDL(Bytes(datos / f), f, true);
        EXPECT_TRUE(r.avisos.empty()) << f;
        EXPECT_EQ(r.plantas, 2) << f;
        EXPECT_EQ(r.espacios, 4) << f;
    }
    for (const char* f : {"BDCatalogo.bdc", "tablas.lim"}) {
        EXPECT_EQ(Error(Bytes(datos / f)), "(sin error)") << f;
    }
    // The host's project file, which repeats a construction after each wall that uses it, is
    // well made up to the window of its Trombe wall, a wall the engine does not read.
    const std::string obra =
        Bytes(datos / "obra" / "Proyectos" / "Vivienda-Burgos" / "NewBDL_UMZ.INP");
    EXPECT_EQ(Error(obra), "(sin error)");
    EXPECT_EQ(Error(obra, true),
              "Fichero f.inp, l\xEDnea 781: el objeto \"Ventana-Trombe\" = WINDOW est\xE1 escrito "
              "tras el objeto \"Muro-Trombe-Dormitorios\" = TROMBE-WALL (l\xEDnea 777), que no se "
              "usa en la comprobaci\xF3n: un hueco se escribe tras un cerramiento de su espacio");
}

// Indented headers, blanks folded by the reader, lists over several lines whose entries are
// quoted, comments everywhere, defaults blocks, a library statement, CR LF, CR alone, a UTF-8
// mark: all of it is BDL the reader takes.
TEST(RevisionEntrada, FormsOfTheFormatPass) {
    const std::string texto =
        "\xEF\xBB\xBF$ cabecera\r\n"
        "TEMPLARY = STANDARD\r\n"
        "SET-DEFAULT FOR SPACE\r\n   HEIGHT = 3\r\n   ..\r\n"
        "   \"Capas\"   =   LAYERS  \r\n"
        "   $ un comentario dentro\r\n"
        "   MATERIAL = ( \"A\",\r\n      \"B\" )\r\n   ..\r\n"
        "\"P1\" = FLOOR\r   ..\r"
        "\"Sal\xF3n 1, planta baja\" = SPACE\n   ..\n"
        "\"P1\" = SPACE\n   ..\n"
        "\"P2\" = SPACE ..\n"
        "\"P3\" = SPACE\n   HEIGHT = 3 ..\n"
        "..\n";
    const RevisionBDL r = RevisarBDL(texto, "f.inp", true);
    EXPECT_TRUE(r.avisos.empty());
    EXPECT_EQ(r.plantas, 1);
    EXPECT_EQ(r.espacios, 4);
}

TEST(RevisionEntrada, UnusedKeywordsAreWarnings) {
    const RevisionBDL r = RevisarBDL(
        "\"P\" = DOOR\n..\n\"G\" = GENERAL-DATA\n..\n\"D\" = WINDOW\n..\n", "f.inp", false);
    ASSERT_EQ(r.avisos.size(), 2U);
    EXPECT_EQ(r.avisos[0],
              "Aviso: fichero f.inp, l\xEDnea 1: el objeto \"P\" = DOOR no se usa en "
              "la comprobaci\xF3n; se ignora");
    EXPECT_EQ(r.avisos[1],
              "Aviso: fichero f.inp, l\xEDnea 3: el objeto \"G\" = GENERAL-DATA no se "
              "usa en la comprobaci\xF3n; se ignora");
}

TEST(RevisionEntrada, StructuresTheReaderWouldMisread) {
    struct Caso {
        const char* texto;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"\"A\" = SPACE\n  X = 1\n\"B\" = SPACE\n..\n",
         "Fichero f.inp, l\xEDnea 3: \"B\" = SPACE: falta la l\xEDnea \"..\" que cierra el objeto "
         "\"A\" = SPACE de la l\xEDnea 1"},
        {"\"A\" = SPACE\n  X = 1\n",
         "Fichero f.inp, l\xEDnea 2: falta la l\xEDnea \"..\" que cierra el objeto \"A\" = SPACE "
         "de "
         "la l\xEDnea 1"},
        {"\"A\" = SPACE\n  $ ver ... abajo\n  X = 1\n..\n",
         "Fichero f.inp, l\xEDnea 2: \"..\" dentro de el objeto \"A\" = SPACE (l\xEDnea 1) lo "
         "cerrar\xED"
         "a ah\xED: $ ver ... abajo"},
        {"\"A\" = SPACE\n..\n\"A\" = SPACE\n..\n",
         "Fichero f.inp, l\xEDnea 3: el objeto \"A\" = SPACE ya est\xE1 definido en la l\xEDnea "
         "1"},
        {"\"\" = SPACE\n..\n",
         "Fichero f.inp, l\xEDnea 1: se esperaba la cabecera de un objeto (\"nombre\" = "
         "PALABRA-CLAVE) y se lee: \"\" = SPACE"},
        {"\"A\" = SPACE HEIGHT = 3 ..\n",
         "Fichero f.inp, l\xEDnea 1: se esperaba la cabecera de un objeto (\"nombre\" = "
         "PALABRA-CLAVE) y se lee: \"A\" = SPACE HEIGHT = 3 .."},
        {"\"A\" = SPACE\n  X = 1 .. Y = 2\n",
         "Fichero f.inp, l\xEDnea 2: \"..\" dentro de el objeto \"A\" = SPACE (l\xEDnea 1) lo "
         "cerrar\xED"
         "a ah\xED: X = 1 .. Y = 2"},
        {"SET-DEFAULT FOR ESPACIO\n..\n",
         "Fichero f.inp, l\xEDnea 1: SET-DEFAULT FOR ESPACIO: ESPACIO no es una palabra clave de "
         "BDL"},
        {"\"A\" = SPACE\t\n..\n\"A\"\t=\tSPACE\n..\n",
         "Fichero f.inp, l\xEDnea 3: se esperaba la cabecera de un objeto (\"nombre\" = "
         "PALABRA-CLAVE) y se lee: \"A\"?=?SPACE"},
        {"\xFE\xFF\0\"\0A",
         "El fichero f.inp est\xE1 escrito en UTF-16: el motor lee texto de 8 "
         "bits (Windows-1252)"},
        // Saved as UTF-8, "Ba\xC3\xB1o" reads as its Windows-1252 text; a "\xC5\x99" cannot.
        {"\"Ba\xC3\xB1o\" = SPACE\n..\n\"D\xC5\x99"
         "evo\" = MATERIAL\n..\n",
         "El fichero f.inp, l\xEDnea 3, tiene el car\xE1"
         "cter U+0159, que Windows-1252 no tiene: "
         "el motor lee texto de 8 bits (Windows-1252)"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Error(c.texto), c.mensaje) << c.texto;
    }
}

// The host writes a wall's construction again after each wall that uses it: the same text,
// blanks aside, is the same object. Any other difference is a second object under one name, and
// a floor, space, wall or window written twice is a second element even with the same text.
TEST(RevisionEntrada, ABlockRepeatedWithTheSameTextIsTheSameObject) {
    const std::string primero = "\"C\" = CONSTRUCTION\n  TYPE = LAYERS\n  LAYERS = \"C\"\n  ..\n";
    const std::string error =
        "Fichero f.inp, l\xEDnea 5: el objeto \"C\" = CONSTRUCTION ya est\xE1 definido en la "
        "l\xEDnea 1";
    struct Caso {
        const char* nombre;
        std::string repeticion;  // written after the first block, from line 5
        std::string mensaje;
    };
    const Caso casos[] = {
        {"Identical", primero, "(sin error)"},
        {"OtherBlanksAndLineEnds",
         "      \"C\"  =   CONSTRUCTION  \r\n\r\n TYPE   = LAYERS\r\n\tLAYERS = \"C\" \r\n ..\r\n",
         "(sin error)"},
        {"OtherValue", "\"C\" = CONSTRUCTION\n  TYPE = LAYERS\n  LAYERS = \"D\"\n  ..\n", error},
        {"KeyMissing", "\"C\" = CONSTRUCTION\n  TYPE = LAYERS\n  ..\n", error},
        {"KeyAdded",
         "\"C\" = CONSTRUCTION\n  TYPE = LAYERS\n  LAYERS = \"C\"\n  U-VALUE = 1\n  ..\n", error},
        {"CommentAdded", "\"C\" = CONSTRUCTION\n  TYPE = LAYERS\n$ otra\n  LAYERS = \"C\"\n  ..\n",
         error},
        {"ClosedOnTheLastKey", "\"C\" = CONSTRUCTION\n  TYPE = LAYERS\n  LAYERS = \"C\" ..\n",
         error},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(Error(primero + caso.repeticion), caso.mensaje);
    }
    // Accepted repeats count once.
    const RevisionBDL r = RevisarBDL("\"P\" = FLOOR\n..\n\"E\" = SPACE\n..\n" + primero + primero +
                                         "\"G\" = GAP\n..\n" + "\"G\" = GAP\n..\n",
                                     "f.inp", true);
    EXPECT_EQ(r.plantas, 1);
    EXPECT_EQ(r.espacios, 1);
    EXPECT_EQ(r.avisos.size(), 1U);
}

TEST(RevisionEntrada, AnElementWrittenTwiceIsAlwaysAnError) {
    for (const char* palabra : {"FLOOR", "SPACE", "EXTERIOR-WALL", "INTERIOR-WALL",
                                "UNDERGROUND-WALL", "ROOF", "WINDOW"}) {
        const std::string bloque = "\"A\" = " + std::string(palabra) + "\n  X = 1\n..\n";
        EXPECT_EQ(Error(bloque + bloque),
                  "Fichero f.inp, l\xEDnea 4: el objeto \"A\" = " + std::string(palabra) +
                      " ya est\xE1 definido en la l\xEDnea 1");
    }
}

// Objects of different keywords may share a name; the catalogue's own objects may share one
// with the input's (a file is checked on its own).
TEST(RevisionEntrada, OneNameUnderTwoKeywords) {
    EXPECT_EQ(Error("\"A\" = SPACE\n..\n\"A\" = POLYGON\n..\n"), "(sin error)");
}

// The wall reader looks a name up under EXTERIOR-WALL, ROOF, INTERIOR-WALL and UNDERGROUND-WALL
// in turn: two enclosures of one name, of any two of those keywords, stop the run naming both
// lines, as two of one keyword do. A space, polygon or construction may still share the name.
TEST(RevisionEntrada, OneNameIsOneEnclosure) {
    const char* palabras[] = {"EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "UNDERGROUND-WALL"};
    for (const char* primera : palabras) {
        for (const char* segunda : palabras) {
            if (std::string(primera) == segunda) {
                continue;
            }
            const std::string texto = "\"Sur\" = " + std::string(primera) +
                                      "\n  CONSTRUCTION = \"C\"\n..\n\"Sala\" = SPACE\n..\n"
                                      "\"Sur\" = " +
                                      segunda + "\n  CONSTRUCTION = \"C\"\n..\n";
            EXPECT_EQ(Error(texto),
                      "Fichero f.inp, l\xEDnea 6: el objeto \"Sur\" = " + std::string(segunda) +
                          " lleva el nombre del objeto \"Sur\" = " + primera +
                          " de la l\xEDnea 1: un nombre es un solo cerramiento");
        }
    }
    EXPECT_EQ(Error("\"Sur\" = ROOF\n..\n\"Sur\" = SPACE\n..\n\"Sur\" = CONSTRUCTION\n..\n"
                    "\"Sur\" = POLYGON\n..\n\"Sur\" = WINDOW\n..\n"),
              "(sin error)");
    // Names differ by a byte: "Sur" and "Sur " or "SUR" are not one enclosure.
    EXPECT_EQ(Error("\"Sur\" = ROOF\n..\n\"SUR\" = EXTERIOR-WALL\n..\n"), "(sin error)");
}

// The reader folds runs of blanks inside names, quoted ones too: "Fachada  Sur" is "Fachada Sur"
// there, and the second block would be judged as the first. Two such blocks stop the run naming
// both lines and both spellings, exactly as two of one spelling do (the twin).
TEST(RevisionEntrada, NamesAreComparedAsTheReaderFindsThem) {
    struct Grafia {
        const char* primera;
        const char* segunda;
    };
    const Grafia grafias[] = {
        {"Fachada Sur", "Fachada Sur"},     // the twin: one spelling
        {"Fachada Sur", "Fachada  Sur"},    // two blanks
        {"Fachada  Sur", "Fachada   Sur"},  // two and three
        {" Sur", "   Sur"},                 // leading blanks
        {"Sur ", "Sur  "},                  // trailing blanks
    };
    const std::string plegado = " (en un nombre, varios blancos seguidos se leen como uno solo)";
    const char* palabras[] = {"EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "UNDERGROUND-WALL"};
    for (const Grafia& g : grafias) {
        const std::string primera = g.primera;
        const std::string segunda = g.segunda;
        const std::string como = primera == segunda ? "" : " como \"" + primera + "\"" + plegado;
        const std::string nota = primera == segunda ? "" : plegado;
        for (const char* p1 : palabras) {
            for (const char* p2 : palabras) {
                SCOPED_TRACE("[" + primera + "] " + p1 + " / [" + segunda + "] " + p2);
                const std::string texto = "\"P\" = FLOOR\n..\n\"Sala\" = SPACE\n..\n\"" + primera +
                                          "\" = " + p1 + "\n  CONSTRUCTION = \"C\"\n..\n\"" +
                                          segunda + "\" = " + p2 + "\n  CONSTRUCTION = \"D\"\n..\n";
                const std::string segundo =
                    "Fichero f.inp, l\xEDnea 8: el objeto \"" + segunda + "\" = " + p2;
                EXPECT_EQ(Error(texto, true),
                          std::string(p1) == p2
                              ? segundo + " ya est\xE1 definido en la l\xEDnea 5" + como
                              : segundo + " lleva el nombre del objeto \"" + primera +
                                    "\" = " + p1 +
                                    " de la l\xEDnea 5: un nombre es un solo cerramiento" + nota);
            }
        }
        // Spaces, windows and constructions are compared the same way.
        for (const char* palabra : {"SPACE", "WINDOW", "FLOOR", "CONSTRUCTION"}) {
            SCOPED_TRACE("[" + primera + "] / [" + segunda + "] " + palabra);
            const std::string texto = "\"" + primera + "\" = " + palabra +
                                      "\n  U-VALUE = 1\n..\n\"" + segunda + "\" = " + palabra +
                                      "\n  U-VALUE = 2\n..\n";
            EXPECT_EQ(Error(texto), "Fichero f.inp, l\xEDnea 4: el objeto \"" + segunda + "\" = " +
                                        palabra + " ya est\xE1 definido en la l\xEDnea 1" + como);
        }
    }
}

// A block written again with the same text is still one object when the reader folds its name
// to the first's; a name that differs by more than a run of blanks is another name.
TEST(RevisionEntrada, FoldedNamesOfOneTextAreOneObject) {
    const std::string bloque = "\" = CONSTRUCTION\n  TYPE = U-VALUE\n  U-VALUE = 0.5\n..\n";
    EXPECT_EQ(Error("\"Muro Bano" + bloque + "\"Muro  Bano" + bloque), "(sin error)");
    EXPECT_EQ(Error("\"Sur\" = ROOF\n..\n\" Sur\" = EXTERIOR-WALL\n..\n"
                    "\"Su r\" = EXTERIOR-WALL\n..\n\"Sur\" = SPACE\n..\n"),
              "(sin error)");
    // The reader does not fold a tab: a name holding one is no header it can take.
    EXPECT_EQ(Error("\"Fachada\tSur\" = ROOF\n..\n"),
              "Fichero f.inp, l\xEDnea 1: se esperaba la cabecera de un objeto (\"nombre\" = "
              "PALABRA-CLAVE) y se lee: \"Fachada?Sur\" = ROOF");
}

// A window or door is read as the wall's written last before it, an enclosure as the space's
// written last before it: one written where that is a floor, another space or nothing would be
// judged on another space's element, or vanish. Each is refused naming it and what comes before
// it; its twin, written after an enclosure of its space, passes.
TEST(RevisionEntrada, EveryWindowAfterAnEnclosureOfItsSpace) {
    const std::string planta = "\"P1\" = FLOOR\n..\n";               // 2 lines
    const std::string sala = "\"Sala\" = SPACE\n  AREA = 20\n..\n";  // 3 lines
    const std::string muro = "\"Sur\" = EXTERIOR-WALL\n..\n";        // 2 lines
    const std::string trombe = "\"Trombe\" = TROMBE-WALL\n..\n";     // 2 lines
    const auto hueco = [](const char* nombre) {
        return "\"" + std::string(nombre) + "\" = WINDOW\n  WIDTH = 1\n..\n";
    };
    const std::string regla = ": un hueco se escribe tras un cerramiento de su espacio";
    const std::string reglaMuro = ": un cerramiento se escribe tras la cabecera de su espacio";
    struct Caso {
        const char* que;
        std::string texto;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"window before any floor", hueco("V") + planta + sala + muro,
         "Fichero f.inp, l\xEDnea 1: el objeto \"V\" = WINDOW est\xE1 escrito antes de todo "
         "espacio" +
             regla},
        {"window after a floor's header", planta + hueco("V") + sala + muro,
         "Fichero f.inp, l\xEDnea 3: el objeto \"V\" = WINDOW est\xE1 escrito tras la cabecera "
         "de la planta \"P1\" (l\xEDnea 1), antes de su primer espacio" +
             regla},
        {"window after the next floor's header",
         planta + sala + muro + "\"P2\" = FLOOR\n..\n" + hueco("V"),
         "Fichero f.inp, l\xEDnea 10: el objeto \"V\" = WINDOW est\xE1 escrito tras la cabecera "
         "de la planta \"P2\" (l\xEDnea 8), antes de su primer espacio" +
             regla},
        {"window after a space's header", planta + sala + hueco("V") + muro,
         "Fichero f.inp, l\xEDnea 6: el objeto \"V\" = WINDOW est\xE1 escrito tras la cabecera "
         "del espacio \"Sala\" (l\xEDnea 3), antes de su primer cerramiento" +
             regla},
        {"window after the next space's header",
         planta + sala + muro + "\"Bano\" = SPACE\n..\n" + hueco("V"),
         "Fichero f.inp, l\xEDnea 10: el objeto \"V\" = WINDOW est\xE1 escrito tras la cabecera "
         "del espacio \"Bano\" (l\xEDnea 8), antes de su primer cerramiento" +
             regla},
        {"door after a space's header", planta + sala + "\"P\" = DOOR\n..\n" + muro,
         "Fichero f.inp, l\xEDnea 6: el objeto \"P\" = DOOR est\xE1 escrito tras la cabecera "
         "del espacio \"Sala\" (l\xEDnea 3), antes de su primer cerramiento" +
             regla},
        {"window after a Trombe wall", planta + sala + muro + trombe + hueco("V"),
         "Fichero f.inp, l\xEDnea 10: el objeto \"V\" = WINDOW est\xE1 escrito tras el objeto "
         "\"Trombe\" = TROMBE-WALL (l\xEDnea 8), que no se usa en la comprobaci\xF3n" +
             regla},
        {"wall before any space", planta + muro + sala,
         "Fichero f.inp, l\xEDnea 3: el objeto \"Sur\" = EXTERIOR-WALL est\xE1 escrito tras la "
         "cabecera de la planta \"P1\" (l\xEDnea 1), antes de su primer espacio" +
             reglaMuro},
        {"roof after the next floor's header",
         planta + sala + muro + "\"P2\" = FLOOR\n..\n\"Techo\" = ROOF\n..\n",
         "Fichero f.inp, l\xEDnea 10: el objeto \"Techo\" = ROOF est\xE1 escrito tras la "
         "cabecera de la planta \"P2\" (l\xEDnea 8), antes de su primer espacio" +
             reglaMuro},
        {"wall before every floor", muro + planta + sala,
         "Fichero f.inp, l\xEDnea 1: el objeto \"Sur\" = EXTERIOR-WALL est\xE1 escrito antes de "
         "todo espacio" +
             reglaMuro},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Error(c.texto, true), c.mensaje) << c.que;
    }
    // The twins: after an enclosure of its space, whatever else lies between (another window, a
    // door, a construction, a Trombe wall's windows closed by the next enclosure), each passes
    // here (the engine refuses one on the ground or on a party wall, naming its wall).
    for (const char* palabra : {"EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "UNDERGROUND-WALL"}) {
        const std::string texto = planta + sala + "\"M\" = " + palabra +
                                  "\n..\n\"C\" = CONSTRUCTION\n..\n" + hueco("V") +
                                  "\"P\" = DOOR\n..\n" + hueco("W") + trombe + muro + hueco("X") +
                                  "\"Bano\" = SPACE\n..\n\"Norte\" = ROOF\n..\n" + hueco("Y");
        EXPECT_EQ(Error(texto, true), "(sin error)") << palabra;
    }
    // A file that is no building (the catalogue) holds no element of one.
    EXPECT_EQ(Error(hueco("V") + muro), "(sin error)");
}

TEST(RevisionEntrada, TheInputMustDescribeABuilding) {
    EXPECT_EQ(Error("", true), "El fichero f.inp est\xE1 vac\xEDo: no describe ning\xFAn edificio");
    EXPECT_EQ(Error("\r\n  \n", true),
              "El fichero f.inp est\xE1 vac\xEDo: no describe ning\xFAn edificio");
    EXPECT_EQ(Error("\"A\" = SPACE\n..\n", true),
              "El fichero f.inp no describe ning\xFAn edificio: no tiene ning\xFAn objeto FLOOR");
    EXPECT_EQ(Error("\"A\" = FLOOR\n..\n", true),
              "El fichero f.inp no describe ning\xFAn edificio: no tiene ning\xFAn objeto SPACE");
    // The catalogue need not.
    EXPECT_EQ(Error("", false), "(sin error)");
}

TEST(RevisionEntrada, KeywordsOfTheFormat) {
    EXPECT_TRUE(PalabraDelMotor("EXTERIOR-WALL"));
    EXPECT_FALSE(PalabraDelMotor("DOOR"));
    EXPECT_TRUE(PalabraDelFormato("DOOR"));
    EXPECT_FALSE(PalabraDelFormato("SPAEC"));
    EXPECT_FALSE(PalabraDelFormato("space"));
}

}  // namespace
}  // namespace motor
