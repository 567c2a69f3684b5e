/*
 * Checks the wall dialog: which constructions, kinds and openings it offers for a wall, and what
 * accepting stores in it. The fixture fills the project's libraries with entries that differ in
 * group, year band and dwelling type, so each filter has something to leave out. Most tests then
 * set up a wall, open the dialog with a script that edits the form, and read the wall back after
 * Mostrar. Changing the kind in the form does not refill the constructions by itself;
 * ActualizarConstrucciones has to follow. Names matter throughout, since a wall may refer to a
 * construction by its short name while the list shows the full one.
 */
#include "app/vista_muro.h"

#include <gtest/gtest.h>

#include "app/tests/prueba_vistas.h"
#include "envelope/muro_cubierta.h"
#include "envelope/origen_cerramiento.h"
#include "envelope/pared_contacto_terreno.h"
#include "envelope/pared_exterior.h"
#include "envelope/pared_interior.h"
#include "library/construcciones_muros.h"
#include "library/libreria_cerramientos.h"
#include "library/libreria_huecos.h"
#include "library/tipos_objeto.h"
#include "platform/codificacion.h"

namespace {

class VistaMuroTest : public PruebaVistas {
  protected:
    void SetUp() override {
        PruebaVistas::SetUp();
        InstalarConstruccionesMuros();  // walls find their constructions, as at start-up
        // Year band and dwelling type are read from the general data, so they must be set before a
        // dialog is opened. With "F" and "Bloque", the fixture leaves two façades on offer.
        DatosGenerales::Instancia().PonerTexto("Anio", "F");
        DatosGenerales::Instancia().PonerTexto("TipoVivienda", "Bloque");
        // Constructions of the project: by group, year band and dwelling type.
        Nueva("Fachada Z", "Fachadas", {"E", "F"}, {"Bloque"});
        // Created after "Fachada Z" so that a sorted list differs from the order of creation.
        Nueva("Fachada A", "Fachadas", {"F"}, {"Unifamiliar", "Bloque"});
        Nueva("Fachada antigua", "Fachadas", {"A"}, {"Bloque"});
        // Right band but wrong dwelling type, while "Fachada antigua" has the right type but the
        // wrong band; each is left out by one filter alone.
        Nueva("Fachada unifamiliar", "Fachadas", {"F"}, {"Unifamiliar"});
        Nueva("Cubierta plana", "Cubiertas", {"F"}, {"Bloque"});
        for (const auto& [nombre, bandas] : {std::pair{"Ventana doble", ListaTextos{"F"}},
                                             std::pair{"Ventana B", ListaTextos{"F"}},
                                             std::pair{"Ventana simple", ListaTextos{"A"}}}) {
            // Openings get a year band but no dwelling type, and the first two are created out of
            // alphabetical order to make the sorting visible.
            Crear(*bdHuecos::Instancia(3), nombre, kTipoHueco).PonerLista("Vigencia", bandas);
        }
    }

    void Nueva(const std::string& nombre, std::string_view grupo, const ListaTextos& bandas,
               const ListaTextos& edificios) {
        Nueva(nombre, nombre, grupo, bandas, edificios);
    }

    // The short name is the one the construction is created under and an imported wall refers to;
    // the full name is what the dialog lists. The overload above uses one text for both, for tests
    // where the difference does not matter.
    void Nueva(const std::string& corto, const std::string& completo, std::string_view grupo,
               const ListaTextos& bandas, const ListaTextos& edificios) {
        Layers& c = Construccion(3, corto, grupo, {});
        c.PonerTexto("Nombre completo", completo);
        c.PonerLista("Vigencia", bandas);
        c.PonerLista("Tipo edificio", edificios);
    }

    static std::string Texto(const Muro& muro, std::string_view nombre) {
        std::string texto;
        muro.ObtenerTexto(nombre, texto);
        return texto;
    }
};

TEST_F(VistaMuroTest, LasConstruccionesSeFiltranPorGrupoBandaYTipoDeVivienda) {
    ParedExterior muro("Fachada 1");
    muro.PonerTexto("Grupo", "Fachadas");
    muro.PonerTexto("Construcción", "Fachada Z");
    auto vista = Vista<VistaMuro>(muro, [](VistaMuro& v) {
        const FormularioMuro& f = v.Formulario();
        EXPECT_EQ(f.construccion.elementos, (ListaTextos{"Fachada A", "Fachada Z"}));
        EXPECT_EQ(f.construccion.texto, "Fachada Z");
        EXPECT_EQ(f.huecos.elementos, (ListaTextos{"Ventana B", "Ventana doble"}));
        EXPECT_EQ(f.tipo.texto, "Fachadas");
        EXPECT_TRUE(f.huecosHabilitados);
        // Another kind lists its constructions, none chosen.
        v.Formulario().tipo.Seleccionar("Cubiertas");
        // Selecting a kind changes only that field; this call rebuilds the construction list. The
        // reference f is to the same form, so it sees the new list.
        v.ActualizarConstrucciones();
        EXPECT_EQ(f.construccion.elementos, ListaTextos{"Cubierta plana"});
        EXPECT_EQ(f.construccion.actual, -1);
    });
    vista->Mostrar();
    // Any other dwelling type does not look at the building types.
    DatosGenerales::Instancia().PonerTexto("TipoVivienda", "Terciario");
    // This function filters but does not sort: the names come in order of creation, "Fachada Z"
    // first. Sorting is added when the dialog fills its list. "Fachada unifamiliar" now appears
    // because "Terciario" turns the dwelling filter off.
    EXPECT_EQ(ConstruccionesDeGrupo("Fachadas", "F", "Terciario"),
              (ListaTextos{"Fachada Z", "Fachada A", "Fachada unifamiliar"}));
    EXPECT_EQ(ConstruccionesDeGrupo("Fachadas", "A", "Bloque"), ListaTextos{"Fachada antigua"});
}

struct CasoTipos {
    const char* nombre;
    // Selects the wall class built in the test: 3 exterior, 5 interior, 6 ground contact, and any
    // other value a roof. It must agree with the class the dialog will see, since TiposCerramiento
    // is called with it directly.
    int tipo;
    const char* grupo;
    ListaTextos tipos;
    bool huecos;
};

class TiposMuro : public PruebaVistasCon<CasoTipos> {};

TEST_P(TiposMuro, LaListaDeTiposYLosHuecosSegunLaClaseDeMuro) {
    const CasoTipos& caso = GetParam();
    // The group matters as well as the class: an interior wall in "Medianeras" is offered that
    // kind alone, while one in the vertical partition group is offered three.
    EXPECT_EQ(TiposCerramiento(caso.tipo, caso.grupo), caso.tipos);
    std::unique_ptr<Muro> muro;
    switch (caso.tipo) {
        case 3:
            muro = std::make_unique<ParedExterior>("M");
            break;
        case 5:
            muro = std::make_unique<ParedInterior>("M");
            break;
        case 6:
            muro = std::make_unique<ParedContactoTerreno>("M");
            break;
        default:
            muro = std::make_unique<MuroCubierta>("M");
    }
    muro->PonerTexto("Grupo", caso.grupo);
    // A value stored beforehand, different from the "Ventana B" typed later, shows whether
    // accepting leaves the opening alone.
    muro->PonerTexto("TipoHueco", "Ventana X");
    VistaMuro vista(*muro, ConGuion<VistaMuro>());
    vista.Mostrar();
    EXPECT_EQ(vista.Formulario().huecosHabilitados, caso.huecos);
    // The fields are filled in even when the controls are disabled, so the test proves that
    // accepting ignores them and not merely that they were empty.
    vista.Formulario().porcentaje.texto = "30";
    vista.Formulario().huecos.texto = "Ventana B";
    EXPECT_TRUE(AceptarDialogo(vista, CambiosDialogo::Proyecto));
    // Without the opening controls nothing is stored for them.
    float porcentaje = -1.0F;
    muro->ObtenerReal("PorcentajeHueco", porcentaje);
    EXPECT_EQ(porcentaje, caso.huecos ? 30.0F : 0.0F);
    std::string hueco;
    muro->ObtenerTexto("TipoHueco", hueco);
    EXPECT_EQ(hueco, caso.huecos ? "Ventana B" : "Ventana X");
}

// The \xF3 escapes put the single cp1252 byte for "ó" into the texts. The escape ends there
// because the "n" that follows is not a hexadecimal digit; before a letter from a to f the literal
// would have to be split.
INSTANTIATE_TEST_SUITE_P(
    Clases, TiposMuro,
    ::testing::Values(
        CasoTipos{"Medianera", 5, "Medianeras", {"Medianeras"}, false},
        CasoTipos{
            "Particion",
            5,
            "Partici\xF3n interior vertical",
            {"Partici\xF3n interior horizontal", "Partici\xF3n interior vertical", "Medianeras"},
            false},
        CasoTipos{
            "Terreno", 6, "Suelos", {"Cerramientos en contacto con el terreno", "Suelos"}, false},
        CasoTipos{"Exterior",
                  3,
                  "Fachadas",
                  {"Fachadas", "Cubiertas", "Suelos", "Separaci\xF3n de espacios no habitables"},
                  true},
        CasoTipos{"Cubierta", 8, "Cubiertas", {"Cubiertas"}, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(VistaMuroTest, UnPorcentajeSinHuecoSeRechazaYLoGuardadoSeQueda) {
    ParedExterior muro("Fachada 1");
    muro.PonerTexto("Grupo", "Fachadas");
    Vista<VistaMuro>(muro, [](VistaMuro& v) {
        FormularioMuro& f = v.Formulario();
        f.nombre.texto = "Fachada norte";
        f.construccion.Seleccionar("Fachada A");
        // No opening together with 20 percent is what gets refused. With 0 percent the same empty
        // opening is accepted, so the script can go on in the same dialog.
        f.huecos.Seleccionar("");
        f.porcentaje.texto = "20";
        EXPECT_FALSE(AceptarDialogo(v, CambiosDialogo::Proyecto));
        EXPECT_FALSE(Cambiado());
        f.porcentaje.texto = "0";
        EXPECT_TRUE(AceptarDialogo(v, CambiosDialogo::Proyecto));
    })->Mostrar();
    // Exactly one message: the second attempt adds none. The name and construction typed before
    // the refusal are still in the form and reach the wall.
    EXPECT_EQ(Textos(), std::vector<std::string>{"Debe asignar una composición de hueco"});
    EXPECT_EQ(muro.ObtenerNombre(), "Fachada norte");
    EXPECT_EQ(Texto(muro, "Construcción"), "Fachada A");
    EXPECT_TRUE(Cambiado());
    EXPECT_FALSE(CambiadoInterfaz());
}

TEST_F(VistaMuroTest, UnNombreVacioNoCambiaElNombreYElRestoSeGuarda) {
    ParedExterior muro("Fachada 1");
    muro.PonerTexto("Grupo", "Cubiertas");  // the roof's group of an exterior wall
    Vista<VistaMuro>(muro, [](VistaMuro& v) {
        v.Formulario().nombre.texto = "";
        v.Formulario().tipo.Seleccionar("Fachadas");
        // Accepting returns true although the name is refused: the message is shown, the old name
        // stays, and the change of group from "Cubiertas" to "Fachadas" is still stored.
        EXPECT_TRUE(AceptarDialogo(v, CambiosDialogo::Proyecto));
    })->Mostrar();
    ASSERT_EQ(Textos().size(), 1U);
    EXPECT_EQ(Textos()[0],
              "No se puede cambiar el nombre. \nEstá siendo utilizado en el edificio.  \n");
    EXPECT_EQ(muro.ObtenerNombre(), "Fachada 1");
    EXPECT_EQ(Texto(muro, "Grupo"), "Fachadas");
}

TEST_F(VistaMuroTest, UnGrupoNoOfrecidoQuedaSinSeleccionYSeGuardaVacio) {
    ParedInterior muro("Tabique");
    muro.PonerTexto("Grupo", "Fachadas");
    Vista<VistaMuro>(muro, [](VistaMuro& v) {
        // "Fachadas" is not among the kinds of an interior wall, so nothing is selected. Accepting
        // without touching the field then replaces the stored group with an empty text.
        EXPECT_EQ(v.Formulario().tipo.actual, -1);
        EXPECT_TRUE(AceptarDialogo(v, CambiosDialogo::Proyecto));
    })->Mostrar();
    EXPECT_EQ(Texto(muro, "Grupo"), "");
}

TEST_F(VistaMuroTest, MedianeraEnMayusculasNoCambiaElGrupo) {
    ParedInterior muro("Tabique");
    muro.PonerTexto("Grupo", "Medianeras");
    Vista<VistaMuro>(muro, [](VistaMuro& v) {
        // The text is set directly because it is not an entry of the list. Accepting leaves the
        // group as it was instead of storing what the field says.
        v.Formulario().tipo.texto = "MEDIANERA";
        EXPECT_TRUE(AceptarDialogo(v, CambiosDialogo::Proyecto));
    })->Mostrar();
    EXPECT_EQ(Texto(muro, "Grupo"), "Medianeras");
}

// An imported wall names its construction by its short name and has no group: the dialog opens
// on the construction's full name and group, also when the year band or the dwelling type would
// leave it out, and accepting it unchanged keeps the name the wall gives it.
TEST_F(VistaMuroTest, UnMuroImportadoAbreConSuConstruccionYSuGrupo) {
    struct Caso {
        const char* corto;
        const char* completo;
        ListaTextos bandas;
        ListaTextos edificios;
        ListaTextos lista;
    };
    // The first construction passes both filters, the second fails the year band and the third
    // fails the dwelling type. All three must be listed, in sorted position, because the wall
    // already uses them.
    const Caso casos[] = {
        {"Capas-F1",
         "Fachada de ladrillo",
         {"F"},
         {"Bloque"},
         {"Fachada A", "Fachada de ladrillo", "Fachada Z"}},
        {"Capas-F2",
         "Fachada vieja",
         {"A"},
         {"Bloque"},
         {"Fachada A", "Fachada vieja", "Fachada Z"}},
        {"Capas-F3",
         "Fachada de otra vivienda",
         {"F"},
         {"Unifamiliar"},
         {"Fachada A", "Fachada de otra vivienda", "Fachada Z"}},
    };
    for (const Caso& c : casos) {
        Layers& propia = Construccion(3, c.corto, "Fachadas", {});
        propia.PonerTexto("Nombre completo", c.completo);
        propia.PonerLista("Vigencia", c.bandas);
        propia.PonerLista("Tipo edificio", c.edificios);
        ParedExterior muro("Fachada importada");
        muro.PonerTexto("Construcción", c.corto);
        // The case depends on the wall having no group of its own; otherwise the "Fachadas" seen
        // below would not prove that it comes from the construction.
        ASSERT_TRUE(EsNinguno(Texto(muro, "Grupo")));
        // Capturing c by reference is fine because Mostrar is called in the same statement, within
        // the same turn of the loop.
        Vista<VistaMuro>(muro, [&c](VistaMuro& v) {
            const FormularioMuro& f = v.Formulario();
            EXPECT_EQ(f.tipo.texto, "Fachadas") << c.corto;
            EXPECT_EQ(f.construccion.elementos, c.lista) << c.corto;
            EXPECT_EQ(f.construccion.texto, c.completo) << c.corto;
            EXPECT_TRUE(AceptarDialogo(v, CambiosDialogo::Proyecto));
        })->Mostrar();
        EXPECT_EQ(Texto(muro, "Construcción"), c.corto);
        EXPECT_EQ(Texto(muro, "Grupo"), "Fachadas");
        // The library outlives the turn of the loop, so the construction is taken out again.
        // "Fachada de ladrillo" passes both filters and would otherwise appear in the lists
        // expected for the next two cases.
        bdCerramientos::Instancia(3)->QuitarHijo(&propia);
    }
}

// Another construction chosen is stored by the full name the list shows.
TEST_F(VistaMuroTest, OtraConstruccionElegidaSeGuardaPorSuNombreCompleto) {
    Layers& propia = Construccion(3, "Capas-F1", "Fachadas", {});
    propia.PonerTexto("Nombre completo", "Fachada de ladrillo");
    propia.PonerLista("Vigencia", {"F"});
    propia.PonerLista("Tipo edificio", {"Bloque"});
    ParedExterior muro("Fachada importada");
    muro.PonerTexto("Construcción", "Capas-F1");
    Vista<VistaMuro>(muro, [](VistaMuro& v) {
        // Choosing a different entry gives up the short name "Capas-F1"; accepting the entry
        // unchanged would have kept it.
        v.Formulario().construccion.Seleccionar("Fachada Z");
        EXPECT_TRUE(AceptarDialogo(v, CambiosDialogo::Proyecto));
    })->Mostrar();
    EXPECT_EQ(Texto(muro, "Construcción"), "Fachada Z");
}

// The lists sort as the toolkit's sorted lists did: case ignored, accents beside their letter.
TEST_F(VistaMuroTest, LasListasSeOrdenanSinMayusculasYConLosAcentosEnSuSitio) {
    // Chosen so that plain byte order would fail: it would put "arena" after "Zapata" and "Ñandú"
    // after "zócalo". The names are converted because the lists hold cp1252 text.
    for (const char* nombre : {"zócalo", "Árido", "arena", "Arido", "Zapata", "bloque", "Ñandú"}) {
        Nueva(plataforma::Cp1252DesdeUtf8(nombre), "Fachadas", {"F"}, {"Bloque"});
    }
    ParedExterior muro("Fachada 1");
    muro.PonerTexto("Grupo", "Fachadas");
    Vista<VistaMuro>(muro, [](VistaMuro& v) {
        ListaTextos esperada;
        // The two façades of the fixture pass the filters as well and take their place among the
        // new names.
        for (const char* nombre : {"arena", "Arido", "Árido", "bloque", "Fachada A", "Fachada Z",
                                   "Ñandú", "Zapata", "zócalo"}) {
            esperada.push_back(plataforma::Cp1252DesdeUtf8(nombre));
        }
        EXPECT_EQ(v.Formulario().construccion.elementos, esperada);
    })->Mostrar();
}

// Changing the kind refills the list as the opening fills it: sorted as the lists are, each full
// name once though two constructions (a catalogue copy and the project's own) share it, and, back
// on the kind it opened on, with the wall's own again, which accepted keeps the wall's name.
TEST_F(VistaMuroTest, CambiarElTipoRellenaLaListaOrdenadaYSinRepetidos) {
    Nueva(plataforma::Cp1252DesdeUtf8("Ático"), "Cubiertas", {"F"}, {"Bloque"});
    Nueva("azotea", "Cubiertas", {"F"}, {"Bloque"});
    Nueva("Capas-Cubierta", "Cubierta plana", "Cubiertas", {"F"}, {"Bloque"});
    Nueva("Capas-FZ", "Fachada Z", "Fachadas", {"F"}, {"Bloque"});
    Nueva("Capas-F2", "Fachada vieja", "Fachadas", {"A"}, {"Bloque"});  // left out by the band
    // Confirms the starting point: the filtered names are unsorted and hold "Cubierta plana"
    // twice, once from the fixture and once from "Capas-Cubierta". The order and the single entry
    // checked below are therefore the dialog's work.
    ASSERT_EQ(ConstruccionesDeGrupo("Cubiertas", "F", "Bloque"),
              (ListaTextos{"Cubierta plana", plataforma::Cp1252DesdeUtf8("Ático"), "azotea",
                           "Cubierta plana"}));

    // "Fachada vieja" has band "A" and is listed only because the wall uses it. "Fachada Z"
    // belongs to two constructions but appears once.
    const ListaTextos fachadas{"Fachada A", "Fachada vieja", "Fachada Z"};
    const ListaTextos cubiertas{plataforma::Cp1252DesdeUtf8("Ático"), "azotea", "Cubierta plana"};
    ParedExterior muro("Fachada importada");
    muro.PonerTexto("Construcción", "Capas-F2");
    Vista<VistaMuro>(muro, [&](VistaMuro& v) {
        FormularioMuro& f = v.Formulario();
        EXPECT_EQ(f.construccion.elementos, fachadas);
        EXPECT_EQ(f.construccion.texto, "Fachada vieja");
        // Each kind is visited more than once, so entries left over from an earlier refill would
        // show. "Suelos" has no constructions and must empty the list.
        const struct {
            const char* tipo;
            ListaTextos lista;
        } pasos[] = {{"Cubiertas", cubiertas},
                     {"Fachadas", fachadas},
                     {"Suelos", {}},
                     {"Cubiertas", cubiertas},
                     {"Fachadas", fachadas}};
        for (const auto& paso : pasos) {
            f.tipo.Seleccionar(paso.tipo);
            v.ActualizarConstrucciones();
            EXPECT_EQ(f.construccion.elementos, paso.lista) << paso.tipo;
            // A refill selects nothing, not even the wall's own construction when its kind comes
            // back, so the script has to select it again before accepting.
            EXPECT_EQ(f.construccion.actual, -1) << paso.tipo;
            EXPECT_EQ(f.construccion.texto, "") << paso.tipo;
        }
        f.construccion.Seleccionar("Fachada vieja");
        EXPECT_TRUE(AceptarDialogo(v, CambiosDialogo::Proyecto));
    })->Mostrar();
    // The full name selected by hand is recognised as the wall's own construction, and the short
    // name stays.
    EXPECT_EQ(Texto(muro, "Construcción"), "Capas-F2");
    EXPECT_EQ(Texto(muro, "Grupo"), "Fachadas");
}

// Texts that differ only in letter case sort together yet are different constructions: both
// stay, and a repeated one goes wherever it stood.
TEST_F(VistaMuroTest, SoloSeQuitaLoRepetidoLetraALetra) {
    int n = 0;
    for (const char* nombre : {"bloque", "BLOQUE", "bloque", "Bloque", "BLOQUE"}) {
        // The counter gives each construction its own short name, "Capas-1" to "Capas-5", so that
        // only the full names repeat.
        Nueva("Capas-" + std::to_string(++n), nombre, "Cubiertas", {"F"}, {"Bloque"});
    }
    ParedExterior muro("Fachada 1");
    muro.PonerTexto("Grupo", "Fachadas");
    Vista<VistaMuro>(muro, [](VistaMuro& v) {
        v.Formulario().tipo.Seleccionar("Cubiertas");
        v.ActualizarConstrucciones();
        // Ignoring case, the five names tie, and their repeats are not next to each other:
        // "bloque" is first and third, "BLOQUE" second and fifth. Dropping only adjacent repeats
        // would leave some behind. The three that stay keep the order in which they first
        // appeared.
        EXPECT_EQ(v.Formulario().construccion.elementos,
                  (ListaTextos{"bloque", "BLOQUE", "Bloque", "Cubierta plana"}));
    })->Mostrar();
}

}  // namespace
