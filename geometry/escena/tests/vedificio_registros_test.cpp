/*
 * Checks the scene's list of records: its order, lookup and removal by id, how a new name spreads
 * to other records, what an update replaces, and the plan rectangle that grows with the points
 * drawn. The tests add simple outlines, change the scene through its public calls and then read
 * back the list, a single record or the view's actor count. The order of addition matters
 * throughout, because it settles which of two records with the same id is found first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/objeto_base.h"
#include "geometry/escena/tests/prueba_escena.h"
#include "geometry/escena/vedificio.h"

namespace {

class Registros : public PruebaEscena {
  protected:
    void SetUp() override {
        PruebaEscena::SetUp();
        escena_.PonerVista(&vista_);
    }

    // Gives each record the same square at z = 0 whatever its type, so tests that use it depend on
    // ids, types and names, not on shape.
    void Anadir(int id, int tipo, const std::string& planta, const std::string& espacio,
                const std::string& elemento) {
        escena_.AnadirElemento(*Cuadrado(0.0F), id, tipo, planta, espacio, elemento, nullptr);
    }

    // Ids in list order, with repeated ones included.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const poligono& r : escena_.Registros()) {
            ids.push_back(r.idDibujo);
        }
        return ids;
    }

    // Joins floor, space and element name, so one comparison shows which of the three a rename has
    // touched.
    std::vector<std::string> Nombres() const {
        std::vector<std::string> nombres;
        for (const poligono& r : escena_.Registros()) {
            nombres.push_back(r.nombrePlanta + "/" + r.nombreEspacio + "/" + r.nombreElemento);
        }
        return nombres;
    }

    // Comes before escena_ so that the scene, destroyed first, never outlasts its view.
    VistaSinVentana vista_;
    Vedificio escena_;
};

TEST_F(Registros, EmpiezaVaciaSinResaltadoYConElRectanguloInicial) {
    EXPECT_EQ(escena_.NumeroRegistros(), 0);
    // -1 stands for no highlighted drawing.
    EXPECT_EQ(escena_.IdResaltado(), -1);
    const RectanguloPlanta& r = escena_.Rectangulo();
    EXPECT_EQ(std::vector<float>({r.xMin, r.xMax, r.yMin, r.yMax}),
              std::vector<float>({-30, 30, -30, 30}));
}

TEST_F(Registros, LosRegistrosQuedanEnElOrdenEnQueSeAnadieron) {
    Anadir(5, 1, "P1", "P1", "P1");
    EXPECT_EQ(escena_.NumeroRegistros(), 1);
    EXPECT_EQ(escena_.Registros().front().idDibujo, 5);
    Anadir(3, 2, "P1", "E1", "E1");
    Anadir(9, 3, "P1", "E1", "M1");
    // The order of addition, not sorted by id.
    EXPECT_EQ(Ids(), std::vector<int>({5, 3, 9}));
    EXPECT_EQ(escena_.NumeroRegistros(), 3);
}

TEST_F(Registros, UnIdRepetidoSeEncuentraYSeQuitaEnElOrdenDeLaLista) {
    Anadir(7, 3, "P1", "E1", "primero");
    Anadir(8, 3, "P1", "E1", "otro");
    Anadir(7, 3, "P1", "E1", "segundo");

    EXPECT_EQ(escena_.BuscarRegistro(7)->nombreElemento, "primero");
    // Removes a single record, the first with that id, and returns the id; 0 means that no record
    // was found.
    EXPECT_EQ(escena_.EliminarElemento(7), 7);
    EXPECT_EQ(Nombres(), std::vector<std::string>({"P1/E1/otro", "P1/E1/segundo"}));
    // The second record with id 7 was masked by the first and can be reached from here on.
    EXPECT_EQ(escena_.BuscarRegistro(7)->nombreElemento, "segundo");
    EXPECT_EQ(escena_.EliminarElemento(7), 7);
    EXPECT_EQ(escena_.EliminarElemento(7), 0);
    EXPECT_EQ(escena_.BuscarRegistro(7), nullptr);
    EXPECT_EQ(Ids(), std::vector<int>({8}));
}

TEST_F(Registros, QuitarUnIdSinRegistroDevuelveCeroYNoCambiaNada) {
    // Tried on an empty list first, then on one that holds another id.
    EXPECT_EQ(escena_.EliminarElemento(4), 0);
    Anadir(1, 1, "P1", "P1", "P1");
    EXPECT_EQ(escena_.EliminarElemento(4), 0);
    EXPECT_EQ(Ids(), std::vector<int>({1}));
}

TEST_F(Registros, QuitarUnRegistroSacaSusActoresDelRenderer) {
    Anadir(1, 1, "P1", "P1", "P1");
    Anadir(2, 1, "P2", "P2", "P2");
    escena_.EliminarElemento(1);
    EXPECT_EQ(vista_.NumeroActores(), 2);  // the other floor's surface and edges
    escena_.EliminarElemento(2);
    EXPECT_EQ(vista_.NumeroActores(), 0);
}

TEST_F(Registros, LosNombresLargosSeGuardanEnteros) {
    // Both names share their first 60 characters and differ in the ending alone. If they were cut
    // short, the two floors would merge and MostrarPlanta would show both.
    const std::string comun(60, 'P');
    Anadir(1, 1, comun + "-norte", comun + "-norte", comun + "-norte");
    Anadir(2, 1, comun + "-sur", comun + "-sur", comun + "-sur");
    EXPECT_EQ(escena_.BuscarRegistro(1)->nombrePlanta, comun + "-norte");

    escena_.OcultarTodos();
    escena_.MostrarPlanta(comun + "-sur");
    EXPECT_EQ(escena_.BuscarRegistro(1)->estado, 0);
    EXPECT_EQ(escena_.BuscarRegistro(2)->estado, 1);
}

TEST_F(Registros, RenombrarUnaPlantaPasaElNombreATodosSusRegistros) {
    Anadir(1, 1, "P1", "P1", "P1");
    Anadir(2, 2, "P1", "E1", "E1");
    Anadir(3, 3, "P1", "E1", "M1");
    Anadir(4, 4, "P1", "E1", "V1");
    escena_.AnadirSombreamiento(*Cuadrado(1.0F), 5, 54, "P1", "E1", "OVERHANG");
    Anadir(6, 1, "P2", "P2", "P2");
    Anadir(7, 2, "P2", "E2", "E2");

    // The names before the last are the current ones; the last is new. Every record of floor P1
    // changes its floor name, shading included, while the floor's own space name stays P1.
    escena_.ActualizarElemento(*Cuadrado(0.0F), 1, 1, "P1", "P1", "Baja");

    EXPECT_EQ(Nombres(),
              std::vector<std::string>({"Baja/P1/Baja", "Baja/E1/E1", "Baja/E1/M1", "Baja/E1/V1",
                                        "Baja/E1/OVERHANG", "P2/P2/P2", "P2/E2/E2"}));
}

TEST_F(Registros, RenombrarUnEspacioPasaElNombreASusRegistros) {
    Anadir(1, 1, "P1", "P1", "P1");
    Anadir(2, 2, "P1", "E1", "E1");
    Anadir(3, 3, "P1", "E1", "M1");
    Anadir(4, 2, "P1", "E2", "E2");

    // For a space the new name goes into its own space and element names and into the space name
    // of its wall. The floor record and space E2 keep theirs.
    escena_.ActualizarElemento(*Cuadrado(0.0F), 2, 2, "P1", "E1", "Estar");

    EXPECT_EQ(Nombres(),
              std::vector<std::string>({"P1/P1/P1", "P1/Estar/Estar", "P1/Estar/M1", "P1/E2/E2"}));
}

TEST_F(Registros, RenombrarOtroElementoSoloCambiaSuNombre) {
    Anadir(1, 2, "P1", "E1", "E1");
    Anadir(2, 3, "P1", "E1", "M1");
    // For a wall, the floor and space names passed here are not taken over: the record stays under
    // P1/E1 and just its element name changes.
    escena_.ActualizarElemento(*Pared(0.0F, 3.0F), 2, 3, "Otra", "Otro", "M2");
    EXPECT_EQ(Nombres(), std::vector<std::string>({"P1/E1/E1", "P1/E1/M2"}));
}

TEST_F(Registros, ActualizarReconstruyeLaGeometriaYGuardaElTipo) {
    Anadir(1, 3, "P1", "E1", "M1");
    escena_.ActualizarElemento(*Pared(0.0F, 4.0F), 1, 6, "P1", "E1", "M1");

    const poligono& r = *escena_.BuscarRegistro(1);
    EXPECT_EQ(r.tipo, 6);
    // Point 2 is an upper corner of the wall, so its z is the new height.
    EXPECT_DOUBLE_EQ(r.puntos->GetPoint(2)[2], 4.0);
    // Runs the pipeline so that the mapper's input reflects the new outline before it is counted
    // and measured.
    r.mapperSuperficie->Update();
    EXPECT_EQ(r.mapperSuperficie->GetInput()->GetNumberOfPolys(), 2);  // two triangles
    double caja[6];
    r.mapperSuperficie->GetInput()->GetBounds(caja);
    EXPECT_DOUBLE_EQ(caja[5], 4.0);
}

TEST_F(Registros, ActualizarUnIdSinRegistroNoHaceNada) {
    Anadir(1, 3, "P1", "E1", "M1");
    escena_.ActualizarElemento(*Pared(0.0F, 4.0F), 2, 3, "P1", "E1", "M2");
    EXPECT_EQ(Nombres(), std::vector<std::string>({"P1/E1/M1"}));
    // The one record present still has the flat square at z = 0, so the unknown id 2 did not fall
    // through to it.
    EXPECT_DOUBLE_EQ(escena_.BuscarRegistro(1)->puntos->GetPoint(2)[2], 0.0);
}

TEST_F(Registros, ActualizarUnElementoOcultoLoDejaOculto) {
    Anadir(1, 3, "P1", "E1", "M1");
    escena_.OcultarTodos();
    escena_.ActualizarElemento(*Pared(0.0F, 4.0F), 1, 3, "P1", "E1", "M1");

    const poligono& r = *escena_.BuscarRegistro(1);
    EXPECT_EQ(r.estado, 0);
    // Updating a hidden record must not bring it back to the renderer.
    EXPECT_EQ(vista_.NumeroActores(), 0);
}

TEST_F(Registros, ActualizarUnElementoVisibleLoDejaConSuperficieYBordes) {
    Anadir(1, 3, "P1", "E1", "M1");
    escena_.ActualizarElemento(*Pared(0.0F, 4.0F), 1, 3, "P1", "E1", "M1");

    const poligono& r = *escena_.BuscarRegistro(1);
    EXPECT_EQ(r.estado, 1);
    EXPECT_TRUE(vista_.Contiene(r.actorSuperficie));
    EXPECT_TRUE(vista_.Contiene(r.actorContorno));
}

TEST_F(Registros, ElRectanguloDePlantaSoloCrece) {
    Anadir(1, 1, "P1", "P1", "P1");
    EXPECT_EQ(escena_.Rectangulo().xMax, 30.0F);

    // The first point pushes xMax to 51 and the second yMin to -40; xMin and yMax stay at their
    // initial -30 and 30, since -4 and 2 lie inside.
    escena_.AnadirElemento(*Contorno({{51.0F, 2.0F, 0.0F}, {-4.0F, -40.0F, 0.0F}}), 2, 3, "P1",
                           "E1", "M1", nullptr);
    // Neither removing the drawing that stretched the rectangle nor updating another one shrinks
    // it.
    escena_.EliminarElemento(2);
    escena_.ActualizarElemento(*Cuadrado(0.0F), 1, 1, "P1", "P1", "P1");

    const RectanguloPlanta& r = escena_.Rectangulo();
    EXPECT_EQ(std::vector<float>({r.xMin, r.xMax, r.yMin, r.yMax}),
              std::vector<float>({-30, 51, -40, 30}));
}

TEST_F(Registros, LaActualizacionTambienEnsanchaElRectangulo) {
    Anadir(1, 1, "P1", "P1", "P1");
    // The square starts at x = 40 and is 6 wide, so it ends at 46, beyond the initial 30.
    escena_.ActualizarElemento(*Cuadrado(0.0F, 40.0F, 0.0F), 1, 1, "P1", "P1", "P1");
    EXPECT_EQ(escena_.Rectangulo().xMax, 46.0F);
}

TEST_F(Registros, ElRegistroGuardaElElementoDibujado) {
    ObjetoBase espacio("E1");
    escena_.AnadirElemento(*Cuadrado(0.0F), 1, 2, "P1", "E1", "E1", &espacio);
    // Shading is added without an element, so its record holds a null pointer, which callers must
    // expect.
    escena_.AnadirSombreamiento(*Cuadrado(1.0F), 2, 54, "P1", "E1", "LEFTFIN");
    EXPECT_EQ(escena_.BuscarRegistro(1)->elemento, &espacio);
    EXPECT_EQ(escena_.BuscarRegistro(2)->elemento, nullptr);
}

}  // namespace
