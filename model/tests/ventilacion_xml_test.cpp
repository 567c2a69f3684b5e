// The ventilation values of building, floors and spaces in the program's XML block.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <tuple>

#include "common/tests/prueba_modelo.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"
#include "model/reglas_ventilacion.h"

namespace {

// Builds a small building tree and sends it through the XML block. Modelo must run before Guardar
// or Leer, as these use planta_ and espacio_, which are null until then. The pointers do not own
// their objects: after LiberarEdificio they are stale until Modelo is called again.
class VentilacionXML : public PruebaModelo {
  protected:
    // The building with the floor "Planta 1" and its space "Salón 1, norte".
    Edificio& Modelo() {
        Edificio& edificio = ObtenerEdificio("Edificio");
        auto planta = std::make_unique<Planta>("Planta 1");
        // The raw pointer is taken before the unique_ptr is moved into its parent, since the move
        // leaves the unique_ptr empty.
        planta_ = planta.get();
        // Model text has one byte per letter, so the ó is \xF3 here, while the block holds it in
        // UTF-8 as \xC3\xB3.
        auto espacio = std::make_unique<Espacio>("Sal\xF3n 1, norte");
        espacio_ = espacio.get();
        planta->AnadirHijo(std::move(espacio));
        edificio.AnadirHijo(std::move(planta));
        return edificio;
    }

    // The reset destroys the nodes of the previous save, so a block returned earlier must not be
    // used after another call. A test that compares two saves has to keep the first one as text.
    pugi::xml_node Guardar(const Edificio& edificio) {
        documento_.reset();
        pugi::xml_node bloque = documento_.append_child("Aerovia");
        edificio.GuardarVentilacionXML(bloque);
        planta_->GuardarVentilacionXML(bloque);
        espacio_->GuardarVentilacionXML(bloque);
        return bloque;
    }

    // Each object looks for its own element in the same block. The warnings of all three gather in
    // avisos_, and nothing here clears it between calls.
    void Leer(Edificio& edificio, pugi::xml_node bloque) {
        edificio.LeerVentilacionXML(bloque, avisos_);
        planta_->LeerVentilacionXML(bloque, avisos_);
        espacio_->LeerVentilacionXML(bloque, avisos_);
    }

    // The expected texts depend on this layout: one space per level and a line break after each
    // element.
    static std::string Texto(pugi::xml_node nodo) {
        std::ostringstream salida;
        nodo.print(salida, " ", pugi::format_indent);
        return salida.str();
    }

    pugi::xml_document documento_;
    Planta* planta_ = nullptr;
    Espacio* espacio_ = nullptr;
    ListaTextos avisos_;
};

// Fixes the exact text of the block, so a change in the order of elements, a default value or the
// spelling of a name shows up here. Names become element names by escaping what XML does not allow
// in them: the space of "Planta 1" turns into _x0020_ and the comma of the space's name into
// _x002C_, while the ó stays a letter.
TEST_F(VentilacionXML, BloqueDeUnModeloNuevo) {
    Edificio& edificio = Modelo();
    // A value other than the default 1.0 shows that the field itself is written, with two
    // decimals: 2.5 gives 2.50.
    edificio.permOpacos = 2.5F;
    // The literal of linea_3 is cut after \xA1 because a hex escape takes in every hex digit that
    // follows it, and the d of "druple" is one.
    EXPECT_EQ(Texto(Guardar(edificio)),
              "<Aerovia>\n"
              " <OZ_Edificio>\n"
              "  <OZMIRA>false</OZMIRA>\n"
              "  <tipoEspaciosDefectoOZMIRA>Dormitorio</tipoEspaciosDefectoOZMIRA>\n"
              "  <grupoEspaciosDefectoOZMIRA>Ninguno</grupoEspaciosDefectoOZMIRA>\n"
              "  <permOpacosOZMIRA>2.50</permOpacosOZMIRA>\n"
              "  <listaGrupos>\n"
              "   <numeroLineas>0</numeroLineas>\n"
              "  </listaGrupos>\n"
              "  <listaGruposUsados>\n"
              "   <numeroLineas>0</numeroLineas>\n"
              "  </listaGruposUsados>\n"
              "  <listaTecnologias>\n"
              "   <numeroLineas>4</numeroLineas>\n"
              "   <linea_0>Simple nivel</linea_0>\n"
              "   <linea_1>Doble nivel</linea_1>\n"
              "   <linea_2>Triple nivel</linea_2>\n"
              "   <linea_3>Cu\xC3\xA1"
              "druple nivel</linea_3>\n"
              "  </listaTecnologias>\n"
              "  <listaRejillas>\n"
              "   <numeroLineas>4</numeroLineas>\n"
              "   <linea_0>Convencional</linea_0>\n"
              "   <linea_1>Autorregulable</linea_1>\n"
              "   <linea_2>Autorregulable con antirretorno</linea_2>\n"
              "   <linea_3>Higrorregulable</linea_3>\n"
              "  </listaRejillas>\n"
              "  <listaRejillasUsadas>\n"
              "   <numeroLineas>4</numeroLineas>\n"
              "   <linea_0>NO</linea_0>\n"
              "   <linea_1>NO</linea_1>\n"
              "   <linea_2>NO</linea_2>\n"
              "   <linea_3>NO</linea_3>\n"
              "  </listaRejillasUsadas>\n"
              "  <listaAsignacionesGrupos>\n"
              "   <numeroLineas>0</numeroLineas>\n"
              "  </listaAsignacionesGrupos>\n"
              " </OZ_Edificio>\n"
              " <OZ_Planta_Planta_x0020_1>\n"
              "  <OZMIRA>false</OZMIRA>\n"
              "  <grupoVentilacionDefecto>Ninguno</grupoVentilacionDefecto>\n"
              "  <usoEspaciosDefecto>Ninguno</usoEspaciosDefecto>\n"
              " </OZ_Planta_Planta_x0020_1>\n"
              " <OZ_Espacio_Sal\xC3\xB3n_x0020_1_x002C__x0020_norte>\n"
              "  <OZMIRA>false</OZMIRA>\n"
              "  <NoHeredar>false</NoHeredar>\n"
              "  <grupoVentilacionDefecto>Ninguno</grupoVentilacionDefecto>\n"
              "  <usoEspaciosDefecto>Ninguno</usoEspaciosDefecto>\n"
              "  <nivelVentilacionAsignado>Ninguno</nivelVentilacionAsignado>\n"
              "  <rejillaVentilacionAsignado>Ninguno</rejillaVentilacionAsignado>\n"
              " </OZ_Espacio_Sal\xC3\xB3n_x0020_1_x002C__x0020_norte>\n"
              "</Aerovia>\n");
}

// Takes values that differ from the defaults through a save and a load into a second building,
// then saves that one again. Non-ASCII text, an emptied list and an empty string are among them,
// as these are the values a load could easily confuse with missing ones.
TEST_F(VentilacionXML, GuardarYLeerUnModeloConValores) {
    Edificio& edificio = Modelo();
    edificio.ventilacionActiva = true;
    edificio.tipoEspaciosDefecto = "Sal\xF3n";
    edificio.permOpacos = 3.25F;
    edificio.listaGrupos = {"G1", "Grupo \xF1"};
    // An empty list is saved with a count of 0, and the load must clear the four default grilles
    // rather than keep them.
    edificio.listaRejillas = {};
    const ListaTextos asignaciones{"G1>>>Simple nivel<<<Convencional"};
    edificio.listaAsignacionesGrupos = asignaciones;
    planta_->ventilacionActiva = true;
    planta_->usoEspaciosDefecto = "Cocina";
    espacio_->noHeredar = true;
    espacio_->nivelVentilacionAsignado = "Doble nivel";
    espacio_->rejillaVentilacionAsignado = "";
    // The block belongs to documento_, not to the building, so it outlives the LiberarEdificio
    // below.
    const pugi::xml_node bloque = Guardar(edificio);
    const std::string guardado = Texto(bloque);

    LiberarEdificio();
    Edificio& leido = Modelo();
    // With another value in place beforehand, the empty string expected below can only come from
    // the block. Starting from the default would not tell an empty element that was read from one
    // that was skipped.
    espacio_->rejillaVentilacionAsignado = "Otra";
    Leer(leido, bloque);
    EXPECT_TRUE(leido.ventilacionActiva);
    EXPECT_EQ(leido.tipoEspaciosDefecto, "Sal\xF3n");
    // 3.25 has two decimals and an exact binary form, so it survives the text and can be compared
    // for equality.
    EXPECT_EQ(leido.permOpacos, 3.25F);
    EXPECT_EQ(leido.listaGrupos, (ListaTextos{"G1", "Grupo \xF1"}));
    EXPECT_TRUE(leido.listaRejillas.empty());
    EXPECT_EQ(leido.listaAsignacionesGrupos, asignaciones);
    EXPECT_TRUE(planta_->ventilacionActiva);
    EXPECT_EQ(planta_->usoEspaciosDefecto, "Cocina");
    EXPECT_TRUE(espacio_->noHeredar);
    // The floor's switch is on and the space's is off: the load must not pass the one down to the
    // other.
    EXPECT_FALSE(espacio_->ventilacionActiva);
    EXPECT_EQ(espacio_->nivelVentilacionAsignado, "Doble nivel");
    EXPECT_EQ(espacio_->rejillaVentilacionAsignado, "");
    EXPECT_TRUE(avisos_.empty());
    EXPECT_EQ(Texto(Guardar(leido)), guardado);  // saving again gives the same block
}

// A host writes its switches "True": they read as set on building, floor and space, and a save
// writes them "true", never "false".
TEST_F(VentilacionXML, InterruptoresDelAnfitrionEnMayusculas) {
    Edificio& edificio = Modelo();
    std::string texto = Texto(Guardar(edificio));
    // Searching from the start each time still ends, because every round removes one match and
    // ">True<" does not contain the searched text. The 7 is the length of ">false<". The angle
    // brackets limit the change to elements whose whole text is false.
    for (std::size_t p = texto.find(">false<"); p != std::string::npos; p = texto.find(">false<")) {
        texto.replace(p, 7, ">True<");
    }
    // The edited text is parsed into a document of its own, apart from documento_, which the
    // second Guardar resets.
    pugi::xml_document documento;
    ASSERT_TRUE(documento.load_string(texto.c_str()));
    Leer(edificio, documento.first_child());
    EXPECT_TRUE(edificio.ventilacionActiva);
    EXPECT_TRUE(planta_->ventilacionActiva);
    EXPECT_TRUE(espacio_->ventilacionActiva);
    EXPECT_TRUE(espacio_->noHeredar);
    const std::string guardado = Texto(Guardar(edificio));
    EXPECT_EQ(guardado.find(">false<"), std::string::npos) << guardado;
    EXPECT_NE(guardado.find("<NoHeredar>true</NoHeredar>"), std::string::npos);
}

// Reading accepts both decimal marks whatever separator is set, so a block saved under one setting
// loads under the other. Writing follows the setting, as the last part checks.
TEST_F(VentilacionXML, PermeabilidadConPuntoOComaConCualquierSeparador) {
    for (const char separador : {'.', ','}) {
        for (const char* texto : {"2.50", "2,50"}) {
            plataforma::PonerSeparadorDecimal(separador);
            pugi::xml_document documento;
            documento.load_string((std::string("<A><OZ_Edificio><permOpacosOZMIRA>") + texto +
                                   "</permOpacosOZMIRA></OZ_Edificio></A>")
                                      .c_str());
            Edificio& edificio = ObtenerEdificio("Edificio");
            // Reads the building alone, since no floor or space has been made at this point and
            // planta_ and espacio_ are still null.
            edificio.LeerVentilacionXML(documento.child("A"), avisos_);
            EXPECT_EQ(edificio.permOpacos, 2.5F) << separador << " " << texto;
            // Each round gets a new building, so the 2.5 read in one round cannot stand in for a
            // failed read in the next.
            LiberarEdificio();
        }
    }
    plataforma::PonerSeparadorDecimal(',');
    // Guardar also saves the floor and the space, so the full tree is needed from here on.
    Edificio& edificio = Modelo();
    edificio.permOpacos = 2.5F;
    EXPECT_NE(Texto(Guardar(edificio)).find("<permOpacosOZMIRA>2,50</permOpacosOZMIRA>"),
              std::string::npos);
    EXPECT_TRUE(avisos_.empty());
}

// A block whose building element holds the children, read into a new building.
struct CasoLecturaXML {
    // Ends up in the name of the test, so it has to be unique in the table and made of letters and
    // digits.
    const char* nombre;
    const char* hijos;  // of OZ_Edificio; null: no OZ_Edificio at all
    // The switch starts as true, so true here means either read as set or left alone, and false
    // means that the load turned it off.
    bool ventilacion;
    float permOpacos;
    // {"Previo"} means that the list was left as it was before the load.
    ListaTextos listaGrupos;
    std::size_t avisos;
};

// Runs once for each row of kLecturas, on a building without floors, as only the building's own
// element is read.
class LecturaEdificioXML : public PruebaModeloCon<CasoLecturaXML> {};

// Starts from a switch that is on and a list holding "Previo", so that "kept", "cleared" and
// "read" give different results. Permeability keeps the 1.0 of a new building for the same
// purpose.
TEST_P(LecturaEdificioXML, ValoresYAvisos) {
    const CasoLecturaXML& c = GetParam();
    Edificio& edificio = ObtenerEdificio("Edificio");
    edificio.ventilacionActiva = true;
    edificio.listaGrupos = {"Previo"};
    pugi::xml_document documento;
    // The null test comes first because a std::string must not be built from a null pointer.
    const std::string texto =
        c.hijos == nullptr ? std::string("<A/>")
                           : "<A><OZ_Edificio>" + std::string(c.hijos) + "</OZ_Edificio></A>";
    ASSERT_TRUE(documento.load_string(texto.c_str()));
    ListaTextos avisos;
    edificio.LeerVentilacionXML(documento.child("A"), avisos);
    EXPECT_EQ(edificio.ventilacionActiva, c.ventilacion);
    // Text that is no number, is empty, is negative or exceeds a float, such as 1e308, leaves the
    // 1.0 and gives one warning. Zero is a valid value and is taken.
    EXPECT_EQ(edificio.permOpacos, c.permOpacos);
    // Entries are found by name, not by position: with a count of 2, linea_1, linea_0 and linea_2
    // in that order give A, B, and linea_2 is ignored. A count that is negative or no number gives
    // a warning, and the entries present are read from linea_0 on. If there are none, the old list
    // stays.
    EXPECT_EQ(edificio.listaGrupos, c.listaGrupos);
    // A bad count gives one warning for the list, not one for each missing entry: a count of
    // 2000000000 with a single entry yields {"A"} and one warning.
    EXPECT_EQ(avisos.size(), c.avisos);
    EXPECT_EQ(edificio.listaTecnologias.size(), 4U);  // a list the block lacks stays
}

// The switch is compared without regard to case or surrounding blanks, and other text, "trueish"
// or nothing at all, reads as false without a warning. Without its OZ_Edificio the building is
// switched off, but its list stays. A count of 0 empties the list even though a linea_0 is there,
// whereas a list with no count at all is left alone, silently.
const CasoLecturaXML kLecturas[] = {
    {"SinElementoDelEdificio", nullptr, false, 1.0F, {"Previo"}, 0},
    {"VerdaderoExacto", "<OZMIRA>true</OZMIRA>", true, 1.0F, {"Previo"}, 0},
    {"VerdaderoConMayuscula", "<OZMIRA>True</OZMIRA>", true, 1.0F, {"Previo"}, 0},
    {"VerdaderoEnMayusculas", "<OZMIRA>TRUE</OZMIRA>", true, 1.0F, {"Previo"}, 0},
    {"VerdaderoConBlancos", "<OZMIRA> true\n</OZMIRA>", true, 1.0F, {"Previo"}, 0},
    {"FalsoConMayuscula", "<OZMIRA>False</OZMIRA>", false, 1.0F, {"Previo"}, 0},
    {"OtraPalabra", "<OZMIRA>trueish</OZMIRA>", false, 1.0F, {"Previo"}, 0},
    {"InterruptorVacio", "<OZMIRA/>", false, 1.0F, {"Previo"}, 0},
    {"PermeabilidadNoNumero",
     "<permOpacosOZMIRA>mucha</permOpacosOZMIRA><listaGrupos><numeroLineas>1</numeroLineas>"
     "<linea_0>G</linea_0></listaGrupos>",
     true,
     1.0F,
     {"G"},
     1},
    {"PermeabilidadVacia", "<permOpacosOZMIRA/>", true, 1.0F, {"Previo"}, 1},
    {"CuentaNoNumero",
     "<listaGrupos><numeroLineas>dos</numeroLineas></listaGrupos>",
     true,
     1.0F,
     {"Previo"},
     1},
    {"CuentaCero",
     "<listaGrupos><numeroLineas>0</numeroLineas><linea_0>G</linea_0></listaGrupos>",
     true,
     1.0F,
     {},
     0},
    {"CuentaNegativa",
     "<listaGrupos><numeroLineas>-2</numeroLineas></listaGrupos>",
     true,
     1.0F,
     {"Previo"},
     1},
    {"CuentaNegativaConEntradas",
     "<listaGrupos><numeroLineas>-1</numeroLineas><linea_0>A</linea_0><linea_1>B</linea_1>"
     "</listaGrupos>",
     true,
     1.0F,
     {"A", "B"},
     1},
    {"CuentaNoNumeroConEntradas",
     "<listaGrupos><numeroLineas>x</numeroLineas><linea_0>A</linea_0></listaGrupos>",
     true,
     1.0F,
     {"A"},
     1},
    {"CuentaEnorme",
     "<listaGrupos><numeroLineas>2000000000</numeroLineas><linea_0>A</linea_0></listaGrupos>",
     true,
     1.0F,
     {"A"},
     1},
    {"PermeabilidadQueElRealNoGuarda",
     "<permOpacosOZMIRA>1e308</permOpacosOZMIRA>",
     true,
     1.0F,
     {"Previo"},
     1},
    {"PermeabilidadNegativa",
     "<permOpacosOZMIRA>-1.00</permOpacosOZMIRA>",
     true,
     1.0F,
     {"Previo"},
     1},
    {"PermeabilidadNula", "<permOpacosOZMIRA>0.00</permOpacosOZMIRA>", true, 0.0F, {"Previo"}, 0},
    {"EntradasPorSuNombre",
     "<listaGrupos><numeroLineas>2</numeroLineas><linea_1>B</linea_1><linea_0>A</linea_0>"
     "<linea_2>C</linea_2></listaGrupos>",
     true,
     1.0F,
     {"A", "B"},
     0},
    {"FaltaUnaEntrada",
     "<listaGrupos><numeroLineas>2</numeroLineas><linea_0>A</linea_0></listaGrupos>",
     true,
     1.0F,
     {"A"},
     1},
    {"ListaSinCuenta",
     "<listaGrupos><linea_0>A</linea_0></listaGrupos>",
     true,
     1.0F,
     {"Previo"},
     0},
};

INSTANTIATE_TEST_SUITE_P(Tabla, LecturaEdificioXML, ::testing::ValuesIn(kLecturas),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Separates two cases: an object whose whole element is missing is switched off but keeps its
// other values, while an element that merely lacks the switch leaves it as it was.
TEST_F(VentilacionXML, SinSuElementoSoloSeApagaElInterruptor) {
    Edificio& edificio = Modelo();
    Guardar(edificio);
    pugi::xml_node bloque = documento_.child("Aerovia");
    bloque.remove_child(bloque.child("OZ_Planta_Planta_x0020_1"));
    bloque.child("OZ_Edificio").remove_child("OZMIRA");
    // All switches are set to true after the save, so a false below can only be the work of the
    // load.
    planta_->ventilacionActiva = true;
    planta_->usoEspaciosDefecto = "Cocina";
    edificio.ventilacionActiva = true;
    espacio_->ventilacionActiva = true;
    espacio_->noHeredar = true;
    // The element is looked up by the object's current name, so renaming the space is enough to
    // leave its saved element unmatched.
    espacio_->PonerTexto("Nombre", "Renombrado");
    Leer(edificio, bloque);
    EXPECT_FALSE(planta_->ventilacionActiva);
    EXPECT_EQ(planta_->usoEspaciosDefecto, "Cocina");
    EXPECT_FALSE(espacio_->ventilacionActiva);
    EXPECT_TRUE(espacio_->noHeredar);
    EXPECT_TRUE(edificio.ventilacionActiva);  // its element lacks the switch: kept
}

// An element without NoHeredar, as this one is, must not reset the flag, although its OZMIRA is
// read.
TEST_F(VentilacionXML, EspacioSinNoHeredarLoConserva) {
    Edificio& edificio = Modelo();
    pugi::xml_document documento;
    documento.load_string(
        "<A><OZ_Espacio_Sal\xC3\xB3n_x0020_1_x002C__x0020_norte><OZMIRA>true</OZMIRA>"
        "</OZ_Espacio_Sal\xC3\xB3n_x0020_1_x002C__x0020_norte></A>");
    espacio_->noHeredar = true;
    espacio_->LeerVentilacionXML(documento.child("A"), avisos_);
    EXPECT_TRUE(espacio_->ventilacionActiva);
    EXPECT_TRUE(espacio_->noHeredar);
    EXPECT_EQ(edificio.NumeroHijos(), 1);
}

// A name alone takes the element of its present spelling, else the one an earlier build wrote
// for it; a spelling no build wrote for a name ("P_x0041_" for "PA", a hex digit in lower case)
// is not that name's.
TEST_F(VentilacionXML, ElementoDeLaGrafiaQueElNombreEscribio) {
    pugi::xml_document documento;
    documento.load_string(
        "<A><OZ_Espacio_P_x0041_><OZMIRA>true</OZMIRA></OZ_Espacio_P_x0041_>"
        "<OZ_Espacio_B_x002c__x0020_C><OZMIRA>true</OZMIRA></OZ_Espacio_B_x002c__x0020_C>"
        "<OZ_Espacio_D_x002C__x0020_E><OZMIRA>true</OZMIRA></OZ_Espacio_D_x002C__x0020_E></A>");
    // origen says through which spelling the element was found: the present one, an earlier one or
    // none. "B, C" differs from the block's element only in the lower case of x002c, and that is
    // enough for no match.
    const struct {
        const char* nombre;
        bool leido;
        ElementoLeidoXML origen;
    } casos[] = {{"P_x0041_", true, ElementoLeidoXML::Anterior},
                 {"PA", false, ElementoLeidoXML::Ninguno},
                 {"B, C", false, ElementoLeidoXML::Ninguno},
                 {"D, E", true, ElementoLeidoXML::Actual}};
    for (const auto& caso : casos) {
        Espacio espacio(caso.nombre);
        // Starts at the opposite of the expected result, so the load has to change it in every
        // case: on when the element is found, off when it is not.
        espacio.ventilacionActiva = !caso.leido;
        espacio.LeerVentilacionXML(documento.child("A"), avisos_);
        EXPECT_EQ(espacio.ventilacionActiva, caso.leido) << caso.nombre;
        EXPECT_EQ(espacio.elementoLeido, caso.origen) << caso.nombre;
    }
    EXPECT_TRUE(avisos_.empty());
}

// The usage list saved follows the elements that name each group, whatever the list held: a
// group that only a space names is in use, and one that nobody names any more is not.
TEST_F(VentilacionXML, ElUsoDeLosGruposGuardadoEsElDeLosElementos) {
    Edificio& edificio = Modelo();
    edificio.listaGrupos = {"1", "2", "3"};
    // Deliberately at odds with the names set below: "1" is marked as used though nobody names it,
    // and "2" and "3" are named but marked as unused.
    edificio.listaGruposUsados = {"SI", "NO", "NO"};
    planta_->grupoVentilacionDefecto = "3";
    espacio_->grupoVentilacionDefecto = "2";
    const pugi::xml_node bloque = Guardar(edificio);
    LiberarEdificio();
    Edificio& leido = Modelo();
    Leer(leido, bloque);
    // "1" has no user, "2" is named by the space and "3" by the floor, which gives NO, SI, SI.
    EXPECT_EQ(leido.listaGruposUsados, (ListaTextos{"NO", "SI", "SI"}));
}

// A grille type whose coefficients describe no flow is named and not taken, with its usage
// entry; the others keep their places.
TEST_F(VentilacionXML, UnTipoDeRejillaSinCaudalSeNombraYNoSeToma) {
    Edificio& edificio = Modelo();
    // Added after the four default types, which need no coefficients. Here C is negative in the
    // first, n is far too large in the second, and the last has no coefficients, so only "Propia"
    // is fit to be taken.
    edificio.listaRejillas.insert(edificio.listaRejillas.end(),
                                  {"Negativa [C=-2,5;n=0,5]", "Enorme [C=1,2;n=1e300]",
                                   "Propia [C=0,9;n=0,55]", "Sin coeficientes"});
    // Entry i of this list belongs to type i of listaRejillas. The SI sits at index 6, that of
    // "Propia".
    edificio.listaRejillasUsadas.insert(edificio.listaRejillasUsadas.end(),
                                        {"NO", "NO", "SI", "NO"});
    const pugi::xml_node bloque = Guardar(edificio);
    LiberarEdificio();
    Edificio& leido = Modelo();
    Leer(leido, bloque);
    EXPECT_EQ(leido.listaRejillas,
              (ListaTextos{"Convencional", "Autorregulable", "Autorregulable con antirretorno",
                           "Higrorregulable", "Propia [C=0,9;n=0,55]"}));
    // With the two types before it gone, "Propia" moves from index 6 to 4 and its SI with it.
    // Dropping the types without their usage entries would leave that SI on the wrong place or
    // past the end.
    EXPECT_EQ(leido.listaRejillasUsadas, (ListaTextos{"NO", "NO", "NO", "NO", "SI"}));
    // One warning for each refused type, in list order, with the name of the list and the full
    // text.
    EXPECT_EQ(avisos_, (ListaTextos{"listaRejillas = \"Negativa [C=-2,5;n=0,5]\"",
                                    "listaRejillas = \"Enorme [C=1,2;n=1e300]\"",
                                    "listaRejillas = \"Sin coeficientes\""}));
}

// Where a name or value of the block sits, and what the load keeps there.
struct Lugar {
    const char* nombre;
    // Selects which flag of Valor decides whether the value is acceptable in this place.
    enum class Tipo { Grupo, Uso, Tecnologia, Rejilla } tipo;
    // Puts the value into the model before the save. A plain function pointer is enough because
    // the lambdas of the table capture nothing.
    void (*poner)(Edificio&, Planta&, Espacio&, const std::string&);
    // Gives the place as one text, so that single fields and lists can be compared in the same
    // way. It is used on the saved model and on the loaded one.
    std::string (*leer)(const Edificio&, const Planta&, const Espacio&);
    std::string sinValor;  // what leer gives once the value is left out
};

// Closes each entry with a bar, so {"G1", "G2"} gives "G1|G2|" and an empty list gives an empty
// text.
std::string Unidas(const ListaTextos& lista) {
    std::string texto;
    for (const std::string& s : lista) {
        texto += s + "|";
    }
    return texto;
}

// Each row sets one place and leaves the rest of the model at its defaults, so a warning can be
// traced to that place. A refused value in a single field falls back to "Ninguno"; in a list the
// entry goes. An assignment is written group>>>technology<<<grille, and a refused technology or
// grille in it becomes "Ninguno" while the assignment stays.
const Lugar kLugares[] = {
    {"ListaGrupos", Lugar::Tipo::Grupo,
     [](Edificio& e, Planta&, Espacio&, const std::string& v) {
         // The valid "G1" beside the value shows that only the refused entry is dropped, not the
         // list.
         e.listaGrupos = {"G1", v};
         e.listaGruposUsados = {"SI", "NO"};
     },
     [](const Edificio& e, const Planta&, const Espacio&) { return Unidas(e.listaGrupos); }, "G1|"},
    {"GrupoDelEdificio", Lugar::Tipo::Grupo,
     [](Edificio& e, Planta&, Espacio&, const std::string& v) { e.grupoEspaciosDefecto = v; },
     [](const Edificio& e, const Planta&, const Espacio&) { return e.grupoEspaciosDefecto; },
     "Ninguno"},
    {"GrupoDeLaPlanta", Lugar::Tipo::Grupo,
     [](Edificio&, Planta& p, Espacio&, const std::string& v) { p.grupoVentilacionDefecto = v; },
     [](const Edificio&, const Planta& p, const Espacio&) { return p.grupoVentilacionDefecto; },
     "Ninguno"},
    {"GrupoDelEspacio", Lugar::Tipo::Grupo,
     [](Edificio&, Planta&, Espacio& s, const std::string& v) { s.grupoVentilacionDefecto = v; },
     [](const Edificio&, const Planta&, const Espacio& s) { return s.grupoVentilacionDefecto; },
     "Ninguno"},
    {"GrupoDeUnaAsignacion", Lugar::Tipo::Grupo,
     [](Edificio& e, Planta&, Espacio&, const std::string& v) {
         // This row has an empty sinValor, so the test does not compare what is left of the list,
         // only that the refused value is gone.
         e.listaAsignacionesGrupos = {"G1>>>Simple nivel<<<Convencional",
                                      v + ">>>Doble nivel<<<Higrorregulable"};
     },
     [](const Edificio& e, const Planta&, const Espacio&) {
         return Unidas(e.listaAsignacionesGrupos);
     },
     ""},
    {"UsoDelEdificio", Lugar::Tipo::Uso,
     [](Edificio& e, Planta&, Espacio&, const std::string& v) { e.tipoEspaciosDefecto = v; },
     [](const Edificio& e, const Planta&, const Espacio&) { return e.tipoEspaciosDefecto; },
     "Ninguno"},
    {"UsoDeLaPlanta", Lugar::Tipo::Uso,
     [](Edificio&, Planta& p, Espacio&, const std::string& v) { p.usoEspaciosDefecto = v; },
     [](const Edificio&, const Planta& p, const Espacio&) { return p.usoEspaciosDefecto; },
     "Ninguno"},
    {"UsoDelEspacio", Lugar::Tipo::Uso,
     [](Edificio&, Planta&, Espacio& s, const std::string& v) { s.usoEspaciosDefecto = v; },
     [](const Edificio&, const Planta&, const Espacio& s) { return s.usoEspaciosDefecto; },
     "Ninguno"},
    {"TecnologiaDelEspacio", Lugar::Tipo::Tecnologia,
     [](Edificio&, Planta&, Espacio& s, const std::string& v) { s.nivelVentilacionAsignado = v; },
     [](const Edificio&, const Planta&, const Espacio& s) { return s.nivelVentilacionAsignado; },
     "Ninguno"},
    {"ListaTecnologias", Lugar::Tipo::Tecnologia,
     [](Edificio& e, Planta&, Espacio&, const std::string& v) {
         e.listaTecnologias = {"Simple nivel", v};
     },
     [](const Edificio& e, const Planta&, const Espacio&) { return Unidas(e.listaTecnologias); },
     "Simple nivel|"},
    {"TecnologiaDeUnaAsignacion", Lugar::Tipo::Tecnologia,
     [](Edificio& e, Planta&, Espacio&, const std::string& v) {
         e.listaAsignacionesGrupos = {"G1>>>" + v + "<<<Convencional"};
     },
     [](const Edificio& e, const Planta&, const Espacio&) {
         return Unidas(e.listaAsignacionesGrupos);
     },
     "G1>>>Ninguno<<<Convencional|"},
    {"RejillaDelEspacio", Lugar::Tipo::Rejilla,
     [](Edificio&, Planta&, Espacio& s, const std::string& v) { s.rejillaVentilacionAsignado = v; },
     [](const Edificio&, const Planta&, const Espacio& s) { return s.rejillaVentilacionAsignado; },
     "Ninguno"},
    {"ListaRejillas", Lugar::Tipo::Rejilla,
     [](Edificio& e, Planta&, Espacio&, const std::string& v) {
         e.listaRejillas = {"Convencional", v};
         e.listaRejillasUsadas = {"SI", "NO"};
     },
     [](const Edificio& e, const Planta&, const Espacio&) {
         // Both lists are joined so that a usage entry left behind would show: after a refusal
         // "Convencional|SI|" must remain, without the NO.
         return Unidas(e.listaRejillas) + Unidas(e.listaRejillasUsadas);
     },
     "Convencional|SI|"},
    {"RejillaDeUnaAsignacion", Lugar::Tipo::Rejilla,
     [](Edificio& e, Planta&, Espacio&, const std::string& v) {
         e.listaAsignacionesGrupos = {"G1>>>Simple nivel<<<" + v};
     },
     [](const Edificio& e, const Planta&, const Espacio&) {
         return Unidas(e.listaAsignacionesGrupos);
     },
     "G1>>>Simple nivel<<<Ninguno|"},
};

// A value, and the kinds of place that take it.
struct Valor {
    const char* nombre;
    std::string texto;
    // These four flags correspond to the members of Lugar::Tipo. A group name is free text within
    // limits, so this flag is true for more values than the others.
    bool grupo;
    bool uso;
    bool tecnologia;
    bool rejilla;
};

// Line breaks, tabs, quotes and the separators >>> and <<< are refused in every kind of place.
// Unknown words pass as group names but not as a usage, technology or grille, since those must be
// known, or, for a grille, carry one usable pair of coefficients. "Mia [C=0.9;n=0.55]" does; two
// pairs in one name, or a C as small as 4e-7, do not.
const Valor kValores[] = {
    {"LineasDeOtrasClaves", "Dormitorios\n        C-VENT = -2.5\n        n-VENT = 1e300", false,
     false, false, false},
    {"Retorno", "Dormitorios\r", false, false, false, false},
    {"Tabulador", "Zonas\th\xFAmedas", false, false, false, false},
    {"Comillas", "Dormitorios\" ..", false, false, false, false},
    {"TrasGrupo", "Dormitorios>>>Doble nivel", false, false, false, false},
    {"TrasTecnologia", "Doble nivel<<<Convencional", false, false, false, false},
    {"TecnologiaDesconocida", "Quintuple nivel", true, false, false, false},
    {"UsoDesconocido", "Vestidor", true, false, false, false},
    {"OtrosCoeficientes", "X [C=2;n=0.6] [C=-2,5;n=1e300]", true, false, false, false},
    {"CoeficienteQueSeEscribiriaCero", "X [C=4e-7;n=0.6]", true, false, false, false},
    {"RejillaPropia", "Mia [C=0.9;n=0.55]", true, false, false, true},
    {"Tecnologia",
     "Cu\xE1"
     "druple nivel",
     true, false, true, false},
    {"Uso", "Sal\xF3n", true, true, false, false},
};

class NombreLeido : public PruebaModeloCon<std::tuple<Lugar, Valor>> {
  protected:
    // Has to be called again after each LiberarEdificio, as it also renews planta_ and espacio_.
    Edificio& Modelo() {
        Edificio& edificio = ObtenerEdificio("Edificio");
        auto planta = std::make_unique<Planta>("Planta 1");
        planta_ = planta.get();
        auto espacio = std::make_unique<Espacio>("Dormitorio 1");
        espacio_ = espacio.get();
        planta->AnadirHijo(std::move(espacio));
        edificio.AnadirHijo(std::move(planta));
        return edificio;
    }
    Planta* planta_ = nullptr;
    Espacio* espacio_ = nullptr;
};

// A value that its place cannot take is named once, in a form that keeps the warning on its
// lines, and not used; one it can take is read as written, with no warning.
TEST_P(NombreLeido, SeNombraYNoSeUsaOSeLeeTalCual) {
    const auto& [lugar, valor] = GetParam();
    Edificio& edificio = Modelo();
    lugar.poner(edificio, *planta_, *espacio_, valor.texto);
    // Local to the test, so the saved block remains valid while the first building is released and
    // the second is built.
    pugi::xml_document documento;
    pugi::xml_node bloque = documento.append_child("Aerovia");
    edificio.GuardarVentilacionXML(bloque);
    planta_->GuardarVentilacionXML(bloque);
    espacio_->GuardarVentilacionXML(bloque);
    // Taken before the building is released, as it is the reference for a value that is read back
    // unchanged.
    const std::string escrito = lugar.leer(edificio, *planta_, *espacio_);

    LiberarEdificio();
    Edificio& leido = Modelo();
    // One list for the three reads, so the single warning expected below counts for the whole
    // block and not for each object.
    ListaTextos avisos;
    leido.LeerVentilacionXML(bloque, avisos);
    planta_->LeerVentilacionXML(bloque, avisos);
    espacio_->LeerVentilacionXML(bloque, avisos);
    const std::string queda = lugar.leer(leido, *planta_, *espacio_);

    // A place has one kind, so at most one of these lines can hold. "Quintuple nivel" is taken by
    // GrupoDeLaPlanta but refused by TecnologiaDelEspacio.
    const bool toma = (lugar.tipo == Lugar::Tipo::Grupo && valor.grupo) ||
                      (lugar.tipo == Lugar::Tipo::Uso && valor.uso) ||
                      (lugar.tipo == Lugar::Tipo::Tecnologia && valor.tecnologia) ||
                      (lugar.tipo == Lugar::Tipo::Rejilla && valor.rejilla);
    if (toma) {
        EXPECT_EQ(queda, escrito);
        // Indexing is valid here because the message is evaluated only when the check fails, that
        // is, when there is a warning.
        EXPECT_TRUE(avisos.empty()) << avisos[0];
        return;
    }
    EXPECT_EQ(queda.find(valor.texto), std::string::npos) << queda;
    // A separator in the value splits an assignment elsewhere: only its absence is sure then.
    const bool separa = valor.texto.find(">>>") != std::string::npos ||
                        valor.texto.find("<<<") != std::string::npos;
    if (!lugar.sinValor.empty() && !separa) {
        EXPECT_EQ(queda, lugar.sinValor);
    }
    // Stops the test on a wrong count, since the lines below index the first warning.
    ASSERT_EQ(avisos.size(), 1U);
    // The warning holds the value in the form TextoVisible gives it, not its raw bytes. A raw line
    // break in "LineasDeOtrasClaves" would make the rest of the value look like separate lines of
    // the output.
    EXPECT_NE(avisos[0].find(TextoVisible(valor.texto)), std::string::npos) << avisos[0];
    EXPECT_EQ(avisos[0].find_first_of("\r\n\t"), std::string::npos) << avisos[0];
}

// Crosses every place with every value, so a new row in either table is tested against the whole
// of the other. The names join both parts, as in ListaGrupos_Retorno.
INSTANTIATE_TEST_SUITE_P(LugaresYValores, NombreLeido,
                         ::testing::Combine(::testing::ValuesIn(kLugares),
                                            ::testing::ValuesIn(kValores)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nombre) + "_" +
                                    std::get<1>(info.param).nombre;
                         });

}  // namespace
