/*
 * Checks how the scene shows, hides, highlights, recolours and frames its drawn items, and how
 * often each operation renders. The fixture fills a scene bound to a counting view, then records
 * the renders spent so far, so that the tests count just their own. Most tests start by hiding
 * everything, call the scene's public methods in the order a user would trigger them, and compare
 * three things: the record's estado, the actors present in the renderer and the actors'
 * properties. Those three can differ, since an item may be drawn while its estado is 0. Actors are
 * built lazily, so reading records through the helpers also completes pending ones.
 */
#include <gtest/gtest.h>
#include <vtkCamera.h>
#include <vtkLight.h>
#include <vtkProperty.h>

#include <array>
#include <string>
#include <vector>

#include "geometry/escena/tests/dos_plantas.h"
#include "geometry/escena/tests/prueba_escena.h"
#include "geometry/escena/vedificio.h"

namespace {

using namespace dos_plantas;

// Two floors: P1 with a space, a wall and a window; P2 with a space.
class Visualizacion : public PruebaEscena {
  protected:
    void SetUp() override {
        PruebaEscena::SetUp();
        // The view goes in before any item: without a renderer, PonerActor returns at once and the
        // item's actors would not even be noted as requested.
        escena_.PonerVista(&vista_);
        escena_.AnadirElemento(*Cuadrado(0.0F), kPlanta1, 1, "P1", "P1", "P1", nullptr);
        escena_.AnadirElemento(*Cuadrado(0.0F), kEspacio1, 2, "P1", "E1", "E1", nullptr);
        escena_.AnadirElemento(*Pared(0.0F, 2.5F), kPared1, 3, "P1", "E1", "M1", nullptr);
        escena_.AnadirElemento(*Contorno({{1, 0, 1}, {2, 0, 1}, {2, 0, 2}, {1, 0, 2}}), kVentana1,
                               4, "P1", "E1", "V1", nullptr);
        escena_.AnadirElemento(*Cuadrado(3.0F), kPlanta2, 1, "P2", "P2", "P2", nullptr);
        escena_.AnadirElemento(*Cuadrado(3.0F), kEspacio2, 2, "P2", "E2", "E2", nullptr);
        // Adding the window has already rendered the view twice, so the baseline is taken last and
        // RendersNuevos() starts from 0.
        rendersIniciales_ = vista_.Renders();
    }

    // BuscarRegistro builds the record's actors and places the requested ones, so their pointers
    // can be used afterwards. The id must have a record, since the result is dereferenced
    // unchecked.
    poligono& R(int id) { return *escena_.BuscarRegistro(id); }
    int RendersNuevos() const { return vista_.Renders() - rendersIniciales_; }
    bool Superficie(int id) { return vista_.Contiene(R(id).actorSuperficie); }
    bool Bordes(int id) { return vista_.Contiene(R(id).actorContorno); }

    // A shown record has its surface, and a window its other face, in the renderer.
    void ExpectMostradosConActores() {
        // Registros() builds pending actors before returning. Records with estado 0 are skipped
        // rather than required to be absent, because a tree selection draws a hidden item without
        // marking it shown.
        for (const poligono& r : escena_.Registros()) {
            if (r.estado == 1) {
                EXPECT_TRUE(vista_.Contiene(r.actorSuperficie)) << "drawing " << r.idDibujo;
                if (r.tipo == 4) {
                    EXPECT_TRUE(vista_.Contiene(r.actorCaraOpuesta)) << "drawing " << r.idDibujo;
                }
            }
        }
    }

    // Declared before the scene, so it is destroyed after it: the scene keeps a pointer to this
    // view.
    VistaSinVentana vista_;
    Vedificio escena_;
    int rendersIniciales_ = 0;
};

TEST_F(Visualizacion, OcultarTodoSacaTodosLosActoresSinRenderizar) {
    escena_.OcultarTodos();
    for (const poligono& r : escena_.Registros()) {
        EXPECT_EQ(r.estado, 0) << "drawing " << r.idDibujo;
    }
    // The loop above has built the records and placed any actor still requested, so a count of 0
    // also shows that hiding withdrew the requests of actors not yet built.
    EXPECT_EQ(vista_.NumeroActores(), 0);
    EXPECT_EQ(RendersNuevos(), 0);
}

TEST_F(Visualizacion, MostrarUnaPlantaMuestraSusElementosConBordes) {
    escena_.OcultarTodos();
    escena_.MostrarPlanta("P1");

    for (int id : {kPlanta1, kEspacio1, kPared1, kVentana1}) {
        EXPECT_EQ(R(id).estado, 1) << "drawing " << id;
        EXPECT_TRUE(Superficie(id)) << "drawing " << id;
        EXPECT_TRUE(Bordes(id)) << "drawing " << id;
    }
    EXPECT_TRUE(vista_.Contiene(R(kVentana1).actorCaraOpuesta));
    for (int id : {kPlanta2, kEspacio2}) {
        EXPECT_EQ(R(id).estado, 0) << "drawing " << id;
        EXPECT_FALSE(Superficie(id)) << "drawing " << id;
    }
    // Four items appear with a single render: it comes once per call, not once per item.
    EXPECT_EQ(RendersNuevos(), 1);
}

TEST_F(Visualizacion, MostrarTodoMuestraSoloSuperficies) {
    // Adding the items put their edges in the view too, so the edge check below depends on this
    // call having taken them out.
    escena_.OcultarTodos();
    escena_.MostrarTodos();
    for (const poligono& r : escena_.Registros()) {
        EXPECT_EQ(r.estado, 1);
        EXPECT_TRUE(vista_.Contiene(r.actorSuperficie));
        EXPECT_FALSE(vista_.Contiene(r.actorContorno));
    }
    EXPECT_TRUE(vista_.Contiene(R(kVentana1).actorCaraOpuesta));
    EXPECT_EQ(RendersNuevos(), 1);
}

TEST_F(Visualizacion, ConLaEscenaVaciaMostrarTodoYLaTransparenciaNoRenderizan) {
    // A view of its own keeps the fixture's window renders out of the count.
    VistaSinVentana vista;
    Vedificio vacia;
    vacia.PonerVista(&vista);
    vacia.MostrarTodos();
    vacia.ActivarTransparencia();
    vacia.DesactivarTransparencia();
    vacia.OcultarTodos();
    EXPECT_EQ(vista.Renders(), 0);
    // These three render even though they find nothing, one render each, which takes the count
    // from 0 to 3.
    vacia.MostrarPlanta("P1");
    vacia.ResaltarElemento(3);
    vacia.SeleccionarEnArbol(3);
    EXPECT_EQ(vista.Renders(), 3);
}

// One table row. The name becomes the test's suffix, so it must be unique and made of letters and
// digits; mostrados follows the order in which the items were added, not the order of ids.
struct CasoIds {
    std::string nombre;
    std::vector<std::string> ids;
    std::vector<int> mostrados;
};

class MostrarElementos : public Visualizacion, public ::testing::WithParamInterface<CasoIds> {};

TEST_P(MostrarElementos, MuestraLosIdsDeLaLista) {
    escena_.OcultarTodos();
    escena_.MostrarElementos(GetParam().ids);

    std::vector<int> mostrados;
    for (const poligono& r : escena_.Registros()) {
        if (r.estado == 1) {
            // Collected in record order: asking for 6, 2 and 99 yields the space of P1, then that
            // of P2, and 99 is passed over because no record has it.
            mostrados.push_back(r.idDibujo);
            EXPECT_TRUE(vista_.Contiene(r.actorSuperficie));
            EXPECT_TRUE(vista_.Contiene(r.actorContorno));
        }
    }
    EXPECT_EQ(mostrados, GetParam().mostrados);
    // One render is expected even when the list is empty or matches nothing.
    EXPECT_EQ(RendersNuevos(), 1);
}

// Ids are matched as text, not as numbers: "3" finds the wall, while "03" and " 3" find nothing.
INSTANTIATE_TEST_SUITE_P(
    Tabla, MostrarElementos,
    ::testing::Values(CasoIds{"Uno", {"3"}, {kPared1}},
                      CasoIds{"Varios", {"6", "2", "99"}, {kEspacio1, kEspacio2}},
                      CasoIds{"ConUnCeroDelanteNoCoincide", {"03"}, {}},
                      CasoIds{"ConBlancosNoCoincide", {" 3"}, {}}, CasoIds{"Ninguno", {}, {}}),
    [](const ::testing::TestParamInfo<CasoIds>& info) { return info.param.nombre; });

TEST_F(Visualizacion, MostrarElementosPoneLosBordesTambienAUnElementoYaVisible) {
    escena_.OcultarTodos();
    escena_.MostrarTodos();
    // MostrarTodos left the wall with estado 1 but no edges, so an item already shown cannot
    // simply be skipped here.
    escena_.MostrarElementos({"3"});
    EXPECT_TRUE(Bordes(kPared1));
}

TEST_F(Visualizacion, TransparenciaActivadaYDesactivada) {
    escena_.OcultarTodos();  // hidden items change too
    escena_.ActivarTransparencia();
    for (const poligono& r : escena_.Registros()) {
        EXPECT_DOUBLE_EQ(r.actorSuperficie->GetProperty()->GetOpacity(), 0.5);
        // A window's edges stay opaque while both its faces turn half transparent; other kinds
        // fade their edges as well.
        if (r.tipo == 4) {
            EXPECT_DOUBLE_EQ(r.actorCaraOpuesta->GetProperty()->GetOpacity(), 0.5);
            EXPECT_DOUBLE_EQ(r.actorContorno->GetProperty()->GetOpacity(), 1.0);
        } else {
            EXPECT_DOUBLE_EQ(r.actorContorno->GetProperty()->GetOpacity(), 0.5);
        }
    }
    escena_.DesactivarTransparencia();
    for (const poligono& r : escena_.Registros()) {
        // This holds for spaces too, although they start at 0.5 when added: switching transparency
        // off makes them opaque instead of returning them to their initial look.
        EXPECT_DOUBLE_EQ(r.actorSuperficie->GetProperty()->GetOpacity(), 1.0);
        EXPECT_DOUBLE_EQ(r.actorContorno->GetProperty()->GetOpacity(), 1.0);
    }
    EXPECT_DOUBLE_EQ(R(kVentana1).actorCaraOpuesta->GetProperty()->GetOpacity(), 1.0);
    EXPECT_EQ(RendersNuevos(), 2);
}

TEST_F(Visualizacion, ResaltarPoneRojoYDevuelveElColorAlAnterior) {
    escena_.ResaltarElemento(kPared1);
    ExpectCerca(Color(R(kPared1).actorSuperficie), kRojo);
    EXPECT_EQ(escena_.IdResaltado(), kPared1);

    // The highlight moves: the wall gets its grey back before the window turns red, and a window
    // needs both faces coloured since either may face the camera.
    escena_.ResaltarElemento(kVentana1);
    ExpectCerca(Color(R(kPared1).actorSuperficie), kGris);
    ExpectCerca(Color(R(kVentana1).actorSuperficie), kRojo);
    ExpectCerca(Color(R(kVentana1).actorCaraOpuesta), kRojo);
    EXPECT_EQ(RendersNuevos(), 2);
}

TEST_F(Visualizacion, ResaltarMenosUnoSoloDevuelveElColorSinRenderizar) {
    escena_.ResaltarElemento(kVentana1);
    // -1 means no highlight. The old colour returns but no render follows, so the count stays at
    // the 1 from the first call.
    escena_.ResaltarElemento(-1);
    ExpectCerca(Color(R(kVentana1).actorSuperficie), kAzulVentana);
    ExpectCerca(Color(R(kVentana1).actorCaraOpuesta), kAzulVentana);
    EXPECT_EQ(escena_.IdResaltado(), -1);
    EXPECT_EQ(RendersNuevos(), 1);
}

TEST_F(Visualizacion, ResaltarUnIdSinRegistroRenderizaIgualmente) {
    escena_.ResaltarElemento(kPared1);
    // An id without a record still ends the previous highlight, is remembered as the current one
    // and renders, giving 2 renders in all.
    escena_.ResaltarElemento(77);
    ExpectCerca(Color(R(kPared1).actorSuperficie), kGris);
    EXPECT_EQ(escena_.IdResaltado(), 77);
    EXPECT_EQ(RendersNuevos(), 2);
}

TEST_F(Visualizacion, ResaltarDesdeLaVistaMuestraUnElementoOculto) {
    escena_.OcultarTodos();
    escena_.ResaltarElemento(kPared1);
    // Highlighting this way really shows the item, with estado 1 but without edges, whereas
    // SeleccionarEnArbol leaves estado at 0.
    EXPECT_EQ(R(kPared1).estado, 1);
    EXPECT_TRUE(Superficie(kPared1));
    EXPECT_FALSE(Bordes(kPared1));
}

TEST_F(Visualizacion, SeleccionarEnElArbolDibujaUnOcultoHastaLaSiguienteSeleccion) {
    escena_.OcultarTodos();
    escena_.SeleccionarEnArbol(kVentana1);
    EXPECT_EQ(R(kVentana1).estado, 0);
    EXPECT_TRUE(Superficie(kVentana1));
    EXPECT_TRUE(vista_.Contiene(R(kVentana1).actorCaraOpuesta));
    EXPECT_FALSE(Bordes(kVentana1));
    ExpectCerca(Color(R(kVentana1).actorSuperficie), kRojo);

    // The window was drawn only for its selection, its estado still being 0, so the next selection
    // must take out both faces as well as restore the colour.
    escena_.SeleccionarEnArbol(kPared1);
    EXPECT_FALSE(Superficie(kVentana1));
    EXPECT_FALSE(vista_.Contiene(R(kVentana1).actorCaraOpuesta));
    ExpectCerca(Color(R(kVentana1).actorSuperficie), kAzulVentana);
    EXPECT_TRUE(Superficie(kPared1));
    EXPECT_EQ(RendersNuevos(), 2);
}

TEST_F(Visualizacion, SeleccionarEnElArbolNoSacaAUnElementoVisible) {
    // The wall has estado 1 from the fixture, so losing the selection costs it the red but not its
    // place in the view.
    escena_.SeleccionarEnArbol(kPared1);
    escena_.SeleccionarEnArbol(kEspacio1);
    EXPECT_TRUE(Superficie(kPared1));
    ExpectCerca(Color(R(kPared1).actorSuperficie), kGris);
}

TEST_F(Visualizacion, RestaurarColoresDevuelveCadaTipoASuColor) {
    escena_.AnadirSombreamiento(*Cuadrado(2.0F), 7, 54, "P1", "E1", "RIGHTFIN");
    for (const poligono& r : escena_.Registros()) {
        // Colours are overwritten directly on the actors, behind the scene's back, so a correct
        // result can only come from RestaurarColores setting them again.
        r.actorSuperficie->GetProperty()->SetColor(1, 0, 0);
        r.actorCaraOpuesta->GetProperty()->SetColor(1, 0, 0);
        r.actorContorno->GetProperty()->SetColor(0, 1, 0);
    }
    // Read after the shading item is added, so that the comparison covers RestaurarColores alone.
    const int antes = vista_.Renders();
    escena_.RestaurarColores();

    ExpectCerca(Color(R(kPlanta1).actorSuperficie), Vector({0.09, 0.02, 0.7}));
    ExpectCerca(Color(R(kEspacio1).actorSuperficie), Vector({0.678, 0.976, 0.356}));
    ExpectCerca(Color(R(kPared1).actorSuperficie), kGris);
    ExpectCerca(Color(R(kVentana1).actorCaraOpuesta), kAzulVentana);
    ExpectCerca(Color(R(7).actorSuperficie), Vector({0.98, 0.699, 0.3}));
    ExpectCerca(Color(R(7).actorContorno), Vector({0.042, 0.069, 0.043}));
    ExpectCerca(Color(R(kPared1).actorContorno), Vector({0, 1, 0}));  // only solids' edges
    EXPECT_EQ(vista_.Renders(), antes);
}

TEST_F(Visualizacion, QuitarElResaltadoLoOlvidaYSacaSuSuperficieAunqueNoEsteMostrado) {
    escena_.OcultarTodos();
    escena_.SeleccionarEnArbol(kPared1);
    // The wall is in the view with estado 0, so removal has to test the highlighted id as well;
    // going by estado alone would leave its surface in the renderer after the record is gone.
    EXPECT_EQ(escena_.EliminarElemento(kPared1), kPared1);
    EXPECT_EQ(escena_.IdResaltado(), -1);
    EXPECT_EQ(vista_.NumeroActores(), 0);
}

// The element tree's click on a space, on the building, then on the same space again: the space
// stays on screen, highlighted.
TEST_F(Visualizacion, ElEspacioSeleccionadoSigueVisibleTrasVolverDelEdificio) {
    const auto clic_espacio = [&] {
        // The order matters: restoring colours after the selection would wipe out its red, and
        // hiding after showing the floor would empty the view.
        escena_.OcultarTodos();
        escena_.MostrarPlanta("P1");
        escena_.RestaurarColores();
        escena_.SeleccionarEnArbol(kEspacio1);
    };
    clic_espacio();
    escena_.MostrarTodos();
    // This round starts with the same space already selected, so undoing the earlier selection
    // must not take out the surface that MostrarPlanta has just put in.
    clic_espacio();

    EXPECT_EQ(R(kEspacio1).estado, 1);
    EXPECT_TRUE(Superficie(kEspacio1));
    EXPECT_TRUE(Bordes(kEspacio1));
    ExpectCerca(Color(R(kEspacio1).actorSuperficie), kRojo);
    ExpectMostradosConActores();
}

TEST_F(Visualizacion, MostrarLaPlantaDelResaltadoLeDaSusActores) {
    escena_.ResaltarElemento(kPared1);
    // Hiding takes the wall out but does not end its highlight, which is why it comes back red.
    escena_.OcultarTodos();
    escena_.MostrarPlanta("P1");
    EXPECT_EQ(R(kPared1).estado, 1);
    EXPECT_TRUE(Superficie(kPared1));
    ExpectCerca(Color(R(kPared1).actorSuperficie), kRojo);
    ExpectMostradosConActores();
}

TEST_F(Visualizacion, LosMostradosTienenSusActoresTrasCualquierSecuencia) {
    // Selections, highlights and shows are interleaved so that leftovers of one step meet the
    // next; only the final state is checked.
    escena_.SeleccionarEnArbol(kVentana1);
    escena_.OcultarTodos();
    escena_.MostrarPlanta("P2");
    escena_.ResaltarElemento(kEspacio2);
    escena_.MostrarTodos();
    escena_.OcultarTodos();
    escena_.MostrarPlanta("P1");
    escena_.SeleccionarEnArbol(kEspacio2);
    escena_.MostrarElementos({"6"});
    ExpectMostradosConActores();
}

TEST_F(Visualizacion, VistaEnPlantaDesdeArribaConElNorteArriba) {
    escena_.VistaPlanta();
    vtkCamera* camara = vista_.Renderer()->GetActiveCamera();
    Vector direccion;
    Vector arriba;
    camara->GetDirectionOfProjection(direccion.data());
    camara->GetViewUp(arriba.data());
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(direccion[i], (Vector{0, 0, -1})[i], 1e-9);
        EXPECT_NEAR(arriba[i], (Vector{0, 1, 0})[i], 1e-9);
    }
    // In perspective, Zoom divides the view angle, here 30 / 1.4, about 21.4 degrees; in parallel
    // projection it would change the scale and leave the angle alone.
    EXPECT_FALSE(camara->GetParallelProjection());
    // Fitting the camera puts VTK's own view angle of 30 degrees back before the zoom.
    EXPECT_NEAR(camara->GetViewAngle(), 30.0 / 1.4, 1e-9);
    // Fitted to the shown items, which lie over the two 6 x 6 floors.
    EXPECT_NEAR(camara->GetFocalPoint()[0], 3.0, 0.01);
    EXPECT_NEAR(camara->GetFocalPoint()[1], 3.0, 0.01);
    EXPECT_EQ(RendersNuevos(), 1);
}

TEST_F(Visualizacion, VistaEnPlantaEmpiezaSobreElCentroTruncadoDelRectangulo) {
    // Reading these points stretches the scene's rectangle to x = 51, far beyond the floors, and
    // so shifts the starting point that the camera is expected to take.
    escena_.AnadirElemento(*Contorno({{51, 0, 0}, {51, 1, 0}}), 9, 3, "P1", "E1", "M9", nullptr);
    escena_.OcultarTodos();  // nothing to fit: the camera stays where it started
    escena_.VistaPlanta();
    vtkCamera* camara = vista_.Renderer()->GetActiveCamera();
    EXPECT_EQ(
        Vector({camara->GetPosition()[0], camara->GetPosition()[1], camara->GetPosition()[2]}),
        Vector({10, 0, 5}));
    EXPECT_EQ(Vector({camara->GetFocalPoint()[0], camara->GetFocalPoint()[1],
                      camara->GetFocalPoint()[2]}),
              Vector({10, 0, 0}));
}

TEST_F(Visualizacion, VistaEnPlantaLlevaLaPrimeraLuzConLaCamara) {
    auto luz = vtkSmartPointer<vtkLight>::New();
    vista_.Renderer()->AddLight(luz);
    escena_.VistaPlanta();
    vtkCamera* camara = vista_.Renderer()->GetActiveCamera();
    for (int i = 0; i < 3; ++i) {
        // Compared with the camera's final place, so the light has to be set after the fitting has
        // moved the camera.
        EXPECT_DOUBLE_EQ(luz->GetPosition()[i], camara->GetPosition()[i]);
        EXPECT_DOUBLE_EQ(luz->GetFocalPoint()[i], camara->GetFocalPoint()[i]);
    }
}

TEST_F(Visualizacion, UnSombreamientoDejaElAnguloDeVistaEn45Entre13) {
    vtkCamera* camara = vista_.Renderer()->GetActiveCamera();
    // Starting at 30 shows that the angle is set to 45 before zooming: the result is 45 / 1.3,
    // about 34.6, and not 30 / 1.3, about 23.1.
    camara->SetViewAngle(30.0);
    escena_.AnadirSombreamiento(*Cuadrado(2.5F), 7, 54, "P1", "E1", "OVERHANG");
    EXPECT_NEAR(camara->GetViewAngle(), 45.0 / 1.3, 1e-9);
    EXPECT_EQ(RendersNuevos(), 0);

    camara->SetViewAngle(30.0);
    // Without points, AnadirSombreamiento returns before it reaches the camera, so the angle just
    // set stays.
    escena_.AnadirSombreamiento(Coordenadas(), 8, 54, "P1", "E1", "LEFTFIN");
    EXPECT_DOUBLE_EQ(camara->GetViewAngle(), 30.0);
}

}  // namespace
