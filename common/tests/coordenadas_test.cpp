/*
 * Exercises a list of 3D points and what is worked out from it: area, normal and orientation text,
 * plan region, nearest point, reversal, mean height and cyclic comparison. Two results are stored
 * rather than followed live: the normal, set by Area or ComprobarPoligono, and the plan region,
 * made by Liberar. Changing points leaves both as they were, so the order of calls matters in
 * these tests. The search radius and the decimal separator are shared state outside the list, set
 * before the call that uses them.
 */
#include "common/coordenadas.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/radio_seleccion.h"
#include "common/tests/prueba_modelo.h"
#include "platform/numeros_usuario.h"

namespace {

constexpr auto kPorNombre = [](const auto& info) { return std::string(info.param.nombre); };
constexpr float kTolerancia = 1e-5F;

// CopiarDe must come first because it sets the number of points, and PonerPunto ignores an index
// outside the list. Filling calculates neither the normal nor the region, so a test that needs
// them calls Area, ComprobarPoligono or Liberar afterwards.
void Llenar(Coordenadas& lista, const std::vector<Point3>& puntos) {
    lista.CopiarDe(static_cast<int>(puntos.size()));
    for (std::size_t i = 0; i < puntos.size(); ++i) {
        lista.PonerPunto(static_cast<int>(i), puntos[i].x, puntos[i].y, puntos[i].z);
    }
}

std::vector<Point3> Puntos(const Coordenadas& lista) {
    std::vector<Point3> puntos;
    for (int i = 0; i < lista.NumeroPuntos(); ++i) {
        float x = 0.0F, y = 0.0F, z = 0.0F;
        lista.ObtenerPunto(i, x, y, z);
        puntos.emplace_back(x, y, z);
    }
    return puntos;
}

// Compares without tolerance, which suits coordinates that are only copied or moved about. A NaN
// coordinate makes two lists differ even when both hold it in the same place.
bool Iguales(const std::vector<Point3>& a, const std::vector<Point3>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) {
            return false;
        }
    }
    return true;
}

// Corners of the unit square, counter-clockwise seen from above: in the order kA, kB, kC, kD the
// normal is +z, and in reverse it is -z.
const Point3 kA(0, 0, 0), kB(1, 0, 0), kC(1, 1, 0), kD(0, 1, 0);
const Point3 kSinNumero(std::numeric_limits<float>::quiet_NaN(), 0, 0);
const Point3 kInfinito(std::numeric_limits<float>::infinity(), 0, 0);

// ---------------------------------------------------------------------------------------------
// Area, normal and orientation of a list's points.

struct CasoPlano {
    const char* nombre;
    std::vector<Point3> puntos;
    float area;
    // Empty when the points span no plane; ComprobarPoligono must then return null.
    std::optional<Vector3> normal;
    // Written with a point as decimal separator; the empty text goes with a missing normal.
    const char* orientacion;
};

class PlanoDeLosPuntos : public PruebaModeloCon<CasoPlano> {};

TEST_P(PlanoDeLosPuntos, AreaNormalYOrientacion) {
    const CasoPlano& c = GetParam();
    Coordenadas lista;
    Llenar(lista, c.puntos);

    EXPECT_NEAR(lista.Area(), c.area, 1e-4F);
    // Read before ComprobarPoligono has run, so this shows that Area stores the normal too. The
    // same check at the end shows that ComprobarPoligono leaves an equal one.
    EXPECT_EQ(lista.Orientacion(), c.orientacion);
    const Vector3* normal = lista.ComprobarPoligono();
    // Must be an ASSERT: the lines below dereference the expected normal, which is only valid when
    // both sides agree that there is one.
    ASSERT_EQ(normal != nullptr, c.normal.has_value());
    if (normal != nullptr) {
        EXPECT_NEAR(normal->x, c.normal->x, kTolerancia);
        EXPECT_NEAR(normal->y, c.normal->y, kTolerancia);
        EXPECT_NEAR(normal->z, c.normal->z, kTolerancia);
    }
    EXPECT_EQ(lista.Orientacion(), c.orientacion);
}

// Half the square root of 2, the x and y size of a unit vector at 45 degrees.
const float kR = 0.70710678F;

// Order of the points decides the facing. For MuroHaciaMenosX the cross products of the two fan
// triangles from the first point are (-12, 0, 0) each; half their sum has length 12, the area, and
// points to -x, which reads as 270.0. The walls show the angle growing from +y (0) through +x (90)
// and -y (180) to -x (270). UConcava is a 6 by 4 rectangle, 24, less a 2 by 2 notch, 4, hence 20.
INSTANTIATE_TEST_SUITE_P(
    Tabla, PlanoDeLosPuntos,
    ::testing::Values(
        CasoPlano{"Cuadrado", {kA, kB, kC, kD}, 1.0F, Vector3(0, 0, 1), "Horizontal"},
        CasoPlano{"CuadradoAlReves", {kA, kD, kC, kB}, 1.0F, Vector3(0, 0, -1), "Horizontal"},
        CasoPlano{"MuroHaciaMenosX",
                  {{0, 0, 0}, {0, 0, 3}, {0, 4, 3}, {0, 4, 0}},
                  12.0F,
                  Vector3(-1, 0, 0),
                  "270.0"},
        CasoPlano{"MuroHaciaMasX",
                  {{0, 4, 0}, {0, 4, 3}, {0, 0, 3}, {0, 0, 0}},
                  12.0F,
                  Vector3(1, 0, 0),
                  "90.0"},
        CasoPlano{"MuroHaciaMasY",
                  {{4, 0, 0}, {0, 0, 0}, {0, 0, 3}, {4, 0, 3}},
                  12.0F,
                  Vector3(0, 1, 0),
                  "0.0"},
        CasoPlano{"MuroHaciaMenosY",
                  {{4, 0, 0}, {4, 0, 3}, {0, 0, 3}, {0, 0, 0}},
                  12.0F,
                  Vector3(0, -1, 0),
                  "180.0"},
        CasoPlano{"MuroANoreste",
                  {{0, 0, 0}, {0, 0, 3}, {1, -1, 3}, {1, -1, 0}},
                  4.2426407F,
                  Vector3(kR, kR, 0),
                  "45.0"},
        CasoPlano{"MuroASuroeste",
                  {{0, 0, 0}, {1, -1, 0}, {1, -1, 3}, {0, 0, 3}},
                  4.2426407F,
                  Vector3(-kR, -kR, 0),
                  "225.0"},
        // A tilted face: the angle counts the tilt, it is not a compass bearing.
        CasoPlano{"Inclinado",
                  {{0, 0, 0}, {0, -0.8660254F, 0.5F}, {1, -0.8660254F, 0.5F}, {1, 0, 0}},
                  1.0F,
                  Vector3(0, 0.5F, 0.8660254F),
                  "60.0"},
        // Points n-1, 0 and 1 on one line: the area is the fan's, the normal is sought further
        // along the outline, so a wall still faces its way.
        CasoPlano{"PrimerPuntoEnMedioDeUnLado",
                  {{0.5F, 0, 0}, kB, kC, kD, kA},
                  1.0F,
                  Vector3(0, 0, 1),
                  "Horizontal"},
        CasoPlano{"MuroConPrimerPuntoEnMedioDeUnLado",
                  {{0, 2, 0}, {0, 4, 0}, {0, 4, 3}, {0, 0, 3}, {0, 0, 0}},
                  12.0F,
                  Vector3(1, 0, 0),
                  "90.0"},
        // A concave outline whose first point lies in the middle of a side: each triangle of
        // the fan counts with its sign, so the notch is not counted as covered.
        CasoPlano{"UConcava",
                  {{3, 0, 0},
                   {6, 0, 0},
                   {6, 4, 0},
                   {4, 4, 0},
                   {4, 2, 0},
                   {2, 2, 0},
                   {2, 4, 0},
                   {0, 4, 0},
                   {0, 0, 0}},
                  20.0F,
                  Vector3(0, 0, 1),
                  "Horizontal"},
        CasoPlano{"UConcavaConElPrimeroRepetido",
                  {{3, 0, 0},
                   {6, 0, 0},
                   {6, 4, 0},
                   {4, 4, 0},
                   {4, 2, 0},
                   {2, 2, 0},
                   {2, 4, 0},
                   {0, 4, 0},
                   {0, 0, 0},
                   {3, 0, 0}},
                  20.0F,
                  Vector3(0, 0, 1),
                  "Horizontal"},
        CasoPlano{"DosPuntos", {kA, kB}, 0.0F, std::nullopt, ""},
        CasoPlano{"Alineados", {kA, kB, {2, 0, 0}}, 0.0F, std::nullopt, ""},
        CasoPlano{"Vacia", {}, 0.0F, std::nullopt, ""}),
    kPorNombre);

TEST_F(PruebaModelo, SinCalcularNoHayNormalNiOrientacion) {
    Coordenadas lista;
    Llenar(lista, {kA, kB, kC, kD});
    // Filled but not calculated: the text is empty, although these points would give "Horizontal"
    // once Area had run.
    EXPECT_EQ(lista.Orientacion(), "");
}

TEST_F(PruebaModelo, LaOrientacionLlevaElSeparadorDelUsuario) {
    plataforma::PonerSeparadorDecimal(',');
    Coordenadas lista;
    Llenar(lista, {{0, 0, 0}, {0, 0, 3}, {0, 4, 3}, {0, 4, 0}});
    // Called for its side effect: it stores the normal that Orientacion turns into text. The area
    // itself is not needed here.
    lista.Area();
    EXPECT_EQ(lista.Orientacion(), "270,0");
}

TEST_F(PruebaModelo, LaNormalSeQuedaHastaQueSeCalculaOtraVez) {
    Coordenadas lista;
    Llenar(lista, {{0, 0, 0}, {0, 0, 3}, {0, 4, 3}, {0, 4, 0}});
    lista.Area();
    lista.CopiarPuntos();  // the points now face +x
    EXPECT_EQ(lista.Orientacion(), "270.0");
    // Puts all four points at the origin, where no normal exists, yet the stored one survives and
    // still reads 270.0.
    lista.CopiarDe(4);
    EXPECT_EQ(lista.Orientacion(), "270.0");
    Llenar(lista, {kA, kB, kC, kD});
    // This is the call that replaces the stored normal; refilling the list just above did not.
    lista.ComprobarPoligono();
    EXPECT_EQ(lista.Orientacion(), "Horizontal");
}

struct CasoTexto {
    const char* nombre;
    Vector3 normal;
    const char* texto;
};

class Texto : public PruebaModeloCon<CasoTexto> {};

TEST_P(Texto, TextoDeLaNormal) {
    EXPECT_EQ(TextoOrientacion(GetParam().normal), GetParam().texto);
}

// The expected angles are the arc cosine of y in degrees, taken from 360 when x is below -0.01.
// For (-0.0101, 0.99995) the arc cosine is about 0.57, giving 359.4; for (-0.005, 0.99999) it is
// about 0.26 and stays 0.3. Steep normals give a word instead: z = 0.995 reads "Horizontal", while
// z = 0.989 still gives an angle, 81.4.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Texto,
    ::testing::Values(CasoTexto{"MasY", Vector3(0, 1, 0), "0.0"},
                      CasoTexto{"MasX", Vector3(1, 0, 0), "90.0"},
                      CasoTexto{"MenosY", Vector3(0, -1, 0), "180.0"},
                      CasoTexto{"MenosX", Vector3(-1, 0, 0), "270.0"},
                      CasoTexto{"Noreste", Vector3(0.7071F, 0.7071F, 0), "45.0"},
                      // Not mirrored: x is not below -0.01.
                      CasoTexto{"CasiMasY", Vector3(-0.005F, 0.99999F, 0), "0.3"},
                      CasoTexto{"Mirando0_01AlOeste", Vector3(-0.0101F, 0.99995F, 0), "359.4"},
                      CasoTexto{"Arriba", Vector3(0, 0, 1), "Horizontal"},
                      CasoTexto{"Abajo", Vector3(0, 0, -1), "Horizontal"},
                      CasoTexto{"CasiArriba", Vector3(0.1F, 0, 0.995F), "Horizontal"},
                      CasoTexto{"NoTanArriba", Vector3(0, 0.15F, 0.989F), "81.4"},
                      // Rounding put a unit component just beyond 1: the angle is that of 1.
                      CasoTexto{"YPasadaDeUno", Vector3(0, 1.0000001F, 0), "0.0"},
                      CasoTexto{"YPasadaDeMenosUno", Vector3(0, -1.0000001F, 0), "180.0"}),
    kPorNombre);

// ---------------------------------------------------------------------------------------------
// Plan regions.

class RegionDeLosPuntos : public PruebaModelo {
  protected:
    static void Cuadrado(Coordenadas& lista, float x, float y, float lado) {
        Llenar(lista, {{x, y, 3}, {x + lado, y, 3}, {x + lado, y + lado, 3}, {x, y + lado, 3}});
        // Builds the plan region from the points as they now stand, so it has to follow the
        // filling. PonerContorno and ObtenerContorno work on that region, not on the points.
        lista.Liberar();
    }
};

TEST_F(RegionDeLosPuntos, CuadradosSolapadosPorLaMitad) {
    Coordenadas a, b;
    Cuadrado(a, 0, 0, 1);
    Cuadrado(b, 0.5F, 0, 1);
    const auto interseccion = a.PonerContorno(&b);
    ASSERT_TRUE(interseccion);
    // Regions are measured in thousandths of the list's unit: the overlap is 0.5 by 1, that is 500
    // by 1000.
    EXPECT_DOUBLE_EQ(interseccion->Area(), 500000.0);
    // The lists keep their own regions.
    EXPECT_DOUBLE_EQ(a.ObtenerContorno()->Area(), 1e6);
    EXPECT_DOUBLE_EQ(b.ObtenerContorno()->Area(), 1e6);
    EXPECT_TRUE(Textos().empty());
}

TEST_F(RegionDeLosPuntos, CuadradosApartadosNoSeCortan) {
    Coordenadas a, b;
    Cuadrado(a, 0, 0, 1);
    Cuadrado(b, 2, 0, 1);
    EXPECT_FALSE(a.PonerContorno(&b));
}

TEST_F(RegionDeLosPuntos, ElContornoEsExteriorSeaCualSeaElSentido) {
    Coordenadas lista;
    Llenar(lista, {kA, kD, kC, kB});  // clockwise
    lista.Liberar();
    ASSERT_TRUE(lista.ObtenerContorno());
    ASSERT_EQ(lista.ObtenerContorno()->Contornos().size(), 1U);
    // The clockwise order must not turn the outline into a hole, which would leave the list
    // without a covered area.
    EXPECT_FALSE(lista.ObtenerContorno()->Contornos()[0].hueco);
    EXPECT_DOUBLE_EQ(lista.ObtenerContorno()->Area(), 1e6);
}

TEST_F(RegionDeLosPuntos, LasMilesimasSeTruncanHaciaCero) {
    Coordenadas lista;
    Llenar(lista, {{0.0019F, -0.0019F, 0}, {1, -0.0019F, 0}, {0.0019F, 1, 0}});
    lista.Liberar();
    const auto& puntos = lista.ObtenerContorno()->Contornos()[0].puntos;
    ASSERT_EQ(puntos.size(), 3U);
    // 0.0019 becomes 1.9 thousandths and is cut to 1; -0.0019 becomes -1.9 and is cut to -1, where
    // rounding down would give -2.
    EXPECT_EQ(puntos[0], (plataforma::PuntoRejilla{1, -1}));
    EXPECT_EQ(puntos[1], (plataforma::PuntoRejilla{1000, -1}));
}

TEST_F(RegionDeLosPuntos, SinListaUnMensajeYNada) {
    Coordenadas a;
    Cuadrado(a, 0, 0, 1);
    // A null list is reported to the user with one message. A list that merely has no region gives
    // the same false result in silence, as the next test shows.
    EXPECT_FALSE(a.PonerContorno(nullptr));
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes_.Llamadas()[0].texto, "Error en las coordenadas del espacio");
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Error");
    EXPECT_EQ(mensajes_.Llamadas()[0].icono, plataforma::Icono::Ninguno);
}

TEST_F(RegionDeLosPuntos, UnaListaSinRegionCuentaComoVacia) {
    Coordenadas a, sinRegion, vacia;
    Cuadrado(a, 0, 0, 1);
    Llenar(sinRegion, {kA, kB, kC, kD});  // never made its region
    vacia.CopiarDe(0);
    vacia.Liberar();
    EXPECT_FALSE(vacia.ObtenerContorno());
    EXPECT_FALSE(a.PonerContorno(&sinRegion));
    EXPECT_FALSE(a.PonerContorno(&vacia));
    // Emptiness counts on either side: here the list that is called has no region and the argument
    // does.
    EXPECT_FALSE(vacia.PonerContorno(&a));
    EXPECT_TRUE(Textos().empty());
}

TEST_F(RegionDeLosPuntos, LaRegionSigueALosPuntosSoloAlRehacerla) {
    Coordenadas a, b;
    Cuadrado(a, 0, 0, 1);
    Cuadrado(b, 0.5F, 0, 1);
    Llenar(b, {{5, 5, 0}, {6, 5, 0}, {6, 6, 0}});  // b's region is still the old square
    EXPECT_TRUE(a.PonerContorno(&b));
    b.Liberar();
    // After the rebuild b is a triangle between (5, 5) and (6, 6), well away from the unit square
    // of a, so nothing is shared.
    EXPECT_FALSE(a.PonerContorno(&b));
}

// ---------------------------------------------------------------------------------------------
// Point near a plan position.

struct CasoCercano {
    const char* nombre;
    std::optional<float> radio;  // none: no reader installed
    float x;
    float y;
    // Index of the expected point, or -1 when no point lies within the radius.
    int indice;
};

class Cercano : public PruebaModeloCon<CasoCercano> {};

TEST_P(Cercano, PrimerPuntoDentroDelRadio) {
    const CasoCercano& c = GetParam();
    if (c.radio) {
        // The radius is copied into the reader, which therefore does not depend on the test
        // parameter staying alive.
        PonerLectorRadioSeleccion([r = *c.radio] { return r; });
    }
    Coordenadas lista;
    // Each z is 7 plus the index, so the z of the point returned tells which one it is.
    Llenar(lista, {{0, 0, 7}, {0.3F, 0, 8}, {4, 0, 9}});
    // A value that no search over three points can give: the call has to write the index even when
    // it finds nothing.
    int indice = 99;
    const Vec3d* punto = lista.BuscarPuntoCercano(c.x, c.y, indice);
    EXPECT_EQ(indice, c.indice);
    ASSERT_EQ(punto != nullptr, c.indice >= 0);
    if (punto != nullptr) {
        EXPECT_EQ(punto->z, 7.0 + c.indice);
    }
}

// EnElBorde lies exactly 0.5 from the point at (4, 0), so the radius itself counts as inside. In
// DosDentroGanaElPrimero the second point is nearer, 0.1 against 0.2, but the first match is
// taken, not the closest. With a radius of 0.05, a distance of 0.04 is found and one of 0.1 is
// not.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Cercano,
    ::testing::Values(
        // Fresh defaults: 0.5. Both first points lie within it; the lower index wins.
        CasoCercano{"DosDentroGanaElPrimero", std::nullopt, 0.2F, 0.0F, 0},
        CasoCercano{"EnElBorde", std::nullopt, 4.0F, 0.5F, 2},
        CasoCercano{"NingunoDentro", std::nullopt, 2.0F, 2.0F, -1},
        CasoCercano{"LaZNoCuenta", std::nullopt, 4.0F, 0.0F, 2},
        CasoCercano{"RadioDeLosDefectos", 0.05F, 0.3F, 0.04F, 1},
        CasoCercano{"FueraDelRadioDeLosDefectos", 0.05F, 0.2F, 0.0F, -1}),
    kPorNombre);

TEST_F(PruebaModelo, ElRadioSeLeeEnCadaBusqueda) {
    float radio = 0.1F;
    // Captured by reference so that the change below reaches the reader. The point is 0.3 away:
    // outside 0.1, inside 0.4.
    PonerLectorRadioSeleccion([&radio] { return radio; });
    Coordenadas lista;
    Llenar(lista, {{1, 1, 0}});
    int indice = 0;
    EXPECT_FALSE(lista.BuscarPuntoCercano(1.3F, 1, indice));
    radio = 0.4F;
    EXPECT_TRUE(lista.BuscarPuntoCercano(1.3F, 1, indice));
    // Drops the installed reader, so the radius returns to its initial value. It also ends the
    // reader's reference to the local variable before that goes out of scope.
    singletons::LiberarTodos();
    EXPECT_EQ(RadioSeleccion(), kRadioSeleccionInicial);
}

TEST_F(PruebaModelo, UnaListaVaciaNoTienePuntoCercano) {
    Coordenadas lista;
    int indice = 5;
    EXPECT_FALSE(lista.BuscarPuntoCercano(0, 0, indice));
    // The index is overwritten although there was no point to look at, so a caller never keeps a
    // stale 5.
    EXPECT_EQ(indice, -1);
}

// ---------------------------------------------------------------------------------------------
// Reversal, mean height, comparison.

TEST_F(PruebaModelo, LaInversionConservaElPrimerPunto) {
    Coordenadas lista;
    Llenar(lista, {kA, kB, kC, kD});
    // Reverses the list in place around its first point: A B C D becomes A D C B. Doing it twice
    // therefore restores the original order.
    lista.CopiarPuntos();
    EXPECT_TRUE(Iguales(Puntos(lista), {kA, kD, kC, kB}));
    lista.CopiarPuntos();
    EXPECT_TRUE(Iguales(Puntos(lista), {kA, kB, kC, kD}));

    Coordenadas vacia, uno;
    vacia.CopiarPuntos();
    EXPECT_EQ(vacia.NumeroPuntos(), 0);
    Llenar(uno, {kC});
    uno.CopiarPuntos();
    EXPECT_TRUE(Iguales(Puntos(uno), {kC}));
}

TEST_F(PruebaModelo, AlturaMedia) {
    Coordenadas lista;
    Llenar(lista, {{0, 0, 0}, {1, 0, 0}, {1, 0, 3}, {0, 0, 3}});
    // Mean of the z of the points: (0 + 0 + 3 + 3) / 4.
    EXPECT_FLOAT_EQ(lista.AlturaMedia(), 1.5F);
    Coordenadas vacia;
    // No points gives 0 rather than a division by zero.
    EXPECT_EQ(vacia.AlturaMedia(), 0.0F);
}

struct CasoCoinciden {
    const char* nombre;
    std::vector<Point3> una;
    std::vector<Point3> otra;
    bool coinciden;
};

class Coinciden : public PruebaModeloCon<CasoCoinciden> {};

TEST_P(Coinciden, MismosPuntosEnElMismoCiclo) {
    Coordenadas una, otra;
    Llenar(una, GetParam().una);
    Llenar(otra, GetParam().otra);
    // The lists match when one is the other started from a different point and followed in the
    // same direction.
    EXPECT_EQ(una.Coinciden(otra), GetParam().coinciden);
}

// The tolerance is about a thousandth per coordinate: 1.0009 against 1 passes, 1.002 does not, and
// a z off by 0.01 fails as well. A C B is not a rotation of A B C, so the reversed list differs.
// Two empty lists do not match either.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Coinciden,
    ::testing::Values(
        CasoCoinciden{"Iguales", {kA, kB, kC}, {kA, kB, kC}, true},
        CasoCoinciden{"Girada", {kA, kB, kC}, {kB, kC, kA}, true},
        CasoCoinciden{"GiradaDosVeces", {kA, kB, kC, kD}, {kC, kD, kA, kB}, true},
        CasoCoinciden{"AlReves", {kA, kB, kC}, {kA, kC, kB}, false},
        CasoCoinciden{"DistintoNumero", {kA, kB, kC}, {kA, kB, kC, kD}, false},
        CasoCoinciden{"Vacias", {}, {}, false},
        CasoCoinciden{"DentroDeUnaMilesima", {kA, kB, kC}, {kA, {1.0009F, 0, 0}, kC}, true},
        CasoCoinciden{"FueraDeUnaMilesima", {kA, kB, kC}, {kA, {1.002F, 0, 0}, kC}, false},
        CasoCoinciden{"LaZCuenta", {kA, kB, kC}, {kA, kB, {1, 1, 0.01F}}, false},
        CasoCoinciden{"NingunoCoincideConElPrimero", {kA, kB, kC}, {kB, kC, kD}, false},
        // A point that is not finite coincides with nothing, not even with itself.
        CasoCoinciden{"UnPuntoSinNumero", {kA, kB, kC}, {kA, kSinNumero, kC}, false},
        CasoCoinciden{"SinNumeroEnLaPrimera", {kA, kSinNumero, kC}, {kA, kB, kC}, false},
        CasoCoinciden{"SinNumeroEnAmbas", {kA, kSinNumero, kC}, {kA, kSinNumero, kC}, false},
        CasoCoinciden{"InfinitoEnAmbas", {kA, kInfinito, kC}, {kA, kInfinito, kC}, false},
        CasoCoinciden{"TodosSinNumero", {kSinNumero, kSinNumero}, {kSinNumero, kSinNumero}, false}),
    kPorNombre);

// ---------------------------------------------------------------------------------------------
// Sizes and indices.

TEST_F(PruebaModelo, CopiarDeDaPuntosEnElOrigen) {
    Coordenadas lista;
    Llenar(lista, {kC, kC});
    // Starts afresh instead of growing the list: the two old points do not survive next to a new
    // third one.
    lista.CopiarDe(3);
    EXPECT_TRUE(Iguales(Puntos(lista), {kA, kA, kA}));
    // A negative size counts as zero.
    lista.CopiarDe(-2);
    EXPECT_EQ(lista.NumeroPuntos(), 0);
}

TEST_F(PruebaModelo, UnIndiceFueraDeLaListaNoLeeNiEscribeFuera) {
    Coordenadas lista;
    Llenar(lista, {{1, 2, 3}, {4, 5, 6}});
    // Just before the list, just past its end, and far beyond it.
    for (const int i : {-1, 2, 1000}) {
        // Start away from zero so that the zeros checked below can only come from the call.
        float x = 9.0F, y = 9.0F, z = 9.0F;
        lista.ObtenerPunto(i, x, y, z);
        EXPECT_EQ(x, 0.0F) << i;
        EXPECT_EQ(y, 0.0F) << i;
        EXPECT_EQ(z, 0.0F) << i;
        EXPECT_EQ(lista.X(i), 0.0F) << i;
        // Must be dropped silently; the comparison after the loop shows that no point changed.
        lista.PonerPunto(i, 7, 7, 7);
    }
    EXPECT_TRUE(Iguales(Puntos(lista), {{1, 2, 3}, {4, 5, 6}}));
}

}  // namespace
