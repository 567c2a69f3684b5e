// The ventilation input of the calculated spaces: selection, occupancy, rates and blocks.

#include "ventilation/preparacion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/reglas_ventilacion.h"
#include "ventilation/tests/proyecto_ventilacion.h"

namespace {

// The lines of the space's block, header and closing line left out.
std::vector<std::string> LineasBloque(const std::string& bloques, const std::string& nombre) {
    // The header is matched as a full line, with its three leading blanks and the quoted name, so
    // asking for "S1" cannot pick up a block called "S10" or a mention of the name inside another
    // block.
    std::istringstream texto(bloques);
    std::vector<std::string> lineas;
    bool dentro = false;
    for (std::string linea; std::getline(texto, linea);) {
        if (linea == "   \"" + nombre + "\" = SPACE") {
            dentro = true;
        } else if (dentro && linea == "    ..") {
            // Returning at the first closing line after the header keeps the lines of the
            // following spaces out, so the callers can compare the whole vector and index into it.
            return lineas;
        } else if (dentro) {
            lineas.push_back(linea);
        }
    }
    // Reached when the text ends before a closing line: an unknown name gives an empty vector, and
    // a block left open gives the lines read so far.
    return lineas;
}

// The numbers of the block's rates line; empty without one.
std::vector<float> Caudales(const std::string& bloques, const std::string& nombre) {
    // The key includes the indentation and the opening parenthesis, so cutting its length off the
    // line leaves the text starting at the first number.
    const std::string clave = "        VENTILATION-RATE-HS3 = (";
    for (const std::string& linea : LineasBloque(bloques, nombre)) {
        if (linea.starts_with(clave)) {
            std::vector<float> valores;
            std::istringstream numeros(linea.substr(clave.size()));
            // For "(9.000000, 66.666672)" the pieces are "9.000000" and " 66.666672)". std::stof
            // skips the leading blank and stops at the closing parenthesis, so neither has to be
            // trimmed. A piece without a number would throw and fail the test.
            for (std::string n; std::getline(numeros, n, ',');) {
                valores.push_back(std::stof(n));
            }
            return valores;
        }
    }
    return {};
}

// Compares a rates line with the expected one, position by position. The space's name goes into
// the failure text because one test calls it for several spaces.
void EsperarCaudales(const std::vector<float>& real, const std::vector<float>& esperado,
                     const std::string& espacio) {
    // The sizes are asserted first because the loop indexes real with the length of esperado. A
    // fatal assertion leaves only this helper, so the calling test goes on with its next space.
    ASSERT_EQ(real.size(), esperado.size()) << espacio;
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        // The rates come back from text with six decimals, and neighbouring floats near 66 are
        // already about 8e-6 apart, so exact equality would be too strict. The margin still
        // separates 66.666672 from 66.6667 plus any real change of a term.
        EXPECT_NEAR(real[i], esperado[i], 2e-5) << espacio << " valor " << i;
    }
}

// Two bedrooms (9.99 and 12 m2), a living room, a 10 m3 bathroom, a kitchen of 6 m2 and 15 m3, a
// "No habitable" space and one that does not inherit, all 2.5 m high, on a building whose own
// values would calculate them all.
class GrupoVivienda : public ProyectoVentilacion {
  protected:
    // Sets up the building's own values and the group's entry first, then the five spaces with
    // values of their own, all with the same technology. The order of creation matters: the tests
    // expect the spaces, the origins and the log records in that order.
    void Crear(const std::string& tecnologia) {
        Edificio& edificio = Edif();
        edificio.ventilacionActiva = true;
        edificio.grupoEspaciosDefecto = "G1";
        // An entry of the list reads group, ">>>", technology, "<<<", grille. A space that
        // inherits its values takes technology and grille from here, while those made with Propio
        // carry their own.
        edificio.listaAsignacionesGrupos = {"G1>>>" + tecnologia + "<<<Convencional"};
        // The width puts this bedroom just under 10 m2: 3.33 x 3 = 9.99 m2 counts as one occupant,
        // while the 12 m2 of the next one count as two. Together they give the three occupants of
        // the living room.
        Propio("D1", 3.33F, 3.0F, 2.5F, "Dormitorio", tecnologia);
        Propio("D2", 4.0F, 3.0F, 2.5F, "Dormitorio", tecnologia);
        // The accented letter is a single Latin-1 byte, the form in which the model holds its
        // texts. Typing it directly in this UTF-8 source would produce two bytes and a use that
        // does not match.
        Propio("Salon", 5.0F, 4.0F, 2.5F, "Sal\xF3n", tecnologia);
        Propio("Bano", 2.0F, 2.0F, 2.5F, "Aseo", tecnologia);
        Propio("Cocina", 3.0F, 2.0F, 2.5F, "Cocina", tecnologia);
        // Takes the building's values, as the log's origins show, and is still left out of the
        // calculation because of its kind.
        Rectangulo("Trastero", 2.0F, 2.0F, 2.5F, "UNHABITED");
        // Of the conditioned kind, so what keeps it out is noHeredar alone: it has no values of
        // its own and may not take the building's.
        Rectangulo("Aparte", 2.0F, 2.0F, 2.5F).noHeredar = true;
    }
};

// One technology and the rates it must give. The vectors follow the order of the numbers in the
// rates line, whose count depends on technology and use: a bedroom has two numbers in "Simple
// nivel" and five in "Cuádruple nivel", the kitchen three in the four technologies.
struct CasoTasas {
    const char* nombre;
    // Latin-1 text, like the uses. The literal of the fourth case is split after \xE1 because the
    // "d" that follows is a hexadecimal digit and would otherwise be read as part of the escape.
    const char* tecnologia;
    std::map<std::string, std::vector<float>> caudales;
};

// The fixture already derives from the test base class, so the parameter is added through
// WithParamInterface; TestWithParam would bring in that base a second time.
class TasasVentilacion : public GrupoVivienda, public ::testing::WithParamInterface<CasoTasas> {};

// The occupancy terms can be followed by hand: bedrooms get 5 per occupant (5 and 10), the living
// room 3 per occupant (3 x 3 = 9), and the kitchen 2 per m2 (6 x 2 = 12). F(n, V) is n x V / 3.6,
// so F(4, 30) = 33.333332.
TEST_P(TasasVentilacion, CaudalesDeCadaEspacio) {
    Crear(GetParam().tecnologia);
    const EntradaVentilacion entrada = PrepararEntradaVentilacion(Edif());
    ASSERT_EQ(entrada.estado, EntradaVentilacion::Estado::Preparada) << entrada.mensaje;
    // Checks selection and order at once: "Trastero" and "Aparte" must be missing although the
    // building's ventilation is active.
    EXPECT_EQ(entrada.espacios, (ListaTextos{"D1", "D2", "Salon", "Bano", "Cocina"}));
    for (const auto& [espacio, esperado] : GetParam().caudales) {
        EsperarCaudales(Caudales(entrada.bloques, espacio), esperado, espacio);
    }
}

// F(4, V) of 24.975, 30, 50, 10 and 15 m3: 27.75, 33.333332, 55.555557, 11.111111, 16.666666;
// F(0.1, V): 0.69375, 0.833333, 1.388889, 0.277778. The living room takes the group's three
// occupants and its bathroom's F(4, 10) = 11.111111 and F(0.1, 10) = 0.277778.
INSTANTIATE_TEST_SUITE_P(
    CuatroTecnologias, TasasVentilacion,
    ::testing::Values(CasoTasas{"SN",
                                "Simple nivel",
                                {{"D1", {5, 27.75F}},
                                 {"D2", {10, 33.333332F}},
                                 {"Salon", {9, 66.666672F}},
                                 {"Bano", {15, 11.111111F}},
                                 {"Cocina", {12, 100, 16.666666F}}}},
                      CasoTasas{"DN",
                                "Doble nivel",
                                {{"D1", {5, 5, 27.75F}},
                                 {"D2", {10, 10, 33.333332F}},
                                 {"Salon", {9, 9, 66.666672F}},
                                 {"Bano", {0.277778F, 15, 11.111111F}},
                                 {"Cocina", {12, 100, 16.666666F}}}},
                      CasoTasas{"TN",
                                "Triple nivel",
                                {{"D1", {5, 0.69375F, 0.69375F, 27.75F}},
                                 {"D2", {10, 0.833333F, 0.833333F, 33.333332F}},
                                 {"Salon", {9, 1.388889F, 1.666667F, 66.666672F}},
                                 {"Bano", {0.277778F, 15, 0.277778F, 11.111111F}},
                                 {"Cocina", {12, 100, 16.666666F}}}},
                      CasoTasas{"CN",
                                "Cu\xE1"
                                "druple nivel",
                                {{"D1", {5, 0.69375F, 0.69375F, 0, 27.75F}},
                                 {"D2", {10, 0.833333F, 0.833333F, 0, 33.333332F}},
                                 {"Salon", {0, 1.388889F, 1.666667F, 9, 66.666672F}},
                                 {"Bano", {0.277778F, 15, 0.277778F, 0.277778F, 11.111111F}},
                                 {"Cocina", {12, 100, 16.666666F}}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The log has two parts: first the origin of the data of the seven spaces, calculated or not, then
// a record with area, volume and occupants for those that are calculated.
TEST_F(GrupoVivienda, LogConOrigenesYRegistrosDeLosCalculados) {
    Crear("Simple nivel");
    const EntradaVentilacion entrada = PrepararEntradaVentilacion(Edif());
    ASSERT_EQ(entrada.estado, EntradaVentilacion::Estado::Preparada);
    // The three possible origins appear here. "Trastero" shows that having the building's data
    // does not by itself make a space a calculated one.
    const std::string origenes =
        "D1: Datos del propio espacio\nD2: Datos del propio espacio\n"
        "Salon: Datos del propio espacio\nBano: Datos del propio espacio\n"
        "Cocina: Datos del propio espacio\nTrastero: Datos del edificio\nAparte: Sin datos\n";
    ASSERT_TRUE(entrada.log.starts_with(origenes));
    // The four records are searched as one piece, which also fixes their order and that nothing
    // stands between them. The living room's 3 occupants are the sum of the bedrooms, 1 + 2, and
    // the bathroom and kitchen have none.
    EXPECT_NE(entrada.log.find("D2 :sup=12.000000, vol=30.000000, ocu=2.000000\n Salon :"
                               "sup=20.000000, vol=50.000000, ocu=3.000000\n Bano :"
                               "sup=4.000000, vol=10.000000, ocu=0.000000\n Cocina :"
                               "sup=6.000000, vol=15.000000, ocu=0.000000\n "),
              std::string::npos)
        << entrada.log;
    // The volume is cut after "24.97" because 3.33 has no exact float value: the product is near
    // 24.975 but its last printed decimals depend on rounding.
    EXPECT_NE(entrada.log.find("D1 :sup=9.990000, vol=24.97"), std::string::npos);
    // Joining the end of one record to the start of the next ties the single occupant to D1, the
    // record just before D2.
    EXPECT_NE(entrada.log.find("ocu=1.000000\n D2 :"), std::string::npos);
}

// Compares the block line by line, so a changed order, blank or number of decimals fails as well
// as a wrong value.
TEST_F(GrupoVivienda, BloqueCompletoDelSalon) {
    Crear("Simple nivel");
    // Ends up in the BLOWER-DOOR-V50 line as 2.500000. A value different from the 1.000000 seen
    // when it is left alone proves that the building's figure is used.
    Edif().permOpacos = 2.5F;
    // Has to come after Crear, which gives the space the "Convencional" grille. The cast to a
    // reference throws if the element found is not a space, so a wrong setup cannot go unnoticed.
    dynamic_cast<Espacio&>(*PlantaDePrueba().BuscarPorNombre("Salon")).rejillaVentilacionAsignado =
        "Autorregulable con antirretorno";
    const EntradaVentilacion entrada = PrepararEntradaVentilacion(Edif());
    ASSERT_EQ(entrada.estado, EntradaVentilacion::Estado::Preparada);
    // The grille is what adds the last line, NON-REGULATING-VENT. With "Convencional" a block ends
    // at BLOWER-DOOR-V50, as the five lines of the kitchen in CocinaTripleNivel show.
    EXPECT_EQ(LineasBloque(entrada.bloques, "Salon"),
              (std::vector<std::string>{
                  "        VENTILATION-GROUP = G1", "        VENTILATION-SPACE-TYPE = SALON",
                  "        VENTILATION-RATE-HS3 = (9.000000, 66.666672)",
                  "        VENTILATION-MODE-SCHEDULE = \"SN_HorarioGrupo\"",
                  "        BLOWER-DOOR-V50 = 2.500000", "        NON-REGULATING-VENT=YES"}));
    // The second line of a block is the space type. The use "Aseo" is written with a different
    // word there, and its letter Ñ stays a single Latin-1 byte in the engine input.
    EXPECT_EQ(LineasBloque(entrada.bloques, "Bano")[1], "        VENTILATION-SPACE-TYPE = BA\xD1O");
    // One schedule for the group and one for its kitchen, named once each although four spaces
    // share the first. The prefix follows the technology: "SN_" here, "TN_" for "Triple nivel".
    EXPECT_EQ(entrada.horarios, (ListaTextos{"SN_HorarioGrupo", "SN_HorarioCocina"}));
}

// Preparing the input and storing its results are two steps. The first leaves the space as it was,
// and the second writes the resolved use, group, technology, grille and volume into it.
TEST_F(GrupoVivienda, UsoTecnologiaYRejillaHeredadosQuedanEnElEspacio) {
    Crear("Doble nivel");
    // Created without values of its own, so whatever it ends up with comes from the building. Its
    // volume is 1 x 4 x 2.5 = 10 m3.
    Espacio& heredado = Rectangulo("Pasillo", 1.0F, 4.0F, 2.5F);
    Edif().tipoEspaciosDefecto = "Pasillo";
    const EntradaVentilacion entrada = PrepararEntradaVentilacion(Edif());
    ASSERT_EQ(entrada.estado, EntradaVentilacion::Estado::Preparada);
    // Checked between the two calls on purpose: afterwards it would no longer show that the
    // preparation left the inherited use out of the model.
    EXPECT_EQ(heredado.usoEspaciosDefecto, "Ninguno");
    // Takes the values from the prepared input, so it has to run after a preparation that ended in
    // Preparada.
    GuardarValoresCalculados(entrada);
    EXPECT_EQ(heredado.usoEspaciosDefecto, "Pasillo");
    // Technology and grille are those of the group's entry in listaAsignacionesGrupos, since the
    // space has none of its own.
    EXPECT_EQ(heredado.nivelVentilacionAsignado, "Doble nivel");
    EXPECT_EQ(heredado.rejillaVentilacionAsignado, "Convencional");
    EXPECT_EQ(heredado.grupoVentilacion, "G1");
    EXPECT_FLOAT_EQ(heredado.volumenVentilacion, 10.0F);
}

// Without a living room, the bathroom's F(4, 10) = 11.111111 is added to the first bedroom:
// 33.333332 + 11.111111 = 44.444443. The second bedroom has the same size and occupants and keeps
// its plain 33.333332, so the difference can come only from its position.
TEST_F(ProyectoVentilacion, SinSalonElPrimerDormitorioLlevaLosAseos) {
    Edif().listaAsignacionesGrupos = {"G1>>>Simple nivel<<<Convencional"};
    Propio("D1", 4.0F, 3.0F, 2.5F, "Dormitorio", "Simple nivel");
    Propio("D2", 4.0F, 3.0F, 2.5F, "Dormitorio", "Simple nivel");
    Propio("Bano", 2.0F, 2.0F, 2.5F, "Aseo", "Simple nivel");
    const EntradaVentilacion entrada = PrepararEntradaVentilacion(Edif());
    ASSERT_EQ(entrada.estado, EntradaVentilacion::Estado::Preparada);
    EsperarCaudales(Caudales(entrada.bloques, "D1"), {10, 44.444443F}, "D1");
    EsperarCaudales(Caudales(entrada.bloques, "D2"), {10, 33.333332F}, "D2");
}

// With two living rooms the log and the rates differ in where the group's two occupants go. The
// rooms are equal in size, so what tells them apart is their order.
TEST_F(ProyectoVentilacion, DosSalonesElUltimoTieneLaOcupacionElPrimeroLosTerminos) {
    Edif().listaAsignacionesGrupos = {"G1>>>Simple nivel<<<Convencional"};
    Propio("D1", 4.0F, 3.0F, 2.5F, "Dormitorio", "Simple nivel");
    Propio("S1", 4.0F, 3.0F, 2.5F, "Sal\xF3n", "Simple nivel");
    Propio("S2", 4.0F, 3.0F, 2.5F, "Sal\xF3n", "Simple nivel");
    Propio("Bano", 2.0F, 2.0F, 2.5F, "Aseo", "Simple nivel");
    const EntradaVentilacion entrada = PrepararEntradaVentilacion(Edif());
    ASSERT_EQ(entrada.estado, EntradaVentilacion::Estado::Preparada);
    // In the records the last living room holds the occupants and the first one shows zero.
    EXPECT_NE(entrada.log.find(" S1 :sup=12.000000, vol=30.000000, ocu=0.000000\n"),
              std::string::npos);
    EXPECT_NE(entrada.log.find(" S2 :sup=12.000000, vol=30.000000, ocu=2.000000\n"),
              std::string::npos);
    // In the rates it is the other way round: the first room gets 3 x 2 = 6 and the bathroom's
    // term, 33.333332 + 11.111111 = 44.444443, and the last one gets 0 and just its own volume
    // term.
    EsperarCaudales(Caudales(entrada.bloques, "S1"), {6, 44.444443F}, "S1");
    EsperarCaudales(Caudales(entrada.bloques, "S2"), {0, 33.333332F}, "S2");
}

// A kitchen of 8 m2 and 20 m3 alone in its group: 2 x 8 = 16, the fixed 100, and 4 x 20 / 3.6 =
// 22.222221. "Triple nivel" does not lengthen its line, which stays at three numbers.
TEST_F(ProyectoVentilacion, CocinaTripleNivel) {
    Edif().listaAsignacionesGrupos = {"G1>>>Triple nivel<<<Convencional"};
    Propio("Cocina", 4.0F, 2.0F, 2.5F, "Cocina", "Triple nivel");
    const EntradaVentilacion entrada = PrepararEntradaVentilacion(Edif());
    ASSERT_EQ(entrada.estado, EntradaVentilacion::Estado::Preparada);
    const auto lineas = LineasBloque(entrada.bloques, "Cocina");
    // Guards the two indexed reads below, and also shows that "Convencional" adds no line after
    // BLOWER-DOOR-V50.
    ASSERT_EQ(lineas.size(), 5U);
    EXPECT_EQ(lineas[2], "        VENTILATION-RATE-HS3 = (16.000000, 100.000000, 22.222221)");
    EXPECT_EQ(lineas[3], "        VENTILATION-MODE-SCHEDULE = \"TN_HorarioCocina\"");
}

// The coefficients travel inside the grille's name, between brackets, and come out as the two last
// lines, C-VENT and n-VENT, with six decimals.
TEST_F(ProyectoVentilacion, RejillaDelUsuarioConSusCoeficientes) {
    Edif().listaAsignacionesGrupos = {"G1>>>Simple nivel<<<Mia [C=1.5;n=0.6]"};
    // The space has no values of its own, so the grille reaches it through the group's entry. With
    // no bedroom in the group the first rate is 0, and the second is 4 x 20 / 3.6 = 22.222221.
    Rectangulo("P", 4.0F, 2.0F, 2.5F);
    Edif().ventilacionActiva = true;
    Edif().grupoEspaciosDefecto = "G1";
    Edif().tipoEspaciosDefecto = "Pasillo";
    const EntradaVentilacion entrada = PrepararEntradaVentilacion(Edif());
    ASSERT_EQ(entrada.estado, EntradaVentilacion::Estado::Preparada) << entrada.mensaje;
    EXPECT_EQ(LineasBloque(entrada.bloques, "P"),
              (std::vector<std::string>{"        VENTILATION-GROUP = G1",
                                        "        VENTILATION-SPACE-TYPE = PASILLO",
                                        "        VENTILATION-RATE-HS3 = (0.000000, 22.222221)",
                                        "        VENTILATION-MODE-SCHEDULE = \"SN_HorarioGrupo\"",
                                        "        BLOWER-DOOR-V50 = 1.000000",
                                        "        C-VENT = 1.500000", "        n-VENT = 0.600000"}));
}

// A space with one thing wrong. The default values let a case state just what it spoils, but the
// members are given by position, so a case that sets the height has to spell out technology and
// grille too.
struct CasoRechazo {
    const char* nombre;
    const char* uso;
    // Except in the first case the list has an entry for G1 and none for G2, the group of the bad
    // space. Both groups exist in the building, so a refusal is not about an unknown group.
    ListaTextos asignaciones;
    const char* nombrado;  // what the message names besides the space and the group
    const char* tecnologia = "Simple nivel";
    const char* rejilla = "Convencional";  // the space's own
    const char* altura = nullptr;          // typed for the space, else 2.5 m
};

class RechazoVentilacion : public ProyectoVentilacionCon<CasoRechazo> {};

// One bad space refuses the whole input: a correct space in another group must end without blocks
// and without stored values too.
TEST_P(RechazoVentilacion, UnMensajeYNadaCambia) {
    Edif().listaAsignacionesGrupos = GetParam().asignaciones;
    Propio("Bueno", 4.0F, 3.0F, 2.5F, "Dormitorio", "Simple nivel");
    // In a group of its own, so that finding "G2" in the message shows that it names the bad
    // space's group and not the first one.
    Espacio& malo = Propio("Malo", 4.0F, 3.0F, 2.5F, GetParam().uso, GetParam().tecnologia, "G2");
    // Propio has just set "Convencional", so the case's grille has to be written after it.
    malo.rejillaVentilacionAsignado = GetParam().rejilla;
    if (GetParam().altura != nullptr) {
        // Goes through the text entry of the property, as typed input does, which lets a case give
        // "0" or "1e-8". With the 12 m2 outline the latter makes 12 x 1e-8 = 1.2e-07 m3, the
        // figure its message quotes.
        malo.PonerTexto("Altura", GetParam().altura);
    }
    const EntradaVentilacion entrada = PrepararEntradaVentilacion(Edif());
    EXPECT_EQ(entrada.estado, EntradaVentilacion::Estado::Rechazada);
    EXPECT_TRUE(entrada.bloques.empty());
    // The quotes are part of the search, so the name must appear as a quoted name and not as a
    // fragment of another word.
    EXPECT_NE(entrada.mensaje.find("\"Malo\""), std::string::npos) << entrada.mensaje;
    EXPECT_NE(entrada.mensaje.find("\"G2\""), std::string::npos) << entrada.mensaje;
    EXPECT_NE(entrada.mensaje.find(GetParam().nombrado), std::string::npos) << entrada.mensaje;
    // This is the stored result, a different field from grupoVentilacionDefecto, where Propio put
    // "G2". Empty means that nothing was written.
    EXPECT_EQ(malo.grupoVentilacion, "");
    // The good bedroom has 12 m2 and would count two occupants if calculated, so a zero shows that
    // its result was not stored either.
    EXPECT_EQ(dynamic_cast<Espacio&>(*PlantaDePrueba().BuscarPorNombre("Bueno")).ocupantes, 0.0F);
}

// The grille cases cover a name without brackets, a negative value with decimal comma, an exponent
// too large for a float, and 4e-7, which six decimals would print as 0.000000. The name with two
// pairs of brackets is refused although its first pair is valid, so finding one good pair is not
// enough.
INSTANTIATE_TEST_SUITE_P(Comprobaciones, RechazoVentilacion,
                         ::testing::Values(CasoRechazo{"UsoNinguno",
                                                       "Ninguno",
                                                       {"G2>>>Simple nivel<<<Convencional",
                                                        "G1>>>Simple nivel<<<Convencional"},
                                                       "\"Ninguno\""},
                                           CasoRechazo{"RejillaNinguno",
                                                       "Aseo",
                                                       {"G1>>>Simple nivel<<<Convencional"},
                                                       "rejilla \"Ninguno\"",
                                                       "Simple nivel",
                                                       "Ninguno"},
                                           CasoRechazo{"RejillaSinCoeficientes",
                                                       "Aseo",
                                                       {"G1>>>Simple nivel<<<Convencional"},
                                                       "\"Mia sin datos\"",
                                                       "Simple nivel",
                                                       "Mia sin datos"},
                                           CasoRechazo{"CoeficienteNegativo",
                                                       "Aseo",
                                                       {"G1>>>Simple nivel<<<Convencional"},
                                                       "\"Mia [C=-2,5;n=0.5]\"",
                                                       "Simple nivel",
                                                       "Mia [C=-2,5;n=0.5]"},
                                           CasoRechazo{"ExponenteQueNoCabe",
                                                       "Aseo",
                                                       {"G1>>>Simple nivel<<<Convencional"},
                                                       "\"Mia [C=1;n=1e300]\"",
                                                       "Simple nivel",
                                                       "Mia [C=1;n=1e300]"},
                                           CasoRechazo{"CoeficienteQueSeEscribiriaCero",
                                                       "Aseo",
                                                       {"G1>>>Simple nivel<<<Convencional"},
                                                       "\"Mia [C=4e-7;n=0.5]\"",
                                                       "Simple nivel",
                                                       "Mia [C=4e-7;n=0.5]"},
                                           CasoRechazo{"OtrosCoeficientesEnElNombre",
                                                       "Aseo",
                                                       {"G1>>>Simple nivel<<<Convencional"},
                                                       "\"X [C=2;n=0.6] [C=-2,5;n=1e300]\"",
                                                       "Simple nivel",
                                                       "X [C=2;n=0.6] [C=-2,5;n=1e300]"},
                                           CasoRechazo{"TecnologiaNinguna",
                                                       "Dormitorio",
                                                       {"G1>>>Simple nivel<<<Convencional"},
                                                       "tecnología \"Ninguno\"",
                                                       "Ninguno"},
                                           CasoRechazo{"TecnologiaDesconocida",
                                                       "Dormitorio",
                                                       {"G1>>>Simple nivel<<<Convencional"},
                                                       "tecnología \"Quintuple nivel\"",
                                                       "Quintuple nivel"},
                                           CasoRechazo{"UsoDesconocido",
                                                       "Vestidor",
                                                       {"G1>>>Simple nivel<<<Convencional"},
                                                       "uso \"Vestidor\""},
                                           CasoRechazo{"VolumenCero",
                                                       "Dormitorio",
                                                       {"G1>>>Simple nivel<<<Convencional"},
                                                       "volumen de 0 m³",
                                                       "Simple nivel",
                                                       "Convencional",
                                                       "0"},
                                           // Above 0, but 0.000000 in the engine input.
                                           CasoRechazo{"VolumenQueSeEscribiriaCero",
                                                       "Dormitorio",
                                                       {"G1>>>Simple nivel<<<Convencional"},
                                                       "volumen de 1.2e-07 m³",
                                                       "Simple nivel",
                                                       "Convencional",
                                                       "1e-8"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A null group and an empty one are different cases: null makes a space that inherits, while "" is
// a group of its own whose name is empty and is reported as such.
struct EspacioDeGrupo {
    const char* nombre;
    const char* grupo;  // its own; null: the building's
};

// The spaces are created in the order given, and fuera has to keep that order because the test
// looks for each name after the previous one.
struct CasoSinGrupo {
    const char* nombre;
    const char* grupoEdificio;
    std::vector<EspacioDeGrupo> espacios;
    // How the refusal names each space in no group of the list, in order; one alone in a
    // sentence of its own.
    std::vector<std::string> fuera;
};

class EspaciosSinGrupo : public ProyectoVentilacionCon<CasoSinGrupo> {};

// "Calcular" names every space it will not calculate for its group, each once and in order, and
// none that is in a group of the list; the building's list holds "G1" and "G2".
TEST_P(EspaciosSinGrupo, SeNombranTodos) {
    const CasoSinGrupo& caso = GetParam();
    // The building supplies everything an inheriting space needs except, depending on the case, a
    // valid group, so the group is the only reason left for the refusal.
    Edif().ventilacionActiva = true;
    Edif().grupoEspaciosDefecto = caso.grupoEdificio;
    Edif().tipoEspaciosDefecto = "Dormitorio";
    Edif().listaAsignacionesGrupos = {"G1>>>Simple nivel<<<Convencional",
                                      "G2>>>Doble nivel<<<Convencional"};
    for (const EspacioDeGrupo& e : caso.espacios) {
        if (e.grupo == nullptr) {
            Rectangulo(e.nombre, 3.0F, 3.0F, 2.5F);
        } else {
            // Use and technology are valid for the same reason: just the group is under test.
            Propio(e.nombre, 3.0F, 3.0F, 2.5F, "Dormitorio", "Simple nivel", e.grupo);
        }
    }
    const EntradaVentilacion entrada = PrepararEntradaVentilacion(Edif());
    ASSERT_EQ(entrada.estado, EntradaVentilacion::Estado::Rechazada);
    EXPECT_TRUE(entrada.bloques.empty());
    const std::string& m = entrada.mensaje;
    // Marks where the next search starts. Moving it past each name found turns a plain search into
    // a check of the order.
    std::size_t desde = 0;
    for (const std::string& nombrado : caso.fuera) {
        const std::size_t i = m.find(nombrado, desde);
        EXPECT_NE(i, std::string::npos) << nombrado << "\n" << m;
        // When a name is missing the position stays where it was, so the names after it are still
        // checked and reported in the same run.
        desde = i == std::string::npos ? desde : i + nombrado.size();
    }
    // A single space gets a sentence of its own, beginning with its name. Several are introduced
    // by a sentence with their number and listed below it, with the origin of each group.
    if (caso.fuera.size() == 1) {
        EXPECT_TRUE(m.starts_with(caso.fuera[0] + " no está en ninguno de los grupos")) << m;
    } else {
        EXPECT_TRUE(m.starts_with("Estos " + std::to_string(caso.fuera.size()) +
                                  " espacios no están en ninguno de los grupos"))
            << m;
        // One line each.
        EXPECT_EQ(std::count(m.begin(), m.end(), '\n'), static_cast<long>(caso.fuera.size()) + 1)
            << m;
    }
    // A space in a group of the list is not named.
    for (const EspacioDeGrupo& e : caso.espacios) {
        // string_view compares the characters; comparing the const char pointers directly would
        // compare addresses. For inheriting spaces G1 is enough, since no case gives the building
        // G2 as its group.
        const bool enLaLista = e.grupo != nullptr ? std::string_view(e.grupo) == "G1" ||
                                                        std::string_view(e.grupo) == "G2"
                                                  : std::string_view(caso.grupoEdificio) == "G1";
        if (enLaLista) {
            // With its quotes, because names such as "A" are single letters that could appear
            // elsewhere in the message.
            EXPECT_EQ(m.find("\"" + std::string(e.nombre) + "\""), std::string::npos)
                << e.nombre << "\n"
                << m;
        }
    }
    EXPECT_TRUE(m.ends_with("No se ha calculado nada.")) << m;
}

// Group names are compared exactly: " G1", "G1 " and "g1" are not G1, and "Ninguno" is in no case
// a group of the list, whether it is the space's own or inherited.
INSTANTIATE_TEST_SUITE_P(
    Tabla, EspaciosSinGrupo,
    ::testing::Values(
        CasoSinGrupo{"UnoSolo",
                     "G1",
                     {{"A", "G1"}, {"B", "G9"}, {"C", "G2"}},
                     {"El espacio \"B\" (grupo \"G9\")"}},
        CasoSinGrupo{
            "VariosConGrupoPropio",
            "G1",
            {{"A", "G9"}, {"B", "G1"}, {"C", ""}, {"D", " G1"}, {"E", "g1"}},
            {"\n\"A\" (grupo \"G9\", del espacio)", "\n\"C\" (grupo \"\", del espacio)",
             "\n\"D\" (grupo \" G1\", del espacio)", "\n\"E\" (grupo \"g1\", del espacio)"}},
        // The building's default group is none of the list: every space that takes it.
        CasoSinGrupo{"HeredadoDelEdificio",
                     "Ninguno",
                     {{"A", nullptr}, {"B", "G2"}, {"C", nullptr}},
                     {"\n\"A\" (grupo \"Ninguno\", heredado de su planta o del edificio)",
                      "\n\"C\" (grupo \"Ninguno\", heredado de su planta o del edificio)"}},
        CasoSinGrupo{"HeredadoYPropios",
                     "G1 ",
                     {{"A", "G2"}, {"B", nullptr}, {"C", "Ninguno"}, {"D", nullptr}},
                     {"\n\"B\" (grupo \"G1 \", heredado de su planta o del edificio)",
                      "\n\"C\" (grupo \"Ninguno\", del espacio)",
                      "\n\"D\" (grupo \"G1 \", heredado de su planta o del edificio)"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A pair of grille coefficients, c the factor and n the exponent, with the verdict expected for
// them.
struct CasoCoeficientes {
    const char* nombre;
    float c;
    float n;
    bool validos;
};

// The function under test takes two numbers, so the plain parameterised base is enough and no
// building is set up.
class CoeficientesRejilla : public ::testing::TestWithParam<CasoCoeficientes> {};

TEST_P(CoeficientesRejilla, FinitosPositivosYExponenteHastaUno) {
    EXPECT_EQ(CoeficientesRejillaValidos(GetParam().c, GetParam().n), GetParam().validos);
}

// The NaN case needs its own row because every ordered comparison with NaN is false: a check
// written as "reject if n <= 0 or n > 1" would accept it.
INSTANTIATE_TEST_SUITE_P(
    Valores, CoeficientesRejilla,
    ::testing::Values(CasoCoeficientes{"Corrientes", 1.5F, 0.6F, true},
                      CasoCoeficientes{"ExponenteUno", 20.0F, 1.0F, true},
                      CasoCoeficientes{"ElMenorQueSeEscribe", 0.000001F, 0.000001F, true},
                      CasoCoeficientes{"CoeficienteNegativo", -2.5F, 0.5F, false},
                      CasoCoeficientes{"CoeficienteCero", 0.0F, 0.5F, false},
                      CasoCoeficientes{"ExponenteCero", 1.0F, 0.0F, false},
                      CasoCoeficientes{"ExponenteMayorQueUno", 1.0F, 1.5F, false},
                      CasoCoeficientes{"CoeficienteInfinito",
                                       std::numeric_limits<float>::infinity(), 0.5F, false},
                      CasoCoeficientes{"ExponenteNoNumero", 1.0F,
                                       std::numeric_limits<float>::quiet_NaN(), false},
                      CasoCoeficientes{"SeEscribiriaCero", 0.0000004F, 0.5F, false}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A space of the building file that the model no longer holds (its floor removed in the model
// only) is named once; one the model holds, by its BDL name, and other blocks are not.
TEST_F(ProyectoVentilacion, EspaciosDelFicheroQueElModeloYaNoTiene) {
    // The space is created as "D1" and then read with a long name, which becomes the name the
    // model shows. The file still calls it "D1", so a comparison by shown name would report it as
    // missing.
    Espacio& largo = EspacioEnPlanta("D1");
    LeerEspacio(largo, Bloque("D1", " LONG-NAME = \"Dormitorio principal\""));
    // Without the changed name the rest would prove nothing about the BDL name, so the test stops
    // here if it has not changed.
    ASSERT_EQ(largo.ObtenerNombre(), "Dormitorio principal");
    // Line ends are mixed, "Baño" appears twice with different ones, and "SPACE-CONDITIONS" starts
    // like the keyword without being a space. A search for "= SPACE" by prefix would wrongly
    // report "Y".
    const std::vector<std::string> lineas = {
        "\"D1\" = SPACE\r\n",   "   ..\r\n",       "\"Ba\xF1o\" = SPACE\r\n",
        "\"P2\" = FLOOR\r\n",   "\"X\" = SPACE\n", "\"Y\" = SPACE-CONDITIONS\n",
        "\"Ba\xF1o\" = SPACE\n"};
    // The missing names are listed in file order, and the Latin-1 byte \xF1 of the file becomes
    // the UTF-8 pair \xC3\xB1 in the message.
    const std::string mensaje = ComprobarEspaciosDelProyecto(Edif(), lineas);
    EXPECT_TRUE(mensaje.ends_with(":\n\"Ba\xC3\xB1o\"\n\"X\"\nNo se ha calculado nada."))
        << mensaje;
    // An empty text is the sign that nothing is missing: "D1" is in the model, and the third line
    // taken is not a space.
    EXPECT_EQ(ComprobarEspaciosDelProyecto(Edif(), {lineas[0], lineas[1], lineas[5]}), "");
}

// Neither space can be calculated: one is not habitable although its own ventilation is active,
// and the other finds no active ventilation in itself or in the building. This is a state of its
// own, not a refusal, and even the origins are left out of the log.
TEST_F(ProyectoVentilacion, NadaQueCalcularDejaElLogVacio) {
    Rectangulo("Trastero", 2.0F, 2.0F, 2.5F, "UNHABITED").ventilacionActiva = true;
    Rectangulo("S1", 2.0F, 2.0F, 2.5F);
    const EntradaVentilacion entrada = PrepararEntradaVentilacion(Edif());
    EXPECT_EQ(entrada.estado, EntradaVentilacion::Estado::NadaQueCalcular);
    EXPECT_TRUE(entrada.log.empty());
}

}  // namespace
