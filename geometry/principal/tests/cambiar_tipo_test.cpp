// The change of an enclosure's kind as one table: each operation on an upright and on a
// horizontal element, with what the new element is called, which default construction and group
// it takes, its partition type, what becomes of the windows, its minimum-requirements flag and
// the change flag. Then the interior partition's neighbour, the name that the space frees, and
// the checker of what a command leaves behind after each change.

#include "geometry/principal/cambiar_tipo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "envelope/muro.h"
#include "envelope/ventana.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/principal/tests/prueba_comandos.h"
#include "model/defectos.h"

namespace {

using prueba_importacion::Bloque;
using prueba_importacion::Estructura;

// A rectangle of 4 by 3 whose left side is at x0, listed anticlockwise from the lower left corner.
// With x0 = 4 it runs from (4, 0) to (8, 3). Side n starts at vertex n, so side 2 is the right
// one: for x0 = 0 it lies on x = 4, where the rectangle for x0 = 4 begins.
std::string BloquePoligono(const char* nombre, int x0) {
    const std::string a = std::to_string(x0);
    const std::string b = std::to_string(x0 + 4);
    return Bloque(nombre, "POLYGON",
                  "V1 = ( " + a + ", 0 )\n V2 = ( " + b + ", 0 )\n V3 = ( " + b +
                      ", 3 )\n V4 = ( " + a + ", 3 )");
}
// The location is either a side of the space's outline, as SPACE-V1, or TOP or BOTTOM for a
// horizontal element.
std::string BloqueMuro(const char* nombre, const char* ubicacion) {
    return Bloque(nombre, "EXTERIOR-WALL", "LOCATION = " + std::string(ubicacion));
}
// The shading lines are appended straight after the last value, so the text passed in has to begin
// with a line break.
std::string BloqueVentana(const char* nombre, const std::string& sombras = "") {
    return Bloque(nombre, "WINDOW", "X = 0.5\n Y = 0.5\n WIDTH = 1\n HEIGHT = 1" + sombras);
}
// An overhang and two fins.
const std::string kSombras =
    "\n OVERHANG-W = 1\n OVERHANG-D = 0.5\n LEFT-FIN-H = 1\n LEFT-FIN-D = 0.3\n"
    " RIGHT-FIN-H = 1\n RIGHT-FIN-D = 0.3";

// The drawings of the shading solids of the wall's windows that the scene holds.
long SombrasDibujadas(const ObjetoBase& muro, const EscenaRegistrada& escena) {
    long n = 0;
    for (const ObjetoBase* hijo : Hijos(muro)) {
        if (const auto* ventana = dynamic_cast<const Ventana*>(hijo)) {
            for (const int id : {ventana->ObtenerIdOverhang(), ventana->ObtenerIdRightFin(),
                                 ventana->ObtenerIdLeftFin()}) {
                // Counts entries and does not just look for one, so a solid drawn twice shows up
                // as well as one left out. A window with its overhang and both fins drawn once
                // adds 3.
                n += std::count(escena.Dibujos().begin(), escena.Dibujos().end(), id);
            }
        }
    }
    return n;
}

// Two spaces side by side on one floor: E1 from x 0 to 4, E2 from 4 to 8. E1's side 2 stands on
// E2's outline. Upright and horizontal elements with a window each (the upright one shaded),
// and without.
std::string Proyecto(const char* multiplicadoE2 = "0") {
    // The order of the blocks makes the hierarchy: a window belongs to the wall before it and a
    // wall to the space before it. WL lies on the side shared with E2, and WX names side 9, which
    // an outline of four vertices does not have.
    return BloquePoligono("PolA", 0) + BloquePoligono("PolB", 4) +
           Bloque("P1", "FLOOR", "POLYGON = \"PolA\"\n SPACE-HEIGHT = 3") +
           Bloque("E1", "SPACE", "POLYGON = \"PolA\"") + BloqueMuro("WV", "SPACE-V1") +
           BloqueVentana("VV", kSombras) + BloqueMuro("WH", "TOP") + BloqueVentana("VH") +
           BloqueMuro("WV0", "SPACE-V3") + BloqueMuro("WH0", "BOTTOM") +
           BloqueMuro("WL", "SPACE-V2") + BloqueMuro("WX", "SPACE-V9") +
           Bloque("E2", "SPACE",
                  "POLYGON = \"PolB\"\n MULTIPLIED = " + std::string(multiplicadoE2));
}

// The keys of the default constructions that the changes choose between. Each gets a different
// value, so a change that reads the wrong key ends up with a construction the test can tell apart.
const char* const kClaves[] = {
    "PEConstruccionV",        "ForjadosExteriores", "ParticionesInterioresConstruccion",
    "MedianerasConstruccion", "TEConstruccion",     "ForjadosTerreno",
    "CUConstruccion"};

// Each key's construction is "C-" and the key.
void PonerDefectos() {
    for (const char* clave : kClaves) {
        ObtenerDefectos().PonerTexto(clave, std::string("C-") + clave);
    }
}

// For the changes tested one by one, where each test picks its own wall. The table further down
// has a fixture of its own because its tests take a parameter.
class CambioDeTipo : public PruebaComandos {
  protected:
    void ImportarProyecto(const char* multiplicadoE2 = "0") {
        Importar(Proyecto(multiplicadoE2));
        // The change reads its construction from the defaults, so they have to be filled before
        // any command runs.
        PonerDefectos();
        RellenarArbol(*estado_);
        // Settles in advance the answer to a question that a command might put, so no test waits
        // for a user.
        Responder(plataforma::Respuesta::Si);
    }

    ObjetoBase& Espacio1() { return *Buscar({"P1", "E1"}); }
    // A change removes the old element and appends the new one at the end, so the last child is
    // the result. This holds only right after a change; before it, the last child is just another
    // wall.
    ObjetoBase* Nuevo() {
        ObjetoBase& espacio = Espacio1();
        return espacio.ObtenerHijo(espacio.NumeroHijos() - 1);
    }
};

using Operacion = std::function<void(EstadoVentanaPrincipal&, const RegistroEscena&)>;

const Operacion kExterior = CambiarAMuroExt;
const Operacion kInterior = CambiarAMuroInt;
const Operacion kMedianera = CambiarAMuroMed;
const Operacion kTerreno = CambiarAMuroTer;
const Operacion kCubierta = CambiarAMuroCub;
// The direct form takes the element itself where the menu commands take a scene record. Wrapping
// it gives all of them one signature, so the table and the sample steps can run either form.
const Operacion kConvertir = [](EstadoVentanaPrincipal& estado, const RegistroEscena& registro) {
    ConvertirEnMedianera(estado, registro.elemento);
};

// What becomes of the windows. The test expects the same result for Llevadas and Movidas, all
// windows present under the new element, and the same for Destruidas and Ninguna, no windows at
// all. Rechazado means that the change itself must not happen.
enum class Ventanas { Llevadas, Movidas, Destruidas, Rechazado, Ninguna };

struct CasoCambio {
    const char* nombre;
    Operacion operacion;
    const char* muro;  // WV, WH: with a window; WV0, WH0: without
    // An interior partition and a party wall share type 5, so only the construction, the group,
    // the name and the partition type tell them apart.
    int tipo;
    // Stands between the space's name and the number: "_PE" gives "E1_PE001".
    const char* sufijo;
    const char* clave;  // of the defaults
    const char* grupo;
    // An empty text means that the key is there with an empty value; "(none)" means that the new
    // element does not have the key.
    const char* tipoParamento;
    // "Hueco-X" where the upright source's own window type must survive the change, "Ninguno"
    // elsewhere.
    const char* tipoHueco;
    Ventanas ventanas;
    bool requisitos;
};

// Brings every row to the same starting point, so a row only names its wall, its operation and
// what should come out.
class TablaCambio : public PruebaComandosCon<CasoCambio> {
  protected:
    void SetUp() override {
        PruebaComandosCon<CasoCambio>::SetUp();
        Importar(Proyecto());
        PonerDefectos();
        RellenarArbol(*estado_);
        Responder(plataforma::Respuesta::Si);
        // Only the upright elements have a window type of their own.
        for (const char* muro : {"WV", "WV0"}) {
            Buscar({"P1", "E1", muro})->PonerTexto("TipoHueco", "Hueco-X");
            // Has two decimals on purpose, so the test can see what the change does to the second
            // one.
            Buscar({"P1", "E1", muro})->PonerTexto("PorcentajeHueco", "12.34");
        }
    }
};

TEST_P(TablaCambio, MakesTheTargetKindWithItsDefaultsAndWindows) {
    const CasoCambio& caso = GetParam();
    ObjetoBase& espacio = *Buscar({"P1", "E1"});
    ObjetoBase* viejo = Buscar({"P1", "E1", caso.muro});
    ASSERT_NE(viejo, nullptr);
    // All that is compared later is read now, because a change that goes through takes this
    // element out of the model.
    const int ventanasViejas = viejo->NumeroHijos();
    const long sombras = SombrasDibujadas(*viejo, escena_);
    const int hijos = espacio.NumeroHijos();
    const std::size_t llamadas = escena_.Llamadas().size();
    // Set to true so that the test can see the change clear it: a new envelope makes earlier
    // results out of date.
    Cambios::Instancia().PonerLogico("Calculado", true);
    // Taken last, so the preparation above is part of the state that the check compares with.
    const auto antes = invariantes::Captura(*estado_, escena_);

    caso.operacion(*estado_, Registro(*viejo));

    EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
    // A refusal must leave everything as it was: the same object with the same windows, no call to
    // the scene and no change flag. The single message is its only trace.
    if (caso.ventanas == Ventanas::Rechazado) {
        EXPECT_EQ(Mensajes(),
                  (std::vector<std::string>{"Información: Elimine las ventanas que pertenecen al "
                                            "cerramiento antes de cambiar el tipo"}));
        EXPECT_EQ(Buscar({"P1", "E1", caso.muro}), viejo);
        EXPECT_EQ(viejo->NumeroHijos(), ventanasViejas);
        EXPECT_EQ(espacio.NumeroHijos(), hijos);
        EXPECT_EQ(escena_.Llamadas().size(), llamadas);
        EXPECT_FALSE(ProyectoCambiado());
        // The remaining columns of a refused row are only fillers and must not be compared.
        return;
    }
    EXPECT_EQ(Buscar({"P1", "E1", caso.muro}), nullptr);
    // One child goes and one comes, so the count stays the same. It is asserted because the new
    // element is then read at the last index.
    ASSERT_EQ(espacio.NumeroHijos(), hijos);
    auto* nuevo = dynamic_cast<Muro*>(espacio.ObtenerHijo(hijos - 1));
    ASSERT_NE(nuevo, nullptr);
    EXPECT_EQ(nuevo->ObtenerTipo(), caso.tipo);
    EXPECT_EQ(nuevo->ObtenerNombre(), std::string("E1") + caso.sufijo + "001");
    std::string texto;
    nuevo->ObtenerTexto("Construcción", texto);
    EXPECT_EQ(texto, std::string("C-") + caso.clave);
    nuevo->ObtenerTexto("Grupo", texto);
    EXPECT_EQ(texto, caso.grupo);
    // Stays in the variable when the element lacks the key, which is how the rows with "(none)"
    // can match.
    texto = "(none)";
    nuevo->ObtenerTexto("TipoParamento", texto);
    EXPECT_EQ(texto, caso.tipoParamento);
    nuevo->ObtenerTexto("TipoHueco", texto);
    EXPECT_EQ(texto, caso.tipoHueco);
    // Neither expected value is -1, so a percentage that was never written fails the comparison.
    float porcentaje = -1.0F;
    nuevo->ObtenerReal("PorcentajeHueco", porcentaje);
    // The 12.34 of the source arrives as 12.3, with one decimal, where the window type is kept.
    // Where the type becomes "Ninguno" the percentage goes to 0 with it.
    EXPECT_FLOAT_EQ(porcentaje, std::string(caso.tipoHueco) == "Hueco-X" ? 12.3F : 0.0F);
    EXPECT_EQ(nuevo->ComprobarRequisitos(), caso.requisitos);
    EXPECT_TRUE(ProyectoCambiado());
    EXPECT_FALSE(Cambios::Instancia().ObtenerEstado("Calculado"));
    // Exactly one drawing: none would leave the wall invisible, and two would leave a stray one
    // behind.
    EXPECT_TRUE(std::count(escena_.Dibujos().begin(), escena_.Dibujos().end(),
                           nuevo->ObtenerIdDibujo()) == 1);

    const bool conVentanas =
        caso.ventanas == Ventanas::Llevadas || caso.ventanas == Ventanas::Movidas;
    ASSERT_EQ(nuevo->NumeroHijos(), conVentanas ? ventanasViejas : 0);
    EXPECT_EQ(SombrasDibujadas(*nuevo, escena_), conVentanas ? sombras : 0);
    for (int i = 0; i < nuevo->NumeroHijos(); ++i) {
        const ObjetoBase& ventana = *nuevo->ObtenerHijo(i);
        // A search limited to position 0 tests for a prefix. With the length check it fixes the
        // form of the name: "E1_PE001" has 8 characters and "E1_PE001_V01" has 12, so the windows
        // are renamed after their new wall.
        EXPECT_EQ(ventana.ObtenerNombre().rfind(nuevo->ObtenerNombre() + "_V", 0), 0U);
        EXPECT_EQ(ventana.ObtenerNombre().size(), nuevo->ObtenerNombre().size() + 4);
        EXPECT_EQ(std::count(escena_.Dibujos().begin(), escena_.Dibujos().end(),
                             ventana.ObtenerIdDibujo()),
                  1)
            << ventana.ObtenerNombre() << " is not drawn";
    }
}

// The group of an upright element against the ground; a horizontal one goes to "Suelos" and takes
// another construction too.
constexpr const char* kTerrenoV = "Cerramientos en contacto con el terreno";

// Ext copies its windows in the copy, Med and Cub move them, Int drops them, Ter refuses them.
INSTANTIATE_TEST_SUITE_P(
    Cambios, TablaCambio,
    ::testing::Values(
        CasoCambio{"ExtUpright", kExterior, "WV", 3, "_PE", "PEConstruccionV", "Fachadas", "",
                   "Hueco-X", Ventanas::Llevadas, true},
        CasoCambio{"ExtHorizontal", kExterior, "WH", 3, "_PE", "ForjadosExteriores", "Fachadas", "",
                   "Ninguno", Ventanas::Llevadas, true},
        CasoCambio{"IntUpright", kInterior, "WV", 5, "_PI", "ParticionesInterioresConstruccion",
                   "Ninguno", "", "Ninguno", Ventanas::Destruidas, false},
        CasoCambio{"IntHorizontal", kInterior, "WH", 5, "_PI", "ParticionesInterioresConstruccion",
                   "Ninguno", "", "Ninguno", Ventanas::Destruidas, false},
        CasoCambio{"MedUpright", kMedianera, "WV", 5, "_MED", "MedianerasConstruccion",
                   "Medianeras", "ADIABATICO", "Ninguno", Ventanas::Movidas, true},
        CasoCambio{"MedHorizontal", kMedianera, "WH", 5, "_MED", "MedianerasConstruccion",
                   "Medianeras", "ADIABATICO", "Ninguno", Ventanas::Movidas, true},
        CasoCambio{"ConvertirUpright", kConvertir, "WV", 5, "_MED", "MedianerasConstruccion",
                   "Medianeras", "ADIABATICO", "Ninguno", Ventanas::Movidas, true},
        CasoCambio{"ConvertirHorizontal", kConvertir, "WH", 5, "_MED", "MedianerasConstruccion",
                   "Medianeras", "ADIABATICO", "Ninguno", Ventanas::Movidas, true},
        CasoCambio{"TerUprightWithAWindow", kTerreno, "WV", 0, "", "", "", "", "",
                   Ventanas::Rechazado, true},
        CasoCambio{"TerHorizontalWithAWindow", kTerreno, "WH", 0, "", "", "", "", "",
                   Ventanas::Rechazado, true},
        CasoCambio{"TerUpright", kTerreno, "WV0", 6, "_TER", "TEConstruccion", kTerrenoV, "(none)",
                   "Ninguno", Ventanas::Ninguna, true},
        CasoCambio{"TerHorizontal", kTerreno, "WH0", 6, "_TER", "ForjadosTerreno", "Suelos",
                   "(none)", "Ninguno", Ventanas::Ninguna, true},
        CasoCambio{"CubUpright", kCubierta, "WV", 8, "_CUB", "CUConstruccion", "Cubiertas",
                   "(none)", "Hueco-X", Ventanas::Movidas, true},
        CasoCambio{"CubHorizontal", kCubierta, "WH", 8, "_CUB", "CUConstruccion", "Cubiertas",
                   "(none)", "Ninguno", Ventanas::Movidas, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

// --- The interior partition's neighbour ----------------------------------------------------------

TEST_F(CambioDeTipo, AnInteriorPartitionNamesTheSpaceOnWhoseOutlineItStands) {
    ImportarProyecto();
    const auto antes = invariantes::Captura(*estado_, escena_);

    // WL runs along x = 4 from y 0 to 3, which is also the left side of E2, so the change has to
    // find E2.
    CambiarAMuroInt(*estado_, Registro(*Buscar({"P1", "E1", "WL"})));

    std::string vecino;
    Nuevo()->ObtenerTexto("Vecino", vecino);
    EXPECT_EQ(vecino, "E2");
    EXPECT_TRUE(Mensajes().empty());
    EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
}

// The neighbour stands where its offset places it, as the sample's garage at Y = 6: outlines are
// compared in building coordinates, not as the polygon list stores them.
TEST_F(CambioDeTipo, ANeighbourPlacedByItsOffsetIsFoundWhereItStands) {
    // E2 is drawn from x 10 to 14 and placed by X = -10, Y = 3 right above E1's side 3.
    Importar(BloquePoligono("PolA", 0) + BloquePoligono("PolC", 10) +
             Bloque("P1", "FLOOR", "POLYGON = \"PolA\"") +
             Bloque("E1", "SPACE", "POLYGON = \"PolA\"") + BloqueMuro("WN", "SPACE-V3") +
             Bloque("E2", "SPACE", "POLYGON = \"PolC\"\n X = -10\n Y = 3"));
    PonerDefectos();
    RellenarArbol(*estado_);
    const auto antes = invariantes::Captura(*estado_, escena_);

    // Placed by its offset, E2 covers x 0 to 4 and y 3 to 6, and its lower side falls on WN, which
    // runs along y = 3. With the stored vertices, from x 10 on, no side would meet and the result
    // would be "Ninguno".
    CambiarAMuroInt(*estado_, Registro(*Buscar({"P1", "E1", "WN"})));

    std::string vecino;
    Nuevo()->ObtenerTexto("Vecino", vecino);
    EXPECT_EQ(vecino, "E2");
    EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
}

TEST_F(CambioDeTipo, AnInteriorPartitionAwayFromOtherSpacesHasNoNeighbour) {
    ImportarProyecto();

    // WV0 runs along y = 3 from x 4 to 0 and meets E2 only at the corner (4, 3). Sharing a point
    // is not enough to be neighbours.
    CambiarAMuroInt(*estado_, Registro(*Buscar({"P1", "E1", "WV0"})));

    std::string vecino;
    Nuevo()->ObtenerTexto("Vecino", vecino);
    EXPECT_EQ(vecino, "Ninguno");
}

TEST_F(CambioDeTipo, ANeighbourInAMultipliedSpaceIsReportedAndTheChangeCompletes) {
    // The same wall and the same geometry as in the first neighbour test; only E2 being multiplied
    // makes the difference.
    ImportarProyecto("1");

    CambiarAMuroInt(*estado_, Registro(*Buscar({"P1", "E1", "WL"})));

    EXPECT_EQ(Mensajes(),
              (std::vector<std::string>{
                  "Error: Elimine el cerramiento, ya que pertenece a un espacio multiplicado"}));
    std::string vecino;
    Nuevo()->ObtenerTexto("Vecino", vecino);
    // The neighbour is reported but not stored, while the rest of the change is carried out: the
    // old wall is gone and the project counts as changed.
    EXPECT_EQ(vecino, "Ninguno");
    EXPECT_EQ(Buscar({"P1", "E1", "WL"}), nullptr);
    EXPECT_TRUE(ProyectoCambiado());
}

// An element whose side the outline lacks has no vertices: there is no first side to test, and
// the change completes without a neighbour instead of stopping half-way.
TEST_F(CambioDeTipo, AnInteriorPartitionWithoutThreeVerticesCompletesWithoutNeighbour) {
    ImportarProyecto();
    // WX names a side that the outline does not have, and is imported all the same.
    ObjetoBase* viejo = Buscar({"P1", "E1", "WX"});
    ASSERT_NE(viejo, nullptr);
    const int hijos = Espacio1().NumeroHijos();
    const auto antes = invariantes::Captura(*estado_, escena_);

    CambiarAMuroInt(*estado_, Registro(*viejo));

    EXPECT_EQ(Buscar({"P1", "E1", "WX"}), nullptr);
    EXPECT_EQ(Espacio1().NumeroHijos(), hijos);
    auto* nuevo = dynamic_cast<Muro*>(Nuevo());
    ASSERT_NE(nuevo, nullptr);
    // The new element takes over the lack of vertices, so code that walks the sides has to cope
    // with an empty outline after the change too.
    EXPECT_LT(nuevo->NumeroVertices(), 3);
    EXPECT_EQ(nuevo->ObtenerNombre(), "E1_PI001");
    std::string vecino;
    nuevo->ObtenerTexto("Vecino", vecino);
    EXPECT_EQ(vecino, "Ninguno");
    EXPECT_TRUE(ProyectoCambiado());
    EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
}

// --- Names and the direct form -------------------------------------------------------------------

TEST_F(CambioDeTipo, TheNewNameComesFromTheSpaceAndIsFreeAmongItsChildren) {
    ImportarProyecto();
    // An upright wall takes the first roof name. It is not a roof, so the number has to be chosen
    // by looking at the names of all the children and not only at those of the target kind.
    Buscar({"P1", "E1", "WV0"})->PonerTexto("Nombre", "E1_CUB001");

    CambiarAMuroCub(*estado_, Registro(*Buscar({"P1", "E1", "WH0"})));

    EXPECT_EQ(Nuevo()->ObtenerNombre(), "E1_CUB002");
}

TEST_F(CambioDeTipo, TwoWindowsMovedIntoAPartyWallEachTakeItsName) {
    ImportarProyecto();
    ObjetoBase& muro = *Buscar({"P1", "E1", "WV"});
    // A second window, so the move has to deal with more than one child. Moving takes windows out
    // of the very list being gone through, where it is easy to skip every other one.
    dynamic_cast<Contenedor&>(muro).CrearHijoConNombre("VV2", 4, false);
    ASSERT_EQ(muro.NumeroHijos(), 2);
    const auto antes = invariantes::Captura(*estado_, escena_);

    CambiarAMuroMed(*estado_, Registro(muro));

    // WV has left the first place and the party wall stands last, with both windows numbered in
    // sequence under it. WH keeps its own window, so the move touched only the changed wall.
    EXPECT_EQ(Estructura(*Buscar({"P1", "E1"})),
              "WH{VH} WV0 WH0 WL WX E1_MED001{E1_MED001_V01 E1_MED001_V02}");
    EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
}

// The direct form can be called with no wall at all, and must then return before it draws, asks or
// marks anything.
TEST_F(CambioDeTipo, TheDirectPartyWallChangeOfNoWallDoesNothing) {
    ImportarProyecto();
    const std::size_t llamadas = escena_.Llamadas().size();

    ConvertirEnMedianera(*estado_, nullptr);

    EXPECT_EQ(escena_.Llamadas().size(), llamadas);
    EXPECT_TRUE(Mensajes().empty());
    EXPECT_FALSE(ProyectoCambiado());
}

// --- On the sample -------------------------------------------------------------------------------

struct PasoMuestra {
    Operacion operacion;
    std::vector<std::string> ruta;
    int tipo;
    int ventanas;
};

// The menu's changes and the direct form, one after another on the sample's walls.
TEST_F(CambioDeTipo, EachChangeOnTheSampleLeavesNothingBehind) {
    ImportarMuestra();
    RellenarArbol(*estado_);
    // The steps share one model, so each starts from what the earlier ones left, and two of the
    // spaces are changed twice. The ground step needs a wall without windows, because the change
    // refuses any other.
    const PasoMuestra pasos[] = {
        {kCubierta, {"Planta-Primera", "Dormitorios", "Fachada-Sur-P1"}, 8, 2},
        {kMedianera, {"Planta-Baja", "Estar-Cocina", "Fachada-Sur-PB"}, 5, 2},
        {kExterior, {"Planta-Baja", "Estar-Cocina", "Medianera-Este-Estar"}, 3, 0},
        {kInterior, {"Planta-Primera", "Bano", "Fachada-Norte-Bano"}, 5, 0},
        {kTerreno, {"Planta-Baja", "Garaje", "Medianera-Oeste-Garaje"}, 6, 0},
        {kConvertir, {"Planta-Baja", "Garaje", "Fachada-Norte-Garaje"}, 5, 1},
    };
    for (const PasoMuestra& paso : pasos) {
        SCOPED_TRACE(paso.ruta.back());
        ObjetoBase* viejo = Buscar(paso.ruta);
        ASSERT_NE(viejo, nullptr);
        // Taken from the old wall while it still exists; the new element is then looked up in the
        // same space.
        ObjetoBase& espacio = *viejo->ObtenerPadre();
        // Captured anew for each step, so a leftover is reported under the step that caused it and
        // not under a later one.
        const auto antes = invariantes::Captura(*estado_, escena_);

        paso.operacion(*estado_, Registro(*viejo));

        EXPECT_EQ(Buscar(paso.ruta), nullptr);
        const ObjetoBase& nuevo = *espacio.ObtenerHijo(espacio.NumeroHijos() - 1);
        EXPECT_EQ(nuevo.ObtenerTipo(), paso.tipo);
        EXPECT_EQ(nuevo.NumeroHijos(), paso.ventanas);
        EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
    }
}

}  // namespace
