// The marking of a context-menu entry's element and the floor entry's "Crear Cubierta".

#include "geometry/principal/marcar_cubierta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/cambios.h"
#include "common/coordenadas.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/registro_escena.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/principal/tests/lugares_cerramientos.h"
#include "geometry/principal/tests/proyecto_generacion.h"
#include "geometry/principal/tests/prueba_comandos.h"
#include "model/espacio.h"
#include "model/planta.h"

namespace {

using proyecto_generacion::Cerramientos;
using proyecto_generacion::Espacio;
using proyecto_generacion::Planta;
using proyecto_generacion::Rectangulo;
using prueba_importacion::Bloque;
using prueba_importacion::Estructura;

// A tree of two floors whose spaces bear the same name.
void ArbolConNombresRepetidos(ArbolElementos& arbol) {
    // The root itself carries no text. AnadirHijo returns the node it has just added, so each
    // chained call hangs a "Sala" under its own floor and the name occurs twice, once under P1 and
    // once under P2.
    arbol.raiz = std::make_unique<NodoArbol>();
    NodoArbol& edificio = arbol.raiz->AnadirHijo("Edificio", kImagenEdificio, nullptr);
    edificio.AnadirHijo("P1", kImagenPlanta, nullptr).AnadirHijo("Sala", kImagenEspacio, nullptr);
    edificio.AnadirHijo("P2", kImagenPlanta, nullptr).AnadirHijo("Sala", kImagenEspacio, nullptr);
}

using Marcado = PruebaImportacion;

TEST_F(Marcado, SelectsTheFirstNodeOfTheNameAndHighlightsTheDrawing) {
    ArbolConNombresRepetidos(estado_->arbol);
    RegistroEscena registro;
    registro.idDibujo = 42;
    registro.nombreElemento = "Sala";
    MarcarElemento(*estado_, registro);
    ASSERT_NE(estado_->arbol.seleccionado, nullptr);
    // Both candidates read "Sala", so only the text of the parent tells which of the two was
    // selected.
    EXPECT_EQ(estado_->arbol.seleccionado->padre->texto, "P1");
    // This has to be an ASSERT, because calling back() on an empty list of calls is undefined
    // behaviour.
    ASSERT_FALSE(escena_.Llamadas().empty());
    EXPECT_EQ(escena_.Llamadas().back().operacion, OperacionEscena::Resaltar);
    EXPECT_EQ(escena_.Llamadas().back().id, 42);
}

// One reason for the selection to stay as it was: arbolVisible goes into the state, elemento into
// the name of the menu entry.
struct CasoSeleccionQueda {
    const char* nombre;
    bool arbolVisible;
    const char* elemento;
};

class SeleccionQueda : public PruebaImportacionCon<CasoSeleccionQueda> {};

TEST_P(SeleccionQueda, TheTreeKeepsItsSelectionButTheDrawingIsHighlighted) {
    ArbolConNombresRepetidos(estado_->arbol);
    NodoArbol* antes = estado_->arbol.Nodos().back();
    // A selection is set beforehand, so that "unchanged" can be told from "never selected
    // anything".
    estado_->arbol.seleccionado = antes;
    estado_->arbolVisible = GetParam().arbolVisible;
    RegistroEscena registro;
    registro.idDibujo = 7;
    registro.nombreElemento = GetParam().elemento;
    MarcarElemento(*estado_, registro);
    EXPECT_EQ(estado_->arbol.seleccionado, antes);
    ASSERT_FALSE(escena_.Llamadas().empty());
    EXPECT_EQ(escena_.Llamadas().back().operacion, OperacionEscena::Resaltar);
    EXPECT_EQ(escena_.Llamadas().back().id, 7);
}

// In each row only one thing may stop the selection. "P1" does name a node of the tree, so there
// the hidden tree must be the cause; "Fachada-Sur" matches no node, so there the visible tree has
// nothing to select.
const CasoSeleccionQueda kCasosSeleccionQueda[] = {
    {"HiddenTree", false, "P1"},
    {"AWallHasNoNode", true, "Fachada-Sur"},
};

// The row's nombre becomes part of the test name, so it must be unique in the table and hold only
// letters and digits, which is what GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Tabla, SeleccionQueda, ::testing::ValuesIn(kCasosSeleccionQueda),
                         [](const auto& info) { return std::string(info.param.nombre); });

// PA, PB and PC are 3, 3 and 4 m wide and tile the 10 x 5 outline PP with no gap or overlap. The
// strings below are built from this one during static initialisation, which follows the order of
// definition in a file, so it must stay above them.
const std::string kPoligonos = Rectangulo("PP", 0, 0, 10, 5) + Rectangulo("PA", 0, 0, 3, 5) +
                               Rectangulo("PB", 3, 0, 6, 5) + Rectangulo("PC", 6, 0, 10, 5);

// S2 arrives with its own roof R2, whose construction differs from the default, while S1 and S3
// have none. T1 lies over S1 with the same outline but brings no floor slab, so S1's top still
// counts as free. "Vacia" is a floor without spaces.
const std::string kProyecto =
    kPoligonos + Planta("P1", "PP") + Espacio("S1", "PA") + Espacio("S2", "PB") +
    Bloque("R2", "ROOF", "LOCATION = TOP\n CONSTRUCTION = \"Propia\"") + Espacio("S3", "PC") +
    Planta("P2", "PP", "\n Z = 3\n PREVIOUS = \"P1\"") + Espacio("T1", "PA") +
    Planta("Vacia", "PP", "\n Z = 6\n PREVIOUS = \"P2\"");

class Cubierta : public PruebaComandos {
  protected:
    void SetUp() override {
        PruebaComandos::SetUp();
        DatosGenerales::Instancia().PonerTexto("NombrePro", "Casa");
        // The roofs the command creates are expected to show this text as their "Construcción"; a
        // roof that came with the project keeps its own.
        estado_->defectos->PonerTexto("CUConstruccion", "Cubierta-Defecto");
    }
    // The result is dereferenced by the tests without a check, so the name asked for has to exist
    // in the imported project.
    ObjetoBase* P(std::string_view nombre) { return ElEdificio().BuscarPorNombre(nombre); }
    // The command, followed by the check of what it leaves behind.
    void Crear(ObjetoBase* planta) {
        // The capture must come before the command, since it is the state that Comprobar compares
        // the result with.
        const invariantes::Captura antes(*estado_, escena_);
        CrearCubierta(*estado_, Registro(*planta));
        EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
        EXPECT_TRUE(invariantes::ComprobarCubiertas(*estado_, *planta, Cara::Techo));
    }
};

TEST_F(Cubierta, RunTwiceEverySpaceHasOneRoofInItsGroup) {
    Importar(kProyecto);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        Crear(P("P1"));
        // Braces enclose the children of an object. The number in the new names runs on over the
        // floor instead of starting again in each space: S1 gets CUB001, S2 is passed over because
        // R2 is there, and S3 gets CUB002. The second run must give the same text, with no third
        // roof.
        EXPECT_EQ(Estructura(ElEdificio()), "P1{S1{S1_CUB001} S2{R2} S3{S3_CUB002}} P2{T1} Vacia");
        for (const char* espacio : {"S1", "S2", "S3"}) {
            const ObjetoBase& cubierta = *P("P1")->BuscarPorNombre(espacio)->ObtenerHijo(0);
            EXPECT_EQ(TextoPropiedad(cubierta, "Grupo"), "Cubiertas");
            EXPECT_EQ(TextoPropiedad(cubierta, "Origen"), "TECHO");
            EXPECT_EQ(TextoPropiedad(cubierta, "Construcción"),
                      std::string(espacio) == "S2" ? "Propia" : "Cubierta-Defecto");
            // Exactly one drawing per roof: 0 would mean that a run lost it, 2 that the second run
            // drew it again without removing the first.
            EXPECT_EQ(std::count(escena_.Dibujos().begin(), escena_.Dibujos().end(),
                                 cubierta.ObtenerIdDibujo()),
                      1);
        }
    }
    ASSERT_NE(estado_->arbol.raiz, nullptr);
    EXPECT_EQ(escena_.Llamadas().back().operacion, OperacionEscena::Redibujar);
    EXPECT_TRUE(Mensajes().empty());
    EXPECT_FALSE(Cambios::Instancia().ObtenerEstado("Cambios"));
}

TEST_F(Cubierta, TheExistingRoofIsDrawnAgain) {
    Importar(kProyecto);
    const int id = P("P1")->BuscarPorNombre("S2")->ObtenerHijo(0)->ObtenerIdDibujo();
    // Importing records calls too, so the search below starts at this position and sees only what
    // the command added.
    const std::size_t desde = escena_.Llamadas().size();
    Crear(P("P1"));
    // Both iterators below must come from the same container, hence one named reference taken
    // after the command has run.
    const auto& llamadas = escena_.Llamadas();
    EXPECT_TRUE(std::any_of(llamadas.begin() + static_cast<std::ptrdiff_t>(desde), llamadas.end(),
                            [id](const LlamadaEscena& l) {
                                return l.operacion == OperacionEscena::Actualizar && l.id == id;
                            }));
}

TEST_F(Cubierta, AFloorWithoutSpacesOnlyRebuildsTheTreeAndRenders) {
    Importar(kProyecto);
    const std::size_t desde = escena_.Llamadas().size();
    Crear(P("Vacia"));
    // Exactly one more call, so nothing is drawn or updated when the floor has no spaces.
    ASSERT_EQ(escena_.Llamadas().size(), desde + 1);
    EXPECT_EQ(escena_.Llamadas().back().operacion, OperacionEscena::Redibujar);
    // An import alone leaves the root null, as the next test shows, so a root found here was built
    // by the command.
    EXPECT_NE(estado_->arbol.raiz, nullptr);
}

// The entry's element is not a floor: nothing happens.
TEST_F(Cubierta, WithoutAFloorNothingHappens) {
    Importar(kProyecto);
    const std::string antes = Estructura(ElEdificio());
    const std::size_t desde = escena_.Llamadas().size();
    // Two ways of not being a floor: an entry that refers to a space, and a default entry that was
    // never filled in.
    CrearCubierta(*estado_, Registro(*P("P2")->BuscarPorNombre("T1")));
    CrearCubierta(*estado_, RegistroEscena{});
    EXPECT_EQ(Estructura(ElEdificio()), antes);
    EXPECT_EQ(escena_.Llamadas().size(), desde);
    // The tree is not rebuilt either; its root is still null, as after the import.
    EXPECT_EQ(estado_->arbol.raiz, nullptr);
}

struct CasoTechoOcupado {
    const char* nombre;
    std::string proyecto;
    const char* estructura;  // after the command on P1, run twice
    std::vector<std::string> mensajes;
};

class TechoOcupado : public PruebaComandosSobre<::testing::TestWithParam<CasoTechoOcupado>> {
  protected:
    void SetUp() override {
        PruebaComandosSobre<::testing::TestWithParam<CasoTechoOcupado>>::SetUp();
        DatosGenerales::Instancia().PonerTexto("NombrePro", "Casa");
    }
};

// A top that another enclosure already holds gets no roof, a top partly held a roof on the rest
// only, and a multiplied space, which the slab generation leaves out, none either; what does not
// fit the top it holds is named.
TEST_P(TechoOcupado, GetsNoSecondEnclosure) {
    Importar(GetParam().proyecto);
    // The pointer is looked up once and serves both runs, so the command must leave the floor
    // object itself in place.
    ObjetoBase* planta = ElEdificio().BuscarPorNombre("P1");
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const invariantes::Captura antes(*estado_, escena_);
        CrearCubierta(*estado_, Registro(*planta));
        EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
        EXPECT_TRUE(invariantes::ComprobarCubiertas(*estado_, *planta, Cara::Techo));
        EXPECT_EQ(Estructura(ElEdificio()), GetParam().estructura);
    }
    // The list is compared whole after both runs, so a message that the second run repeated would
    // make the test fail.
    EXPECT_EQ(MensajesDeLaLista(), GetParam().mensajes);
}

const CasoTechoOcupado kCasosTechoOcupado[] = {
    {"MultipliedSpace",
     kPoligonos + Planta("P1", "PP") + Espacio("S1", "PA") +
         Espacio("Repetido", "PP", "\n MULTIPLIED = 1"),
     "P1{S1{S1_CUB001} Repetido}",
     {}},
    {"AnotherSpaceOfTheFloorHoldsIt",
     kPoligonos + Planta("P1", "PP") + Espacio("S2", "PB") +
         Bloque("R2", "ROOF", "LOCATION = TOP") + Espacio("Todo", "PP"),
     "P1{S2{R2} Todo{Todo_CUB001 Todo_CUB002}}",
     {}},
    {"TheFloorOfTheSpaceAbove",
     kPoligonos + Planta("P1", "PP") + Espacio("S1", "PA") +
         Planta("P2", "PP", "\n Z = 3\n PREVIOUS = \"P1\"") + Espacio("T1", "PA") +
         Bloque("Suelo-T1", "INTERIOR-WALL",
                "INT-WALL-TYPE = STANDARD\n NEXT-TO = \"S1\"\n LOCATION = BOTTOM"),
     "P1{S1} P2{T1{Suelo-T1}}",
     {}},
    {"AnInteriorSlabTowardsNoSpace",
     kPoligonos + Planta("P1", "PP") + Espacio("S1", "PA") +
         Bloque("Techo-S1", "INTERIOR-WALL",
                "INT-WALL-TYPE = STANDARD\n NEXT-TO = \"Desvan\"\n LOCATION = TOP"),
     "P1{S1{Techo-S1}}",
     {"MURO INTERIOR: Techo-S1: muro interior en el techo de S1, sin espacio al otro lado: su "
      "vecino (\"Desvan\") no es ning\xFAn espacio; se mantiene y la generaci\xF3n no pone otro "
      "cerramiento en ese lugar.",
      "MURO INTERIOR: Techo-S1: su NEXT-TO (\"Desvan\") no es ning\xFAn espacio le\xED"
      "do; la generaci\xF3n lo mantiene como techo del espacio y no pone otro cerramiento en su "
      "lugar."}},
};

INSTANTIATE_TEST_SUITE_P(Tabla, TechoOcupado, ::testing::ValuesIn(kCasosTechoOcupado),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A 10 x 5 m room "S" whose top something holds in part.
struct CasoTechoEnParte {
    const char* nombre;
    std::string proyecto;
    double descubierto;  // m2 of S's top that nothing held before the command
};

class TechoEnParte : public PruebaComandosSobre<::testing::TestWithParam<CasoTechoEnParte>> {
  protected:
    void SetUp() override {
        PruebaComandosSobre<::testing::TestWithParam<CasoTechoEnParte>>::SetUp();
        DatosGenerales::Instancia().PonerTexto("NombrePro", "Casa");
        estado_->defectos->PonerTexto("CUConstruccion", "Cubierta-Defecto");
    }
};

// The roof goes on the part of the top that nothing holds, in pieces of the default roof in the
// group "Cubiertas"; a second run adds nothing.
TEST_P(TechoEnParte, TheRoofCoversTheRestOnce) {
    Importar(GetParam().proyecto);
    ObjetoBase* planta = ElEdificio().BuscarPorNombre("P1");
    // The space is held by reference over both runs and read again after each of them.
    const ObjetoBase& espacio = *planta->BuscarPorNombre("S");
    std::string tras;
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const invariantes::Captura antes(*estado_, escena_);
        CrearCubierta(*estado_, Registro(*planta));
        EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
        EXPECT_TRUE(invariantes::ComprobarCubiertas(*estado_, *planta, Cara::Techo));
        // The area of the roofs must equal what was free before, after the first run and after the
        // second. The tolerance of 0.01 m2 is smaller than the 0.025 m2 strip of the
        // five-millimetre case, so a roof over the full 50 m2 would fail there.
        EXPECT_NEAR(invariantes::AreaDeTipo(espacio, 8), GetParam().descubierto, 0.01);
        if (vez == 2) {
            EXPECT_EQ(Estructura(ElEdificio()), tras);
        }
        // Stored after the comparison; if it were set before, the second run would be compared
        // with itself.
        tras = Estructura(ElEdificio());
    }
    // Without this a space with no children would pass the loop below unchecked.
    ASSERT_GT(espacio.NumeroHijos(), 0);
    for (int i = 0; i < espacio.NumeroHijos(); ++i) {
        const ObjetoBase& cubierta = *espacio.ObtenerHijo(i);
        // Holds for every child because in these projects the enclosures present beforehand belong
        // to T or S2, not to S.
        EXPECT_EQ(cubierta.ObtenerTipo(), 8);
        EXPECT_EQ(TextoPropiedad(cubierta, "Grupo"), "Cubiertas");
        EXPECT_EQ(TextoPropiedad(cubierta, "Construcción"), "Cubierta-Defecto");
        EXPECT_EQ(std::count(escena_.Dibujos().begin(), escena_.Dibujos().end(),
                             cubierta.ObtenerIdDibujo()),
                  1)
            << cubierta.ObtenerNombre();
    }
}

// S on P1, under a room T of P2 with its own floor; the outlines drawn from (x, y).
std::string BajoOtro(double x, double y, double desdeT, double hastaT) {
    // The floor outline is 13 m wide, 3 m more than S, so that T can reach beyond the edge of S.
    // desdeT and hastaT are offsets from x, and only their overlap with 0 to 10 takes area from
    // the top of S.
    return Rectangulo("PP", x, y, x + 13, y + 5) + Rectangulo("PS", x, y, x + 10, y + 5) +
           Rectangulo("PT", x + desdeT, y, x + hastaT, y + 5) + Planta("P1", "PP") +
           Espacio("S", "PS") + Planta("P2", "PP", "\n Z = 3\n PREVIOUS = \"P1\"") +
           Espacio("T", "PT") +
           Bloque("Suelo-T", "INTERIOR-WALL",
                  "INT-WALL-TYPE = STANDARD\n NEXT-TO = \"S\"\n LOCATION = BOTTOM");
}

// T from 0 to 3 leaves one piece of 7 x 5 = 35 m2; T from 4 to 7 leaves two, 20 and 15 m2. T from
// 9.995 to 13 overlaps S by 0.005 m, leaving 49.975 m2. The site row repeats the first one far
// from the origin, where floating-point numbers have less precision left for the decimals, and
// must still give 35. In the last row R2 of S2 holds the middle, which leaves 15 + 20 m2.
const CasoTechoEnParte kCasosTechoEnParte[] = {
    {"UnderARoomOfThreeMetres", BajoOtro(0, 0, 0, 3), 10 * 5 - 3 * 5},
    {"UnderARoomInTheMiddle", BajoOtro(0, 0, 4, 7), 10 * 5 - 3 * 5},
    {"UnderARoomOverlappingByFiveMillimetres", BajoOtro(0, 0, 9.995, 13), 10 * 5 - 0.005 * 5},
    {"InSiteCoordinates", BajoOtro(440000, 4474000, 0, 3), 10 * 5 - 3 * 5},
    {"AnotherSpaceOfTheFloorHoldsPart",
     kPoligonos + Planta("P1", "PP") + Espacio("S2", "PB") +
         Bloque("R2", "ROOF", "LOCATION = TOP") + Espacio("S", "PP"),
     10 * 5 - 3 * 5},
};

INSTANTIATE_TEST_SUITE_P(Tabla, TechoEnParte, ::testing::ValuesIn(kCasosTechoEnParte),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
