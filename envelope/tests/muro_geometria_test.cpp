// The enclosure's 3-D outline from its location, outline, sizes and angles, through the frames
// of its space, floor and building; its failures and its drawing.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/tests/prueba_lista_errores.h"
#include "envelope/muro_cubierta.h"
#include "envelope/pared_exterior.h"
#include "envelope/tests/muros_prueba.h"

namespace {

using Propiedades = std::vector<std::pair<std::string, std::string>>;

// Applies the pairs in list order, numbers included, as text through the same setter.
void Poner(ObjetoBase& objeto, const Propiedades& propiedades) {
    for (const auto& [nombre, valor] : propiedades) {
        objeto.PonerTexto(nombre, valor);
    }
}

// A row describes the nested frames that place one wall: the wall in its space, the space on its
// floor, the floor in the building. Empty fields leave the fixture's values.
struct CasoGeometria {
    const char* nombre;
    Propiedades muro;
    const char* espacio;  // SPACE keys besides POLYGON and HEIGHT
    Propiedades planta;
    float azimutEdificio;
    const char* referencia;  // BUILD-PARAMETERS keys
    // Points in building coordinates, compared in order: the base edge first, then the top edge
    // backwards.
    std::vector<Point3> esperado;
};

class GeometriaMuro : public PruebaMurosCon<CasoGeometria> {};

// The frames are completed from the space outwards before the single call that computes the
// points, because that call reads them as they stand.
TEST_P(GeometriaMuro, PuntosEnElEdificio) {
    const CasoGeometria& c = GetParam();
    // A sheet of 2 by 1 for the row in which the wall has an outline of its own.
    AnadirPoligono("Hoja", {{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    LeerEspacio(*espacio_,
                Bloque("S1", std::string("POLYGON = \"Sala\"\nHEIGHT = 2.5\n") + c.espacio));
    Poner(*planta_, c.planta);
    Edificio& edificio = ObtenerEdificio("Edificio");
    edificio.LeerDeBDL(*LeerBDL::CrearDeTexto(
        std::string("$ e\n\"Edificio\" = BUILD-PARAMETERS\n") + c.referencia + "\n ..\n"));
    // Set after the block is read, so the row's turn stands whatever the reading leaves in the
    // property.
    edificio.PonerReal("Building", c.azimutEdificio);
    Muro& m = Nuevo<ParedExterior>(3);
    Poner(m, c.muro);
    m.CalcularGeometria3D();
    EsperarPuntos(PuntosDe(*m.ObtenerCoordenadas()), c.esperado);
    EXPECT_TRUE(Textos().empty());
}

// About 1.732: the sloping length is 3 / 0.866 = 3.464, and half of it is the lean. It must stand
// before the table, whose rows copy it while the file's constants are initialised.
const float kInclinado = 3.0F / std::sin(60.0F * 0.017453292F) * 0.5F;  // h / sin(t0) * cos(t)

// A wall on a side takes that side's length and direction, and the space's height of 2.5 unless it
// has its own. A free wall at azimuth a runs along (-cos a, sin a): with no turn, width 3 ends at
// x = -3; at 90, width 2 goes from (1,1) to (1,3). Floor and building turn clockwise, so 90 takes
// (4,0) to (0,-4); with the reference added, the last row ends its base at (100,46). A floor
// surface is listed in reverse order so that it faces down.
const CasoGeometria kGeometrias[] = {
    {"LadoUno",
     {{"Origen", "ESPCO-V1"}},
     "",
     {},
     0,
     "",
     {{0, 0, 0}, {4, 0, 0}, {4, 0, 2.5F}, {0, 0, 2.5F}}},
    {"LadoDos",
     {{"Origen", "ESPCO-V2"}},
     "",
     {},
     0,
     "",
     {{4, 0, 0}, {4, 3, 0}, {4, 3, 2.5F}, {4, 0, 2.5F}}},
    {"LadoCuatroHaciaMenosY",
     {{"Origen", "ESPCO-V4"}},
     "",
     {},
     0,
     "",
     {{0, 3, 0}, {0, 0, 0}, {0, 0, 2.5F}, {0, 3, 2.5F}}},
    {"AlturaYCotaPropias",
     {{"Origen", "ESPCO-V1"}, {"Z", "1"}, {"Altura", "2"}},
     "",
     {},
     0,
     "",
     {{0, 0, 1}, {4, 0, 1}, {4, 0, 3}, {0, 0, 3}}},
    {"TechoSobreElContorno",
     {{"Origen", "TECHO"}},
     "",
     {},
     0,
     "",
     {{0, 0, 2.5F}, {4, 0, 2.5F}, {4, 3, 2.5F}, {0, 3, 2.5F}}},
    {"SueloInvertido",
     {{"Origen", "SUELO"}},
     "",
     {},
     0,
     "",
     {{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}}},
    {"LibreConAnchura",
     {{"Anchura", "3"}},
     "",
     {},
     0,
     "",
     {{0, 0, 0}, {-3, 0, 0}, {-3, 0, 2.5F}, {0, 0, 2.5F}}},
    {"LibreGiradoYDesplazado",
     {{"Anchura", "2"}, {"Azimuth", "90"}, {"X", "1"}, {"Y", "1"}},
     "",
     {},
     0,
     "",
     {{1, 1, 0}, {1, 3, 0}, {1, 3, 2.5F}, {1, 1, 2.5F}}},
    {"PoligonoPropioSobreElLadoDos",
     {{"Origen", "ESPCO-V2"}, {"Poligono", "Hoja"}},
     "",
     {},
     0,
     "",
     {{4, 0, 0}, {4, 2, 0}, {4, 2, 1}, {4, 0, 1}}},
    // The tilted length is h / sin(t0): the top edge leans by it times cos(t), 3 higher.
    {"InclinadoSesenta",
     {{"Origen", "ESPCO-V1"}, {"Inclinación", "60"}, {"Altura", "3"}},
     "",
     {},
     0,
     "",
     {{0, 0, 0}, {4, 0, 0}, {4, kInclinado, 3}, {0, kInclinado, 3}}},
    // A space without a side of the floor is placed from the building's origin, and so are its
    // walls: the floor's offset and turn move neither; its level raises both.
    {"SinLadoLaPlantaDesplazadaSoloEleva",
     {{"Origen", "ESPCO-V1"}},
     "",
     {{"X", "10"}, {"Y", "5"}, {"Z", "3"}},
     0,
     "",
     {{0, 0, 3}, {4, 0, 3}, {4, 0, 5.5F}, {0, 0, 5.5F}}},
    {"SinLadoLaPlantaGiradaNoGira",
     {{"Origen", "ESPCO-V1"}},
     "",
     {{"Azimuth", "90"}},
     0,
     "",
     {{0, 0, 0}, {4, 0, 0}, {4, 0, 2.5F}, {0, 0, 2.5F}}},
    {"SobreUnLadoSigueLaPlantaDesplazada",
     {{"Origen", "ESPCO-V1"}},
     "LOCATION = FLOOR-V1",
     {{"X", "10"}, {"Y", "5"}, {"Z", "3"}},
     0,
     "",
     {{10, 5, 3}, {14, 5, 3}, {14, 5, 5.5F}, {10, 5, 5.5F}}},
    {"SobreUnLadoSigueLaPlantaGirada",
     {{"Origen", "ESPCO-V1"}},
     "LOCATION = FLOOR-V1",
     {{"Azimuth", "90"}},
     0,
     "",
     {{0, 0, 0}, {0, -4, 0}, {0, -4, 2.5F}, {0, 0, 2.5F}}},
    // A side the floor outline lacks places the space as one without a side.
    {"SobreUnLadoQueLaPlantaNoTiene",
     {{"Origen", "ESPCO-V1"}},
     "LOCATION = FLOOR-V9",
     {{"X", "10"}},
     0,
     "",
     {{0, 0, 0}, {4, 0, 0}, {4, 0, 2.5F}, {0, 0, 2.5F}}},
    {"EspacioSobreElLadoDosDeLaPlanta",
     {{"Origen", "ESPCO-V1"}},
     "LOCATION = FLOOR-V2\nZ = 1",
     {},
     0,
     "",
     {{10, 0, 1}, {10, 4, 1}, {10, 4, 3.5F}, {10, 0, 3.5F}}},
    {"EspacioDesplazado",
     {{"Origen", "ESPCO-V1"}},
     "X = 2\nY = 1",
     {},
     0,
     "",
     {{2, 1, 0}, {6, 1, 0}, {6, 1, 2.5F}, {2, 1, 2.5F}}},
    {"EdificioGiradoConReferencia",
     {{"Origen", "ESPCO-V1"}},
     "",
     {},
     90,
     "X-REF = 100\nY-REF = 50",
     {{100, 50, 0}, {100, 46, 0}, {100, 46, 2.5F}, {100, 50, 2.5F}}},
};

INSTANTIATE_TEST_SUITE_P(Tabla, GeometriaMuro, ::testing::ValuesIn(kGeometrias),
                         [](const auto& info) { return std::string(info.param.nombre); });

// --- Failures: the points stay as the last good computation left them -----------------------

struct CasoFallo {
    const char* nombre;
    // Applied to a wall that has already been computed on side 1.
    Propiedades cambio;
    // Applied to the floor at the same moment. No row expects both a message and a finding.
    Propiedades planta;
    const char* poligonoAvisado;  // nullptr: no message
    const char* ladoAnotado;      // the side the wall's finding names; nullptr: no finding
};

class FalloGeometria : public PruebaListaErroresSobre<PruebaMurosCon<CasoFallo>> {};

// A first good computation supplies the points to compare with; then the row breaks something and
// computes again. The wall must keep the old points and not end half updated.
TEST_P(FalloGeometria, ParaSinTocarLosPuntosConUnAvisoComoMucho) {
    const CasoFallo& c = GetParam();
    AnadirPoligono("Hoja", {{0, 0}, {2, 0}, {2, 1}, {0, 1}});
    Muro& m = Nuevo<ParedExterior>(3);
    m.PonerTexto("Origen", "ESPCO-V1");
    m.CalcularGeometria3D();
    // A copy taken before the change, because the second computation works on the wall's own
    // points.
    const std::vector<Point3> antes = PuntosDe(*m.ObtenerCoordenadas());
    Poner(m, c.cambio);
    Poner(*planta_, c.planta);
    m.CalcularGeometria3D();
    EsperarPuntos(PuntosDe(*m.ObtenerCoordenadas()), antes);
    // A side that the defined outline lacks is the wall's fault, named in the error list, not
    // the outline's.
    std::vector<std::string> hallazgos;
    if (c.ladoAnotado != nullptr) {
        // The literal is split after \xFA because the next letter, "a", is a hexadecimal digit and
        // would be taken into the escape.
        hallazgos.push_back("MURO EXTERIOR: " + m.ObtenerNombre() + ": est\xE1 en el lado " +
                            c.ladoAnotado +
                            ", que el pol\xEDgono Sala, de 4 lados, no tiene; el muro no se "
                            "sit\xFA" "a ni se dibuja.");
    }
    EXPECT_EQ(MensajesDeLaLista(), hallazgos);
    if (c.poligonoAvisado == nullptr) {
        EXPECT_TRUE(Textos().empty());
        return;
    }
    // Stops here if the count is wrong, so that the index below is valid.
    ASSERT_EQ(Textos().size(), 1U);
    EXPECT_EQ(Textos()[0], std::string("El Polígono \"") + c.poligonoAvisado +
                               "\" que está utilizando aun no ha sido definido.\n");
}

// A side is looked up in the space's outline even if the wall has its own: Hoja exists, yet V7
// fails against the four sides of Sala. Side numbers start at 1, so V0 fails too. The finding
// names what follows "ESPCO-", or the whole text when it is too short to have a side. An azimuth
// without a width stops the computation with neither message nor finding.
const CasoFallo kFallos[] = {
    {"PoligonoPropioAusente", {{"Poligono", "NoExiste"}}, {}, "NoExiste", nullptr},
    {"LadoQueElContornoNoTiene", {{"Origen", "ESPCO-V9"}}, {}, nullptr, "V9"},
    {"LadoCero", {{"Origen", "ESPCO-V0"}}, {}, nullptr, "V0"},
    {"LadoNoNumerico", {{"Origen", "ESPCO-VX"}}, {}, nullptr, "VX"},
    {"UbicacionCorta", {{"Origen", "ESPCO"}}, {}, nullptr, "ESPCO"},
    {"PoligonoPropioEnLadoQueNoTiene",
     {{"Poligono", "Hoja"}, {"Origen", "ESPCO-V7"}},
     {},
     nullptr,
     "V7"},
    {"ContornoDePlantaAusente", {}, {{"Poligono", "Falta"}}, "Falta", nullptr},
    {"AzimutSinAnchura", {{"Azimuth", "30"}}, {}, nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Tabla, FalloGeometria, ::testing::ValuesIn(kFallos),
                         [](const auto& info) { return std::string(info.param.nombre); });

class DibujoMuro : public PruebaMuros {};

// Computing also draws. The second call changes nothing in the wall but still reaches the scene,
// as an update under the same identifier and not as a second drawing.
TEST_F(DibujoMuro, PrimeroAnadeLuegoActualiza) {
    Muro& m = Nuevo<ParedExterior>(3);
    m.PonerTexto("Origen", "ESPCO-V1");
    m.CalcularGeometria3D();
    m.CalcularGeometria3D();
    const auto& llamadas = escena_.Llamadas();
    ASSERT_EQ(llamadas.size(), 2U);
    EXPECT_EQ(llamadas[0].operacion, OperacionEscena::Anadir);
    EXPECT_EQ(llamadas[0].objeto, &m);
    EXPECT_EQ(llamadas[1].operacion, OperacionEscena::Actualizar);
    for (const LlamadaEscena& llamada : llamadas) {
        EXPECT_EQ(llamada.id, m.ObtenerIdDibujo());
        EXPECT_EQ(llamada.tipo, 3);
        EXPECT_EQ(llamada.planta, "P1");
        EXPECT_EQ(llamada.espacio, "S1");
        EXPECT_EQ(llamada.elemento, "M1");
        EsperarPuntos(llamada.puntos, PuntosDe(*m.ObtenerCoordenadas()));
    }
    // Removal takes the drawing out of the scene, which then has nothing left.
    m.QuitarDibujo();
    EXPECT_TRUE(escena_.Dibujos().empty());
}

// The range check concerns drawing, not computing: the roof with its 2500 long outline gets its
// four vertices but no scene call, and a message names it. A wall of the same length made from its
// width is drawn without a further message.
TEST_F(DibujoMuro, UnContornoFueraDeRangoNoSeDibujaPeroUnRectanguloSi) {
    AnadirPoligono("Lejos", {{0, 0}, {2500, 0}, {2500, 1}, {0, 1}});
    auto& cubierta = Nuevo<MuroCubierta>(8, "Cubierta-Ba\xF1o");
    cubierta.PonerTexto("Poligono", "Lejos");
    cubierta.PonerTexto("Origen", "TECHO");
    cubierta.CalcularGeometria3D();
    EXPECT_EQ(cubierta.NumeroVertices(), 4);
    EXPECT_TRUE(escena_.Llamadas().empty());
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    // Named, in the box's encoding.
    EXPECT_EQ(mensajes_.Llamadas()[0].texto, "Coordenadas erróneas: Cubierta-Baño");
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Error");

    Muro& pared = Nuevo<ParedExterior>(3, "Larga");
    pared.PonerTexto("Anchura", "2500");
    pared.CalcularGeometria3D();
    // Both counts cover the whole test: the one drawing is this wall's, and the one message is
    // still the roof's.
    EXPECT_EQ(escena_.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes_.Llamadas().size(), 1U);
}

// In site coordinates (northings near 4.5e6 m) a floor on the space's outline lies exactly at its
// floor's level, and the range check measures from the building's own kilometre, not from the
// map's origin.
TEST_F(DibujoMuro, LejosDelOrigenElSueloQuedaEnSuNivelYSeDibuja) {
    // At this size a float moves in steps of 0.5, so whole metres are exact, but a level worked
    // out through such figures could easily miss by more than the centimetre the level test
    // allows.
    AnadirPoligono("Lejana",
                   {{440000, 4474000}, {440004, 4474000}, {440004, 4474003}, {440000, 4474003}});
    LeerEspacio(*espacio_, Bloque("S1", "POLYGON = \"Lejana\"\nHEIGHT = 2.5"));
    planta_->PonerTexto("Z", "3");
    // Recomputed after its outline and its floor's level have changed, so the space is up to date
    // before the wall is placed in it.
    espacio_->CalcularGeometria3D();
    Muro& suelo = Nuevo<ParedExterior>(3);
    suelo.PonerTexto("Origen", "SUELO");
    suelo.CalcularGeometria3D();
    ASSERT_EQ(suelo.NumeroVertices(), 4);
    for (int i = 0; i < 4; ++i) {
        // Exact on purpose of the case: a rounding error of any size in the level must fail.
        EXPECT_EQ(suelo.ObtenerCoordenadas()->Z(i), 3.0F) << i;
    }
    EXPECT_TRUE(suelo.EstaAlNivelDelSuelo());
    EXPECT_TRUE(mensajes_.Llamadas().empty());
    const auto& dibujos = escena_.Dibujos();
    EXPECT_NE(std::find(dibujos.begin(), dibujos.end(), suelo.ObtenerIdDibujo()), dibujos.end());
}

TEST_F(DibujoMuro, CambiosDeSistemaDeReferencia) {
    std::vector<PuntoPlano> puntos{{1, 0}, {0, 1}};
    // Input and output are the same vector, so the change must work in place. A turn of 90 is
    // clockwise, taking (1,0) to (0,-1); the shift of 5 in x follows and gives (5,-1). The
    // undefined y shift counts as 0.
    Muro::CambiarSistemaReferenciaSegmento({0, 0}, {1, 0}, 90.0F, 5.0F, NO_DEFINIDO, puntos,
                                           puntos);
    EXPECT_NEAR(puntos[0].x, 5.0F, 1e-5);
    EXPECT_NEAR(puntos[0].y, -1.0F, 1e-5);
    EXPECT_NEAR(puntos[1].x, 6.0F, 1e-5);
    EXPECT_NEAR(puntos[1].y, 0.0F, 1e-5);
    // The side is accepted as "V3" or with its prefix, as "ESPCO-V4" below. Side 3 runs from (4,3)
    // to (0,3).
    const auto lado = Muro::ObtenerExtremosLado("Sala", "V3");
    ASSERT_TRUE(lado);
    EXPECT_EQ(lado->inicio.x, 4.0F);
    EXPECT_EQ(lado->fin.y, 3.0F);
    // The last side closes the outline: it starts at the fourth vertex and ends at the first,
    // (0,0).
    const auto cierre = Muro::ObtenerExtremosLado("Sala", "ESPCO-V4");
    ASSERT_TRUE(cierre);
    EXPECT_EQ(cierre->fin.x, 0.0F);
    EXPECT_EQ(cierre->fin.y, 0.0F);
    EXPECT_TRUE(Textos().empty());
}

}  // namespace
