/*
 * Builds small one-floor buildings and checks which enclosures GenerarMuros gives each side of a
 * space, and which ones BuscarSuelo and BuscarTecho then pick out. Most tests place a 4 by 3 m
 * space in the corner of a 10 by 10 m floor, so two of its sides lie on the floor's outline and
 * two inside it. Results are read back through the enclosures' properties: "Origen" ties a wall to
 * its side, and "Grupo", "Altura" and "Z" tell what was made there. The level tests vary the
 * height of the base around zero, where a facade gives way to a wall against the ground.
 */
#include "enclosures/generar_muros.h"

#include "enclosures/tests/edificio_prueba.h"
#include "library/grupos_construccion.h"

namespace {

constexpr const char* kFachadas = "Fachadas";
constexpr const char* kTerreno = "Cerramientos en contacto con el terreno";
// Expected text in the form PorLado produces, kind number, colon, group.
const std::string kParticion5 = "5:" + std::string(grupos::kParticionVertical);

class GenerarMurosEspacio : public PruebaEdificio {
  protected:
    // Makes floor "P1" anew on each call, so a test calls it once. The outline is in the space's
    // own coordinates; claves can move it, as "X = 6" does.
    Espacio& Esquina(const Contorno& contorno, float zPlanta = 0.0F, float altura = 3.0F,
                     const std::string& claves = "") {
        Planta& planta = NuevaPlanta("P1", Rectangulo(0, 0, 10, 10), zPlanta);
        return NuevoEspacio(planta, "S1", contorno, altura, claves);
    }

    // Kind and group of the enclosure of each side, "-" for none, in side order.
    static std::vector<std::string> PorLado(const Espacio& espacio, int lados) {
        // Walls are matched by "Origen", whose side numbers start at 1: lado 0 looks for
        // "ESPCO-V1". Enclosures with another origin, such as "SUELO", do not show up in the
        // result.
        std::vector<std::string> resultado;
        for (int lado = 0; lado < lados; ++lado) {
            std::string texto;
            for (Muro* muro : Cerramientos(espacio)) {
                if (TextoPropiedad(*muro, "Origen") == "ESPCO-V" + std::to_string(lado + 1)) {
                    // A side may hold two walls, a facade above ground and another below it; both
                    // are kept, joined by "+", so an unexpected extra wall makes the comparison
                    // fail.
                    texto += (texto.empty() ? "" : "+") + std::to_string(muro->ObtenerTipo()) +
                             ":" + TextoPropiedad(*muro, "Grupo");
                }
            }
            resultado.push_back(texto.empty() ? "-" : texto);
        }
        return resultado;
    }
};

TEST_F(GenerarMurosEspacio, EsquinaEnElSentidoDeLaPlanta) {
    Espacio& espacio = Esquina(Rectangulo(0, 0, 4, 3));
    GenerarMuros(espacio, true);
    EXPECT_EQ(PorLado(espacio, 4),
              (std::vector<std::string>{"3:Fachadas", kParticion5, kParticion5, "3:Fachadas"}));
    // The test never calls CalcularGeometria3D, so the four vertices have to come from the
    // generation itself.
    for (Muro* muro : Cerramientos(espacio)) {
        EXPECT_EQ(muro->NumeroVertices(), 4) << muro->ObtenerNombre() << " is placed";
    }
}

TEST_F(GenerarMurosEspacio, EsquinaDibujadaEnSentidoHorarioTambienTieneFachadas) {
    // Same corner drawn the other way round: side 1 now runs up x = 0 and side 4 back along y = 0.
    // These are again the two on the floor's outline, so the expected list does not change.
    Espacio& espacio = Esquina({{0, 0}, {0, 3}, {4, 3}, {4, 0}});
    GenerarMuros(espacio, true);
    EXPECT_EQ(PorLado(espacio, 4),
              (std::vector<std::string>{"3:Fachadas", kParticion5, kParticion5, "3:Fachadas"}));
}

TEST_F(GenerarMurosEspacio, SinParticionesLosLadosInterioresQuedanSinNada) {
    Espacio& espacio = Esquina(Rectangulo(0, 0, 4, 3));
    GenerarMuros(espacio, false);
    EXPECT_EQ(PorLado(espacio, 4),
              (std::vector<std::string>{"3:Fachadas", "-", "-", "3:Fachadas"}));
}

TEST_F(GenerarMurosEspacio, LasPlantasSeComparanEnCoordenadasDelEdificio) {
    // Drawn at the origin, placed 6 m along x: its right side lies on the floor's right side.
    Espacio& espacio = Esquina(Rectangulo(0, 0, 4, 3), 0.0F, 3.0F, "X = 6");
    GenerarMuros(espacio, true);
    EXPECT_EQ(PorLado(espacio, 4),
              (std::vector<std::string>{"3:Fachadas", "3:Fachadas", kParticion5, kParticion5}));
}

TEST_F(GenerarMurosEspacio, UnaSegundaPasadaReutilizaLosCerramientos) {
    // With the base at -1 m and a height of 3 m the outer sides get a facade and a ground-contact
    // wall each, so the second pass has both kinds to find again as well as the partitions.
    Espacio& espacio = Esquina(Rectangulo(0, 0, 4, 3), -1.0F);
    GenerarMuros(espacio, true);
    const std::vector<std::string> primera = PorLado(espacio, 4);
    const int hijos = espacio.NumeroHijos();
    GenerarMuros(espacio, true);
    // The child count catches duplicates that PorLado would miss for having no side as origin.
    EXPECT_EQ(espacio.NumeroHijos(), hijos);
    EXPECT_EQ(PorLado(espacio, 4), primera);
}

// The base lies at zPlanta + zEspacio. From -1 m with a height of 3 m, 1 m is below ground and 2 m
// above, so the facade has "Altura" 2 and "Z" 1. An "Altura" of "0" is expected where a single
// wall takes the whole side.
struct CasoNivel {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* nombre;
    float zPlanta;
    float zEspacio;
    float altura;
    // Exterior wall: present, "Altura", "Z"; ground-contact wall: present, "Altura".
    bool exterior;
    // Compared as text, so "2" would not match "2.0". Left empty when the wall is absent, since it
    // is then not read.
    const char* alturaExterior;
    const char* zExterior;
    bool terreno;
    const char* alturaTerreno;
};

class NivelDeFachada : public PruebaEdificioCon<CasoNivel> {};

TEST_P(NivelDeFachada, LaFachadaSegunElNivelDeLaBase) {
    const CasoNivel& caso = GetParam();
    Planta& planta = NuevaPlanta("P1", Rectangulo(0, 0, 10, 10), caso.zPlanta);
    Espacio& espacio = NuevoEspacio(planta, "S1", Rectangulo(0, 0, 4, 3), caso.altura,
                                    "Z = " + std::to_string(caso.zEspacio));
    GenerarMuros(espacio, false);
    // Both walls of a split side carry the same origin, so the kind, 3 or 6, is what tells them
    // apart.
    Muro* exterior = EnOrigen(espacio, 3, "ESPCO-V1");
    Muro* terreno = EnOrigen(espacio, 6, "ESPCO-V1");
    // Presence is asserted first, so the checks below are skipped only for a wall the case expects
    // to be missing.
    ASSERT_EQ(exterior != nullptr, caso.exterior);
    ASSERT_EQ(terreno != nullptr, caso.terreno);
    if (exterior != nullptr) {
        EXPECT_EQ(TextoPropiedad(*exterior, "Grupo"), kFachadas);
        EXPECT_EQ(TextoPropiedad(*exterior, "Altura"), caso.alturaExterior);
        EXPECT_EQ(TextoPropiedad(*exterior, "Z"), caso.zExterior);
    }
    if (terreno != nullptr) {
        EXPECT_EQ(TextoPropiedad(*terreno, "Grupo"), kTerreno);
        EXPECT_EQ(TextoPropiedad(*terreno, "Altura"), caso.alturaTerreno);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Niveles, NivelDeFachada,
    ::testing::Values(
        CasoNivel{"BaseEnCero", 0.0F, 0.0F, 3.0F, true, "0", "0", false, ""},
        CasoNivel{"SemienterradoPorLaPlanta", -1.0F, 0.0F, 3.0F, true, "2", "1", true, "1"},
        CasoNivel{"SemienterradoPorElEspacio", 0.0F, -1.0F, 3.0F, true, "2", "1", true, "1"},
        CasoNivel{"EnterradoHastaCasiCero", -3.0F, 0.0F, 3.005F, false, "", "", true, "0"}),
    [](const ::testing::TestParamInfo<CasoNivel>& info) { return std::string(info.param.nombre); });

// A side that already holds an enclosure of any kind keeps it alone: no facade is put beside it.
TEST_F(GenerarMurosEspacio, UnaParticionAnteriorSeQuedaSolaEnSuLado) {
    Planta& planta = NuevaPlanta("P1", Rectangulo(0, 0, 10, 10));
    Espacio& espacio = NuevoEspacio(planta, "S1", Rectangulo(0, 0, 4, 3));
    espacio.CrearHijoConNombre("Vieja", 5, false);
    // The origin alone ties the old partition to side 1. No group is set on it, and "5:Ninguno" in
    // the result shows that the pass leaves it so.
    espacio.BuscarPorNombre("Vieja")->PonerTexto("Origen", "ESPCO-V1");
    GenerarMuros(espacio, true);
    EXPECT_EQ(PorLado(espacio, 4),
              (std::vector<std::string>{"5:Ninguno", kParticion5, kParticion5, "3:Fachadas"}));
}

TEST_F(GenerarMurosEspacio, BuscarSueloEncuentraSoloLoQueEstaAlNivelDeLaPlanta) {
    Planta& planta = NuevaPlanta("P1", Rectangulo(0, 0, 10, 10));
    Espacio& bajo = NuevoEspacio(planta, "S1", Rectangulo(0, 0, 4, 3));
    // Stands 0.5 m above its floor's level, so its own "SUELO" enclosure must not count as lying
    // there.
    Espacio& alto = NuevoEspacio(planta, "S2", Rectangulo(4, 0, 8, 3), 3.0F, "Z = 0.5");
    EXPECT_EQ(BuscarSuelo(bajo), nullptr);
    for (Espacio* espacio : {&bajo, &alto}) {
        espacio->CrearHijoConNombre(espacio->ObtenerNombre() + "_S", 6, false);
        espacio->BuscarPorNombre(espacio->ObtenerNombre() + "_S")->PonerTexto("Origen", "SUELO");
    }
    EXPECT_EQ(BuscarSuelo(bajo), nullptr) << "never computed";
    for (Espacio* espacio : {&bajo, &alto}) {
        // Levels can be compared only once the geometry is computed; the origin text set above is
        // not enough.
        dynamic_cast<Muro&>(*espacio->BuscarPorNombre(espacio->ObtenerNombre() + "_S"))
            .CalcularGeometria3D();
    }
    ASSERT_NE(BuscarSuelo(bajo), nullptr);
    EXPECT_EQ(BuscarSuelo(bajo)->ObtenerNombre(), "S1_S");
    EXPECT_EQ(BuscarSuelo(alto), nullptr);
}

// A wall of no height stands at its floor's level and at its ceiling's, and is neither its
// floor nor its ceiling; the flat enclosures there are.
TEST_F(GenerarMurosEspacio, UnaParedSinAlturaNoEsSueloNiTecho) {
    Planta& planta = NuevaPlanta("P1", Rectangulo(0, 0, 10, 10));
    Espacio& espacio = NuevoEspacio(planta, "S1", Rectangulo(0, 0, 4, 3));
    espacio.PonerTexto("Altura", "0");
    GenerarMuros(espacio, true);
    // Guards the access to the first child, which would otherwise not exist.
    ASSERT_GT(espacio.NumeroHijos(), 0);
    auto& pared = dynamic_cast<Muro&>(*espacio.ObtenerHijo(0));
    // The wall passes both level checks, so the null results below show that level alone does not
    // make an enclosure a floor or ceiling.
    ASSERT_TRUE(pared.EstaAlNivelDelSuelo());
    ASSERT_TRUE(pared.EstaAlNivelDelTecho());
    EXPECT_EQ(BuscarSuelo(espacio), nullptr);
    EXPECT_EQ(BuscarTecho(espacio), nullptr);
    for (const char* origen : {"SUELO", "TECHO"}) {
        const std::string nombre = std::string("S1_") + origen;
        // Kind 5 is also that of the vertical partitions, so the slabs are not told from the wall
        // by their kind.
        espacio.CrearHijoConNombre(nombre, 5, false);
        auto& losa = dynamic_cast<Muro&>(*espacio.BuscarPorNombre(nombre));
        losa.PonerTexto("Origen", origen);
        losa.CalcularGeometria3D();
    }
    ASSERT_NE(BuscarSuelo(espacio), nullptr);
    ASSERT_NE(BuscarTecho(espacio), nullptr);
    // A space of no height: both flat ones lie at both levels, the first found first.
    EXPECT_EQ(BuscarSuelo(espacio)->ObtenerNombre(), "S1_SUELO");
    EXPECT_EQ(BuscarTecho(espacio)->ObtenerNombre(), "S1_SUELO");
}

}  // namespace
