// From given vertices to the enclosure's own outline and orientation, and back; level tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/bd_poligonos.h"
#include "common/poligono.h"
#include "envelope/muro_cubierta.h"
#include "envelope/pared_interior.h"
#include "envelope/tests/muros_prueba.h"

namespace {

// The count is set first and the points are then placed by index; an empty list gives a set
// without points.
void Llenar(Coordenadas& puntos, const std::vector<Point3>& lista) {
    puntos.CopiarDe(static_cast<int>(lista.size()));
    for (std::size_t i = 0; i < lista.size(); ++i) {
        puntos.PonerPunto(static_cast<int>(i), lista[i].x, lista[i].y, lista[i].z);
    }
}

// A polygon that is not found gives an empty list, so callers compare the size before they index.
std::vector<std::pair<float, float>> VerticesDe(const std::string& nombre) {
    const auto* p = dynamic_cast<const Poligono*>(bdPoligonos::Instancia().BuscarPoligono(nombre));
    std::vector<std::pair<float, float>> v;
    for (int i = 0; p != nullptr && i < p->NumeroVertices(); ++i) {
        v.emplace_back(p->XVertice(i), p->YVertice(i));
    }
    return v;
}

class OrientacionMuro : public PruebaMuros {
  protected:
    // An interior wall of the space, with the vertices given as the neighbour pairing gives them.
    ParedInterior& ConVertices(const std::vector<Point3>& lista, const std::string& nombre = "M1") {
        auto& muro = Nuevo<ParedInterior>(5, nombre);
        // The space must be set before the vertices: PonerVertices derives outline and orientation
        // at once, and without a space it leaves the properties as they were.
        muro.PonerEspacioDeOrigen(planta_, "S1");
        Coordenadas puntos;
        Llenar(puntos, lista);
        muro.PonerVertices(puntos);
        return muro;
    }
};

// One set of vertices with the results of both orientation methods. The tilt is shared, while the
// azimuth can differ.
struct CasoOrientacion {
    const char* nombre;
    std::vector<Point3> vertices;
    float azimut;
    float azimutSinGiro;
    float inclinacion;
};

class TablaOrientacion : public PruebaMurosCon<CasoOrientacion> {};

// Takes the steps one by one on two separate walls: assign the vertices, build the outline, then
// compute the orientation with one method or the other. The separate walls keep the first result
// from reaching the second.
TEST_P(TablaOrientacion, AzimutEInclinacionDeLosVertices) {
    const CasoOrientacion& c = GetParam();
    for (const bool giro : {true, false}) {
        auto& m = Nuevo<ParedInterior>(5, giro ? "Con" : "Sin");
        m.PonerEspacioDeOrigen(planta_, "S1");
        m.AsignarVertices(c.vertices);
        m.ConstruirPoligono();
        if (giro) {
            m.CalcularOrientacion();
        } else {
            m.CalcularOrientacionSinGiro();
        }
        EXPECT_NEAR(Real(m, "Inclinación"), c.inclinacion, 1e-3) << giro;
        EXPECT_NEAR(Real(m, "Azimuth"), giro ? c.azimut : c.azimutSinGiro, 1e-3) << giro;
    }
    EXPECT_TRUE(Textos().empty());
}

// The azimuth is that of the outward direction, clockwise from +y: a wall facing -y has 180, one
// facing +x has 90. A tilt of 0 faces up and 180 down. Flat surfaces take it from the first edge,
// and there the method without turn gives 90 less; on upright walls both agree. The last row rises
// 0.5 in 100, about 0.29 degrees, and still yields a tilt of 0.
const CasoOrientacion kOrientaciones[] = {
    {"FachadaHaciaMenosY", {{0, 0, 0}, {4, 0, 0}, {4, 0, 2.5F}, {0, 0, 2.5F}}, 180, 180, 90},
    {"FachadaHaciaMasX", {{0, 0, 0}, {0, 4, 0}, {0, 4, 2.5F}, {0, 0, 2.5F}}, 90, 90, 90},
    {"HorizontalHaciaArriba", {{0, 0, 3}, {4, 0, 3}, {4, 3, 3}, {0, 3, 3}}, 180, 90, 0},
    {"HorizontalHaciaAbajo", {{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}}, 90, 0, 180},
    // Nearly horizontal: taken as flat, its azimuth from the first edge.
    {"CasiHorizontal", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0.5F}, {0, 100, 0.5F}}, 180, 90, 0},
};

INSTANTIATE_TEST_SUITE_P(Tabla, TablaOrientacion, ::testing::ValuesIn(kOrientaciones),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The outline is flat, in the wall's own axes: x along the base edge and y up the wall, so the
// height of 2.5 appears as y. The first vertex becomes X, Y and Z.
TEST_F(OrientacionMuro, FachadaDaPoligonoYPropiedadesFijadas) {
    auto& m = ConVertices({{0, 0, 0}, {4, 0, 0}, {4, 0, 2.5F}, {0, 0, 2.5F}});
    const std::string poligono = Texto(m, "Poligono");
    EXPECT_EQ(poligono.rfind("M1_Poligono", 0), 0U);
    EXPECT_EQ(poligono, m.ObtenerNombrePoligonoPropio());
    const auto v = VerticesDe(poligono);
    const std::vector<std::pair<float, float>> esperado{{0, 0}, {4, 0}, {4, 2.5F}, {0, 2.5F}};
    ASSERT_EQ(v.size(), esperado.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(v[i].first, esperado[i].first, 1e-5);
        EXPECT_NEAR(v[i].second, esperado[i].second, 1e-5);
    }
    EXPECT_EQ(Real(m, "X"), 0.0F);
    EXPECT_EQ(Real(m, "Y"), 0.0F);
    EXPECT_EQ(Real(m, "Z"), 0.0F);
    // The base lies on side 1 of the space, yet no side is assigned; the wall is placed by its
    // coordinates and angles instead.
    EXPECT_EQ(Texto(m, "Origen"), "Ninguno");
    // Black marks the values that the derivation has set, as opposed to the default green.
    for (const char* nombre : {"X", "Y", "Z", "Azimuth", "Inclinación", "Origen", "Poligono"}) {
        EXPECT_EQ(Color(m, nombre), kColorNegro) << nombre;
    }
}

// Derivation and computation must undo each other, point by point and in the same order. The third
// wall is the demanding one: it is not parallel to an axis and starts at height 0.5.
TEST_F(OrientacionMuro, VerticesAGeometriaReproducenLosVertices) {
    const std::vector<std::vector<Point3>> casos{
        {{0, 0, 0}, {4, 0, 0}, {4, 0, 2.5F}, {0, 0, 2.5F}},
        {{4, 0, 0}, {4, 3, 0}, {4, 3, 2.5F}, {4, 0, 2.5F}},
        {{1, 1, 0.5F}, {3, 2, 0.5F}, {3, 2, 2}, {1, 1, 2}},
        {{0, 0, 2.5F}, {4, 0, 2.5F}, {4, 3, 2.5F}, {0, 3, 2.5F}},
    };
    int k = 0;
    for (const auto& vertices : casos) {
        auto& m = ConVertices(vertices, "R" + std::to_string(k++));
        m.CalcularGeometria3D();
        EsperarPuntos(PuntosDe(*m.ObtenerCoordenadas()), vertices);
    }
    EXPECT_TRUE(Textos().empty());
}

// Building again from unchanged vertices reuses the outline. New vertices add a polygon to the
// store, so the count goes up by one and not by two.
TEST_F(OrientacionMuro, UnaSegundaConstruccionNoCreaOtroPoligono) {
    auto& m = ConVertices({{0, 0, 0}, {4, 0, 0}, {4, 0, 2.5F}, {0, 0, 2.5F}});
    const int poligonos = bdPoligonos::Instancia().NumeroHijos();
    m.ConstruirPoligono();
    EXPECT_EQ(bdPoligonos::Instancia().NumeroHijos(), poligonos);
    Coordenadas otros;
    Llenar(otros, {{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {0, 0, 1}});
    m.PonerVertices(otros);
    EXPECT_EQ(bdPoligonos::Instancia().NumeroHijos(), poligonos + 1);
}

// With true, the horizontal 4 by 3 outline comes out as 3 by 4: axes swapped and order reversed
// around the first vertex, as in the mirror of a floor. The azimuth of 90 is the one that fits
// those axes.
TEST_F(OrientacionMuro, ConstruirConSentidoInvierteYCambiaLosEjes) {
    auto& m = Nuevo<ParedInterior>(5);
    m.PonerEspacioDeOrigen(planta_, "S1");
    m.AsignarVertices(std::vector<Point3>{{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}});
    m.ConstruirPoligonoConSentido(true);
    m.CalcularOrientacionSinGiro();
    const auto v = VerticesDe(Texto(m, "Poligono"));
    const std::vector<std::pair<float, float>> esperado{{0, 0}, {3, 0}, {3, 4}, {0, 4}};
    ASSERT_EQ(v.size(), esperado.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(v[i].first, esperado[i].first, 1e-5) << i;
        EXPECT_NEAR(v[i].second, esperado[i].second, 1e-5) << i;
    }
    EXPECT_EQ(Real(m, "Azimuth"), 90.0F);
}

struct CasoAviso {
    const char* nombre;
    const char* azimut;  // nullptr: never set
    bool avisa;
};

class AvisoAzimutEspacio : public PruebaMurosCon<CasoAviso> {};

// A space turned on its floor triggers a warning but does not stop the derivation, nor does its
// turn enter the resulting azimuth.
TEST_P(AvisoAzimutEspacio, SoloEntreUnaCentesimaYDiezMil) {
    const CasoAviso& c = GetParam();
    // Without a value the fixture's space is left as it is, with no AZIMUTH key read.
    if (c.azimut != nullptr) {
        LeerEspacio(*espacio_,
                    Bloque("S1", std::string("POLYGON = \"Sala\"\nAZIMUTH = ") + c.azimut));
    }
    auto& m = Nuevo<ParedInterior>(5);
    m.PonerEspacioDeOrigen(planta_, "S1");
    Coordenadas puntos;
    Llenar(puntos, {{0, 0, 0}, {4, 0, 0}, {4, 0, 2.5F}, {0, 0, 2.5F}});
    m.PonerVertices(puntos);
    if (!c.avisa) {
        EXPECT_TRUE(Textos().empty());
        return;
    }
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes_.Llamadas()[0].texto,
              "El espacio S1 tiene definido un azimtut sobre la planta. \nEl elemento M1 puede NO "
              "SER CORRECTO.");
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Información");
    EXPECT_EQ(Real(m, "Azimuth"), 180.0F);  // the derivation goes on
}

// The size counts and not the sign: 45 and -45 both warn, while 0.005 is taken as no turn and
// 20000 as no usable value.
const CasoAviso kAvisos[] = {
    {"SinAzimut", nullptr, false}, {"CasiCero", "0.005", false}, {"Positivo", "45", true},
    {"Negativo", "-45", true},     {"Enorme", "20000", false},
};

INSTANTIATE_TEST_SUITE_P(Tabla, AvisoAzimutEspacio, ::testing::ValuesIn(kAvisos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// No points, two points and three points in a line define no plane, so there is no normal and
// nothing is derived.
TEST_F(OrientacionMuro, SinPlanoOSinEspacioNoCambiaNada) {
    const std::vector<std::vector<Point3>> degenerados{
        {}, {{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}};
    int k = 0;
    for (const auto& vertices : degenerados) {
        auto& m = ConVertices(vertices, "D" + std::to_string(k++));
        EXPECT_FALSE(m.ObtenerNormal()) << k;
        EXPECT_EQ(Texto(m, "Poligono"), "Ninguno") << k;
        EXPECT_EQ(Color(m, "Azimuth"), kColorVerde) << k;
    }
    auto& huerfano = Nuevo<ParedInterior>(5, "H");
    huerfano.PonerEspacioDeOrigen(planta_, "NoExiste");
    Coordenadas puntos;
    Llenar(puntos, {{0, 0, 0}, {4, 0, 0}, {4, 0, 2.5F}, {0, 0, 2.5F}});
    huerfano.PonerVertices(puntos);
    // The normal comes from the vertices alone and exists without a space, but the properties stay
    // at their defaults because the named space was not found.
    EXPECT_TRUE(huerfano.ObtenerNormal());
    EXPECT_EQ(Texto(huerfano, "Origen"), "Ninguno");
    EXPECT_EQ(Color(huerfano, "Azimuth"), kColorVerde);
    EXPECT_TRUE(Textos().empty());
}

// The limit is a hundredth: a floor at 0.0099 counts as level and one at 0.0101 does not. The roof
// at the top of the space meets the upper level and not the lower one.
TEST_F(OrientacionMuro, NivelesConTolerenciaEstricta) {
    struct Caso {
        float z;
        bool suelo;
    };
    for (const Caso c : {Caso{0.0F, true}, Caso{0.0099F, true}, Caso{0.0101F, false}}) {
        auto& m = Nuevo<MuroCubierta>(8, "C" + std::to_string(c.z));
        m.PonerTexto("Origen", "SUELO");
        m.PonerTexto("Z", std::to_string(c.z));
        m.CalcularGeometria3D();
        EXPECT_EQ(m.EstaAlNivelDelSuelo(), c.suelo) << c.z;
    }
    auto& techo = Nuevo<MuroCubierta>(8, "T");
    techo.PonerTexto("Origen", "TECHO");
    techo.CalcularGeometria3D();
    EXPECT_TRUE(techo.EstaAlNivelDelTecho());
    EXPECT_FALSE(techo.EstaAlNivelDelSuelo());
    // A wall whose geometry was not computed has no points and is not at ground level.
    EXPECT_FALSE(Nuevo<MuroCubierta>(8, "SinPuntos").EstaAlNivelDelSuelo());
}

// The name is matched letter by letter, so "hoja" does not count as a use of "Hoja".
TEST_F(OrientacionMuro, UsosDelPoligonoDistinguenMayusculas) {
    auto& m = Nuevo<ParedInterior>(5);
    m.PonerTexto("Poligono", "Hoja");
    EXPECT_EQ(m.ContarUsosPoligono("Hoja"), 1);
    EXPECT_EQ(m.ContarUsosPoligono("hoja"), 0);
    EXPECT_FALSE(m.DependeDePlanta());
}

}  // namespace
