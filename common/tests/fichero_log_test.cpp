/*
 * Checks the error list, held in one instance and written to Tessvo.log as ten status lines
 * followed by the sorted findings without repeats. A category turns to "mal" through PonerEstado,
 * through a finding given to AnadirError or through an element header given to MarcarCabecera, and
 * stays so until the instance is released. Reports rewrite the file at once, except inside a
 * FicheroLog::UnaEscritura, where a single write waits for the outermost one to end. The tests
 * report something and read the file back with Fichero(). The last table checks
 * CompararTextoLocal, the comparison behind the sorted order.
 */
#include "common/fichero_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/orden_local.h"
#include "common/tests/prueba_lista_errores.h"
#include "common/valores_no_tomados.h"

namespace {

namespace fs = std::filesystem;

// Names the cases of any table whose parameter has a nombre field. GoogleTest needs these names
// unique and made of letters, digits or underscores.
constexpr auto kPorNombre = [](const auto& info) { return std::string(info.param.nombre); };

using ListaErrores = PruebaListaErrores;

// The header with no category marked. Names are padded to ten characters before the "=", and lines
// end in "\r\n", so comparisons with the file are exact to the byte.
constexpr const char* kEstadosBien =
    "EDIFICIO  =bien\r\n"
    "PLANTA    =bien\r\n"
    "ESPACIO   =bien\r\n"
    "MUROEXT   =bien\r\n"
    "MUROINT   =bien\r\n"
    "MUROCT    =bien\r\n"
    "MUROTR    =bien\r\n"
    "VENTANA   =bien\r\n"
    "HUECO     =bien\r\n"
    "CONDICION =bien\r\n";

TEST_F(ListaErrores, RecienCreadaSeEscribeEntera) {
    // Obtaining the instance is enough to write the file; no report is needed. The closing line of
    // asterisks has no line break after it.
    FicheroLog::Instancia();
    EXPECT_EQ(Fichero(), std::string(kEstadosBien) +
                             "\r\n"
                             "**** LISTA DE ERRORES **** \r\n"
                             "**************************");
}

// A status marks a category only when it is "mal" itself: asserted on a category that no finding
// marks, the list staying empty.
TEST_F(ListaErrores, SoloMalMarcaUnaCategoria) {
    struct Caso {
        const char* estado;
        bool marca;
    };
    constexpr Caso kCasos[] = {{"mal", true},   {"Mal", false},  {"MAL", false}, {"mal ", false},
                               {" mal", false}, {"bien", false}, {"", false},    {"malo", false}};
    for (const Caso& caso : kCasos) {
        // A marked category does not go back to "bien", so without a new instance the first case
        // would leave its mark on all the others.
        FicheroLog::LiberarInstancia();
        FicheroLog::Instancia().PonerEstado(2, caso.estado);
        const std::string fichero = Fichero();
        EXPECT_NE(fichero.find(caso.marca ? "ESPACIO   =mal\r\n" : "ESPACIO   =bien\r\n"),
                  std::string::npos)
            << "\"" << caso.estado << "\"\n"
            << fichero;
        // A status changes the header alone and adds no finding to the list.
        EXPECT_TRUE(MensajesDeLaLista().empty()) << caso.estado;
    }
}

// Within a run a category goes from "bien" to "mal" and never back, whatever status comes after;
// asserted with no finding listed, so that nothing else keeps it marked.
TEST_F(ListaErrores, UnaCategoriaMarcadaNoVuelveABien) {
    FicheroLog& log = FicheroLog::Instancia();
    log.PonerEstado(0, "mal");
    log.PonerEstado(0, "bien");
    log.PonerEstado(0, "");
    // The number is a kind and not a position in the header: 5 marks MUROINT, which is at position
    // 4 counting from zero, while kind 4 is VENTANA, at position 7.
    log.PonerEstado(5, "mal");
    log.PonerEstado(5, "bien");
    EXPECT_EQ(Fichero(),
              "EDIFICIO  =mal\r\n"
              "PLANTA    =bien\r\n"
              "ESPACIO   =bien\r\n"
              "MUROEXT   =bien\r\n"
              "MUROINT   =mal\r\n"
              "MUROCT    =bien\r\n"
              "MUROTR    =bien\r\n"
              "VENTANA   =bien\r\n"
              "HUECO     =bien\r\n"
              "CONDICION =bien\r\n"
              "\r\n"
              "**** LISTA DE ERRORES **** \r\n"
              "**************************");
}

TEST_F(ListaErrores, PrefijosOrdenYRepetidos) {
    FicheroLog& log = FicheroLog::Instancia();
    log.PonerEstado(8, "mal");  // a roof has no category
    // The kind gives the prefix, here "ESPACIO: ", and sorting uses the whole line with its
    // prefix, not the order of the calls.
    log.AnadirError(2, "E1: sin altura.");
    log.AnadirError(0, "Edificio sin zona.");
    log.AnadirError(2, "E1: sin altura.");
    log.AnadirError(2, "e1: SIN ALTURA.");  // differs only in case: dropped
    log.AnadirError(9, "P1 no se ha podido cargar.");
    log.AnadirError(36, "Oficina: sin horario.");
    // Accented letters are single bytes, as in Latin-1: \xC1 is a capital A with an acute accent.
    // It sorts after "Arena" because e comes before i in the third letter, not because of the
    // accent.
    log.AnadirError(13, "\xC1rido: sin conductividad.");
    log.AnadirError(13, "Arena: sin densidad.");
    log.AnadirError(99, "10 sin prefijo.");
    // Prefix and category are separate matters: kind 41 marks MUROTR but adds no prefix, while
    // kind 13 adds "MATERIAL: " and marks nothing.
    log.AnadirError(41, "L\xEDnea 7: \"T\" = TROMBE-WALL no se lee.");

    EXPECT_EQ(Fichero(),
              "EDIFICIO  =mal\r\n"
              "PLANTA    =bien\r\n"
              "ESPACIO   =mal\r\n"
              "MUROEXT   =bien\r\n"
              "MUROINT   =bien\r\n"
              "MUROCT    =bien\r\n"
              "MUROTR    =mal\r\n"
              "VENTANA   =bien\r\n"
              "HUECO     =bien\r\n"
              "CONDICION =mal\r\n"
              "\r\n"
              "**** LISTA DE ERRORES **** \r\n"
              "10 sin prefijo.\r\n"
              "CONDICI\xD3N OPERACI\xD3N: Oficina: sin horario.\r\n"
              "EDIFICIO: Edificio sin zona.\r\n"
              "ESPACIO: E1: sin altura.\r\n"
              "L\xEDnea 7: \"T\" = TROMBE-WALL no se lee.\r\n"
              "MATERIAL: Arena: sin densidad.\r\n"
              "MATERIAL: \xC1rido: sin conductividad.\r\n"
              "P1 no se ha podido cargar.\r\n"
              "**************************");
    EXPECT_TRUE(CategoriasSinMarcar(Fichero()).empty());
}

// The same padded names as in the file, up to and including the "=", so that a status can be
// appended to form the text to search for.
constexpr const char* kLineas[] = {
    "EDIFICIO  =", "PLANTA    =", "ESPACIO   =", "MUROEXT   =", "MUROINT   =",
    "MUROCT    =", "MUROTR    =", "VENTANA   =", "HUECO     =", "CONDICION ="};

// The status lines of the file that say "mal", in file order.
std::vector<std::string> Marcadas(const std::string& fichero) {
    std::vector<std::string> marcadas;
    for (const char* linea : kLineas) {
        // The line break is part of the search, so a status that merely begins with "mal" would
        // not count.
        if (fichero.find(std::string(linea) + "mal\r\n") != std::string::npos) {
            marcadas.emplace_back(linea);
        }
    }
    return marcadas;
}

// Turns a table's expected line into the list that Marcadas returns, with null as the empty list.
// Comparing whole lists also catches a mark on a category that should have none.
std::vector<std::string> Una(const char* linea) {
    return linea == nullptr ? std::vector<std::string>{} : std::vector<std::string>{linea};
}

// The header never says "bien" above a finding of its category, whoever reported it: a finding
// alone marks its category, and only its own; kinds without a category mark none.
TEST_F(ListaErrores, UnHallazgoMarcaSuCategoria) {
    struct Caso {
        int tipo;
        const char* linea;  // the status line it marks; null: none
    };
    constexpr Caso kCasos[] = {
        {0, "EDIFICIO  ="},  {1, "PLANTA    ="},  {2, "ESPACIO   ="}, {3, "MUROEXT   ="},
        {5, "MUROINT   ="},  {6, "MUROCT    ="},  {4, "VENTANA   ="}, {16, "HUECO     ="},
        {36, "CONDICION ="}, {41, "MUROTR    ="}, {8, nullptr},       {13, nullptr},
        {-1, nullptr},
    };
    for (const Caso& caso : kCasos) {
        // Marks pile up within an instance, so each case starts from a new one.
        FicheroLog::LiberarInstancia();
        FicheroLog::Instancia().AnadirError(caso.tipo, "X: un hallazgo.");
        EXPECT_EQ(Marcadas(Fichero()), Una(caso.linea)) << caso.tipo;
    }
}

// Every kind of finding against the header line it marks, both ways a finding reaches the list:
// listed under its kind, or naming an element of it by its BDL header (`"H" = GAP`). Kinds
// without a line mark none.
TEST_F(ListaErrores, CadaClaseDeHallazgoMarcaSuLinea) {
    struct Caso {
        int tipo;
        std::vector<const char*> palabras;  // the header keywords of its elements
        const char* linea;                  // the status line it marks; null: none
    };
    // Not constexpr, unlike the other local tables, because its rows hold vectors. Kind 36 has two
    // keywords for one line, kind 7 has none and is tested only by its number, and the row of -1
    // gathers keywords that mark no category.
    const Caso kCasos[] = {
        {0, {"BUILD-PARAMETERS"}, "EDIFICIO  ="},
        {1, {"FLOOR"}, "PLANTA    ="},
        {2, {"SPACE"}, "ESPACIO   ="},
        {3, {"EXTERIOR-WALL"}, "MUROEXT   ="},
        {5, {"INTERIOR-WALL"}, "MUROINT   ="},
        {6, {"UNDERGROUND-WALL"}, "MUROCT    ="},
        {41, {"TROMBE-WALL"}, "MUROTR    ="},
        {4, {"WINDOW"}, "VENTANA   ="},
        {16, {"GAP"}, "HUECO     ="},
        {36, {"SPACE-CONDITIONS", "SYSTEM-CONDITIONS"}, "CONDICION ="},
        {8, {"ROOF"}, nullptr},
        {7, {}, nullptr},
        {10, {"GLASS-TYPE"}, nullptr},
        {11, {"NAME-FRAME"}, nullptr},
        {12, {"LAYERS"}, nullptr},
        {13, {"MATERIAL"}, nullptr},
        {35, {"DAY-SCHEDULE-PD"}, nullptr},
        {34, {"WEEK-SCHEDULE-PD"}, nullptr},
        {-1, {"POLYGON", "GENERAL-DATA", "DEFECTOS"}, nullptr},
    };
    std::vector<std::string> lineas;
    for (const Caso& caso : kCasos) {
        FicheroLog::LiberarInstancia();
        FicheroLog::Instancia().AnadirError(caso.tipo, "X: un hallazgo.");
        EXPECT_EQ(Marcadas(Fichero()), Una(caso.linea)) << caso.tipo;
        for (const char* palabra : caso.palabras) {
            // Released again so that the mark left by AnadirError just above cannot hide a keyword
            // that marks nothing.
            FicheroLog::LiberarInstancia();
            FicheroLog::Instancia().MarcarCabecera(std::string("\"H\" = ") + palabra);
            EXPECT_EQ(Marcadas(Fichero()), Una(caso.linea)) << palabra;
        }
        if (caso.linea != nullptr) {
            lineas.emplace_back(caso.linea);
        }
    }
    // Every line of the header has the kinds that feed it.
    std::sort(lineas.begin(), lineas.end());
    std::vector<std::string> todas(std::begin(kLineas), std::end(kLineas));
    std::sort(todas.begin(), todas.end());
    // Both lists are sorted because the cases follow another order than the header. Repeats are
    // kept, so a line without a case and a line with two cases both fail.
    EXPECT_EQ(lineas, todas);
}

struct CasoCabecera {
    const char* nombre;
    const char* cabecera;
    const char* linea;  // the status line it marks; null: none
};

// Puts the list's fixture on top of the parameterised one, so a test has both GetParam() and the
// file helpers.
class MarcarCabecera : public PruebaListaErroresSobre<PruebaModeloCon<CasoCabecera>> {};

// A finding about a value of an element, whatever kind lists it, marks the category of the
// element that its BDL header names: the keyword whole, the name quoted, blanks free.
TEST_P(MarcarCabecera, MarcaLaCategoriaDeSuPalabra) {
    FicheroLog::Instancia().MarcarCabecera(GetParam().cabecera);
    EXPECT_EQ(Marcadas(Fichero()), Una(GetParam().linea));
    // Marking by header changes the status only; the finding itself has to be added separately.
    EXPECT_TRUE(MensajesDeLaLista().empty());
}

// The name ends at its closing quote, so in "\"P = 1\" = FLOOR" the first equals sign belongs to
// the name and the second one separates the keyword. SUBFLOOR ends in FLOOR but is another word,
// and a header with a missing or unquoted name marks nothing.
INSTANTIATE_TEST_SUITE_P(
    Tabla, MarcarCabecera,
    ::testing::Values(
        CasoCabecera{"Edificio", "\"Edificio\" = BUILD-PARAMETERS", "EDIFICIO  ="},
        CasoCabecera{"Planta", "\"P1\" = FLOOR", "PLANTA    ="},
        CasoCabecera{"PlantaConBlancos", "  \"P1\"   =\tFLOOR  ", "PLANTA    ="},
        CasoCabecera{"PlantaConIgualEnElNombre", "\"P = 1\" = FLOOR", "PLANTA    ="},
        CasoCabecera{"Espacio", "\"Cocina\" = SPACE", "ESPACIO   ="},
        CasoCabecera{"MuroExterior", "\"M\" = EXTERIOR-WALL", "MUROEXT   ="},
        CasoCabecera{"MuroInterior", "\"M\" = INTERIOR-WALL", "MUROINT   ="},
        CasoCabecera{"MuroEnterrado", "\"M\" = UNDERGROUND-WALL", "MUROCT    ="},
        CasoCabecera{"MuroTrombe", "\"M\" = TROMBE-WALL", "MUROTR    ="},
        CasoCabecera{"Ventana", "\"V\" = WINDOW", "VENTANA   ="},
        CasoCabecera{"Hueco", "\"Hueco-Doble-PVC\" = GAP", "HUECO     ="},
        CasoCabecera{"CondicionesDelEspacio", "\"Residencial\" = SPACE-CONDITIONS", "CONDICION ="},
        CasoCabecera{"CondicionesDelSistema", "\"Residencial\" = SYSTEM-CONDITIONS", "CONDICION ="},
        CasoCabecera{"Cubierta", "\"C\" = ROOF", nullptr},
        CasoCabecera{"Material", "\"Mortero\" = MATERIAL", nullptr},
        CasoCabecera{"Contorno", "\"P\" = POLYGON", nullptr},
        CasoCabecera{"OtraPalabraQueTerminaIgual", "\"P1\" = SUBFLOOR", nullptr},
        CasoCabecera{"SinNombre", "= FLOOR", nullptr},
        CasoCabecera{"NombreSinComillas", "P1 = FLOOR", nullptr},
        CasoCabecera{"SoloElNombre", "\"P1\"", nullptr}, CasoCabecera{"Vacia", "", nullptr}),
    kPorNombre);

// A value the load does not take is its element's finding: noting it marks that element's
// category also when its line is listed under another kind (a roof naming its floor's Z) or none.
TEST_F(ListaErrores, UnValorNoTomadoMarcaLaCategoriaDeSuElemento) {
    // Collects the values noted while it is alive, so it has to exist before the first
    // AnotarValorNoTomado.
    RegistroValoresNoTomados registro;
    // Kind 8 has no category, so the mark on PLANTA cannot come from the kind of this finding.
    FicheroLog::Instancia().AnadirError(
        8, "C1: coordenadas err\xF3neas (\"P1\" = FLOOR: Z = 1e20, a m\xE1s de 2000 m).");
    // The three texts are the element's header, the keyword and the value as written; the header
    // decides the category.
    AnotarValorNoTomado({"\"P1\" = FLOOR", "Z", "1e20"});
    EXPECT_EQ(Marcadas(Fichero()), Una("PLANTA    ="));
    {
        // The program's catalogues: not noted, still marked.
        SinAnotarValoresNoTomados catalogo;
        AnotarValorNoTomado({"\"V\" = WINDOW", "HEIGHT", "-1"});
    }
    // PLANTA comes first because Marcadas follows the header, not because it was marked first.
    EXPECT_EQ(Marcadas(Fichero()), (std::vector<std::string>{"PLANTA    =", "VENTANA   ="}));
    // The floor's value is the one kept; the window's was left out while SinAnotarValoresNoTomados
    // was alive, although its category was marked.
    EXPECT_EQ(registro.Valores().size(), 1U);
    EXPECT_TRUE(CategoriasSinMarcar(Fichero()).empty());
}

TEST_F(ListaErrores, CadaAvisoReescribeElFichero) {
    FicheroLog& log = FicheroLog::Instancia();
    // Creating the instance has already written the file. Deleting it makes its return proof that
    // the next report wrote it.
    fs::remove(carpeta_ / "Tessvo.log");
    // Kind 8 marks no category, yet the report still rewrites the file.
    log.PonerEstado(8, "mal");
    EXPECT_EQ(Fichero().substr(0, 15), "EDIFICIO  =bien");
    log.AnadirError(4, "V1: sin marco.");
    EXPECT_NE(Fichero().find("VENTANA: V1: sin marco.\r\n"), std::string::npos);
}

TEST_F(ListaErrores, UnComandoEscribeElFicheroUnaVezAlTerminar) {
    FicheroLog& log = FicheroLog::Instancia();
    // Deleted for the check inside the block: a file present there would mean a write before the
    // command ended.
    fs::remove(carpeta_ / "Tessvo.log");
    {
        FicheroLog::UnaEscritura comando;
        log.PonerEstado(2, "mal");
        {
            // The end of this inner object must not write, since the outer one is still open; the
            // check after the next finding covers both.
            FicheroLog::UnaEscritura anidado;
            log.AnadirError(2, "E2: sin altura.");
        }
        log.AnadirError(2, "E1: sin altura.");
        EXPECT_FALSE(fs::exists(carpeta_ / "Tessvo.log"));
    }
    EXPECT_NE(Fichero().find("ESPACIO   =mal\r\n"), std::string::npos);
    // E2 was reported before E1; the file has them sorted.
    EXPECT_EQ(MensajesDeLaLista(),
              (std::vector<std::string>{"ESPACIO: E1: sin altura.", "ESPACIO: E2: sin altura."}));

    // Nothing reported: nothing written.
    fs::remove(carpeta_ / "Tessvo.log");
    { FicheroLog::UnaEscritura vacio; }
    EXPECT_FALSE(fs::exists(carpeta_ / "Tessvo.log"));
}

TEST_F(ListaErrores, UnComandoQueFallaAlEscribirAvisaUnaVez) {
    FicheroLog& log = FicheroLog::Instancia();
    // Files cannot be opened in a folder that does not exist. The path is changed after the
    // instance was created, so its first write succeeded and gave no message.
    FicheroLog::PonerRutaTemporal(
        [this](std::string_view nombre) { return carpeta_ / "no existe" / nombre; });
    {
        FicheroLog::UnaEscritura comando;
        for (int i = 0; i < 50; ++i) {
            log.AnadirError(2, "E" + std::to_string(i) + ": sin altura.");
        }
    }
    // Fifty findings but one attempt to write, at the end of the block, and so one message.
    EXPECT_EQ(mensajes_.Llamadas().size(), 1U);
}

TEST_F(ListaErrores, LaListaLiberadaDuranteUnComandoNoSeEscribeAlTerminar) {
    {
        FicheroLog::UnaEscritura comando;
        FicheroLog::Instancia().AnadirError(2, "E1: sin altura.");
        // Released with a write still pending: the end of the block must cope with an instance
        // that is gone.
        FicheroLog::LiberarInstancia();
    }
    // Starts a new list, whose file must not bring back the finding of the released one.
    FicheroLog::Instancia();
    EXPECT_TRUE(MensajesDeLaLista().empty());
}

TEST_F(ListaErrores, UnFicheroQueNoSeAbreDaElMensajeCadaVez) {
    FicheroLog::PonerRutaTemporal(
        [this](std::string_view nombre) { return carpeta_ / "no existe" / nombre; });
    FicheroLog& log = FicheroLog::Instancia();
    log.AnadirError(2, "E1: sin altura.");
    // One message from creating the instance and one from the finding, because here the path
    // already fails before the instance exists.
    ASSERT_EQ(mensajes_.Llamadas().size(), 2U);
    for (const auto& llamada : mensajes_.Llamadas()) {
        EXPECT_EQ(llamada.texto, "No se puede abrir el fichero: Tessvo.log.\n");
        EXPECT_EQ(llamada.titulo, "Información");
    }
    // The list keeps its state for the next try.
    FicheroLog::PonerRutaTemporal([this](std::string_view nombre) { return carpeta_ / nombre; });
    // This report writes the whole list again, so the finding whose write failed reaches the file
    // with it.
    log.PonerEstado(2, "mal");
    EXPECT_NE(Fichero().find("ESPACIO   =mal\r\n"), std::string::npos);
    EXPECT_NE(Fichero().find("ESPACIO: E1: sin altura.\r\n"), std::string::npos);
}

TEST_F(ListaErrores, SinCarpetaNoSeEscribeNada) {
    // Also drops the function that gives the path, and without it the list attempts no write.
    singletons::LiberarTodos();
    // Installed again after the release so that the last check would see a message if one were
    // given.
    PonerMensajesAerovia(&mensajes_);
    FicheroLog::Instancia().AnadirError(2, "E1: sin altura.");
    EXPECT_FALSE(fs::exists(carpeta_ / "Tessvo.log"));
    EXPECT_TRUE(mensajes_.Llamadas().empty());
}

TEST_F(ListaErrores, LiberadaEmpiezaDeNuevo) {
    FicheroLog::Instancia().PonerEstado(0, "mal");
    FicheroLog::LiberarInstancia();
    FicheroLog::Instancia();
    // The category marked before the release is back to "bien"; only the status lines are compared
    // here.
    EXPECT_EQ(Fichero().substr(0, std::string(kEstadosBien).size()), kEstadosBien);
}

// ---------------------------------------------------------------------------------------------
// The order of the sorted lists.

struct CasoOrden {
    const char* nombre;
    const char* a;
    const char* b;
    // The expected sign of comparing a with b: -1 when a goes first, 0 when they are equal.
    int signo;
};

class Orden : public ::testing::TestWithParam<CasoOrden> {};

TEST_P(Orden, CompararTextoLocal) {
    const int r = CompararTextoLocal(GetParam().a, GetParam().b);
    // Only the sign of the result matters, so it is reduced to -1, 0 or 1. The swapped call must
    // give the opposite sign, which sorting needs to be consistent.
    EXPECT_EQ((r > 0) - (r < 0), GetParam().signo);
    const int inverso = CompararTextoLocal(GetParam().b, GetParam().a);
    EXPECT_EQ((inverso > 0) - (inverso < 0), -GetParam().signo);
}

// Letters are compared before accents: "\xE1rbol" goes before "arce" because b precedes c, and the
// accent decides when the letters are equal, as in "a" and "\xE1". The letter \xF1 is not an
// accented n but a letter of its own: otherwise "\xF1" followed by "a" would go before "nz". That
// literal is split in two because the a would be read as another digit of the hexadecimal escape.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Orden,
    ::testing::Values(CasoOrden{"MayusculasIgualesAMinusculas", "Abc", "aBC", 0},
                      CasoOrden{"AcentuadasMayusculas", "\xC1rbol", "\xE1RBOL", 0},
                      CasoOrden{"SinMayusculasDelante", "a", "B", -1},
                      CasoOrden{"PrefijoDelante", "ab", "abc", -1},
                      CasoOrden{"AcentoTrasSuLetra", "a", "\xE1", -1},
                      CasoOrden{"AcentoAntesDeLaSiguiente", "\xE1", "b", -1},
                      CasoOrden{"LasLetrasAntesQueLosAcentos", "\xE1rbol", "arce", -1},
                      CasoOrden{"EnyeTrasLaN", "nz",
                                "\xF1"
                                "a",
                                -1},
                      CasoOrden{"EnyeAntesDeLaO", "\xD1", "o", -1},
                      CasoOrden{"DigitosAntesQueLetras", "9", "a", -1},
                      CasoOrden{"SignosAntesQueDigitos", ":", "0", -1},
                      CasoOrden{"BlancoAntesQueSignos", "A B", "A:B", -1}),
    kPorNombre);

}  // namespace
