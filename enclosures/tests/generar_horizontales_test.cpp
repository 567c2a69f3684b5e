// Floors over the floor below and tops under the floor above: which pieces, and how each is
// placed.

#include "enclosures/crear_cerramiento.h"
#include "enclosures/generar_suelos.h"
#include "enclosures/generar_techos.h"
#include "enclosures/tests/edificio_prueba.h"
#include "library/grupos_construccion.h"

namespace {

constexpr std::string_view kForjado = grupos::kParticionHorizontal;

// Two floors of the same outline, the upper one at the height where the spaces of the lower one
// end, so a ceiling at 3 meets a floor at 3. The four default constructions have different names,
// which lets a test tell from the text which default a piece took.
class Horizontales : public PruebaEdificio {
  protected:
    void SetUp() override {
        PruebaEdificio::SetUp();
        ObtenerDefectos().PonerTexto("PEConstruccionH", "Forjado");
        ObtenerDefectos().PonerTexto("ForjadosExteriores", "Voladizo");
        ObtenerDefectos().PonerTexto("CUConstruccion", "Cubierta");
        ObtenerDefectos().PonerTexto("ForjadosTerreno", "Solera");
        baja_ = &NuevaPlanta("P0", Rectangulo(0, 0, 20, 20), 0.0F);
        alta_ = &NuevaPlanta("P1", Rectangulo(0, 0, 20, 20), 3.0F);
    }

    // A whole piece is placed by location alone: no outline of its own, position and angles at
    // zero, and the tilt shown in green. Pieces cut to an outline are told apart by a polygon name
    // and, on floors, by a tilt in black.
    static void EsperarEntero(const Muro& muro, const char* origen) {
        EXPECT_EQ(TextoPropiedad(muro, "Poligono"), "Ninguno");
        EXPECT_EQ(TextoPropiedad(muro, "Origen"), origen);
        for (const char* nombre : {"X", "Y", "Z", "Inclinación", "Azimuth"}) {
            EXPECT_EQ(TextoPropiedad(muro, nombre), "0") << nombre;
        }
        // Starts from the opposite colour, so the check fails if ObtenerColor leaves its argument
        // untouched.
        PropiedadColor color = kColorNegro;
        muro.ObtenerColor("Inclinación", color);
        EXPECT_EQ(color, kColorVerde);
    }

    Planta* baja_ = nullptr;
    Planta* alta_ = nullptr;
};

// An empty name and the name of a floor that does not exist are handled alike. The level alone
// then decides the kind: 6 at height 0, and 3 already at 0.01.
TEST_F(Horizontales, SinPlantaDebajoUnSueloEnteroSegunElNivel) {
    Espacio& enCero = NuevoEspacio(*baja_, "S0", Rectangulo(0, 0, 4, 4));
    GenerarSuelos(enCero, "");
    ASSERT_EQ(Cerramientos(enCero).size(), 1U);
    Muro& solera = *Cerramientos(enCero)[0];
    EXPECT_EQ(solera.ObtenerTipo(), 6);
    EXPECT_EQ(TextoPropiedad(solera, "Grupo"), "Suelos");
    EXPECT_EQ(TextoPropiedad(solera, "Construcción"), "Solera");
    // The four vertices come from the space's outline, as the piece is a whole one.
    EXPECT_EQ(solera.NumeroVertices(), 4);

    Planta& elevada = NuevaPlanta("PE", Rectangulo(0, 0, 20, 20), 0.01F);
    Espacio& encima = NuevoEspacio(elevada, "SE", Rectangulo(0, 0, 4, 4));
    GenerarSuelos(encima, "NoExiste");
    ASSERT_EQ(Cerramientos(encima).size(), 1U);
    EXPECT_EQ(Cerramientos(encima)[0]->ObtenerTipo(), 3);
    EXPECT_EQ(TextoPropiedad(*Cerramientos(encima)[0], "Grupo"), "Ninguno");
    EXPECT_EQ(TextoPropiedad(*Cerramientos(encima)[0], "Construcción"), "Voladizo");
}

TEST_F(Horizontales, SinPlantaDebajoElSueloQueYaHaySeQuedaSeaDeLaClaseQueSea) {
    // The host's floor over a ventilated crawl space is exterior though it stands on the ground.
    Espacio& espacio = NuevoEspacio(*baja_, "S0", Rectangulo(0, 0, 4, 4));
    // The host's floor has type 3 at height 0, where the generation would make type 6. That it
    // stays shows that the search there goes by place and not by type.
    espacio.CrearHijoConNombre("Sanitario", 3, false);
    auto& anfitrion = dynamic_cast<Muro&>(*espacio.BuscarPorNombre("Sanitario"));
    anfitrion.PonerTexto("Origen", "SUELO");
    anfitrion.PonerTexto("Construcción", "Forjado sanitario");
    anfitrion.CalcularGeometria3D();
    GenerarSuelos(espacio, "");
    ASSERT_EQ(Cerramientos(espacio).size(), 1U);
    EXPECT_EQ(Cerramientos(espacio)[0]->ObtenerNombre(), "Sanitario");
    EXPECT_EQ(Cerramientos(espacio)[0]->ObtenerTipo(), 3);
    EXPECT_EQ(TextoPropiedad(*Cerramientos(espacio)[0], "Construcción"), "Forjado sanitario");

    Espacio& nuevo = NuevoEspacio(*baja_, "S1", Rectangulo(4, 0, 8, 4));
    GenerarSuelos(nuevo, "");
    ASSERT_EQ(Cerramientos(nuevo).size(), 1U);
    Muro* solera = Cerramientos(nuevo)[0];
    EXPECT_EQ(solera->ObtenerTipo(), 6);
    // A mark that a fresh or rewritten floor would lose, since generation sets the group to
    // Suelos. It proves that the second run leaves its own earlier floor alone too.
    solera->PonerTexto("Grupo", "Mio");
    GenerarSuelos(nuevo, "");
    ASSERT_EQ(Cerramientos(nuevo).size(), 1U);
    EXPECT_EQ(Cerramientos(nuevo)[0]->ObtenerNombre(), solera->ObtenerNombre());
    EXPECT_EQ(TextoPropiedad(*solera, "Grupo"), "Mio");
}

// When the overlap is the whole space, the slab refers to the space's floor in place of an
// outline. The four polygons left belong to P0, P1, B and A.
TEST_F(Horizontales, SobreUnEspacioIgualUnForjadoEnteroPorUbicacion) {
    NuevoEspacio(*baja_, "B", Rectangulo(0, 0, 4, 4));
    Espacio& espacio = NuevoEspacio(*alta_, "A", Rectangulo(0, 0, 4, 4));
    GenerarSuelos(espacio, "P0");
    ASSERT_EQ(Cerramientos(espacio).size(), 1U);
    Muro& forjado = *Cerramientos(espacio)[0];
    EXPECT_EQ(forjado.ObtenerTipo(), 5);
    EXPECT_EQ(forjado.ObtenerNombre().rfind("A_FI", 0), 0U);
    EXPECT_EQ(TextoPropiedad(forjado, "Grupo"), kForjado);
    EXPECT_EQ(TextoPropiedad(forjado, "TipoParamento"), "ADIABATICO");
    EXPECT_EQ(TextoPropiedad(forjado, "Construcción"), "Forjado");
    EsperarEntero(forjado, "SUELO");
    EXPECT_EQ(bdPoligonos::Instancia().NumeroHijos(), 4)
        << "four outlines of floors and spaces; the slab's went again";
}

// The upper space spans x from 1 to 7 and the lower ones end at 3 and 5, so the cuts are 1 to 3, 3
// to 5 and 5 to 7. Each is 2 x 4 = 8 square metres. The slabs come first, and what no space
// supports follows as one exterior floor.
TEST_F(Horizontales, SobreDosEspaciosUnForjadoPorCadaUnoYDespuesElSueloExterior) {
    NuevoEspacio(*baja_, "B1", Rectangulo(0, 0, 3, 4));
    NuevoEspacio(*baja_, "B2", Rectangulo(3, 0, 5, 4));
    Espacio& espacio = NuevoEspacio(*alta_, "A", Rectangulo(1, 0, 7, 4));
    GenerarSuelos(espacio, "P0");
    const std::vector<Muro*> piezas = Cerramientos(espacio);
    ASSERT_EQ(piezas.size(), 3U);
    EXPECT_EQ(piezas[0]->ObtenerTipo(), 5);
    EXPECT_EQ(piezas[1]->ObtenerTipo(), 5);
    EXPECT_EQ(piezas[2]->ObtenerTipo(), 3);
    EXPECT_NEAR(AreaPlana(piezas[0]->Vertices()), 8.0, 1e-4);
    EXPECT_NEAR(AreaPlana(piezas[1]->Vertices()), 8.0, 1e-4);
    EXPECT_NEAR(AreaPlana(piezas[2]->Vertices()), 8.0, 1e-4);
    // A floor piece cut to an outline is turned to face down, whereas a top piece keeps 0.
    EXPECT_EQ(TextoPropiedad(*piezas[0], "Inclinación"), "180");
    PropiedadColor color = kColorVerde;
    piezas[0]->ObtenerColor("Inclinación", color);
    EXPECT_EQ(color, kColorNegro);
    EXPECT_EQ(TextoPropiedad(*piezas[2], "Construcción"), "Voladizo");
    EXPECT_EQ(TextoPropiedad(*piezas[2], "Grupo"), "Ninguno");
    for (Muro* pieza : piezas) {
        EXPECT_TRUE(EnLista(TextoPropiedad(*pieza, "Poligono"))) << pieza->ObtenerNombre();
        // The vertices are in building coordinates, so their height is that of the upper floor and
        // not 0.
        for (const Vec3d& p : pieza->Vertices()) {
            EXPECT_FLOAT_EQ(p.z, 3.0F);
        }
    }
}

// The lower space ends at x = 10, through the centre of the circle, so about half of the 240 sides
// fall in the slab and half in the exterior floor. Either piece would lose area if its vertices
// were cut off at a hundred.
TEST_F(Horizontales, UnaPiezaConMasDeCienVerticesLosConservaTodos) {
    Contorno circulo;
    constexpr int kLados = 240;
    for (int i = 0; i < kLados; ++i) {
        const double angulo = 2.0 * 3.14159265358979 * i / kLados;
        circulo.emplace_back(static_cast<float>(10.0 + 5.0 * std::cos(angulo)),
                             static_cast<float>(10.0 + 5.0 * std::sin(angulo)));
    }
    NuevoEspacio(*baja_, "B", Rectangulo(0, 0, 10, 20));
    Espacio& espacio = NuevoEspacio(*alta_, "A", circulo);
    GenerarSuelos(espacio, "P0");
    const std::vector<Muro*> piezas = Cerramientos(espacio);
    ASSERT_EQ(piezas.size(), 2U);
    EXPECT_GT(piezas[0]->Vertices().size(), 100U);
    EXPECT_GT(piezas[1]->Vertices().size(), 100U);
    // The outline's area is in square grid units, thousandths of a metre on each axis, hence the
    // factor 1e-6. Comparing with the outline on the grid keeps the rounding of the circle's
    // points out of the difference.
    EXPECT_NEAR(AreaPlana(piezas[0]->Vertices()) + AreaPlana(piezas[1]->Vertices()),
                espacio.ObtenerCoordenadas()->ObtenerContorno()->Area() * 1e-6, 1e-3)
        << "the pieces cover the space's outline on the grid";
}

// The overlap is 0.05 x 1 = 0.05 square metres, below the tenth at which a piece is dropped. The
// count grows by one, for the exterior floor, so the dropped slab leaves no outline behind.
TEST_F(Horizontales, UnSolapeMenorQueUnDecimoSeBorraConSuContorno) {
    NuevoEspacio(*baja_, "B", Rectangulo(0, 0, 4, 4));
    Espacio& espacio = NuevoEspacio(*alta_, "A", Rectangulo(3.95F, 0, 8, 1));
    const int poligonos = bdPoligonos::Instancia().NumeroHijos();
    GenerarSuelos(espacio, "P0");
    ASSERT_EQ(Cerramientos(espacio).size(), 1U);
    EXPECT_EQ(Cerramientos(espacio)[0]->ObtenerTipo(), 3);
    EXPECT_EQ(bdPoligonos::Instancia().NumeroHijos(), poligonos + 1);
}

TEST_F(Horizontales, UnEspacioSinContornoEnLaListaDejaLasPiezasConElSuyo) {
    NuevoEspacio(*baja_, "B", Rectangulo(0, 0, 4, 4));
    Espacio& espacio = NuevoEspacio(*alta_, "A", Rectangulo(0, 0, 4, 4));
    bdPoligonos& lista = bdPoligonos::Instancia();
    // Without the space's polygon in the list the slab is not turned into a whole piece placed by
    // location, though it covers the same square. It keeps the outline it was cut with.
    lista.QuitarHijo(lista.BuscarPoligono("A_Contorno"));
    GenerarSuelos(espacio, "P0");
    ASSERT_EQ(Cerramientos(espacio).size(), 1U);
    EXPECT_TRUE(EnLista(TextoPropiedad(*Cerramientos(espacio)[0], "Poligono")));
}

// The floor above exists but has no space over this one, so the top is a single exterior roof.
TEST_F(Horizontales, SinEspacioEncimaUnaCubiertaEnteraPorUbicacion) {
    Espacio& espacio = NuevoEspacio(*baja_, "B", Rectangulo(0, 0, 4, 4));
    GenerarTechos(espacio, "P1");
    ASSERT_EQ(Cerramientos(espacio).size(), 1U);
    Muro& cubierta = *Cerramientos(espacio)[0];
    EXPECT_EQ(cubierta.ObtenerTipo(), 3);
    EXPECT_EQ(TextoPropiedad(cubierta, "Grupo"), "Cubiertas");
    EXPECT_EQ(TextoPropiedad(cubierta, "Construcción"), "Cubierta");
    EsperarEntero(cubierta, "TECHO");
    // A floor name that is not found gives the same roof. The number of enclosures stays at one,
    // as the earlier roof is replaced rather than joined by another.
    GenerarTechos(espacio, "NoExiste");
    EXPECT_EQ(Cerramientos(espacio).size(), 1U);
}

// The two upper spaces meet at x = 2 and cover the top between them. Floors get one slab per space
// below, but a top is split just into covered and uncovered parts, so this one is a single slab.
TEST_F(Horizontales, UnTechoCubiertoEnteroDaUnSoloForjadoSinVertices) {
    Espacio& espacio = NuevoEspacio(*baja_, "B", Rectangulo(0, 0, 4, 4));
    NuevoEspacio(*alta_, "A1", Rectangulo(-1, -1, 2, 5));
    NuevoEspacio(*alta_, "A2", Rectangulo(2, -1, 5, 5));
    GenerarTechos(espacio, "P1");
    ASSERT_EQ(Cerramientos(espacio).size(), 1U);
    Muro& forjado = *Cerramientos(espacio)[0];
    EXPECT_EQ(forjado.ObtenerTipo(), 5);
    EXPECT_EQ(TextoPropiedad(forjado, "Origen"), "TECHO");
    EXPECT_EQ(TextoPropiedad(forjado, "TipoParamento"), "ADIABATICO");
    EXPECT_EQ(TextoPropiedad(forjado, "Grupo"), kForjado);
    // The wall stores no vertices of its own; the four points counted next come from the space it
    // is placed on.
    EXPECT_TRUE(forjado.Vertices().empty());
    EXPECT_EQ(forjado.NumeroVertices(), 4) << "placed on the space's top";
}

TEST_F(Horizontales, MedioTechoCubiertoDaUnaCubiertaParcialYUnForjadoParcial) {
    Espacio& espacio = NuevoEspacio(*baja_, "B", Rectangulo(0, 0, 4, 4));
    NuevoEspacio(*alta_, "A", Rectangulo(2, 0, 6, 4));
    GenerarTechos(espacio, "P1");
    ASSERT_EQ(Cerramientos(espacio).size(), 2U);
    // For tops the exterior part is made before the slab, the reverse of the order for floors.
    Muro& cubierta = *Cerramientos(espacio)[0];
    Muro& forjado = *Cerramientos(espacio)[1];
    EXPECT_EQ(cubierta.ObtenerTipo(), 3);
    EXPECT_EQ(forjado.ObtenerTipo(), 5);
    for (Muro* pieza : {&cubierta, &forjado}) {
        EXPECT_TRUE(EnLista(TextoPropiedad(*pieza, "Poligono")));
        EXPECT_EQ(TextoPropiedad(*pieza, "Origen"), "TECHO");
        EXPECT_EQ(TextoPropiedad(*pieza, "Inclinación"), "0");
        EXPECT_NEAR(AreaPlana(pieza->Vertices()), 8.0, 1e-4);
        for (const Vec3d& p : pieza->Vertices()) {
            EXPECT_FLOAT_EQ(p.z, 3.0F);
        }
        // Compares the computed drawing points with the stored vertices. The two would differ if
        // the piece's position or tilt were applied to an outline that is already in building
        // coordinates.
        EXPECT_TRUE(MismoContorno(Puntos(*pieza->ObtenerCoordenadas()), pieza->Vertices()))
            << pieza->ObtenerNombre() << " is drawn where it was cut";
    }
    EXPECT_EQ(TextoPropiedad(forjado, "TipoParamento"), "ADIABATICO");
}

// The uncovered strip is 0.02 x 4 = 0.08 square metres, under a tenth, so the roof piece goes and
// the slab remains. Unlike with floors, the dropped piece's outline stays in the list, which is
// why the count grows by two.
TEST_F(Horizontales, UnaPiezaDeTechoPequenaSeBorraPeroSuContornoSeQueda) {
    Espacio& espacio = NuevoEspacio(*baja_, "B", Rectangulo(0, 0, 4, 4));
    NuevoEspacio(*alta_, "A", Rectangulo(0.02F, -1, 5, 5));
    const int poligonos = bdPoligonos::Instancia().NumeroHijos();
    GenerarTechos(espacio, "P1");
    ASSERT_EQ(Cerramientos(espacio).size(), 1U);
    EXPECT_EQ(Cerramientos(espacio)[0]->ObtenerTipo(), 5);
    EXPECT_EQ(bdPoligonos::Instancia().NumeroHijos(), poligonos + 2)
        << "the small roof piece's outline and the slab's";
}

// An earlier exterior top gives way to the new one; a slab already at the ceiling stays, and
// nothing is put under it.
TEST_F(Horizontales, ElTechoExteriorAnteriorSeSustituyeYElForjadoAnteriorSeQuedaSolo) {
    Espacio& espacio = NuevoEspacio(*baja_, "B", Rectangulo(0, 0, 4, 4));
    GenerarTechos(espacio, "P1");
    ASSERT_EQ(Cerramientos(espacio).size(), 1U);
    // The first roof is destroyed: its drawing id, never reused, tells the new one from it.
    const int primera = Cerramientos(espacio)[0]->ObtenerIdDibujo();
    GenerarTechos(espacio, "P1");
    ASSERT_EQ(Cerramientos(espacio).size(), 1U);
    EXPECT_NE(Cerramientos(espacio)[0]->ObtenerIdDibujo(), primera);
    EXPECT_EQ(Cerramientos(espacio)[0]->ObtenerTipo(), 3);

    // Added while the generated roof is still there. The next run takes that roof away and finds
    // the slab at the ceiling, so the slab is the one enclosure left, even with no space above.
    espacio.CrearHijoConNombre("ForjadoViejo", 5, false);
    auto& viejo = dynamic_cast<Muro&>(*espacio.BuscarPorNombre("ForjadoViejo"));
    viejo.PonerTexto("Origen", "TECHO");
    viejo.CalcularGeometria3D();
    GenerarTechos(espacio, "P1");
    EXPECT_EQ(Cerramientos(espacio), std::vector<Muro*>{&viejo});
}

// A host slab over part of the top keeps that part: the rest gets its pieces, the slab's place
// none.
TEST_F(Horizontales, UnForjadoAnteriorSobreParteDelTechoConservaSuParte) {
    Espacio& espacio = NuevoEspacio(*baja_, "B", Rectangulo(0, 0, 4, 4));
    NuevoEspacio(*alta_, "A", Rectangulo(0, 0, 4, 4));
    espacio.CrearHijoConNombre("Forjado", 5, false);
    auto& forjado = dynamic_cast<Muro&>(*espacio.BuscarPorNombre("Forjado"));
    Coordenadas puntos;
    puntos.CopiarDe(4);
    // The half of the top with x from 0 to 2, at height 3, the ceiling of the space.
    const std::vector<std::pair<double, double>> mitad{{0, 0}, {2, 0}, {2, 4}, {0, 4}};
    for (int i = 0; i < 4; ++i) {
        const auto& [x, y] = mitad[static_cast<std::size_t>(i)];
        puntos.PonerPunto(i, x, y, 3.0);
    }
    // The space of origin and the vertices are set before the geometry is computed, and the
    // assertion then confirms that the slab lies at the ceiling. If it did not, the generation
    // would have no reason to respect it and the test would show nothing.
    forjado.PonerEspacioDeOrigen(baja_, "B");
    forjado.PonerVertices(puntos);
    forjado.CalcularGeometria3D();
    ASSERT_TRUE(forjado.EstaAlNivelDelTecho());
    GenerarTechos(espacio, "P1");
    const std::vector<Muro*> despues = Cerramientos(espacio);
    ASSERT_EQ(despues.size(), 2U);
    EXPECT_EQ(despues[0], &forjado);
    EXPECT_EQ(despues[1]->ObtenerTipo(), 5);
    // Measured from the computed coordinates, which exist whether the piece has its own outline or
    // is placed by location.
    const Coordenadas& pieza = *despues[1]->ObtenerCoordenadas();
    double doble = 0.0;  // twice the plan area
    for (int i = 0; i < pieza.NumeroPuntos(); ++i) {
        const Vec3d a = pieza.Punto(i);
        const Vec3d b = pieza.Punto((i + 1) % pieza.NumeroPuntos());
        doble += a.x * b.y - b.x * a.y;
        // No point may enter the half that the host's slab holds; the thousandth allows for
        // rounding on the grid. With the area of 2 x 4 = 8 this fixes the new piece to the other
        // half.
        EXPECT_GE(a.x, 2.0 - 0.001) << i;
    }
    EXPECT_NEAR(std::fabs(doble) / 2.0, 8.0, 0.01);
}

// A slab is one place whether reached from the space below or from the one above: what one side
// already holds there, the other side leaves alone, whichever side is generated first.
struct CasoUnLugar {
    const char* nombre;
    Contorno arriba;            // of the space A above B (0, 0, 4, 4)
    bool cubiertaDelAnfitrion;  // B's top holds a roof already
    bool sueloPrimero;          // A's floor before B's top, as the slab command runs them
    std::vector<int> deB;       // kinds of B's enclosures afterwards, in child order
    std::vector<int> deA;
    double areaDeB;  // of B's enclosures together
    double areaDeA;
};

class UnLugar : public PruebaEdificioSobre<::testing::TestWithParam<CasoUnLugar>> {};

TEST_P(UnLugar, HoldsOneEnclosure) {
    const CasoUnLugar& caso = GetParam();
    ObtenerDefectos().PonerTexto("CUConstruccion", "Cubierta");
    Planta& baja = NuevaPlanta("P0", Rectangulo(0, 0, 20, 20), 0.0F);
    Planta& alta = NuevaPlanta("P1", Rectangulo(0, 0, 20, 20), 3.0F);
    // The upper floor names the one below it before either side is generated. The fixture for the
    // other tests leaves this text unset.
    alta.PonerTexto("PlantaAnterior", "P0");
    Espacio& b = NuevoEspacio(baja, "B", Rectangulo(0, 0, 4, 4));
    Espacio& a = NuevoEspacio(alta, "A", caso.arriba);
    if (caso.cubiertaDelAnfitrion) {
        // The host's roof is made through the same function the generation uses, with type 8, and
        // needs its geometry computed before the runs look for what occupies the top.
        CrearCerramiento(b, "Cubierta", 8)->CalcularGeometria3D();
    }
    // Both orders use the same pair of calls, so a difference in the result can come just from
    // which side found the place free.
    if (caso.sueloPrimero) {
        GenerarSuelos(a, "P0");
        GenerarTechos(b, "P1");
    } else {
        GenerarTechos(b, "P1");
        GenerarSuelos(a, "P0");
    }
    // Returns the kinds in child order and hands the total area back through the reference, which
    // it resets first. It measures the computed points because a whole piece has no vertices of
    // its own.
    const auto Resumen = [](const Espacio& espacio, double& area) {
        std::vector<int> tipos;
        area = 0.0;
        for (const Muro* muro : Cerramientos(espacio)) {
            tipos.push_back(muro->ObtenerTipo());
            area += AreaPlana(Puntos(*muro->ObtenerCoordenadas()));
        }
        return tipos;
    };
    double areaB = 0.0;
    double areaA = 0.0;
    EXPECT_EQ(Resumen(b, areaB), caso.deB);
    EXPECT_EQ(Resumen(a, areaA), caso.deA);
    EXPECT_NEAR(areaB, caso.areaDeB, 0.01);
    EXPECT_NEAR(areaA, caso.areaDeA, 0.01);
}

// Whole cases share 4 x 4 = 16 square metres, which must appear on one side and be 0 on the other.
// In HalfCovered, A has a slab from x = 2 to 4 and an exterior floor from 4 to 6, 8 + 8 = 16,
// while B keeps a roof from 0 to 2, which is 8.
INSTANTIATE_TEST_SUITE_P(
    Tabla, UnLugar,
    ::testing::Values(
        // A's floor is the slab; B's top gets nothing under it.
        CasoUnLugar{"FloorFirstWholeTop", Rectangulo(0, 0, 4, 4), false, true, {}, {5}, 0.0, 16.0},
        // B's slab first; A's floor gets nothing over it.
        CasoUnLugar{"TopFirstWholeTop", Rectangulo(0, 0, 4, 4), false, false, {5}, {}, 16.0, 0.0},
        // The host's roof stays alone, whichever side is generated first.
        CasoUnLugar{"HostRoofFloorFirst", Rectangulo(0, 0, 4, 4), true, true, {8}, {}, 16.0, 0.0},
        CasoUnLugar{"HostRoofTopFirst", Rectangulo(0, 0, 4, 4), true, false, {8}, {}, 16.0, 0.0},
        // A over half of B: A's slab over that half and its exterior floor beyond; B's roof over
        // the other half only.
        CasoUnLugar{"HalfCovered", Rectangulo(2, 0, 6, 4), false, true, {3}, {5, 3}, 8.0, 16.0}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
