/*
 * Checks CrearCerramiento, which takes a space, a name from its table and an enclosure type, and
 * finds the matching enclosure among the space's children or makes it. The table-driven test
 * compares place, name and construction for one call per name, then repeats the call to see the
 * same wall come back. The second fixture covers the search rules: by type and place in general,
 * by side alone for Pared, and by place with replacement for Techo. For walls the side comes from
 * the space's Contorno value, so the tests set it before they call.
 */
#include "enclosures/crear_cerramiento.h"

#include "enclosures/tests/edificio_prueba.h"

namespace {

struct CasoTipo {
    const char* nombre;
    const char* tipoNombre;
    // Zero-based, while the place name counts from one: side 2 is expected as ESPCO-V3. Floors and
    // tops ignore it and carry 0.
    int lado;
    int tipo;
    const char* origen;
    const char* prefijo;  // the name before the factory's number
    // Ninguno marks a name that takes no default construction, as Techo does.
    const char* construccion;
};

class CrearPorTipo : public PruebaEdificioCon<CasoTipo> {
  protected:
    void SetUp() override {
        PruebaEdificioSobre::SetUp();
        Defectos& defectos = ObtenerDefectos();
        // Each key gets a value made from its own name, so the construction found on the wall
        // shows which default was read.
        for (const char* clave :
             {"PEConstruccionV", "PEConstruccionH", "CUConstruccion", "TEConstruccion",
              "ParticionesInterioresConstruccion", "ForjadosExteriores", "ForjadosTerreno"}) {
            defectos.PonerTexto(clave, std::string("C_") + clave);
        }
        Planta& planta = NuevaPlanta("P1", Rectangulo(0, 0, 10, 10));
        // The long name differs from the BDL name so that the expected prefix shows which of the
        // two was used; ContactoTerreno takes the long one.
        espacio_ = &NuevoEspacio(planta, "S1", Rectangulo(0, 0, 4, 3), 3.0F,
                                 "LONG-NAME = \"Sala grande\"");
    }
    Espacio* espacio_ = nullptr;
};

TEST_P(CrearPorTipo, CreaElCerramientoEnSuLugarConLaConstruccionPorDefecto) {
    const CasoTipo& caso = GetParam();
    espacio_->PonerEntero("Contorno", caso.lado);
    Muro* muro = CrearCerramiento(*espacio_, caso.tipoNombre, caso.tipo);
    ASSERT_NE(muro, nullptr);
    EXPECT_EQ(muro->ObtenerPadre(), espacio_);
    EXPECT_EQ(muro->ObtenerTipo(), caso.tipo);
    EXPECT_EQ(TextoPropiedad(*muro, "Origen"), caso.origen);
    EXPECT_EQ(TextoPropiedad(*muro, "Construcción"), caso.construccion);
    const std::string nombre = muro->ObtenerNombre();
    // The factory's number is expected to be three digits long. Cutting three characters must
    // leave exactly the prefix, and the check after it proves that the rest is digits.
    EXPECT_EQ(nombre.substr(0, nombre.size() - 3), caso.prefijo);
    EXPECT_EQ(nombre.find_first_not_of("0123456789", std::string(caso.prefijo).size()),
              std::string::npos);
    EXPECT_EQ(escena_.Llamadas().size(), 2U) << "only the floor and the space are drawn";

    // A second call with the same arguments must find the first wall, not add another.
    EXPECT_EQ(CrearCerramiento(*espacio_, caso.tipoNombre, caso.tipo), muro);
    EXPECT_EQ(espacio_->NumeroHijos(), 1);
}

// The space's BDL name is "S1", its display name "Sala grande".
INSTANTIATE_TEST_SUITE_P(
    Tabla, CrearPorTipo,
    ::testing::Values(
        CasoTipo{"Suelo", "Suelo", 0, 6, "SUELO", "S1_FTER", "C_ForjadosTerreno"},
        CasoTipo{"SueloExterior", "SueloExterior", 0, 3, "SUELO", "S1_FE", "C_ForjadosExteriores"},
        CasoTipo{"SueloInterior", "SueloInterior", 0, 5, "SUELO", "S1_FI", "C_PEConstruccionH"},
        CasoTipo{"TechoInterior", "TechoInterior", 0, 5, "TECHO", "S1_FI", "C_PEConstruccionH"},
        CasoTipo{"TechoExterior", "TechoExterior", 0, 3, "TECHO", "S1_FE", "C_CUConstruccion"},
        CasoTipo{"Cubierta", "Cubierta", 0, 8, "TECHO", "S1_CUB", "C_CUConstruccion"},
        CasoTipo{"TechoTerreno", "TechoTerreno", 0, 6, "TECHO", "S1_FTER", "C_ForjadosTerreno"},
        CasoTipo{"ParedExterior", "ParedExterior", 0, 3, "ESPCO-V1", "S1_PE", "C_PEConstruccionV"},
        CasoTipo{"ContactoTerreno", "ContactoTerreno", 2, 6, "ESPCO-V3", "Sala grande_PCT",
                 "C_TEConstruccion"},
        CasoTipo{"ParedInterior", "ParedInterior", 3, 5, "ESPCO-V4", "S1_PIV",
                 "C_ParticionesInterioresConstruccion"},
        CasoTipo{"TechoDelTipoPedido", "Techo", 0, 8, "TECHO", "S1_Techo", "Ninguno"}),
    [](const ::testing::TestParamInfo<CasoTipo>& info) { return std::string(info.param.nombre); });

class CrearCerramientoEspacio : public PruebaEdificio {
  protected:
    void SetUp() override {
        PruebaEdificio::SetUp();
        Planta& planta = NuevaPlanta("P1", Rectangulo(0, 0, 10, 10));
        espacio_ = &NuevoEspacio(planta, "S1", Rectangulo(0, 0, 4, 3));
    }
    // Makes a child directly, without CrearCerramiento, so a test can place an enclosure that was
    // there before. The cast to a reference throws if the kind does not produce a wall.
    Muro& Hijo(int tipo, const std::string& nombre, const std::string& origen) {
        espacio_->CrearHijoConNombre(nombre, tipo, false);
        auto& muro = dynamic_cast<Muro&>(*espacio_->BuscarPorNombre(nombre));
        muro.PonerTexto("Origen", origen);
        return muro;
    }
    Espacio* espacio_ = nullptr;
};

// The lookup is by exact name: suelo in lower case fails although Suelo is in the table. A failed
// lookup returns null before any child is made.
TEST_F(CrearCerramientoEspacio, UnNombreQueNoEstaEnLaTablaNoDaNadaNiCambiaNada) {
    for (const char* nombre : {"suelo", "Muro", "ParedTrombe", ""}) {
        EXPECT_EQ(CrearCerramiento(*espacio_, nombre, 3), nullptr) << nombre;
    }
    EXPECT_EQ(espacio_->NumeroHijos(), 0);
}

TEST_F(CrearCerramientoEspacio, LaBusquedaEsPorTipoYLugar) {
    // BOTTOM is accepted as the same place as SUELO, and finding the wall leaves its text as it
    // was read.
    Muro& leido = Hijo(6, "Leido", "BOTTOM");
    EXPECT_EQ(CrearCerramiento(*espacio_, "Suelo", 6), &leido);
    EXPECT_EQ(TextoPropiedad(leido, "Origen"), "BOTTOM");
    // The same place with another type is no match, so a second enclosure appears beside the
    // first.
    Muro* exterior = CrearCerramiento(*espacio_, "SueloExterior", 3);
    ASSERT_NE(exterior, nullptr);
    EXPECT_NE(exterior, &leido);
    EXPECT_EQ(espacio_->NumeroHijos(), 2);

    espacio_->PonerEntero("Contorno", 1);
    Muro* pared = CrearCerramiento(*espacio_, "ParedExterior", 3);
    Muro* terreno = CrearCerramiento(*espacio_, "ContactoTerreno", 6);
    ASSERT_NE(pared, nullptr);
    ASSERT_NE(terreno, nullptr);
    EXPECT_NE(pared, terreno);
    EXPECT_EQ(TextoPropiedad(*terreno, "Origen"), "ESPCO-V2");
    // Changing the side alone is enough to miss the earlier wall of the same type.
    espacio_->PonerEntero("Contorno", 2);
    EXPECT_NE(CrearCerramiento(*espacio_, "ParedExterior", 3), pared);
}

TEST_F(CrearCerramientoEspacio, SinConstruccionPorDefectoQuedaLaInicial) {
    // An empty default is treated as no default, so the new wall keeps its initial text instead of
    // being blanked.
    ObtenerDefectos().PonerTexto("PEConstruccionV", "");
    Muro* pared = CrearCerramiento(*espacio_, "ParedExterior", 3);
    ASSERT_NE(pared, nullptr);
    EXPECT_EQ(TextoPropiedad(*pared, "Construcción"), "Ninguno");
}

// Pared never creates. It is asked for type 3 and still returns the wall of type 6, because only
// the side counts.
TEST_F(CrearCerramientoEspacio, ParedSoloBuscaElCerramientoDelLadoDeCualquierTipo) {
    espacio_->PonerEntero("Contorno", 2);
    EXPECT_EQ(CrearCerramiento(*espacio_, "Pared", 3), nullptr);
    EXPECT_EQ(espacio_->NumeroHijos(), 0);
    Muro& terreno = Hijo(6, "T", "ESPCO-V3");
    EXPECT_EQ(CrearCerramiento(*espacio_, "Pared", 3), &terreno);
}

TEST_F(CrearCerramientoEspacio, TechoDelMismoTipoSeReescribeYDeOtroSeSustituyeConSuConstruccion) {
    // TOP is found as a ceiling place like TECHO, but here, unlike with Suelo, the match has its
    // text rewritten.
    Muro& cubierta = Hijo(8, "Cub", "TOP");
    EXPECT_EQ(CrearCerramiento(*espacio_, "Techo", 8), &cubierta);
    EXPECT_EQ(TextoPropiedad(cubierta, "Origen"), "TECHO");

    cubierta.PonerTexto("Construcción", "Losa");
    cubierta.PonerTexto("Grupo", "Cubiertas");
    // The old roof leaves the space in this call, so the checks below look for it by name and do
    // not use its reference. The construction passes to the new enclosure; the group does not.
    Muro* interior = CrearCerramiento(*espacio_, "Techo", 5);
    ASSERT_NE(interior, nullptr);
    EXPECT_EQ(espacio_->NumeroHijos(), 1);
    EXPECT_EQ(espacio_->BuscarPorNombre("Cub"), nullptr);
    EXPECT_EQ(interior->ObtenerTipo(), 5);
    EXPECT_EQ(interior->ObtenerNombre().rfind("S1_Techo", 0), 0U);
    EXPECT_EQ(TextoPropiedad(*interior, "Construcción"), "Losa");
    EXPECT_EQ(TextoPropiedad(*interior, "Origen"), "TECHO");
    EXPECT_NE(TextoPropiedad(*interior, "Grupo"), "Cubiertas");
}

}  // namespace
