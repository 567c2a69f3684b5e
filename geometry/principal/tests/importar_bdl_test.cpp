// The import: which element belongs to which parent by the position of the headers, what cannot
// be read and where it is reported, the building's parameters, and the window state it leaves.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/bd_poligonos.h"
#include "common/escena_edificio.h"
#include "common/poligono.h"
#include "geometry/principal/tests/prueba_importacion.h"
#include "library/libreria_condiciones.h"
#include "model/defectos.h"
#include "model/edificio.h"

namespace {

using prueba_importacion::Bloque;
using prueba_importacion::Estructura;

// Imports small building texts and compares what they leave behind: the tree of floors, spaces,
// walls and windows, the messages, the calls made to the scene and the state of the window. The
// short helpers below each return one complete block, and a test joins them in the order under
// study, since the position of a header decides its parent. Importar has to run first; the checks
// then read the shared singletons, the scene and estado_. Messages are compared whole, line
// numbers included, so adding a line to a helper or to this polygon shifts the numbers expected
// further down.
const std::string kPoligono = Bloque("Pol", "POLYGON",
                                     "V1 = ( 0, 0 )\n V2 = ( 4, 0 )\n V3 = "
                                     "( 4, 3 )\n V4 = ( 0, 3 )");

// Four lines of text: header, two keys and the closing dots.
std::string P(const char* nombre) {
    return Bloque(nombre, "FLOOR", "POLYGON = \"Pol\"\n SPACE-HEIGHT = 3");
}
// Three lines. It has no LONG-NAME, so the space appears in the expected trees under the name in
// its header.
std::string E(const char* nombre) {
    return Bloque(nombre, "SPACE", "POLYGON = \"Pol\"");
}
// Three lines. The wall lies on the side that starts at V1, from (0, 0) to (4, 0), so it is 4
// wide, the figure quoted in the message of WindowWiderThanItsWall.
std::string W(const char* nombre) {
    return Bloque(nombre, "EXTERIOR-WALL", "LOCATION = SPACE-V1");
}
std::string I(const char* nombre) {
    return Bloque(nombre, "INTERIOR-WALL", "LOCATION = SPACE-V2");
}
// Cannot hold windows: a window written after it goes to the last wall before it that can.
std::string U(const char* nombre) {
    return Bloque(nombre, "UNDERGROUND-WALL", "LOCATION = BOTTOM");
}
std::string R(const char* nombre) {
    return Bloque(nombre, "ROOF", "LOCATION = TOP");
}
// A kind of wall the import does not admit; it is reported and takes no window.
std::string T(const char* nombre) {
    return Bloque(nombre, "TROMBE-WALL", "LOCATION = SPACE-V3");
}
// Six lines. At 1 wide it fits the walls of the shared polygon, so it adds no message about its
// width.
std::string V(const char* nombre) {
    return Bloque(nombre, "WINDOW", "X = 0.5\n Y = 0.5\n WIDTH = 1\n HEIGHT = 1");
}
// A header with keys and no closing "..".
std::string SinCierre(const char* nombre, const char* palabra) {
    // The rows that use this put it last in the text, because the message they expect is about a
    // file that ends inside a block.
    return "\"" + std::string(nombre) + "\" = " + palabra + "\n   Z = 3\n";
}

using Importacion = PruebaImportacion;

struct CasoAnidamiento {
    const char* nombre;
    std::string texto;
    // Written as floor{space{wall(window)}}, with blanks between siblings; empty when no floor is
    // read.
    const char* estructura;
    // The complete list in the expected order, so a message too many fails the row just as a
    // missing one does.
    std::vector<std::string> errores;
};

class Anidamiento : public PruebaImportacionCon<CasoAnidamiento> {};

TEST_P(Anidamiento, ElementsBelongWhereTheirHeadersStand) {
    const CasoAnidamiento& caso = GetParam();
    Importar(kPoligono + caso.texto);
    // Compared even in rows with errors: what could be read must be kept, and an orphan must not
    // turn up under the element before it.
    EXPECT_EQ(Estructura(ElEdificio()), caso.estructura);
    EXPECT_EQ(MensajesDeLaLista(), caso.errores);
    // The header says "mal" above every finding's category.
    EXPECT_EQ(CategoriasSinMarcar(Fichero()), std::vector<std::string>{}) << Fichero();
}

const CasoAnidamiento kCasosAnidamiento[] = {
    {"WindowAfterAnUndergroundWall",
     P("P1") + E("E1") + W("W1") + U("U1") + V("V1") + W("W2") + V("V2"),
     "P1{E1{W1(V1) W2(V2) U1}}",
     {}},
    {"WindowAfterARoofAndAnInteriorWall",
     P("P1") + E("E1") + I("I1") + V("V1") + R("R1") + V("V2") + V("V3"),
     "P1{E1{I1(V1) R1(V2 V3)}}",
     {}},
    {"LastSpaceRangesRunToTheEnd",
     P("P1") + E("E1") + W("W1") + V("V1") + P("P2") + E("E2") + W("W2") + V("V2") + I("I2") +
         V("V3") + R("R2") + V("V4"),
     "P1{E1{W1(V1)}} P2{E2{W2(V2) I2(V3) R2(V4)}}",
     {}},
    {"WindowBeforeTheFirstWallOfASpaceBelongsToNone",
     P("P1") + E("E1") + W("W1") + E("E2") + V("V1") + W("W2"),
     "P1{E1{W1} E2{W2}}",
     {"VENTANA: L\xEDnea 20: \"V1\" = WINDOW no se lee: no est\xE1 en el alcance de un muro "
      "le\xED"
      "do."}},
    // A space's range ends where its floor ends: a wall written between the next floor's header
    // and its first space belongs to no space read.
    {"SpaceRangeEndsAtItsFloorsEnd",
     P("P1") + E("E1") + W("W1") + P("P2") + W("W9") + E("E2"),
     "P1{E1{W1}} P2{E2}",
     {"MURO EXTERIOR: L\xEDnea 21: \"W9\" = EXTERIOR-WALL no se lee: no est\xE1 dentro de un "
      "espacio le\xED"
      "do."}},
    {"SecondFloorSpaceHeaderBroken",
     P("P1") + E("E1") + W("W1") + V("V1") + P("P2") +
         Bloque("E2", "ESPACIO", "POLYGON = \"Pol\"") + W("W2") + V("V2"),
     "P1{E1{W1(V1)}} P2",
     {"MURO EXTERIOR: L\xEDnea 30: \"W2\" = EXTERIOR-WALL no se lee: no est\xE1 dentro de un "
      "espacio le\xED"
      "do.",
      "VENTANA: L\xEDnea 33: \"V2\" = WINDOW no se lee: no est\xE1 en el alcance de un muro "
      "le\xED"
      "do."}},
    // A header line lost: its block's keys stand outside every block.
    {"SecondFloorSpaceHeaderLost",
     P("P1") + E("E1") + W("W1") + P("P2") + "   POLYGON = \"Pol\"\n   ..\n" + W("W2") + V("V2"),
     "P1{E1{W1}} P2",
     {"ESPACIO: L\xEDnea 21: POLYGON = \"Pol\" est\xE1 fuera de todo bloque: falta la cabecera de "
      "su elemento, y lo que le sigue no se da al elemento anterior.",
      "MURO EXTERIOR: L\xEDnea 23: \"W2\" = EXTERIOR-WALL no se lee: no est\xE1 dentro de un "
      "espacio le\xED"
      "do.",
      "VENTANA: L\xEDnea 26: \"V2\" = WINDOW no se lee: no est\xE1 en el alcance de un muro "
      "le\xED"
      "do."}},
    {"SpaceHeaderLostInsideAFloor",
     P("P1") + E("E1") + W("W1") + V("V1") + "   POLYGON = \"Pol\"\n   ..\n" + W("W2") + V("V2") +
         E("E3") + W("W3"),
     "P1{E1{W1(V1)} E3{W3}}",
     {"ESPACIO: L\xEDnea 23: POLYGON = \"Pol\" est\xE1 fuera de todo bloque: falta la cabecera de "
      "su elemento, y lo que le sigue no se da al elemento anterior.",
      "MURO EXTERIOR: L\xEDnea 25: \"W2\" = EXTERIOR-WALL no se lee: no est\xE1 dentro de un "
      "espacio le\xED"
      "do.",
      "VENTANA: L\xEDnea 28: \"V2\" = WINDOW no se lee: no est\xE1 en el alcance de un muro "
      "le\xED"
      "do."}},
    // The header and the ".." before it both lost: two spaces' keys in one block.
    {"KeyWrittenTwiceInABlock",
     P("P1") + Bloque("E1", "SPACE", "POLYGON = \"Pol\"\n POLYGON = \"Pol\"") + W("W1"),
     "P1{E1{W1}}",
     {"ESPACIO: \"E1\" = SPACE: la clave POLYGON se repite en la l\xEDnea 13; puede faltar ah\xED "
      "la cabecera de otro elemento."}},
    {"FloorWithoutClosingDots",
     P("P1") + E("E1") + W("W1") + SinCierre("P2", "FLOOR"),
     "P1{E1{W1}} P2",
     {"El fichero termina dentro del bloque \"P2\" = FLOOR, que no tiene \"..\": est\xE1 cortado "
      "y el edificio puede estar incompleto.",
      "PLANTA: No se puede leer el bloque \"P2\" = FLOOR"}},
    {"SpaceWithoutClosingDots",
     P("P1") + E("E1") + W("W1") + SinCierre("E2", "SPACE"),
     "P1{E1{W1} E2}",
     {"El fichero termina dentro del bloque \"E2\" = SPACE, que no tiene \"..\": est\xE1 cortado "
      "y el edificio puede estar incompleto.",
      "ESPACIO: No se puede leer el bloque \"E2\" = SPACE"}},
    {"TwoFloorsNamedAlike",
     P("P1") + E("E1") + P("P1") + E("E2") + P("P3") + E("E3"),
     "P1{E1} P3{E3}",
     {"ESPACIO: L\xEDnea 18: \"E2\" = SPACE no se lee: no est\xE1 dentro de una planta le\xED"
      "da.",
      "PLANTA: Bloque repetido, no se lee: \"P1\" = FLOOR"}},
    {"TwoWallsNamedAlikeInTwoSpaces",
     P("P1") + E("E1") + W("W1") + V("V1") + E("E2") + W("W1") + V("V2"),
     "P1{E1{W1(V1)} E2}",
     {"MURO EXTERIOR: Bloque repetido, no se lee: \"W1\" = EXTERIOR-WALL",
      "VENTANA: L\xEDnea 29: \"V2\" = WINDOW no se lee: no est\xE1 en el alcance de un muro "
      "le\xED"
      "do."}},
    {"NoFloor",
     E("E1") + W("W1") + V("V1"),
     "",
     {"ESPACIO: L\xEDnea 7: \"E1\" = SPACE no se lee: no est\xE1 dentro de una planta le\xED"
      "da.",
      "MURO EXTERIOR: L\xEDnea 10: \"W1\" = EXTERIOR-WALL no se lee: no est\xE1 dentro de un "
      "espacio le\xED"
      "do.",
      "VENTANA: L\xEDnea 13: \"V1\" = WINDOW no se lee: no est\xE1 en el alcance de un muro "
      "le\xED"
      "do."}},
    // A damaged header: neither its element nor what follows it is read, and what follows is
    // never given to the element before it.
    {"SpaceHeaderInLowerCase",
     P("P1") + E("E1") + W("W1") + Bloque("E2", "space", "POLYGON = \"Pol\"") + W("W2") + V("V2"),
     "P1{E1{W1}}",
     {"ESPACIO: L\xEDnea 17: \"E2\" = space no es una cabecera de SPACE; ni el elemento ni lo que "
      "contiene se leen.",
      "MURO EXTERIOR: L\xEDnea 20: \"W2\" = EXTERIOR-WALL no se lee: no est\xE1 dentro de un "
      "espacio le\xED"
      "do.",
      "VENTANA: L\xEDnea 23: \"V2\" = WINDOW no se lee: no est\xE1 en el alcance de un muro "
      "le\xED"
      "do."}},
    {"SpaceHeaderWithoutQuotes",
     P("P1") + E("E1") + W("W1") + "E2 = SPACE\n   POLYGON = \"Pol\"\n   ..\n" + W("W2"),
     "P1{E1{W1}}",
     {"ESPACIO: L\xEDnea 17: E2 = SPACE no es una cabecera de SPACE; ni el elemento ni lo que "
      "contiene se leen.",
      "MURO EXTERIOR: L\xEDnea 20: \"W2\" = EXTERIOR-WALL no se lee: no est\xE1 dentro de un "
      "espacio le\xED"
      "do."}},
    {"FloorHeaderMisspelt",
     P("P1") + E("E1") + Bloque("P2", "FLOR", "POLYGON = \"Pol\"") + E("E2") + W("W2"),
     "P1{E1}",
     {"ESPACIO: L\xEDnea 17: \"E2\" = SPACE no se lee: no est\xE1 dentro de una planta le\xED"
      "da.",
      "MURO EXTERIOR: L\xEDnea 20: \"W2\" = EXTERIOR-WALL no se lee: no est\xE1 dentro de un "
      "espacio le\xED"
      "do.",
      "PLANTA: L\xEDnea 14: \"P2\" = FLOR no es una cabecera de FLOOR; ni el elemento ni lo que "
      "contiene se leen."}},
    {"WallHeaderMisspeltKeepsItsWindowsFromTheWallBefore",
     P("P1") + E("E1") + W("W1") + V("V1") + Bloque("W2", "EXTERIOR-WAL", "LOCATION = SPACE-V2") +
         V("V2"),
     "P1{E1{W1(V1)}}",
     {"MURO EXTERIOR: L\xEDnea 23: \"W2\" = EXTERIOR-WAL no es una cabecera de EXTERIOR-WALL; ni "
      "el elemento ni lo que contiene se leen.",
      "VENTANA: L\xEDnea 26: \"V2\" = WINDOW no se lee: no est\xE1 en el alcance de un muro "
      "le\xED"
      "do."}},
    {"WindowWiderThanItsWall",
     P("P1") + E("E1") + W("W1") +
         Bloque("V1", "WINDOW", "X = 0\n Y = 0.5\n WIDTH = 5\n HEIGHT = 1"),
     "P1{E1{W1(V1)}}",
     {"VENTANA: V1: su anchura (5) es mayor que la del muro W1 (4)."}},
    {"LongNameRepeatedOnItsFloorIsMadeUnique",
     P("P1") + Bloque("E1", "SPACE", "POLYGON = \"Pol\"\n LONG-NAME = \"Cocina\"") +
         Bloque("E2", "SPACE", "POLYGON = \"Pol\"\n LONG-NAME = \"Cocina\"") + W("W2"),
     "P1{Cocina Cocina01{W2}}",
     {"ESPACIO: Cocina: el nombre (LONG-NAME) se repite en la planta P1; este espacio pasa a "
      "llamarse Cocina01."}},
    {"TrombeWallIsReportedAndItsWindowGoesToTheWallBefore",
     P("P1") + E("E1") + W("W1") + T("T1") + V("V1"),
     "P1{E1{W1(V1)}}",
     {"Bloque no admitido, no se lee: \"T1\" = TROMBE-WALL"}},
    // Names that contain one another, as rooms are named in real projects: each element is
    // found by its whole name and keeps its own walls and windows.
    {"SpacesNamedInsideEarlierOnes",
     P("Planta 1") + E("Cocina grande") + W("M1") + V("V1") + E("Cocina") + W("M2") + V("V2") +
         E("Dormitorio 10") + W("M3") + E("Dormitorio 1") + W("M4") + V("V3") + P("Planta") +
         E("Bano") + W("M5") + V("V4"),
     "Planta 1{Cocina grande{M1(V1)} Cocina{M2(V2)} Dormitorio 10{M3} Dormitorio 1{M4(V3)}} "
     "Planta{Bano{M5(V4)}}",
     {}},
    {"WallsNamedInsideEarlierOnes",
     P("P1") + E("E1") + W("Fachada 10") + V("V1") + W("Fachada 1") + V("V2") + V("V3") +
         W("Fachada") + V("V4"),
     "P1{E1{Fachada 10(V1) Fachada 1(V2 V3) Fachada(V4)}}",
     {}},
    {"NameAsTheValueBeforeAnotherHeader",
     P("P1") + E("Salon") +
         Bloque("Tabique", "INTERIOR-WALL", "LOCATION = SPACE-V2\n NEXT-TO = \"Cocina\"") +
         E("Aseo") + W("M1") + E("Cocina") + W("M2") + V("V1"),
     "P1{Salon{Tabique} Aseo{M1} Cocina{M2(V1)}}",
     {}},
};

// Row names become test names, so they must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Tabla, Anidamiento, ::testing::ValuesIn(kCasosAnidamiento),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoAnchura {
    const char* nombre;
    // The window's WIDTH as text, pasted into the block unchanged.
    const char* anchura;
    std::vector<std::string> errores;
};

class AnchuraEnSitio : public PruebaImportacionCon<CasoAnchura> {};

// A wall's length measured in single precision at a northing near 4.5e6 m comes in half-metre
// steps: a window as wide as its 3.9 m wall was found wider than 3.5 m.
TEST_P(AnchuraEnSitio, SeMideConElMuroComoSeGuarda) {
    const CasoAnchura& caso = GetParam();
    // The wall runs from 4474311.3 to 4474315.2, which is 3.9 m. Rounded to half metres the ends
    // become 4474311.5 and 4474315.0, only 3.5 m apart, and a sound window of 3.9 m would be
    // reported.
    Importar(Bloque("Pol", "POLYGON",
                    "V1 = ( 440127.3, 4474311.3 )\n V2 = ( 440127.3, 4474315.2 )\n"
                    " V3 = ( 440123.3, 4474315.2 )\n V4 = ( 440123.3, 4474311.3 )") +
             P("P1") + E("E1") + W("W1") +
             Bloque("V1", "WINDOW",
                    "X = 0\n Y = 0.5\n WIDTH = " + std::string(caso.anchura) + "\n HEIGHT = 1"));
    // A window that is too wide is reported but still kept in its wall, so the tree is the same in
    // both rows.
    EXPECT_EQ(Estructura(ElEdificio()), "P1{E1{W1(V1)}}");
    EXPECT_EQ(MensajesDeLaLista(), caso.errores);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, AnchuraEnSitio,
    ::testing::Values(CasoAnchura{"ComoSuMuro", "3.9", {}},
                      CasoAnchura{
                          "MasAnchaQueSuMuro",
                          "5",
                          {"VENTANA: V1: su anchura (5) es mayor que la del muro W1 (3.9)."}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Pins down when the window is repainted during an import, including the exact count before the
// first floor and after the last element.
TEST_F(Importacion, RepaintsBetweenBlocksButNeverBetweenWindows) {
    Importar(kPoligono + P("P1") + E("E1") + W("W1") + V("V1") + V("V2") + I("I1") + V("V3"));
    // A star is a repaint. The floor, the space and the walls are each followed by one, but none
    // stands between V1 and V2, nor between V2 and the wall I1.
    EXPECT_EQ(Secuencia(), "* * * * * * P1 * E1 * W1 * V1 V2 I1 * V3 * *");
}

// After an import the user must find a usable window: floors listed, the first one selected, and
// the state pointing at the shared data.
TEST_F(Importacion, LeavesTheFirstFloorCurrentAndShown) {
    Importar(kPoligono + P("P1") + E("E1") + P("P2") + E("E2"));
    EXPECT_EQ(estado_->listaPlantas.elementos, (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(estado_->listaPlantas.indice, 0);
    EXPECT_EQ(estado_->plantaActual, "P1");
    // Stops the test here if no polygon was set, since the next line dereferences it.
    ASSERT_NE(estado_->poligonoPlantaActual, nullptr);
    EXPECT_EQ(estado_->poligonoPlantaActual->ObtenerNombre(), "Pol");
    // These compare addresses: the state must point at the singletons themselves and not at
    // copies.
    EXPECT_EQ(estado_->edificio, &ElEdificio());
    EXPECT_EQ(estado_->datosGenerales, &DatosGenerales::Instancia());
    EXPECT_EQ(estado_->poligonos, &bdPoligonos::Instancia());

    const auto& llamadas = escena_.Llamadas();
    // Without three calls the subtraction below would wrap round, as the size is unsigned.
    ASSERT_GE(llamadas.size(), 3U);
    // Looks at the last three calls as a group because their order counts: everything is hidden
    // first and the floor is shown after, otherwise the floor just shown would be hidden again.
    const LlamadaEscena* fin = &llamadas[llamadas.size() - 3];
    EXPECT_EQ(fin[0].operacion, OperacionEscena::Resaltar);
    EXPECT_EQ(fin[0].id, -1);
    EXPECT_EQ(fin[1].operacion, OperacionEscena::OcultarTodos);
    EXPECT_EQ(fin[2].operacion, OperacionEscena::MostrarPlanta);
    EXPECT_EQ(fin[2].planta, "P1");
}

TEST_F(Importacion, DrawsEveryFloorSpaceAndEnclosureOnce) {
    Importar(kPoligono + P("P1") + E("E1") + W("W1") + I("I1") + R("R1"));
    std::vector<std::string> dibujados;
    for (const auto& llamada : escena_.Llamadas()) {
        // Other scene calls, such as highlighting and hiding, are left out so that only additions
        // are compared.
        if (llamada.operacion == OperacionEscena::Anadir) {
            dibujados.push_back(llamada.elemento);
            // Each addition must carry an object; the name alone would not be enough to draw it.
            EXPECT_NE(llamada.objeto, nullptr) << llamada.elemento;
        }
    }
    // An exact list catches an element drawn twice as well as one left out. The order is that of
    // the text, and the polygon itself is not drawn.
    EXPECT_EQ(dibujados, (std::vector<std::string>{"P1", "E1", "W1", "I1", "R1"}));
    // The scene itself must hold the same number: one floor, one space and three enclosures.
    EXPECT_EQ(escena_.Dibujos().size(), 5U);
}

TEST_F(Importacion, WithoutFloorsTheSelectorIsEmptiedAndNothingIsShown) {
    // Leaves a floor selected as if from an earlier building, so the test fails if the import does
    // not clear the selector.
    estado_->listaPlantas.Anadir("Vieja");
    estado_->listaPlantas.Seleccionar(0);
    // The space stands under no floor and is therefore not read, which leaves the building without
    // floors.
    Importar(kPoligono + E("E1"));
    EXPECT_TRUE(estado_->listaPlantas.elementos.empty());
    EXPECT_EQ(estado_->listaPlantas.texto, "");
    // The current floor is a fixed word when there is none, not an empty string.
    EXPECT_EQ(estado_->plantaActual, "Ninguna");
    for (const auto& llamada : escena_.Llamadas()) {
        // With floors the import ends by hiding everything and showing the first one; here that
        // closing sequence must not run.
        EXPECT_NE(llamada.operacion, OperacionEscena::OcultarTodos);
    }
}

// A value that is no number, or out of its range, is reported naming object and key, and the
// documented default applies: a space's height falls back to its floor's.
struct CasoNumero {
    const char* nombre;
    const char* altura;  // the space's HEIGHT as written
    // The MULTIPLIER as written, blanks and tabs included.
    const char* multiplicador;
    float alturaLeida;
    int multiplicadorLeido;
    // Empty for the one row whose two values are both good.
    std::vector<std::string> errores;
};

class NumerosDelEspacio : public PruebaImportacionCon<CasoNumero> {};

TEST_P(NumerosDelEspacio, MalosSeAvisanYQuedaElDefecto) {
    const CasoNumero& c = GetParam();
    // The floor is 2.7 high, unlike the 3 of the shared helper and the heights written in the
    // rows, so a height of 2.7 can only have come from the fallback.
    Importar(kPoligono + Bloque("P1", "FLOOR", "POLYGON = \"Pol\"\n SPACE-HEIGHT = 2.7") +
             Bloque("E1", "SPACE",
                    "POLYGON = \"Pol\"\n HEIGHT = " + std::string(c.altura) +
                        "\n MULTIPLIER = " + c.multiplicador));
    // The first child of the building is P1 and the first child of P1 is E1. A bad number does not
    // stop the space from being read, so both exist in every row.
    ObjetoBase* espacio = ElEdificio().ObtenerHijo(0)->ObtenerHijo(0);
    // Starts at a value no row expects, so a read that stores nothing cannot pass for a correct
    // one.
    float altura = -1.0F;
    espacio->ObtenerReal("Altura", altura);
    int multiplicador = -1;
    espacio->ObtenerEntero("Repetidor", multiplicador);
    EXPECT_FLOAT_EQ(altura, c.alturaLeida);
    EXPECT_EQ(multiplicador, c.multiplicadorLeido);
    // Checked along with the values, since a default taken in silence would be as wrong as a bad
    // number accepted.
    EXPECT_EQ(MensajesDeLaLista(), c.errores);
}

// The ranges are (0, 100] for the height, so 0 is refused, and [1, 1000] for the multiplier.
// 4294967299 is 2^32 + 3: cut down to 32 bits it would become 3, a valid multiplier, so it has to
// be refused before it is converted. Likewise 1e+300 is a good double that no float can hold. In
// "2,5" a reader that stopped at the comma would accept 2. Tabs around a value do not appear in
// its message.
const CasoNumero kCasosNumero[] = {
    {"Buenos", "3.1", "2", 3.1F, 2, {}},
    {"Nan",
     "nan",
     "1",
     2.7F,
     1,
     {"\"E1\" = SPACE: HEIGHT = nan no es un n\xFAmero; se toma el valor por defecto."}},
    {"ComaDecimal",
     "2,5",
     "1",
     2.7F,
     1,
     {"\"E1\" = SPACE: HEIGHT = 2,5 no es un n\xFAmero; se toma el valor por defecto."}},
    {"AlturaCero",
     "0",
     "1",
     2.7F,
     1,
     {"\"E1\" = SPACE: HEIGHT = 0 est\xE1 fuera de (0, 100]; se toma el valor por defecto."}},
    {"MultiplicadorNegativo",
     "3",
     "-1",
     3.0F,
     1,
     {"\"E1\" = SPACE: MULTIPLIER = -1 est\xE1 fuera de [1, 1000]; se toma el valor por "
      "defecto."}},
    {"MultiplicadorEnorme",
     "3",
     "1e9",
     3.0F,
     1,
     {"\"E1\" = SPACE: MULTIPLIER = 1e9 est\xE1 fuera de [1, 1000]; se toma el valor por "
      "defecto."}},
    // A number that is not whole, or that no whole number holds, is named for what it is.
    {"MultiplicadorConDecimales",
     "3",
     "9.5",
     3.0F,
     1,
     {"\"E1\" = SPACE: MULTIPLIER = 9.5 no es un n\xFAmero entero; se toma el valor por "
      "defecto."}},
    {"MultiplicadorFueraDeLosEnteros",
     "3",
     "\t4294967299",
     3.0F,
     1,
     {"\"E1\" = SPACE: MULTIPLIER = 4294967299 est\xE1 fuera del intervalo de los n\xFAmeros "
      "enteros [-2147483648, 2147483647]; se toma el valor por defecto."}},
    {"AlturaMasAllaDeLaPrecisionSimple",
     "1e+300\t",
     "1",
     2.7F,
     1,
     {"\"E1\" = SPACE: HEIGHT = 1e+300 est\xE1 fuera del intervalo [-3.40282e+38, "
      "3.40282e+38]; se toma el valor por defecto."}},
};

INSTANTIATE_TEST_SUITE_P(Tabla, NumerosDelEspacio, ::testing::ValuesIn(kCasosNumero),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Covers the path from outline to message: the defect found in the polygon is reported against the
// space that uses it, with the names of both.
TEST_F(Importacion, AnOutlineThatEnclosesNoSurfaceIsReported) {
    Importar(
        kPoligono + Bloque("Raya", "POLYGON", "V1 = ( 0, 0 )\n V2 = ( 4, 0 )") +
        Bloque("Lazo", "POLYGON", "V1 = ( 0, 0 )\n V2 = ( 4, 4 )\n V3 = ( 4, 0 )\n V4 = ( 0, 2 )") +
        P("P1") + Bloque("E1", "SPACE", "POLYGON = \"Raya\"") +
        Bloque("E2", "SPACE", "POLYGON = \"Lazo\"") + E("E3"));
    // A bad outline costs the space nothing but the message; all three stay in the tree.
    EXPECT_EQ(Estructura(ElEdificio()), "P1{E1 E2 E3}");
    // Raya has two vertices. In Lazo side 1, from (0, 0) to (4, 4), meets side 3, from (4, 0) to
    // (0, 2), at x = 4/3. E3 uses the sound rectangle and is not mentioned.
    EXPECT_EQ(MensajesDeLaLista(),
              (std::vector<std::string>{
                  "ESPACIO: E1: su contorno Raya tiene menos de tres v\xE9rtices; la generaci\xF3n "
                  "de cerramientos no puede usarlo.",
                  "ESPACIO: E2: su contorno Lazo se corta a s\xED mismo (lados 1 y 3); la "
                  "generaci\xF3n de cerramientos no puede usarlo."}));
}

struct CasoContorno {
    const char* nombre;
    const char* poligono;    // its quoted name
    // Either empty or ending in its own line break, because the vertices are appended straight
    // after it.
    const char* comentario;  // a line after its header
};

class ContornoEscrito : public PruebaImportacionCon<CasoContorno> {};

// The 4 x 3 rectangle under a name or after a comment that holds "V1" and "(": the vertices
// start at the V1 key, so it loads as its clean twin, four corners and nothing said.
TEST_P(ContornoEscrito, CargaComoSuGemelo) {
    const CasoContorno& c = GetParam();
    // Drops the quotes at both ends, since the library is searched by the bare name: the five
    // characters of "Pol" with its quotes give the three from position 1.
    const std::string nombre = std::string(c.poligono).substr(1, std::strlen(c.poligono) - 2);
    Importar(std::string(c.poligono) + " = POLYGON\n" + c.comentario +
             " V1 = ( 0, 0 )\n V2 = ( 4, 0 )\n V3 = ( 4, 3 )\n V4 = ( 0, 3 )\n ..\n" +
             Bloque("P1", "FLOOR", std::string("POLYGON = ") + c.poligono + "\n SPACE-HEIGHT = 3") +
             Bloque("E1", "SPACE", std::string("POLYGON = ") + c.poligono));
    // The cast gives null both when the polygon is missing and when it is of another type, so the
    // check below covers the two cases.
    const auto* poligono =
        dynamic_cast<const Poligono*>(bdPoligonos::Instancia().BuscarPoligono(nombre));
    ASSERT_NE(poligono, nullptr) << nombre;
    // Has to hold before the loop, which reads four vertices by index.
    ASSERT_EQ(poligono->NumeroVertices(), 4);
    const double esperados[4][2] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    for (int i = 0; i < 4; ++i) {
        // Exact comparison is right here because small whole numbers have no rounding in floating
        // point.
        EXPECT_EQ(poligono->XVertice(i), esperados[i][0]) << i;
        EXPECT_EQ(poligono->YVertice(i), esperados[i][1]) << i;
    }
    EXPECT_EQ(Estructura(ElEdificio()), "P1{E1}");
    // A polygon read wrongly could still have four corners, so silence is checked too.
    EXPECT_EQ(MensajesDeLaLista(), std::vector<std::string>{});
}

// The rows place V1 after a blank, after a hyphen and directly after the opening quote, so neither
// the character before it nor its distance from the quote is enough to take it for the key. Limpio
// is the plain twin that gives the reference result.
INSTANTIATE_TEST_SUITE_P(Tabla, ContornoEscrito,
                         ::testing::Values(CasoContorno{"Limpio", "\"Pol\"", ""},
                                           CasoContorno{"ComentarioTrasLaCabecera", "\"Pol\"",
                                                        "$ V1 es la esquina (suroeste)\n"},
                                           CasoContorno{"NombreConV1", "\"P-Cocina V1 (b)\"", ""},
                                           CasoContorno{"NombreTrasGuion", "\"Cocina-V1 (A)\"", ""},
                                           CasoContorno{"NombreEmpiezaPorV1", "\"V1 (copia)\"",
                                                        ""}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Covers a key written twice with two different values, in a space and in a material. The tabs
// around the second HEIGHT must neither hide the repetition nor reach the message.
TEST_F(Importacion, UnaClaveConDosValoresSeNombraYNoSeToma) {
    Importar(
        kPoligono + P("P1") +
        Bloque("E1", "SPACE", "POLYGON = \"Pol\"\n HEIGHT = 3\n\tHEIGHT\t=\tabc") +
        Bloque("Mortero", "MATERIAL", "CONDUCTIVITY = 0.55\n DENSITY = 1\n CONDUCTIVITY = 0.6"));
    EXPECT_EQ(MensajesDeLaLista(),
              (std::vector<std::string>{
                  "\"E1\" = SPACE: HEIGHT se escribe dos veces con valores distintos, 3 en la "
                  "l\xEDnea 13 y abc en la l\xEDnea 14; solo se lee el primero.",
                  "\"Mortero\" = MATERIAL: CONDUCTIVITY se escribe dos veces con valores "
                  "distintos, 0.55 en la l\xEDnea 17 y 0.6 en la l\xEDnea 19; solo se lee el "
                  "primero.",
                  "ESPACIO: \"E1\" = SPACE: la clave HEIGHT se repite en la l\xEDnea 14; puede "
                  "faltar ah\xED la cabecera de otro elemento."}));
    std::vector<std::string> anotados;
    // The building keeps a record of both values of each pair, in the order of the text, so two
    // pairs give four entries.
    for (const ValorNoTomado& v : ElEdificio().valoresNoTomados) {
        anotados.push_back(v.elemento + ": " + v.clave + " = " + v.valor);
    }
    EXPECT_EQ(anotados, (std::vector<std::string>{"\"E1\" = SPACE: HEIGHT = 3",
                                                  "\"E1\" = SPACE: HEIGHT = abc",
                                                  "\"Mortero\" = MATERIAL: CONDUCTIVITY = 0.55",
                                                  "\"Mortero\" = MATERIAL: CONDUCTIVITY = 0.6"}));
}

TEST_F(Importacion, ReadsTheFirstDefaultsBlock) {
    // The two blocks differ in the value of the same key, so the result shows which of them was
    // read.
    Importar(Bloque("Por Defecto", "DEFECTOS", "PEConstruccionV = \"Fachada-1\"") +
             Bloque("Otros", "DEFECTOS", "PEConstruccionV = \"Fachada-2\""));
    EXPECT_EQ(estado_->defectos->PEConstruccionV, "Fachada-1");
}

TEST_F(Importacion, ConditionsAndPolygonsGoToTheStandardLibraries) {
    // No floor or space refers to either block, so both must be stored for being in the text and
    // not because something uses them.
    Importar(kPoligono + Bloque("Residencial", "SPACE-CONDITIONS", "AIR-CHANGES/HR = 0.63"));
    EXPECT_NE(bdCondicionOperacion::Instancia(0)->BuscarPorNombre("Residencial"), nullptr);
    EXPECT_NE(bdPoligonos::Instancia().BuscarPoligono("Pol"), nullptr);
}

struct CasoParametros {
    const char* nombre;
    // Set before the import, as it decides which condition the building ends with.
    const char* tipoVivienda;
    const char* bloque;  // the building parameters' name; none without block
    // The building's condition expected after the import; "Previa" means that the import left it
    // alone.
    const char* condicion;
    float angulo;
};

class ParametrosEdificio : public PruebaImportacionCon<CasoParametros> {};

// Two sources compete for the condition, the block's COND-OPER and the rule by housing type, and
// the rows fix which one wins.
TEST_P(ParametrosEdificio, BlockAndHousingTypeRule) {
    const CasoParametros& caso = GetParam();
    PonerTipoVivienda(caso.tipoVivienda);
    // Must be set before importing: finding it again afterwards proves that neither the block nor
    // the rule wrote a condition.
    ElEdificio().PonerTexto("SpaceCondition", "Previa");
    std::string texto;
    // Without a block the imported text is empty, which must go through without touching the
    // condition.
    if (caso.bloque != nullptr) {
        texto = Bloque(caso.bloque, "BUILD-PARAMETERS", "AZIMUTH = 30\n COND-OPER = \"DelBloque\"");
    }
    Importar(texto);
    std::string condicion;
    ElEdificio().ObtenerTexto("SpaceCondition", condicion);
    EXPECT_EQ(condicion, caso.condicion);
    // No row expects -1, so an angle that is not stored cannot pass; rows where no block is taken
    // expect 0.
    float angulo = -1.0F;
    ElEdificio().ObtenerReal("Ángulo", angulo);
    EXPECT_FLOAT_EQ(angulo, caso.angulo);
}

// The rule overrides the block for two types: Unifamiliar and Bloque end as Residencial although
// the block says DelBloque. Gran keeps the block's own value, and Terciario shows the result for
// any other type. The rule depends on a block being taken: with one named "0", or with none,
// Terciario stays at Previa and does not become "Intensidad Alta - 12h". The azimuth goes the same
// way, 30 when the block is taken and 0 when it is not.
const CasoParametros kCasosParametros[] = {
    {"SingleFamilyIsResidential", "Unifamiliar", "Parametros", "Residencial", 30.0F},
    {"BlockIsResidential", "Bloque", "Parametros", "Residencial", 30.0F},
    {"LargeKeepsTheBlocksCondition", "Gran", "Parametros", "DelBloque", 30.0F},
    {"AnyOtherTypeIsHighIntensity", "Terciario", "Parametros", "Intensidad Alta - 12h", 30.0F},
    {"BlockNamedZeroIsPassedOver", "Terciario", "0", "Previa", 0.0F},
    {"NoBlockNoRule", "Terciario", nullptr, "Previa", 0.0F},
};

// ValuesIn copies the rows into the generator, and each row is then run as a test of its own with
// its own fixture object.
INSTANTIATE_TEST_SUITE_P(Tabla, ParametrosEdificio, ::testing::ValuesIn(kCasosParametros),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
