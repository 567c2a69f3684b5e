// The enclosure blocks: each kind read from a block and written back in the project and the
// engine-input forms, byte for byte; locations, partition types, the construction reference.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/tests/prueba_lista_errores.h"
#include "envelope/muro_cubierta.h"
#include "envelope/pared_contacto_terreno.h"
#include "envelope/pared_exterior.h"
#include "envelope/pared_interior.h"
#include "envelope/tests/muros_prueba.h"

namespace {

// A row gives the reader one block and holds the two texts expected back. They are compared whole,
// so one blank more or less in a writer fails the row.
struct CasoBloque {
    const char* nombre;
    // Must agree with palabra: the tests pair 3 with EXTERIOR-WALL, 5 with INTERIOR-WALL, 6 with
    // UNDERGROUND-WALL and 8 with ROOF.
    int tipo;
    const char* palabra;
    const char* lineas;
    // Expected from EscribirBDL, or from EscribirBDLComoCubierta when the object read is a
    // MuroCubierta.
    const char* proyecto;
    // Expected from EscribirBDLAlternativo, which in these rows leaves out GROUP, TIPO_HUECO and
    // PORCENTAJE_HUECO but keeps the CONSTRUCTION line even when the library lacks the
    // construction.
    const char* motor;
};

class BloqueMuro : public PruebaMurosCon<CasoBloque> {};

// Reads once and writes twice from the same object, project form first, so a row also shows that
// the first write leaves intact what the second needs. In the Interior row the project write omits
// the unknown "PI", yet the engine write after it still names it.
TEST_P(BloqueMuro, LeidoYEscritoEnLasFormasDeProyectoYMotor) {
    const CasoBloque& c = GetParam();
    // Registered before the read, because a known short name is turned into the full one: "FC1" in
    // the block comes back as "Fachada de ladrillo", while FC1 stays as the LAYERS name. PI and C1
    // are not registered, which gives the blocks without a LAYERS line.
    Construccion("FC1", "Fachada de ladrillo");
    Construccion("T1", "T1");
    Muro& m = Leido(c.tipo, c.palabra, c.lineas, "M1");
    // A roof needs its own writer for the project form: EscribirBDL called on it puts out an
    // EXTERIOR-WALL header, as a later test checks. The engine form needs no such choice and
    // writes ROOF by itself.
    auto* cubierta = dynamic_cast<MuroCubierta*>(&m);
    EXPECT_EQ(Escrito([&](std::ostream& s) {
                  cubierta != nullptr ? cubierta->EscribirBDLComoCubierta(s) : m.EscribirBDL(s);
              }),
              c.proyecto);
    EXPECT_EQ(Escrito([&](std::ostream& s) { m.EscribirBDLAlternativo(s); }), c.motor);
}

// The writers use a fixed order, not the order read: the roof gets TILT before X and writes X
// first. Keys that were not given mostly stay out (X = 1 brings no Y line), but GROUP falls back
// to "Ninguno" in the project form, and the requirements line to NO for the interior wall and YES
// for the underground one. Columns count too: a number ends 15 places after the equals sign, as in
// 12 blanks plus "2.5" for HEIGHT, but 16 places after it for WIDTH. The underground HEIGHT, read
// beside a POLYGON, is not written.
const CasoBloque kBloques[] = {
    {"Exterior", 3, "EXTERIOR-WALL",
     "ABSORPTANCE = 0.7\nCOMPROBAR-REQUISITOS-MINIMOS = YES\nCONSTRUCTION = \"FC1\"\n"
     "GROUP = \"Fachadas\"\nTIPO_HUECO = \"H1\"\nPORCENTAJE_HUECO = 12.5\nX = 1\nAZIMUTH = 180\n"
     "LOCATION = SPACE-V2\nHEIGHT = 2.5\nWIDTH = 3\nPDEC = \"P1\"",
     "            \"M1\" = EXTERIOR-WALL\n"
     "                  ABSORPTANCE   =            0.7\n"
     "   COMPROBAR-REQUISITOS-MINIMOS = YES\n"
     "                  CONSTRUCTION  = \"Fachada de ladrillo\"  \n"
     "                  GROUP         = \"Fachadas\"\n"
     "                  TIPO_HUECO    = \"H1\"\n"
     "               PORCENTAJE_HUECO =           12.5\n"
     "                  X             =              1\n"
     "                  AZIMUTH       =            180\n"
     "                  LOCATION      = SPACE-V2  \n"
     "                   HEIGHT        =            2.5\n"
     "                   WIDTH         =               3\n"
     "                  PDEC              = \"P1\"\n"
     "                      ..\n"
     "                  \"Fachada de ladrillo\" =  CONSTRUCTION\n"
     "                        TYPE   = LAYERS  \n"
     "                        LAYERS = \"FC1\" \n"
     "                        ..\n",
     "            \"M1\" = EXTERIOR-WALL\n"
     "                  ABSORPTANCE   =            0.7\n"
     "   COMPROBAR-REQUISITOS-MINIMOS = YES\n"
     "                  CONSTRUCTION  = \"Fachada de ladrillo\"  \n"
     "                  X             =              1\n"
     "                  AZIMUTH       =            180\n"
     "                  LOCATION      = SPACE-V2  \n"
     "                   HEIGHT        =            2.5\n"
     "                   WIDTH         =               3\n"
     "                  PDEC              = \"P1\"\n"
     "                      ..\n"
     "                  \"Fachada de ladrillo\" =  CONSTRUCTION\n"
     "                        TYPE   = LAYERS  \n"
     "                        LAYERS = \"FC1\" \n"
     "                        ..\n"},
    // A construction the project library lacks: no CONSTRUCTION line in the project form, and a
    // construction block without layers.
    {"Interior", 5, "INTERIOR-WALL",
     "INT-WALL-TYPE = ADIABATIC\nNEXT-TO = \"S2\"\nCONSTRUCTION = \"PI\"\nLOCATION = SPACE-V1\n"
     "AIRRADIATOR = \"R1\"",
     "            \"M1\" = INTERIOR-WALL\n"
     "                  INT-WALL-TYPE = ADIABATIC  \n"
     "                  NEXT-TO       = \"S2\"  \n"
     "   COMPROBAR-REQUISITOS-MINIMOS = NO\n"
     "                  GROUP         = \"Ninguno\"\n"
     "                  LOCATION      = SPACE-V1  \n"
     "                  AIRRADIATOR       = \"R1\"\n"
     "                      ..\n"
     "                  \"PI\" =  CONSTRUCTION\n"
     "                        TYPE   = LAYERS  \n"
     "                        ..\n",
     "            \"M1\" = INTERIOR-WALL\n"
     "                  INT-WALL-TYPE = ADIABATIC  \n"
     "                  NEXT-TO       = \"S2\"  \n"
     "   COMPROBAR-REQUISITOS-MINIMOS = NO\n"
     "                  CONSTRUCTION  = \"PI\"  \n"
     "                  LOCATION      = SPACE-V1  \n"
     "                  AIRRADIATOR       = \"R1\"\n"
     "                      ..\n"
     "                  \"PI\" =  CONSTRUCTION\n"
     "                        TYPE   = LAYERS  \n"
     "                        ..\n"},
    {"ContactoTerreno", 6, "UNDERGROUND-WALL",
     "Z-GROUND = 1.5\nLOCATION = BOTTOM\nPOLYGON = \"Sala\"\nCONSTRUCTION = \"T1\"\nHEIGHT = 3",
     "            \"M1\" = UNDERGROUND-WALL\n"
     "                  Z-GROUND      =            1.5\n"
     "   COMPROBAR-REQUISITOS-MINIMOS = YES\n"
     "                  CONSTRUCTION  = \"T1\"  \n"
     "                  GROUP         = \"Ninguno\"\n"
     "                  LOCATION      = BOTTOM  \n"
     "                  POLYGON       = \"Sala\"\n"
     "                      ..\n"
     "                  \"T1\" =  CONSTRUCTION\n"
     "                        TYPE   = LAYERS  \n"
     "                        LAYERS = \"T1\" \n"
     "                        ..\n",
     "            \"M1\" = UNDERGROUND-WALL\n"
     "                  Z-GROUND      =            1.5\n"
     "   COMPROBAR-REQUISITOS-MINIMOS = YES\n"
     "                  CONSTRUCTION  = \"T1\"  \n"
     "                  LOCATION      = BOTTOM  \n"
     "                  POLYGON       = \"Sala\"\n"
     "                      ..\n"
     "                  \"T1\" =  CONSTRUCTION\n"
     "                        TYPE   = LAYERS  \n"
     "                        LAYERS = \"T1\" \n"
     "                        ..\n"},
    // The roof reader leaves ROOFPOND, so neither form writes it.
    {"Cubierta", 8, "ROOF",
     "TILT = 0\nROOFPOND = \"Agua\"\nLOCATION = TOP\nCONSTRUCTION = \"C1\"\nX = 2\nGROUP = "
     "\"Cubiertas\"",
     "            \"M1\" = ROOF\n"
     "                  GROUP         = \"Cubiertas\"\n"
     "                  X             =              2\n"
     "                  TILT          =              0\n"
     "                  LOCATION      = TOP  \n"
     "                      ..\n"
     "                  \"C1\" =  CONSTRUCTION\n"
     "                        TYPE   = LAYERS  \n"
     "                        ..\n",
     "            \"M1\" = ROOF\n"
     "                  CONSTRUCTION  = \"C1\"  \n"
     "                  X             =              2\n"
     "                  TILT          =              0\n"
     "                  LOCATION      = TOP  \n"
     "                      ..\n"
     "                  \"C1\" =  CONSTRUCTION\n"
     "                        TYPE   = LAYERS  \n"
     "                        ..\n"},
};

// GoogleTest builds the test name from nombre, so it must be unique within the table and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tabla, BloqueMuro, ::testing::ValuesIn(kBloques),
                         [](const auto& info) { return std::string(info.param.nombre); });

// --- LOCATION ---------------------------------------------------------------------------------

struct CasoUbicacion {
    const char* nombre;
    const char* leida;
    // Text held in the Origen property after the read. Tests that skip the reader set this form
    // directly, for example "ESPCO-V1".
    const char* origen;
    // Value expected in the engine form, which need not equal the one read: EXTERIOR goes out as
    // SPACEIOR.
    const char* escrita;
};

class UbicacionMuro : public PruebaMurosCon<CasoUbicacion> {};

// Follows one value through both translations, from block to property and from property to engine
// form. The blue colour marks the property as read from a block.
TEST_P(UbicacionMuro, SeTraduceAlLeerYAlEscribir) {
    const CasoUbicacion& c = GetParam();
    Muro& m = Leido(3, "EXTERIOR-WALL", std::string("LOCATION = ") + c.leida);
    EXPECT_EQ(Texto(m, "Origen"), c.origen);
    EXPECT_EQ(Color(m, "Origen"), kColorAzul);
    const std::string escrito = Escrito([&](std::ostream& s) { m.EscribirBDLAlternativo(s); });
    // The two blanks and the line break belong to the search: without them an expected "SPACE-V1"
    // would also match a written "SPACE-V12".
    EXPECT_NE(escrito.find(std::string("LOCATION      = ") + c.escrita + "  \n"), std::string::npos)
        << escrito;
}

// TOP and BOTTOM are swapped for whole words. The other rows fit an overlay on the first five
// characters that keeps the length: reading lays ESPCO over SPACE, so SPACE-V12 becomes ESPCO-V12,
// and SP, cut at its end, becomes ES. Writing lays SPACE over the start of a stored text that
// begins with E, so EXTERIOR keeps its last three letters and becomes SPACEIOR, and ES returns to
// SP.
const CasoUbicacion kUbicaciones[] = {
    {"Techo", "TOP", "TECHO", "TOP"},
    {"Suelo", "BOTTOM", "SUELO", "BOTTOM"},
    {"Lado", "SPACE-V3", "ESPCO-V3", "SPACE-V3"},
    {"LadoDeDosCifras", "SPACE-V12", "ESPCO-V12", "SPACE-V12"},
    {"OtraConE", "EXTERIOR", "EXTERIOR", "SPACEIOR"},
    {"CortaConP", "SP", "ES", "SP"},
};

INSTANTIATE_TEST_SUITE_P(Tabla, UbicacionMuro, ::testing::ValuesIn(kUbicaciones),
                         [](const auto& info) { return std::string(info.param.nombre); });

// --- INT-WALL-TYPE ----------------------------------------------------------------------------

struct CasoParamento {
    const char* nombre;
    const char* lineas;
    const char* tipoParamento;
    // "Ninguno" results both from a block without NEXT-TO and from one that says "Ninguno"; the
    // written lines tell the two apart.
    const char* vecino;
    const char* proyecto;  // the lines after the header, before the requirements line
    // What stands between the header and the terminator in the geometry form. A group or
    // requirements line there would fail the row.
    const char* geometria;
};

class ParamentoInterior : public PruebaMurosCon<CasoParamento> {};

// Checks the two properties after the read, then the start of the project form and of the geometry
// form, which treat the neighbour differently.
TEST_P(ParamentoInterior, EntraYSale) {
    const CasoParamento& c = GetParam();
    auto& m = Leido<ParedInterior>(5, "INTERIOR-WALL", c.lineas);
    EXPECT_EQ(Texto(m, "TipoParamento"), c.tipoParamento);
    EXPECT_EQ(Texto(m, "Vecino"), c.vecino);
    const std::string cabecera = "            \"M1\" = INTERIOR-WALL\n";
    const std::string proyecto = Escrito([&](std::ostream& s) { m.EscribirBDL(s); });
    // The text is cut before the requirements line, so the group and what follows stay out of the
    // comparison. Should the marker be absent, find gives npos, the whole text is compared and the
    // row fails.
    EXPECT_EQ(proyecto.substr(0, proyecto.find("   COMPROBAR")), cabecera + c.proyecto);
    const std::string geometria = Escrito([&](std::ostream& s) { m.EscribirBDLGeometria(s); });
    EXPECT_EQ(geometria.substr(0, geometria.find("                      ..")),
              cabecera + c.geometria);
}

// The type is accepted in English and in Spanish, and a missing key means ESTANDAR. A party wall
// drops the neighbour as it is read: NEXT-TO = "S2" leaves "Ninguno". In the geometry form an
// adiabatic wall loses its NEXT-TO line, and a party wall goes out as ADIABATIC. A neighbour read
// as "Ninguno" is still written, so the line depends on the key having been given and not on its
// value.
const CasoParamento kParamentos[] = {
    {"Adiabatico", "INT-WALL-TYPE = ADIABATIC\nNEXT-TO = \"S2\"", "ADIABATICO", "S2",
     "                  INT-WALL-TYPE = ADIABATIC  \n                  NEXT-TO       = \"S2\"  \n",
     "                  INT-WALL-TYPE = ADIABATIC  \n"},
    {"AdiabaticoSinVecino", "INT-WALL-TYPE = ADIABATICO", "ADIABATICO", "Ninguno",
     "                  INT-WALL-TYPE = ADIABATIC  \n",
     "                  INT-WALL-TYPE = ADIABATIC  \n"},
    {"Estandar", "INT-WALL-TYPE = STANDARD\nNEXT-TO = \"S2\"", "ESTANDAR", "S2",
     "                  INT-WALL-TYPE = STANDARD  \n                  NEXT-TO       = \"S2\"  \n",
     "                  INT-WALL-TYPE = STANDARD  \n                  NEXT-TO       = \"S2\"  \n"},
    {"VecinoNingunoLeidoSeEscribe", "INT-WALL-TYPE = ESTANDAR\nNEXT-TO = \"Ninguno\"", "ESTANDAR",
     "Ninguno",
     "                  INT-WALL-TYPE = STANDARD  \n"
     "                  NEXT-TO       = \"Ninguno\"  \n",
     "                  INT-WALL-TYPE = STANDARD  \n"
     "                  NEXT-TO       = \"Ninguno\"  \n"},
    {"Medianera", "INT-WALL-TYPE = PARTY_WALL\nNEXT-TO = \"S2\"", "MEDIANERA", "Ninguno",
     "                  INT-WALL-TYPE = PARTY_WALL  \n",
     "                  INT-WALL-TYPE = ADIABATIC  \n"},
    {"SinClaveEsEstandar", "NEXT-TO = \"S3\"", "ESTANDAR", "S3",
     "                  INT-WALL-TYPE = STANDARD  \n                  NEXT-TO       = \"S3\"  \n",
     "                  INT-WALL-TYPE = STANDARD  \n                  NEXT-TO       = \"S3\"  \n"},
};

INSTANTIATE_TEST_SUITE_P(Tabla, ParamentoInterior, ::testing::ValuesIn(kParamentos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Adds the error list to the wall fixture, so that tests can read what a write has reported.
class BloquesMuro : public PruebaListaErroresSobre<PruebaMuros> {};

// A wall that was not read starts as STANDARD with no NEXT-TO line. Its text is kept as the
// reference for the second half of the test.
TEST_F(BloquesMuro, InteriorNuevoYVecinoPuestoANinguno) {
    auto& m = Nuevo<ParedInterior>(5);
    const std::string nuevo = Escrito([&](std::ostream& s) { m.EscribirBDL(s); });
    EXPECT_EQ(nuevo.substr(0, nuevo.find("                  GROUP")),
              "            \"M1\" = INTERIOR-WALL\n"
              "                  INT-WALL-TYPE = STANDARD  \n"
              "   COMPROBAR-REQUISITOS-MINIMOS = NO\n");
    // Setting "Ninguno" through the property takes the neighbour away, so the text equals that of
    // the new wall. This differs from reading NEXT-TO = "Ninguno" from a block, which keeps the
    // line.
    m.PonerTexto("Vecino", "S2");
    m.PonerTexto("Vecino", "Ninguno");
    EXPECT_EQ(Escrito([&](std::ostream& s) { m.EscribirBDL(s); }), nuevo);
}

// Reading sets more than the keys in the block: the name turns blue, the object counts as
// modified, and the tilt follows the location, 90 for none, 0 for TOP and 180 for BOTTOM. The tilt
// stays green, since no TILT key gave it.
TEST_F(BloquesMuro, UnBloqueVacioDejaLosDefectosSalvoLoQueFijaLaLectura) {
    struct Caso {
        const char* ubicacion;
        float inclinacion;
    };
    for (const Caso c :
         {Caso{"", 90.0F}, Caso{"LOCATION = TOP", 0.0F}, Caso{"LOCATION = BOTTOM", 180.0F}}) {
        // The tilt makes the name different in each round, for example "M90.000000", because the
        // walls live together in one fixture.
        Muro& m = Leido(3, "EXTERIOR-WALL", c.ubicacion, "M" + std::to_string(c.inclinacion));
        EXPECT_EQ(Color(m, "Nombre"), kColorAzul);
        EXPECT_EQ(Real(m, "Inclinación"), c.inclinacion);
        EXPECT_EQ(Color(m, "Inclinación"), kColorVerde);
        // The radians measure the slope from the vertical: a tilt of 0 gives 90 degrees or about
        // 1.571, a tilt of 90 gives 0, and 180 gives about -1.571.
        EXPECT_FLOAT_EQ(Real(m, "ÁnguloRadianes"), (90.0F - c.inclinacion) * 0.0174532888F);
        EXPECT_EQ(Texto(m, "Poligono"), "Ninguno");
        EXPECT_EQ(Texto(m, "Construcción"), "Ninguno");
        // Starts as false, so a property that is not found fails the check instead of passing by
        // chance.
        bool modificado = false;
        m.ObtenerLogico("Modificado", modificado);
        EXPECT_TRUE(modificado);
    }
}

// Writing the project form also checks the construction and reports to the error list. The three
// walls cover a match by full name, a match by short name and no construction.
TEST_F(BloquesMuro, LaComprobacionBuscaPorNombreCompletoYLuegoPorCorto) {
    Construccion("FC1", "Fachada de ladrillo");
    Muro& leido = Leido(3, "EXTERIOR-WALL", "CONSTRUCTION = \"FC1\"");
    EXPECT_EQ(Texto(leido, "Construcción"), "Fachada de ladrillo");
    // Written just for the report; the text itself is dropped.
    Escrito([&](std::ostream& s) { leido.EscribirBDL(s); });
    EXPECT_TRUE(MensajesDeLaLista().empty());
    Muro& corto = Nuevo(3, "M2");
    // Set by hand, the short name skips the translation done on reading, so the writer has to find
    // FC1 by its short name and put the full one in the line.
    corto.PonerTexto("Construcción", "FC1");
    const std::string escrito = Escrito([&](std::ostream& s) { corto.EscribirBDL(s); });
    EXPECT_NE(escrito.find("CONSTRUCTION  = \"Fachada de ladrillo\""), std::string::npos);
    EXPECT_TRUE(MensajesDeLaLista().empty());
    Muro& sin = Nuevo(3, "M3");
    Escrito([&](std::ostream& s) { sin.EscribirBDL(s); });
    // The list gathers reports over the whole test, so the two empty checks above tie this single
    // entry to M3. Its text is in a single-byte encoding, hence the \xF3.
    EXPECT_EQ(MensajesDeLaLista(),
              (std::vector<std::string>{"MURO EXTERIOR: M3 Seleccione una composici\xF3n de "
                                        "cerramiento"}));
}

// Without a construction the CONSTRUCTION line is left out, but the block after the wall is still
// written, under the name "Ninguno" and without layers.
TEST_F(BloquesMuro, SinConstruccionElMotorRecibeElBloqueNinguno) {
    Muro& m = Nuevo(3);
    const std::string escrito = Escrito([&](std::ostream& s) { m.EscribirBDLAlternativo(s); });
    // The two blanks before the equals sign pick out the wall's key; the block header has the word
    // after the sign and does not match.
    EXPECT_EQ(escrito.find("CONSTRUCTION  ="), std::string::npos);
    // Runs to the end of the text, so nothing may follow the block. If the block were absent,
    // substr would throw and fail the test.
    EXPECT_EQ(escrito.substr(escrito.find("                  \"Ninguno\"")),
              "                  \"Ninguno\" =  CONSTRUCTION\n"
              "                        TYPE   = LAYERS  \n"
              "                        ..\n");
}

// Takes the roof through the two writers that the table does not use for it: the plain wall form
// and the form without a header.
TEST_F(BloquesMuro, LaCubiertaEscritaComoMuroYSinCabecera) {
    auto& cubierta = Leido<MuroCubierta>(8, "ROOF", "LOCATION = TOP\nROOFPOND = \"Agua\"");
    // Unlike the exterior wall, whose name turns blue on reading, the roof keeps the default
    // green.
    EXPECT_EQ(Color(cubierta, "Nombre"), kColorVerde);
    EXPECT_EQ(Texto(cubierta, "RoofPond"), "");
    // As a wall it gets the EXTERIOR-WALL header and a default absorptance of 0.6. The cut before
    // GROUP also shows that no requirements or construction line comes in between.
    const std::string muro = Escrito([&](std::ostream& s) { cubierta.EscribirBDL(s); });
    EXPECT_EQ(muro.substr(0, muro.find("                  GROUP")),
              "            \"M1\" = EXTERIOR-WALL\n"
              "                  ABSORPTANCE   =            0.6\n");
    const std::string poligono =
        Escrito([&](std::ostream& s) { cubierta.EscribirBDLPorPoligono(s); });
    // rfind with position 0 is a test of the start: the text opens with LOCATION, with no header
    // before it.
    EXPECT_EQ(poligono.rfind("                  LOCATION      = TOP  \n", 0), 0U) << poligono;
    // The two writes leave one report between them, and it names the roof without the kind that
    // precedes an exterior wall's name.
    EXPECT_EQ(MensajesDeLaLista(),
              (std::vector<std::string>{"M1 Seleccione una composici\xF3n de cerramiento"}));
}

// In the geometry form a floor names its mirrored outline, so its azimuth turns back by 90 degrees
// to match the swapped axes: 30 becomes -60. The construction F1 goes out as "I_F1-C", and Y is
// written although the block gave just X.
TEST_F(BloquesMuro, FormaDeGeometriaDeUnSueloConContornoPropio) {
    Construccion("F1", "F1");
    Muro& suelo =
        Leido(5, "INTERIOR-WALL",
              "LOCATION = BOTTOM\nPOLYGON = \"Sala\"\nAZIMUTH = 30\nCONSTRUCTION = \"F1\"\nX = 1");
    suelo.CalcularGeometria3D();
    // Must come before the write: this call puts "Sala-MR001", the outline named in the text, into
    // the polygon store.
    suelo.PrepararPoligonoBDL();
    const std::string escrito = Escrito([&](std::ostream& s) { suelo.EscribirBDLGeometria(s); });
    // Compared down to the last character, so the geometry form has no construction block after
    // the terminator, unlike the project and engine forms.
    const std::string cuerpo = escrito.substr(escrito.find("                  CONSTRUCTION"));
    EXPECT_EQ(cuerpo,
              "                  CONSTRUCTION  = \"I_F1-C\"  \n"
              "                  X             =              1\n"
              "                  Y             =              0\n"
              "                  AZIMUTH       =            -60\n"
              "                  LOCATION      = BOTTOM  \n"
              "                  POLYGON       = \"Sala-MR001\"\n"
              "                      ..\n");
}

// Sala runs (0,0), (4,0), (4,3), (0,3). Swapping x and y gives (0,0), (0,4), (3,4), (3,0), which
// turns the other way round; keeping the first vertex and reversing the rest gives (0,0), (3,0),
// (3,4), (0,4) and restores the sense.
TEST_F(BloquesMuro, ElEspejoDelSueloCambiaEjesEInvierteElOrden) {
    Muro& suelo = Leido(5, "INTERIOR-WALL", "LOCATION = BOTTOM\nPOLYGON = \"Sala\"");
    suelo.PrepararPoligonoBDL();
    const auto* espejo =
        dynamic_cast<const Poligono*>(bdPoligonos::Instancia().BuscarPoligono("Sala-MR001"));
    ASSERT_NE(espejo, nullptr);
    ASSERT_EQ(espejo->NumeroVertices(), 4);
    const std::vector<std::pair<float, float>> esperado{{0, 0}, {3, 0}, {3, 4}, {0, 4}};
    // Compared exactly, since swapping and reordering involve no arithmetic.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(espejo->XVertice(i), esperado[static_cast<std::size_t>(i)].first) << i;
        EXPECT_EQ(espejo->YVertice(i), esperado[static_cast<std::size_t>(i)].second) << i;
    }
}

}  // namespace
