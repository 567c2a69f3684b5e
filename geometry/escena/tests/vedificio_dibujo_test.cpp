/*
 * Checks the look and placement that records receive on being added: colours, opacity, small
 * offsets, and which actors reach the renderer. Each test adds records to a scene tied to a
 * windowless view, fetches one with BuscarRegistro and compares its VTK objects. No test calls
 * Redibujar, so the fetch also gets the pending record built and has to precede checks on the
 * renderer. Walls are measured against the floor record whose name they carry, which is why
 * several tests add, remove or rename floors around a wall.
 */
#include <gtest/gtest.h>
#include <vtkProperty.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "geometry/escena/tests/prueba_escena.h"
#include "geometry/escena/vedificio.h"

namespace {

class Dibujo : public PruebaEscena {
  protected:
    void SetUp() override {
        PruebaEscena::SetUp();
        escena_.PonerVista(&vista_);
    }

    // Kept above escena_ so that it is destroyed after the scene that draws into it.
    VistaSinVentana vista_;
    Vedificio escena_;
};

// Colour and placement of each kind, drawn as a wall standing on its floor (floor P1 at z = 0).
struct CasoTipo {
    std::string nombre;
    int tipo;
    Vector superficie;
    Vector borde;
    // Position of both surface and edges. A floor at -0.004 and a space at +0.004 drawn at the
    // same height end up 0.008 apart.
    Vector desplazamiento;
    // Applies to the surface; the opacity of the edges is not compared.
    double opacidad;
};

class ColoresPorTipo : public Dibujo, public ::testing::WithParamInterface<CasoTipo> {};

TEST_P(ColoresPorTipo, SuperficieBordesYDesplazamiento) {
    const CasoTipo& caso = GetParam();
    // Gives the wall types a floor to stand on. Two of the wall's points lie at its z = 0, which
    // leads to the 0.001 offset in the table.
    escena_.AnadirElemento(*Cuadrado(0.0F), 1, 1, "P1", "P1", "P1", nullptr);
    // Shading enters through its own method, which takes no model element.
    if (caso.tipo == 54) {
        escena_.AnadirSombreamiento(*Pared(0.0F, 2.5F), 2, caso.tipo, "P1", "E1", "OVERHANG");
    } else {
        escena_.AnadirElemento(*Pared(0.0F, 2.5F), 2, caso.tipo, "P1", "E1", "X", nullptr);
    }

    const poligono& r = *escena_.BuscarRegistro(2);
    ExpectCerca(Color(r.actorSuperficie), caso.superficie);
    ExpectCerca(Color(r.actorContorno), caso.borde);
    ExpectCerca(Posicion(r.actorSuperficie), caso.desplazamiento);
    ExpectCerca(Posicion(r.actorContorno), caso.desplazamiento);
    vtkProperty* p = r.actorSuperficie->GetProperty();
    EXPECT_DOUBLE_EQ(p->GetOpacity(), caso.opacidad);
    // Diffuse and ambient add up to 1 and specular is 0, the same for each type in the table.
    EXPECT_DOUBLE_EQ(p->GetDiffuse(), 0.3);
    EXPECT_DOUBLE_EQ(p->GetAmbient(), 0.7);
    EXPECT_DOUBLE_EQ(p->GetSpecular(), 0.0);
    EXPECT_EQ(r.actorContorno->GetProperty()->GetRepresentation(), VTK_WIREFRAME);
    EXPECT_EQ(r.estado, 1);
    EXPECT_TRUE(vista_.Contiene(r.actorSuperficie));
    EXPECT_TRUE(vista_.Contiene(r.actorContorno));
    // A back face belongs to windows, type 4, which this table leaves out; they have their own
    // tests below.
    EXPECT_FALSE(vista_.Contiene(r.actorCaraOpuesta));
}

const Vector kRojo = {1, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Tabla, ColoresPorTipo,
    ::testing::Values(
        CasoTipo{"Planta", 1, {0.09, 0.02, 0.7}, kRojo, {0, 0, -0.004}, 1.0},
        CasoTipo{"Espacio", 2, {0.678, 0.976, 0.356}, kRojo, {0, 0, 0.004}, 0.5},
        CasoTipo{"ParedExterior", 3, {0.5, 0.5, 0.5}, kRojo, {0, 0, 0.001}, 1.0},
        CasoTipo{"ParedInterior", 5, {0.5, 0.5, 0.0}, kRojo, {0, 0, 0.001}, 1.0},
        CasoTipo{"ParedTerreno", 6, {0.996, 0.828, 0.773}, kRojo, {0, 0, 0.001}, 1.0},
        CasoTipo{"Cubierta", 8, {0.8, 0.4, 0.4}, {0.042, 0.169, 0.143}, {0, 0, 0}, 1.0},
        CasoTipo{"Sombreamiento", 54, {0.98, 0.699, 0.3}, {0.042, 0.069, 0.043}, {0, 0, 0}, 1.0}),
    [](const ::testing::TestParamInfo<CasoTipo>& info) { return info.param.nombre; });

// The level test of walls against the first floor record of their floor's name.
struct CasoNivel {
    std::string nombre;
    int tipo;
    bool conPlanta;          // a floor record P1 at z = 0 is drawn first
    // In the order of the outline, at x = 0, 6, 6, 0, so the lower and upper points need not come
    // in pairs.
    std::array<float, 4> z;  // the wall's four points
    PosicionPlanta posicion;
    // Expected vertical offset of surface and edges, which follows from posicion.
    double dz;
};

class NivelDeParedes : public Dibujo, public ::testing::WithParamInterface<CasoNivel> {};

TEST_P(NivelDeParedes, DesplazamientoVertical) {
    const CasoNivel& caso = GetParam();
    if (caso.conPlanta) {
        escena_.AnadirElemento(*Cuadrado(0.0F), 1, 1, "P1", "P1", "P1", nullptr);
    }
    // Present in every case, at another height and under another name: a wall of P1 must not be
    // measured against it, not even when P1 has no record.
    escena_.AnadirElemento(*Cuadrado(7.0F), 9, 1, "P2", "P2", "P2", nullptr);
    const auto z = caso.z;
    escena_.AnadirElemento(*Contorno({{0, 0, z[0]}, {6, 0, z[1]}, {6, 0, z[2]}, {0, 0, z[3]}}), 2,
                           caso.tipo, "P1", "E1", "M1", nullptr);

    const poligono& r = *escena_.BuscarRegistro(2);
    // Asked on the record itself, then confirmed through the offset that the actors received.
    EXPECT_EQ(escena_.PosicionRespectoPlanta(r), caso.posicion);
    ExpectCerca(Posicion(r.actorSuperficie), {0, 0, caso.dz});
    ExpectCerca(Posicion(r.actorContorno), {0, 0, caso.dz});
}

// Four points at the floor's height give EnElNivel and +0.006, two of four give Apoyado and
// +0.001, none gives FueraDelNivel and -0.006. A gap of 0.005 still counts as the same height,
// 0.02 does not, above or below. Without a floor record of that name the wall counts as Apoyado.
INSTANTIATE_TEST_SUITE_P(
    Tabla, NivelDeParedes,
    ::testing::Values(
        CasoNivel{"EnElPlanoDeLaPlanta",
                  3,
                  true,
                  {0.005F, -0.005F, 0.0F, 0.004F},
                  PosicionPlanta::EnElNivel,
                  0.006},
        CasoNivel{
            "ApoyadaEnLaPlanta", 3, true, {0.0F, 0.0F, 2.5F, 2.5F}, PosicionPlanta::Apoyado, 0.001},
        CasoNivel{"EnteraPorEncima",
                  3,
                  true,
                  {2.5F, 2.5F, 2.5F, 2.5F},
                  PosicionPlanta::FueraDelNivel,
                  -0.006},
        CasoNivel{"ADosCentimetrosNoEstaEnElNivel",
                  5,
                  true,
                  {0.02F, 0.02F, -0.02F, 0.02F},
                  PosicionPlanta::FueraDelNivel,
                  -0.006},
        CasoNivel{"InteriorEnElPlano",
                  5,
                  true,
                  {0.0F, 0.0F, 0.0F, 0.0F},
                  PosicionPlanta::EnElNivel,
                  0.006},
        CasoNivel{
            "TerrenoApoyado", 6, true, {-3.0F, 0.0F, 0.0F, -3.0F}, PosicionPlanta::Apoyado, 0.001},
        CasoNivel{"SinRegistroDePlanta",
                  3,
                  false,
                  {2.5F, 2.5F, 2.5F, 2.5F},
                  PosicionPlanta::Apoyado,
                  0.001}),
    [](const ::testing::TestParamInfo<CasoNivel>& info) { return info.param.nombre; });

TEST_F(Dibujo, ElNivelEsElDeLaPrimeraPlantaDeEseNombre) {
    escena_.AnadirElemento(*Cuadrado(0.0F), 1, 1, "P1", "P1", "P1", nullptr);
    escena_.AnadirElemento(*Cuadrado(3.0F), 2, 1, "P1", "P1", "P1", nullptr);
    // With equal bottom and top the four points all lie at z = 3: level with the second P1, but
    // clear of the first at z = 0, which is the one that counts.
    escena_.AnadirElemento(*Pared(3.0F, 3.0F), 3, 3, "P1", "E1", "M1", nullptr);
    EXPECT_EQ(escena_.PosicionRespectoPlanta(*escena_.BuscarRegistro(3)),
              PosicionPlanta::FueraDelNivel);
}

TEST_F(Dibujo, QuitadaLaPrimeraPlantaCuentaLaSiguienteDeEseNombre) {
    escena_.AnadirElemento(*Cuadrado(0.0F), 1, 1, "P1", "P1", "P1", nullptr);
    escena_.AnadirElemento(*Cuadrado(3.0F), 2, 1, "P1", "P1", "P1", nullptr);
    escena_.AnadirElemento(*Pared(3.0F, 3.0F), 3, 3, "P1", "E1", "M1", nullptr);
    // The wall was placed while floor 1 existed. The answer changes afterwards because the
    // position is worked out at each call from the floors then in the list.
    escena_.EliminarElemento(1);
    EXPECT_EQ(escena_.PosicionRespectoPlanta(*escena_.BuscarRegistro(3)),
              PosicionPlanta::EnElNivel);
}

TEST_F(Dibujo, UnaPlantaRenombradaSeEncuentraPorSuNombreNuevo) {
    escena_.AnadirElemento(*Cuadrado(0.0F), 1, 1, "P1", "P1", "P1", nullptr);
    escena_.AnadirElemento(*Cuadrado(3.0F), 2, 1, "P2", "P2", "P2", nullptr);
    // Both records are now called P2, and the renamed one comes first in the list. Its z = 0 is
    // therefore the level, where the wall lies; against record 2 at z = 3 it would be
    // FueraDelNivel.
    escena_.ActualizarElemento(*Cuadrado(0.0F), 1, 1, "P1", "P1", "P2");
    escena_.AnadirElemento(*Pared(0.0F, 0.0F), 3, 3, "P2", "E1", "M1", nullptr);
    EXPECT_EQ(escena_.PosicionRespectoPlanta(*escena_.BuscarRegistro(3)),
              PosicionPlanta::EnElNivel);
}

TEST_F(Dibujo, UnRegistroQueDejaDeSerPlantaNoCuenta) {
    escena_.AnadirElemento(*Cuadrado(0.0F), 1, 1, "P1", "P1", "P1", nullptr);
    escena_.AnadirElemento(*Cuadrado(3.0F), 2, 1, "P1", "P1", "P1", nullptr);
    // Changing the type from 1 to 2 turns the first floor into a space, so the level passes to
    // record 2 at z = 3.
    escena_.ActualizarElemento(*Cuadrado(0.0F), 1, 2, "P1", "P1", "E1");
    escena_.AnadirElemento(*Pared(3.0F, 3.0F), 3, 3, "P1", "E1", "M1", nullptr);
    EXPECT_EQ(escena_.PosicionRespectoPlanta(*escena_.BuscarRegistro(3)),
              PosicionPlanta::EnElNivel);
}

TEST_F(Dibujo, UnaPlantaSinPuntosCuentaComoApoyada) {
    // A floor without points has no height to compare with, and the wall falls back to Apoyado, as
    // when there is no floor record.
    escena_.AnadirElemento(Coordenadas(), 1, 1, "P1", "P1", "P1", nullptr);
    escena_.AnadirElemento(*Pared(2.0F, 3.0F), 2, 3, "P1", "E1", "M1", nullptr);
    ExpectCerca(Posicion(escena_.BuscarRegistro(2)->actorSuperficie), {0, 0, 0.001});
}

TEST_F(Dibujo, UnaParedSinPuntosNoTienePuntosEnElNivel) {
    escena_.AnadirElemento(*Cuadrado(0.0F), 1, 1, "P1", "P1", "P1", nullptr);
    escena_.AnadirElemento(Coordenadas(), 2, 3, "P1", "E1", "M1", nullptr);
    // With no points, none is at the level, so the answer is FueraDelNivel; an empty wall must not
    // pass as one whose points all match.
    EXPECT_EQ(escena_.PosicionRespectoPlanta(*escena_.BuscarRegistro(2)),
              PosicionPlanta::FueraDelNivel);
}

// A window in the plane x = 2, its points running counter-clockwise seen from +x.
std::unique_ptr<Coordenadas> VentanaHaciaX() {
    // The winding matters as much as the plane: it decides which side the surface takes and which
    // side the back face.
    return Contorno({{2, 0, 1}, {2, 1, 1}, {2, 1, 2}, {2, 0, 2}});
}

TEST_F(Dibujo, UnaVentanaTieneDosCarasSeparadasPorSeisMilimetrosALoLargoDeSuNormal) {
    escena_.AnadirElemento(*VentanaHaciaX(), 4, 4, "P1", "E1", "V1", nullptr);

    const poligono& r = *escena_.BuscarRegistro(4);
    // Surface and edges go 0.003 along the normal and the back face 0.003 against it, which makes
    // the 0.006 between the faces.
    ExpectCerca(Posicion(r.actorSuperficie), {0.003, 0, 0});
    ExpectCerca(Posicion(r.actorCaraOpuesta), {-0.003, 0, 0});
    ExpectCerca(Posicion(r.actorContorno), {0.003, 0, 0});
    ExpectCerca(Color(r.actorSuperficie), {0.05, 0.674, 1.0});
    ExpectCerca(Color(r.actorCaraOpuesta), {0.05, 0.674, 1.0});
    ExpectCerca(Color(r.actorContorno), kRojo);
    EXPECT_DOUBLE_EQ(r.actorCaraOpuesta->GetProperty()->GetOpacity(), 1.0);
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(vista_.Renders(), 2);
}

TEST_F(Dibujo, LaCaraDelanteraDeUnaVentanaSeDibujaDespuesDeLaTrasera) {
    escena_.AnadirElemento(*VentanaHaciaX(), 4, 4, "P1", "E1", "V1", nullptr);

    const poligono& r = *escena_.BuscarRegistro(4);
    vtkActorCollection* actores = vista_.Renderer()->GetActors();
    // An assertion that stops the test, since the three indexed reads below need three actors.
    ASSERT_EQ(actores->GetNumberOfItems(), 3);
    // The renderer's collection keeps the order of insertion, so index 0 is the actor added first.
    EXPECT_EQ(actores->GetItemAsObject(0), r.actorCaraOpuesta.Get());
    EXPECT_EQ(actores->GetItemAsObject(1), r.actorSuperficie.Get());
    EXPECT_EQ(actores->GetItemAsObject(2), r.actorContorno.Get());
}

TEST_F(Dibujo, LaNormalDeLaVentanaSigueElSentidoDeSusPuntos) {
    // The same four corners in the opposite sense: the normal becomes (-1, 0, 0) and the surface
    // changes sides.
    escena_.AnadirElemento(*Contorno({{2, 0, 1}, {2, 0, 2}, {2, 1, 2}, {2, 1, 1}}), 4, 4, "P1",
                           "E1", "V1", nullptr);
    ExpectCerca(Posicion(escena_.BuscarRegistro(4)->actorSuperficie), {-0.003, 0, 0});
}

TEST_F(Dibujo, UnEspacioEsSemitransparenteYLoDemasOpacoAunqueLaVistaSeaTransparente) {
    escena_.AnadirElemento(*Cuadrado(0.0F), 1, 1, "P1", "P1", "P1", nullptr);
    // Transparency is on before the space and the wall arrive. New records do not take it over:
    // the 0.5 of the space is its own, and the wall stays at 1.0.
    escena_.ActivarTransparencia();
    escena_.AnadirElemento(*Cuadrado(0.0F), 2, 2, "P1", "E1", "E1", nullptr);
    escena_.AnadirElemento(*Pared(0.0F, 2.0F), 3, 3, "P1", "E1", "M1", nullptr);

    EXPECT_DOUBLE_EQ(escena_.BuscarRegistro(2)->actorSuperficie->GetProperty()->GetOpacity(), 0.5);
    EXPECT_DOUBLE_EQ(escena_.BuscarRegistro(3)->actorSuperficie->GetProperty()->GetOpacity(), 1.0);
}

TEST_F(Dibujo, ConUnSoloPuntoSeMuestraLaSuperficieSinBordes) {
    // One point forms no outline, so the record is marked as shown with its surface actor and no
    // edge actor in the renderer.
    escena_.AnadirElemento(*Contorno({{1, 1, 0}}), 1, 3, "P1", "E1", "M1", nullptr);
    const poligono& r = *escena_.BuscarRegistro(1);
    EXPECT_EQ(r.estado, 1);
    EXPECT_TRUE(vista_.Contiene(r.actorSuperficie));
    EXPECT_FALSE(vista_.Contiene(r.actorContorno));
}

TEST_F(Dibujo, SinPuntosElRegistroQuedaInvisible) {
    // The record is kept in the list but marked as hidden, so even fetching it adds no actor and
    // causes no render.
    escena_.AnadirElemento(Coordenadas(), 1, 4, "P1", "E1", "V1", nullptr);
    EXPECT_EQ(escena_.NumeroRegistros(), 1);
    EXPECT_EQ(escena_.BuscarRegistro(1)->estado, 0);
    EXPECT_EQ(vista_.NumeroActores(), 0);
    EXPECT_EQ(vista_.Renders(), 0);
}

TEST_F(Dibujo, LaSuperficieSeTriangulaYLosBordesSonElPoligono) {
    // Five corners: a convex polygon of n points splits into n - 2 triangles, here 3.
    escena_.AnadirElemento(*Contorno({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {2, 5, 0}, {0, 3, 0}}), 1, 2,
                           "P1", "E1", "E1", nullptr);
    const poligono& r = *escena_.BuscarRegistro(1);
    // VTK pipelines run on demand; without this the mapper's input would not yet hold the
    // triangles.
    r.mapperSuperficie->Update();
    EXPECT_EQ(r.mapperSuperficie->GetInput()->GetNumberOfPolys(), 3);
    // The edges come from the untriangulated polygon, so the diagonals between triangles do not
    // appear as lines.
    EXPECT_EQ(r.mapperContorno->GetInput(), r.datosPoligono.Get());
    EXPECT_EQ(r.datosPoligono->GetPolys()->GetCellSize(0), 5);
}

}  // namespace
