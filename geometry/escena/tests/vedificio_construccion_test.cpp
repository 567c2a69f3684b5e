// The records' VTK objects are built when first needed: what a record looks like and whether it
// is shown must not depend on when that happens.

#include <gtest/gtest.h>
#include <vtkProperty.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "geometry/escena/tests/dos_plantas.h"
#include "geometry/escena/tests/prueba_escena.h"
#include "geometry/escena/vedificio.h"

namespace {

using namespace dos_plantas;

// A window in the plane x = 2, its points running counter-clockwise seen from +x.
std::unique_ptr<Coordenadas> VentanaHaciaX() {
    // The first two edges, (0, 1, 0) and (0, 0, 1), have the cross product (1, 0, 0), so the
    // normal is +x.
    return Contorno({{2, 0, 1}, {2, 1, 1}, {2, 1, 2}, {2, 0, 2}});
}

// Two floors as the model draws them, nothing redrawn yet: P1 with a space, a wall and a
// window; P2 with a space.
class Construccion : public PruebaEscena {
  protected:
    void SetUp() override {
        PruebaEscena::SetUp();
        escena_.PonerVista(&vista_);
        // A floor carries its own name in all three name arguments (floor, space, element), and a
        // space carries its own in the last two. MostrarPlanta picks records by the first of them.
        escena_.AnadirElemento(*Cuadrado(0.0F), kPlanta1, 1, "P1", "P1", "P1", nullptr);
        escena_.AnadirElemento(*Cuadrado(0.0F), kEspacio1, 2, "P1", "E1", "E1", nullptr);
        escena_.AnadirElemento(*Pared(0.0F, 2.5F), kPared1, 3, "P1", "E1", "M1", nullptr);
        escena_.AnadirElemento(*VentanaHaciaX(), kVentana1, 4, "P1", "E1", "V1", nullptr);
        escena_.AnadirElemento(*Cuadrado(3.0F), kPlanta2, 1, "P2", "P2", "P2", nullptr);
        escena_.AnadirElemento(*Cuadrado(3.0F), kEspacio2, 2, "P2", "E2", "E2", nullptr);
    }

    // Construido merely reports, whereas BuscarRegistro can itself build the record it returns.
    // Tests that check what is built therefore use these lists before they call R.
    std::vector<int> ConstruidosEntre(std::initializer_list<int> ids) const {
        std::vector<int> construidos;
        for (int id : ids) {
            if (escena_.Construido(id)) {
                construidos.push_back(id);
            }
        }
        return construidos;
    }
    // Covers the six fixture drawings in the order they were added; records a test adds itself
    // must be asked for separately.
    std::vector<int> Construidos() const {
        return ConstruidosEntre({kPlanta1, kEspacio1, kPared1, kVentana1, kPlanta2, kEspacio2});
    }
    // The id must have a record, since the pointer is dereferenced unchecked. The call may also
    // build the record, so it comes after any check that something is still unbuilt.
    poligono& R(int id) { return *escena_.BuscarRegistro(id); }

    // Must stay above escena_: the scene works with this view through a pointer, and reverse
    // destruction order ends the scene first.
    VistaSinVentana vista_;
    Vedificio escena_;
};

TEST_F(Construccion, UnElementoAnadidoSeMarcaMostradoYRecibeSusActoresAlRedibujar) {
    EXPECT_EQ(Construidos(), std::vector<int>{});
    EXPECT_EQ(escena_.RegistrosConstruidos(), 0);
    EXPECT_EQ(vista_.NumeroActores(), 0);

    // The six records are already marked as shown but have no actors; this call builds them all in
    // one go.
    escena_.Redibujar();

    EXPECT_EQ(escena_.RegistrosConstruidos(), 6);
    // Surface and edges of each, and the window's back face.
    EXPECT_EQ(vista_.NumeroActores(), 13);
    for (int id : {kPlanta1, kEspacio1, kPared1, kVentana1, kPlanta2, kEspacio2}) {
        EXPECT_EQ(R(id).estado, 1) << "drawing " << id;
        EXPECT_TRUE(vista_.Contiene(R(id).actorSuperficie)) << "drawing " << id;
        EXPECT_TRUE(vista_.Contiene(R(id).actorContorno)) << "drawing " << id;
    }
}

TEST_F(Construccion, UnElementoOcultoNoTieneActoresHastaQueSeMuestra) {
    escena_.OcultarTodos();
    // A redraw builds pending records that are marked as shown, and after OcultarTodos there are
    // none.
    escena_.Redibujar();
    EXPECT_EQ(Construidos(), std::vector<int>{});
    EXPECT_EQ(vista_.NumeroActores(), 0);

    escena_.MostrarPlanta("P2");
    EXPECT_EQ(Construidos(), std::vector<int>({kPlanta2, kEspacio2}));
    // The floor and the space of P2 bring two actors each, surface and edges.
    EXPECT_EQ(vista_.NumeroActores(), 4);

    escena_.OcultarTodos();
    escena_.MostrarPlanta("P1");
    EXPECT_EQ(Construidos(),
              std::vector<int>({kPlanta1, kEspacio1, kPared1, kVentana1, kPlanta2, kEspacio2}));
    // P1 brings two actors each for floor, space and wall and three for the window, 9 in all. The
    // four of P2 have left the renderer, although its records stay built.
    EXPECT_EQ(vista_.NumeroActores(), 9);
    EXPECT_TRUE(vista_.Contiene(R(kVentana1).actorCaraOpuesta));
}

// Each operation that puts a hidden item on screen builds that item, and only the items it
// shows.
struct CasoMuestra {
    std::string nombre;
    // Run once on a scene whose six records are hidden and unbuilt.
    std::function<void(Vedificio&)> operacion;
    // Listed in the order of Construidos(), because the two vectors are compared element by
    // element.
    std::vector<int> construidos;
    // Whether the operation also puts the edge actors in the renderer. MostrarTodos, the highlight
    // and the tree selection show surfaces alone.
    bool conBordes;
};

class MostrarConstruye : public Construccion, public ::testing::WithParamInterface<CasoMuestra> {};

TEST_P(MostrarConstruye, ConstruyeLoQueMuestraConSusActores) {
    const CasoMuestra& caso = GetParam();
    // Records are marked as shown from their addition, so without this the operation could also
    // build others that were merely pending.
    escena_.OcultarTodos();
    caso.operacion(escena_);

    // Compared before the first R(id) below, which could build a record and spoil the list.
    EXPECT_EQ(Construidos(), caso.construidos);
    for (int id : caso.construidos) {
        EXPECT_TRUE(vista_.Contiene(R(id).actorSuperficie)) << "drawing " << id;
        EXPECT_EQ(vista_.Contiene(R(id).actorContorno), caso.conBordes) << "drawing " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, MostrarConstruye,
    ::testing::Values(CasoMuestra{"MostrarTodos", [](Vedificio& e) { e.MostrarTodos(); },
                                  std::vector<int>({kPlanta1, kEspacio1, kPared1, kVentana1,
                                                    kPlanta2, kEspacio2}),
                                  false},
                      CasoMuestra{"MostrarPlanta", [](Vedificio& e) { e.MostrarPlanta("P2"); },
                                  std::vector<int>({kPlanta2, kEspacio2}), true},
                      CasoMuestra{"MostrarElementos",
                                  [](Vedificio& e) {
                                      // The ids are drawing numbers as text: "3" is kPared1 and
                                      // "6" is kEspacio2, one from each floor, so the choice does
                                      // not depend on the floor.
                                      e.MostrarElementos({"3", "6"});
                                  },
                                  std::vector<int>({kPared1, kEspacio2}), true},
                      CasoMuestra{"Resaltar", [](Vedificio& e) { e.ResaltarElemento(kPared1); },
                                  std::vector<int>({kPared1}), false},
                      CasoMuestra{"SeleccionarEnArbol",
                                  [](Vedificio& e) { e.SeleccionarEnArbol(kVentana1); },
                                  std::vector<int>({kVentana1}), false}),
    [](const ::testing::TestParamInfo<CasoMuestra>& info) { return info.param.nombre; });

// Both the plan view and the picker catch up the records still pending, without a Redibujar in
// between.
TEST_F(Construccion, LaVistaEnPlantaYElPickerVenLoMostrado) {
    escena_.OcultarTodos();
    escena_.MostrarElementos({"5"});
    // Added after OcultarTodos, so it is marked as shown and waits to be built, unlike the fixture
    // records.
    escena_.AnadirElemento(*Cuadrado(0.0F, 40.0F), 7, 1, "P3", "P3", "P3", nullptr);
    escena_.VistaPlanta();
    EXPECT_TRUE(escena_.Construido(7));
    EXPECT_TRUE(vista_.Contiene(R(7).actorSuperficie));

    escena_.AnadirElemento(*Cuadrado(0.0F, 50.0F), 8, 1, "P4", "P4", "P4", nullptr);
    EXPECT_NE(escena_.Picker(), nullptr);
    EXPECT_TRUE(escena_.Construido(8));
    // Catching up passes over hidden records: this floor was hidden before it had ever been built.
    EXPECT_FALSE(escena_.Construido(kPlanta1));
}

TEST_F(Construccion, ElResaltadoSeVeYSeDevuelveAunqueSeConstruyaDespues) {
    // Nothing has been redrawn yet, so the highlight meets a record without actors. The red must
    // reach both faces of the window.
    escena_.ResaltarElemento(kVentana1);
    ExpectCerca(Color(R(kVentana1).actorSuperficie), kRojo);
    ExpectCerca(Color(R(kVentana1).actorCaraOpuesta), kRojo);

    escena_.OcultarTodos();
    escena_.SeleccionarEnArbol(kPared1);
    // The selection puts the surface of a hidden wall in the renderer but leaves estado at 0. The
    // record still counts as hidden, and the next selection takes the surface out again.
    EXPECT_EQ(R(kPared1).estado, 0);
    EXPECT_TRUE(vista_.Contiene(R(kPared1).actorSuperficie));
    ExpectCerca(Color(R(kPared1).actorSuperficie), kRojo);
    // Moving the highlight gives the window its own blue back on both faces, even though it is
    // hidden by now.
    ExpectCerca(Color(R(kVentana1).actorSuperficie), kAzulVentana);
    ExpectCerca(Color(R(kVentana1).actorCaraOpuesta), kAzulVentana);

    // Selecting another item ends the wall's temporary display and returns its grey.
    escena_.SeleccionarEnArbol(kEspacio2);
    EXPECT_FALSE(vista_.Contiene(R(kPared1).actorSuperficie));
    ExpectCerca(Color(R(kPared1).actorSuperficie), kGris);
}

TEST_F(Construccion, ElSeleccionadoEnElArbolSeConstruyeSoloYSigueRojoAlMostrarSuPlanta) {
    escena_.OcultarTodos();
    escena_.SeleccionarEnArbol(kPared1);
    EXPECT_EQ(Construidos(), std::vector<int>({kPared1}));

    // The wall is already built and on screen through the selection. Showing its floor must still
    // mark it as shown and add its edges, without losing the red of the highlight.
    escena_.MostrarPlanta("P1");
    EXPECT_EQ(Construidos(), std::vector<int>({kPlanta1, kEspacio1, kPared1, kVentana1}));
    EXPECT_EQ(R(kPared1).estado, 1);
    EXPECT_TRUE(vista_.Contiene(R(kPared1).actorSuperficie));
    EXPECT_TRUE(vista_.Contiene(R(kPared1).actorContorno));
    ExpectCerca(Color(R(kPared1).actorSuperficie), kRojo);
}

TEST_F(Construccion, LaTransparenciaDeUnOcultoLlegaASusActores) {
    escena_.OcultarTodos();
    // Switched on while the records have no actors, so the setting has to be kept and applied when
    // MostrarPlanta builds them.
    escena_.ActivarTransparencia();
    escena_.MostrarPlanta("P1");
    EXPECT_DOUBLE_EQ(R(kPared1).actorSuperficie->GetProperty()->GetOpacity(), 0.5);
    EXPECT_DOUBLE_EQ(R(kPared1).actorContorno->GetProperty()->GetOpacity(), 0.5);
    EXPECT_DOUBLE_EQ(R(kVentana1).actorCaraOpuesta->GetProperty()->GetOpacity(), 0.5);
    // The edges of a window stay opaque while both wall actors and the window's back face go to
    // 0.5.
    EXPECT_DOUBLE_EQ(R(kVentana1).actorContorno->GetProperty()->GetOpacity(), 1.0);

    escena_.DesactivarTransparencia();
    escena_.MostrarPlanta("P2");
    // A space is half transparent when it is added, but switching transparency off sets 1.0, and
    // that holds for this one too, which was hidden and unbuilt at the time.
    EXPECT_DOUBLE_EQ(R(kEspacio2).actorSuperficie->GetProperty()->GetOpacity(), 1.0);
}

TEST_F(Construccion, UnaActualizacionAntesDeMostrarseNoSePierde) {
    escena_.OcultarTodos();
    // The last argument is the new name: floor P2 becomes "Alta", and its space must follow it for
    // MostrarPlanta("Alta") to find both.
    escena_.ActualizarElemento(*Cuadrado(3.0F), kPlanta2, 1, "P2", "P2", "Alta");
    escena_.ActualizarElemento(*Pared(3.0F, 7.0F), kEspacio2, 2, "Alta", "E2", "Dormitorio");
    // An update of a hidden record changes its data without building it.
    EXPECT_FALSE(escena_.Construido(kEspacio2));

    escena_.MostrarPlanta("Alta");
    EXPECT_EQ(R(kPlanta2).nombreElemento, "Alta");
    EXPECT_EQ(R(kEspacio2).nombrePlanta, "Alta");
    EXPECT_EQ(R(kEspacio2).nombreEspacio, "Dormitorio");
    double caja[6];
    R(kEspacio2).datosPoligono->GetBounds(caja);
    // GetBounds fills xmin, xmax, ymin, ymax, zmin, zmax, so index 5 is the top: 7.0 from the
    // updated outline, not the 3.0 of the addition.
    EXPECT_DOUBLE_EQ(caja[5], 7.0);
    EXPECT_TRUE(vista_.Contiene(R(kEspacio2).actorSuperficie));
}

TEST_F(Construccion, UnaActualizacionConUnPuntoDejaElPoligonoSinCelda) {
    escena_.OcultarTodos();
    escena_.ActualizarElemento(*Contorno({{1, 1, 0}}), kPared1, 3, "P1", "E1", "M1");
    escena_.MostrarPlanta("P1");
    // One point makes no polygon cell, yet the surface actor still goes into the renderer.
    EXPECT_EQ(R(kPared1).datosPoligono->GetNumberOfPolys(), 0);
    EXPECT_TRUE(vista_.Contiene(R(kPared1).actorSuperficie));
}

// Colours, opacity and placement are those of the addition, as for a record built at once; a
// window's faces stand on either side of its last outline, turned here to face -x.
TEST_F(Construccion, ElAspectoEsElDeLaAdicionAunqueCambieAntesDeConstruirse) {
    escena_.OcultarTodos();
    // The wall changes from type 3 to type 6 before it has actors.
    escena_.ActualizarElemento(*Pared(0.0F, 2.5F), kPared1, 6, "P1", "E1", "M1");
    escena_.ActualizarElemento(*Contorno({{2, 0, 1}, {2, 0, 2}, {2, 1, 2}, {2, 1, 1}}), kVentana1,
                               4, "P1", "E1", "V1");
    escena_.MostrarPlanta("P1");

    // Still the grey of type 3, under which it was added; the stored type 6 takes effect when
    // RestaurarColores runs below.
    ExpectCerca(Color(R(kPared1).actorSuperficie), kGris);
    ExpectCerca(Posicion(R(kPared1).actorSuperficie), {0, 0, 0.001});
    // The edges now run (0, 0, 1) and then (0, 1, 0), whose cross product is (-1, 0, 0), so the
    // surface moves to -x and the back face to +x.
    ExpectCerca(Posicion(R(kVentana1).actorSuperficie), {-0.003, 0, 0});
    ExpectCerca(Posicion(R(kVentana1).actorCaraOpuesta), {0.003, 0, 0});
    EXPECT_DOUBLE_EQ(R(kEspacio1).actorSuperficie->GetProperty()->GetOpacity(), 0.5);

    escena_.RestaurarColores();
    ExpectCerca(Color(R(kPared1).actorSuperficie), {0.996, 0.828, 0.773});
}

// A window moved into another plane, as a wall turned with its building moves it, has its faces
// and edges on either side of the new plane, whether its actors were built before or after.
TEST_F(Construccion, UnaVentanaLlevadaAOtroPlanoSeparaSusCarasEnEl) {
    int id = 50;
    for (const bool construidaAntes : {true, false}) {
        SCOPED_TRACE(construidaAntes ? "built before" : "built after");
        // Each pass uses a new id, 51 and then 52, so the second starts with a record that has
        // never been built.
        ++id;
        const std::vector<std::string> ids = {std::to_string(id)};
        escena_.AnadirElemento(*VentanaHaciaX(), id, 4, "P1", "E1", "V", nullptr);
        if (construidaAntes) {
            escena_.MostrarElementos(ids);
            ASSERT_TRUE(escena_.Construido(id));
        }
        // Into the plane y = 3, facing -y; then into the plane z = 1.5, facing +z.
        escena_.ActualizarElemento(*Contorno({{0, 3, 1}, {1, 3, 1}, {1, 3, 2}, {0, 3, 2}}), id, 4,
                                   "P1", "E1", "V");
        // The update itself must not build: the record is as built or unbuilt as it was before.
        EXPECT_EQ(escena_.Construido(id), construidaAntes);
        escena_.MostrarElementos(ids);
        // The edges (1, 0, 0) and (0, 0, 1) give the normal (0, -1, 0); the surface and its edges
        // go 0.003 along it, the back face 0.003 against it.
        ExpectCerca(Posicion(R(id).actorSuperficie), {0, -0.003, 0});
        ExpectCerca(Posicion(R(id).actorCaraOpuesta), {0, 0.003, 0});
        ExpectCerca(Posicion(R(id).actorContorno), {0, -0.003, 0});
        escena_.ActualizarElemento(*Contorno({{0, 0, 1.5F}, {1, 0, 1.5F}, {1, 1, 1.5F}}), id, 4,
                                   "P1", "E1", "V");
        // Three points are enough for a normal, here +z. The offset replaces the former one
        // instead of adding to it, so y is back at 0.
        ExpectCerca(Posicion(R(id).actorSuperficie), {0, 0, 0.003});
        ExpectCerca(Posicion(R(id).actorCaraOpuesta), {0, 0, -0.003});
        ExpectCerca(Posicion(R(id).actorContorno), {0, 0, 0.003});
        // Back to its own plane.
        escena_.ActualizarElemento(*VentanaHaciaX(), id, 4, "P1", "E1", "V");
        ExpectCerca(Posicion(R(id).actorSuperficie), {0.003, 0, 0});
        ExpectCerca(Posicion(R(id).actorCaraOpuesta), {-0.003, 0, 0});
    }
}

// Drawn before its size was known, every point at its corner, a window has no plane; it gets its
// faces apart once its outline comes.
TEST_F(Construccion, UnaVentanaDibujadaSinTamanoSeparaSusCarasAlTenerlo) {
    // Four equal points have edges of length zero and therefore no normal; the faces start without
    // any offset.
    escena_.AnadirElemento(*Contorno({{2, 0, 1}, {2, 0, 1}, {2, 0, 1}, {2, 0, 1}}), 60, 4, "P1",
                           "E1", "V", nullptr);
    escena_.Redibujar();
    ASSERT_TRUE(escena_.Construido(60));
    ExpectCerca(Posicion(R(60).actorSuperficie), {0, 0, 0});
    escena_.ActualizarElemento(*VentanaHaciaX(), 60, 4, "P1", "E1", "V");
    // The record already has its actors, so the update must move them rather than leave the work
    // to a later build.
    ExpectCerca(Posicion(R(60).actorSuperficie), {0.003, 0, 0});
    ExpectCerca(Posicion(R(60).actorCaraOpuesta), {-0.003, 0, 0});
    ExpectCerca(Posicion(R(60).actorContorno), {0.003, 0, 0});
}

// An outline of fewer than three points has no plane: the faces stay where they were.
TEST_F(Construccion, UnaVentanaSinPlanoConservaSusCaras) {
    escena_.ActualizarElemento(*Contorno({{5, 5, 0}, {6, 5, 0}}), kVentana1, 4, "P1", "E1", "V1");
    escena_.MostrarElementos({std::to_string(kVentana1)});
    // The record is first built after the update, and still takes the +x normal of the outline it
    // was added with.
    ExpectCerca(Posicion(R(kVentana1).actorSuperficie), {0.003, 0, 0});
    ExpectCerca(Posicion(R(kVentana1).actorCaraOpuesta), {-0.003, 0, 0});
}

TEST_F(Construccion, LosColoresRestauradosAntesDeConstruirseSeConservan) {
    escena_.OcultarTodos();
    escena_.ActualizarElemento(*Pared(0.0F, 2.5F), kPared1, 6, "P1", "E1", "M1");
    // Restoring has to be remembered for an unbuilt record. Without this call the wall would be
    // built in the grey of type 3, although its type is now 6.
    escena_.RestaurarColores();
    escena_.MostrarPlanta("P1");
    ExpectCerca(Color(R(kPared1).actorSuperficie), {0.996, 0.828, 0.773});
}

// Shown without edges first, an item gets them when they are first due, looking as they would
// have looked from the start.
TEST_F(Construccion, LosBordesQueSeMuestranDespuesTienenSuAspecto) {
    escena_.OcultarTodos();
    // Builds the surfaces without edges, so the edge actors are first needed by MostrarElementos
    // below.
    escena_.MostrarTodos();
    // Comes between the two so that edges created later must pick up a setting made before they
    // existed.
    escena_.ActivarTransparencia();
    escena_.MostrarElementos({"3", "4"});

    const poligono& pared = R(kPared1);
    EXPECT_TRUE(vista_.Contiene(pared.actorContorno));
    ExpectCerca(Color(pared.actorContorno), kRojo);
    // The wall stands on floor P1 at z = 0 with its lower points, which gives the 0.001 lift its
    // surface has as well.
    ExpectCerca(Posicion(pared.actorContorno), {0, 0, 0.001});
    EXPECT_DOUBLE_EQ(pared.actorContorno->GetProperty()->GetOpacity(), 0.5);
    EXPECT_EQ(pared.actorContorno->GetProperty()->GetRepresentation(), VTK_WIREFRAME);
    const poligono& ventana = R(kVentana1);
    EXPECT_TRUE(vista_.Contiene(ventana.actorContorno));
    ExpectCerca(Posicion(ventana.actorContorno), {0.003, 0, 0});
    EXPECT_DOUBLE_EQ(ventana.actorContorno->GetProperty()->GetOpacity(), 1.0);
    // MostrarElementos named drawings 3 and 4, so this space stays on screen without edges.
    EXPECT_FALSE(vista_.Contiene(R(kEspacio1).actorContorno));
}

TEST_F(Construccion, LosBordesHechosTrasUnaActualizacionSiguenLaGeometriaNueva) {
    escena_.OcultarTodos();
    escena_.MostrarTodos();
    // The update arrives while the record has a surface but no edges in use.
    escena_.ActualizarElemento(*Pared(0.0F, 4.0F), kPared1, 3, "P1", "E1", "M1");
    escena_.MostrarElementos({"3"});

    const poligono& pared = R(kPared1);
    // The edge mapper must read the very object the record holds, not a copy, for the new height
    // of 4.0 to reach it.
    EXPECT_EQ(pared.mapperContorno->GetInput(), pared.datosPoligono.Get());
    double caja[6];
    pared.mapperContorno->GetInput()->GetBounds(caja);
    EXPECT_DOUBLE_EQ(caja[5], 4.0);
}

TEST_F(Construccion, QuitarUnRegistroSinConstruirNoTocaElRenderer) {
    escena_.MostrarPlanta("P2");
    // Already includes the actors of P1, which was never hidden: the Redibujar below builds
    // whatever is pending and must leave this number unchanged.
    const int actores = vista_.NumeroActores();
    // Pending and without actors when it is removed, so there is nothing of it to take out of the
    // renderer.
    escena_.AnadirElemento(*Pared(0.0F, 2.5F), 9, 3, "P1", "E1", "M9", nullptr);
    EXPECT_EQ(escena_.EliminarElemento(9), 9);
    escena_.Redibujar();
    EXPECT_EQ(vista_.NumeroActores(), actores);
    EXPECT_EQ(escena_.RegistrosConstruidos(), 6);
    EXPECT_FALSE(escena_.Construido(9));
}

TEST_F(Construccion, SinVistaNadaQuedaPendiente) {
    // Has never been given a view, so Redibujar has nowhere to draw and the record stays unbuilt.
    Vedificio sinVista;
    sinVista.AnadirElemento(*Cuadrado(0.0F), 1, 1, "P1", "P1", "P1", nullptr);
    sinVista.Redibujar();
    EXPECT_FALSE(sinVista.Construido(1));
    // Looking the record up is what builds it here, so the two checks of Construido around this
    // line cannot change places.
    EXPECT_EQ(sinVista.BuscarRegistro(1)->estado, 1);
    EXPECT_TRUE(sinVista.Construido(1));
}

}  // namespace
