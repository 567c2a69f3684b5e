// Names of the ventilation block kept whole through a load and a save: a name holding a
// character that Windows-1252 lacks is named and not used, never read as '?'; every floor and
// space reads its own element back; a group that is no group of the building's list is named.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/tests/prueba_lista_errores.h"
#include "common/tests/prueba_modelo.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"
#include "model/proyecto_xml.h"
#include "platform/ficheros.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a project file of its own in a temporary directory. A test writes the file with
// Escribir, builds a model with Modelo, loads or saves it through ruta_ and compares the result
// with Bytes. Messages add up in mensajes_ through a whole test, so the counts checked after a
// save include those of the loads before it.
class NombresEnteros : public PruebaListaErroresSobre<PruebaModelo> {
  protected:
    void SetUp() override {
        PruebaListaErroresSobre<PruebaModelo>::SetUp();
        const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process number keeps test processes running at the same time out of each other's
        // directory.
        std::string nombre =
            std::string("nombres_enteros_") + prueba->name() + "_" + std::to_string(::getpid());
        // A parameterised test's name holds a slash, as in
        // "SeNombraNoSeUsaYGuardarNoLoPierde/Utf8". Left as it is, it would split the directory
        // name into two levels, and TearDown would remove only the inner one.
        std::replace(nombre.begin(), nombre.end(), '/', '_');
        directorio_ = fs::temp_directory_path() / nombre;
        // Leftovers of an interrupted run with the same process number would otherwise be read as
        // this test's file. Removing a path that does not exist is no error.
        fs::remove_all(directorio_);
        fs::create_directories(directorio_);
        // Only the path is set here: there is no file until Escribir writes one.
        ruta_ = directorio_ / "Proyecto.xml";
    }
    void TearDown() override {
        fs::remove_all(directorio_);
        PruebaListaErroresSobre<PruebaModelo>::TearDown();
    }

    // The floor "Planta 1" with its spaces.
    Edificio& Modelo(const std::vector<std::string>& espacios) {
        // EspacioDe asks for the building again by this same name and takes its child 0, so the
        // floor added here has to be the first one.
        Edificio& edificio = ObtenerEdificio("Edificio");
        auto planta = std::make_unique<Planta>("Planta 1");
        for (const std::string& nombre : espacios) {
            planta->AnadirHijo(std::make_unique<Espacio>(nombre));
        }
        // The building owns the floor and its spaces from here on; the tests reach them only by
        // reference.
        edificio.AnadirHijo(std::move(planta));
        return edificio;
    }
    Espacio& EspacioDe(const std::string& nombre) {
        // A child of another type makes the cast throw std::bad_cast. The result of the search by
        // name is dereferenced directly, so ask only for names that were given to Modelo.
        auto& planta = dynamic_cast<Planta&>(*ObtenerEdificio("Edificio").ObtenerHijo(0));
        return dynamic_cast<Espacio&>(*planta.BuscarPorNombre(nombre));
    }

    void Escribir(const std::string& bytes) const {
        // A failed ASSERT leaves this function only, not the test that called it: the test is
        // marked as failed but goes on to its next line.
        ASSERT_TRUE(plataforma::EscribirFichero(ruta_, bytes));
    }
    // With no readable file the result is a text that equals no project, so a comparison fails
    // with a message that tells the reason.
    std::string Bytes() const { return plataforma::LeerFichero(ruta_).value_or("<sin fichero>"); }

    fs::path directorio_;
    fs::path ruta_;
};

// The block of a project in the host's encoding, with two groups and a space of each.
std::string Proyecto(const std::string& codificacion, const std::string& grupoA,
                     const std::string& grupoB, const std::string& rejilla) {
    // The encoding changes the declaration alone; the names are pasted in unescaped, so they must
    // come already in that encoding or as character references. Each group appears in three
    // places: the list, the assignments and one space. Line k of listaGruposUsados belongs to line
    // k of listaGrupos, and the escaped signs reach the reader as "grupo>>>nivel<<<rejilla".
    return "<?xml version=\"1.0\" encoding=\"" + codificacion +
           "\"?>\n<CTE-HE-XML><Tramontel><Aerovia><OZ_Edificio><OZMIRA>true</OZMIRA>"
           "<grupoEspaciosDefectoOZMIRA>Dormitorios</grupoEspaciosDefectoOZMIRA>"
           "<listaGrupos><numeroLineas>3</numeroLineas><linea_0>Dormitorios</linea_0><linea_1>" +
           grupoA + "</linea_1><linea_2>" + grupoB +
           "</linea_2></listaGrupos>"
           "<listaGruposUsados><numeroLineas>3</numeroLineas><linea_0>SI</linea_0>"
           "<linea_1>SI</linea_1><linea_2>SI</linea_2></listaGruposUsados>"
           "<listaRejillas><numeroLineas>2</numeroLineas><linea_0>Convencional</linea_0><linea_1>" +
           rejilla +
           " [C=1;n=0.5]</linea_1></listaRejillas>"
           "<listaAsignacionesGrupos><numeroLineas>2</numeroLineas><linea_0>" +
           grupoA + "&gt;&gt;&gt;Doble nivel&lt;&lt;&lt;Convencional</linea_0><linea_1>" + grupoB +
           "&gt;&gt;&gt;Simple nivel&lt;&lt;&lt;Higrorregulable</linea_1>"
           "</listaAsignacionesGrupos></OZ_Edificio>"
           "<OZ_Espacio_E1><OZMIRA>true</OZMIRA><grupoVentilacionDefecto>" +
           grupoA +
           "</grupoVentilacionDefecto><usoEspaciosDefecto>Dormitorio</usoEspaciosDefecto>"
           "</OZ_Espacio_E1><OZ_Espacio_E2><OZMIRA>true</OZMIRA><grupoVentilacionDefecto>" +
           grupoB +
           "</grupoVentilacionDefecto><usoEspaciosDefecto>Dormitorio</usoEspaciosDefecto>"
           "</OZ_Espacio_E2></Aerovia></Tramontel></CTE-HE-XML>\n";
}

struct CasoSinForma {
    // Becomes the end of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* nombre;
    std::string codificacion;
    std::string grupoA;  // "Grupo ř" as the file spells it
    std::string grupoB;  // "Grupo ś"
    std::string rejilla;
};

// Uses WithParamInterface because NombresEnteros already brings in ::testing::Test; TestWithParam
// would add that base a second time.
class NombreSinForma : public NombresEnteros, public ::testing::WithParamInterface<CasoSinForma> {};

// Two groups whose names Windows-1252 cannot hold never become one "Grupo ?": both are named,
// neither is used, and "Guardar" refuses rather than write anything but the file's text.
TEST_P(NombreSinForma, SeNombraNoSeUsaYGuardarNoLoPierde) {
    const CasoSinForma& c = GetParam();
    const std::string fichero = Proyecto(c.codificacion, c.grupoA, c.grupoB, c.rejilla);
    Escribir(fichero);
    Edificio& edificio = Modelo({"E1", "E2"});
    // Names that cannot be held do not make the load fail: it ends as Correcto and tells of them
    // in a message.
    ASSERT_EQ(LeerVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);

    EXPECT_EQ(edificio.listaGrupos, (ListaTextos{"Dormitorios"}));
    // The flags shrink together with the groups, from three "SI" to one, so that positions in both
    // lists still match.
    EXPECT_EQ(edificio.listaGruposUsados, (ListaTextos{"SI"}));
    EXPECT_EQ(edificio.listaRejillas, (ListaTextos{"Convencional"}));
    // Both assignments start with a group that was dropped, so neither can stay.
    EXPECT_TRUE(edificio.listaAsignacionesGrupos.empty());
    EXPECT_EQ(EspacioDe("E1").grupoVentilacionDefecto, "Ninguno");
    EXPECT_EQ(EspacioDe("E2").grupoVentilacionDefecto, "Ninguno");
    // Everything found in one load goes into a single message, not one for each name.
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    const std::string& aviso = mensajes_.Llamadas()[0].texto;
    // Holds for the whole message, so its fixed text cannot contain a question mark either.
    EXPECT_EQ(aviso.find('?'), std::string::npos) << aviso;
    // The message spells the characters as hexadecimal references whichever way the file held
    // them. In the UTF-8 case the bytes C5 99 give 0x140 + 0x19 = 0x159, the same text as the
    // reference in the ISO-8859-1 case.
    for (const char* nombrado :
         {"listaGrupos = \"Grupo &#x159;\"", "listaGrupos = \"Grupo &#x15B;\"",
          "listaRejillas = \"Rejilla &#x159; [C=1;n=0.5]\"",
          "espacio \"E1\": grupoVentilacionDefecto = \"Grupo &#x159;\"",
          "espacio \"E2\": grupoVentilacionDefecto = \"Grupo &#x15B;\""}) {
        EXPECT_NE(aviso.find(nombrado), std::string::npos) << nombrado << "\n" << aviso;
    }
    // The file uses such names in seven places: two groups, one rejilla, two assignments and the
    // groups of two spaces. It is a lower bound, so further entries in the list do not break the
    // test.
    EXPECT_GE(MensajesDeLaLista().size(), 7U);

    EXPECT_EQ(GuardarVentilacionProyecto(ruta_, edificio), EstadoXML::NoEscrito);
    // Comparing all the bytes shows that the refused save did not touch the file, not even its
    // declaration or spacing.
    EXPECT_EQ(Bytes(), fichero);
    ASSERT_EQ(mensajes_.Llamadas().size(), 2U);
    EXPECT_NE(mensajes_.Llamadas()[1].texto.find("Grupo &#x159;"), std::string::npos)
        << mensajes_.Llamadas()[1].texto;
}

// ISO-8859-1 has no byte for these characters, so that case needs references, while the UTF-8 case
// holds them directly. Both must give the same lists and messages.
INSTANTIATE_TEST_SUITE_P(Ficheros, NombreSinForma,
                         ::testing::Values(CasoSinForma{"ReferenciasEnLatin1", "ISO-8859-1",
                                                        "Grupo &#x159;", "Grupo &#x15B;",
                                                        "Rejilla &#x159;"},
                                           CasoSinForma{"Utf8", "UTF-8", "Grupo \xC5\x99",
                                                        "Grupo \xC5\x9B", "Rejilla \xC5\x99"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Spaces named "A B" and "A_x0020_B" each read and save their own element. A block written by
// earlier builds, which gave both the element "OZ_Espacio_A_x0020_B", cannot say whose it is: it
// is named at load and read for neither, and "Guardar", which would write the values of "A B"
// over it, refuses and leaves the file as it was. Once each has its own, each reads its own.
TEST_F(NombresEnteros, CadaEspacioSuElementoYElDeUnBloqueAnteriorDeNinguno) {
    // The third space is the control: byte 0x96 of Windows-1252 is U+2013, so only "Coc\x96ina"
    // can claim its element, and it must still be read while the other one is in dispute.
    const std::string anterior =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CTE-HE-XML><Tramontel><Aerovia>"
        "<OZ_Edificio><listaGrupos><numeroLineas>2</numeroLineas><linea_0>G1</linea_0>"
        "<linea_1>G2</linea_1></listaGrupos></OZ_Edificio>"
        "<OZ_Espacio_A_x0020_B><OZMIRA>true</OZMIRA><grupoVentilacionDefecto>G1"
        "</grupoVentilacionDefecto></OZ_Espacio_A_x0020_B>"
        "<OZ_Espacio_Coc_x2013_ina><OZMIRA>true</OZMIRA><grupoVentilacionDefecto>G2"
        "</grupoVentilacionDefecto></OZ_Espacio_Coc_x2013_ina>"
        "</Aerovia></Tramontel></CTE-HE-XML>\n";
    Escribir(anterior);
    Edificio& edificio = Modelo({"A B", "A_x0020_B", "Coc\x96ina"});
    // A dispute does not fail the load; it is the save below that refuses.
    ASSERT_EQ(LeerVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
    EXPECT_EQ(EspacioDe("A B").grupoVentilacionDefecto, "Ninguno");
    EXPECT_EQ(EspacioDe("A_x0020_B").grupoVentilacionDefecto, "Ninguno");
    EXPECT_EQ(EspacioDe("Coc\x96ina").grupoVentilacionDefecto, "G2");
    const std::string disputa =
        "espacio \"A B\", espacio \"A_x0020_B\": elemento "
        "OZ_Espacio_A_x0020_B (puede ser de cualquiera de ellos: no se "
        "lee para ninguno)";
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_NE(mensajes_.Llamadas()[0].texto.find(disputa), std::string::npos)
        << mensajes_.Llamadas()[0].texto;
    // The list of errors gets the same text behind "ESPACIO: ", and nothing else.
    EXPECT_EQ(MensajesDeLaLista(), std::vector<std::string>{"ESPACIO: " + disputa});

    EXPECT_EQ(GuardarVentilacionProyecto(ruta_, edificio), EstadoXML::NoEscrito);
    EXPECT_EQ(Bytes(), anterior);
    ASSERT_EQ(mensajes_.Llamadas().size(), 2U);
    EXPECT_NE(mensajes_.Llamadas()[1].texto.find("OZ_Espacio_A_x0020_B: espacio \"A B\""),
              std::string::npos)
        << mensajes_.Llamadas()[1].texto;

    // Each with its own element, as today's build writes them.
    std::string propio = anterior;
    // In the new element _x005F_ stands for the literal underscore of "A_x0020_B". With that
    // spelling present, the name has its own element and no longer claims OZ_Espacio_A_x0020_B,
    // which is left to "A B". The groups differ, G1 and G2, so that a swap would show.
    propio.insert(propio.find("<OZ_Espacio_Coc"),
                  "<OZ_Espacio_A_x005F_x0020_B><OZMIRA>true</OZMIRA><grupoVentilacionDefecto>G2"
                  "</grupoVentilacionDefecto></OZ_Espacio_A_x005F_x0020_B>");
    Escribir(propio);
    // Loads over the same model, so G1 and G2 must replace the "Ninguno" that the first load left.
    ASSERT_EQ(LeerVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
    EXPECT_EQ(EspacioDe("A B").grupoVentilacionDefecto, "G1");
    EXPECT_EQ(EspacioDe("A_x0020_B").grupoVentilacionDefecto, "G2");
    EXPECT_EQ(EspacioDe("Coc\x96ina").grupoVentilacionDefecto, "G2");
    ASSERT_EQ(GuardarVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
    // Still the two messages from before: neither this load nor this save added one.
    EXPECT_EQ(mensajes_.Llamadas().size(), 2U) << mensajes_.Llamadas().back().texto;
    const std::string guardado = Bytes();

    // The second round uses a model built anew, so values that match can only come from the saved
    // file. The reference edificio is not used past this point.
    LiberarEdificio();
    Edificio& leido = Modelo({"A B", "A_x0020_B", "Coc\x96ina"});
    ASSERT_EQ(LeerVentilacionProyecto(ruta_, leido), EstadoXML::Correcto);
    EXPECT_EQ(EspacioDe("A B").grupoVentilacionDefecto, "G1");
    EXPECT_EQ(EspacioDe("A_x0020_B").grupoVentilacionDefecto, "G2");
    EXPECT_EQ(EspacioDe("Coc\x96ina").grupoVentilacionDefecto, "G2");
    ASSERT_EQ(GuardarVentilacionProyecto(ruta_, leido), EstadoXML::Correcto);
    EXPECT_EQ(Bytes(), guardado);  // nothing kept twice, nothing more changes
    EXPECT_EQ(mensajes_.Llamadas().size(), 2U) << mensajes_.Llamadas().back().texto;
}

struct CasoSinGrupo {
    // Only the end of the test's name; the value under test is grupo.
    const char* nombre;
    std::string grupo;  // as the file holds it, of the space with its own values
};

class GrupoFueraDeLaLista : public NombresEnteros,
                            public ::testing::WithParamInterface<CasoSinGrupo> {};

// A space with its own values whose group is none of the building's list is named at load, its
// value kept as the file holds it; a list entry that is no group is left out.
TEST_P(GrupoFueraDeLaLista, SeNombraAlCargar) {
    // Of the four lines in the list only the first is a group: the others start with a blank, are
    // all blanks, or hold the reserved "Ninguno". E1 takes the case's group, and E2 a valid one as
    // the control.
    Escribir(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CTE-HE-XML><Tramontel><Aerovia>"
        "<OZ_Edificio><listaGrupos><numeroLineas>4</numeroLineas><linea_0>Dormitorios</linea_0>"
        "<linea_1> Dormitorios</linea_1><linea_2>   </linea_2><linea_3>Ninguno</linea_3>"
        "</listaGrupos></OZ_Edificio>"
        "<OZ_Espacio_E1><OZMIRA>true</OZMIRA><grupoVentilacionDefecto>" +
        GetParam().grupo +
        "</grupoVentilacionDefecto></OZ_Espacio_E1>"
        "<OZ_Espacio_E2><OZMIRA>true</OZMIRA><grupoVentilacionDefecto>Dormitorios"
        "</grupoVentilacionDefecto></OZ_Espacio_E2></Aerovia></Tramontel></CTE-HE-XML>\n");
    Edificio& edificio = Modelo({"E1", "E2"});
    ASSERT_EQ(LeerVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
    EXPECT_EQ(edificio.listaGrupos, (ListaTextos{"Dormitorios"}));
    // Unlike a name that Windows-1252 cannot hold, which is replaced by "Ninguno", this value
    // stays exactly as read, even when it is empty or three blanks.
    EXPECT_EQ(EspacioDe("E1").grupoVentilacionDefecto, GetParam().grupo);
    // The rejected lines of the list and the group of E1 share one message.
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    const std::string& aviso = mensajes_.Llamadas()[0].texto;
    EXPECT_NE(aviso.find("espacio \"E1\": grupoVentilacionDefecto = \"" + GetParam().grupo +
                         "\" no es un grupo de la lista del edificio"),
              std::string::npos)
        << aviso;
    // E2 has a group of the list, so naming it would be a false alarm.
    EXPECT_EQ(aviso.find("\"E2\""), std::string::npos) << aviso;
    // The message is in UTF-8, as the bytes C3 A1 and C3 AD show, though the model's names are in
    // Windows-1252.
    for (const char* fuera :
         {"listaGrupos = \" Dormitorios\" (empieza o acaba en blanco)",
          "listaGrupos = \"   \" (est\xC3\xA1 vac\xC3\xADo)",
          "listaGrupos = \"Ninguno\" (\"Ninguno\" es no haber elegido grupo)"}) {
        EXPECT_NE(aviso.find(fuera), std::string::npos) << fuera << "\n" << aviso;
    }
    const std::vector<std::string> lista = MensajesDeLaLista();
    EXPECT_TRUE(std::any_of(lista.begin(), lista.end(), [](const std::string& m) {
        return m.find("\"E1\"") != std::string::npos;
    })) << Fichero();
}

// " Dormitorios" is also a line of the file's list, but one that was left out: a group is looked
// for among the entries kept, and blanks count in the comparison.
INSTANTIATE_TEST_SUITE_P(Grupos, GrupoFueraDeLaLista,
                         ::testing::Values(CasoSinGrupo{"Vacio", ""},
                                           CasoSinGrupo{"TresBlancos", "   "},
                                           CasoSinGrupo{"QueNoExiste", "NoExiste"},
                                           CasoSinGrupo{"Ninguno", "Ninguno"},
                                           CasoSinGrupo{"BlancoDelante", " Dormitorios"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoHeredado {
    const char* nombre;
    const char* espacio;   // E1's element, whole
    // A piece of the expected message, not all of it.
    const char* nombrado;  // null: nothing named
};

class GrupoHeredado : public NombresEnteros, public ::testing::WithParamInterface<CasoHeredado> {};

// The element named is the one whose group a calculated space takes: the floor's or the
// building's default only when a space inherits it.
TEST_P(GrupoHeredado, SeNombraElQueDaElGrupo) {
    // The floor has its own values and a group, NoExiste, that the list lacks; the building's
    // default is "Ninguno". Whether anything is named therefore depends only on E1's element,
    // which each case supplies.
    Escribir(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CTE-HE-XML><Tramontel>"
                         "<Aerovia><OZ_Edificio><OZMIRA>true</OZMIRA>"
                         "<grupoEspaciosDefectoOZMIRA>Ninguno</grupoEspaciosDefectoOZMIRA>"
                         "<listaGrupos><numeroLineas>1</numeroLineas><linea_0>G1</linea_0>"
                         "</listaGrupos></OZ_Edificio>"
                         "<OZ_Planta_Planta_x0020_1><OZMIRA>true</OZMIRA>"
                         "<grupoVentilacionDefecto>NoExiste</grupoVentilacionDefecto>"
                         "</OZ_Planta_Planta_x0020_1>") +
             GetParam().espacio + "</Aerovia></Tramontel></CTE-HE-XML>\n");
    Edificio& edificio = Modelo({"E1"});
    ASSERT_EQ(LeerVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
    // Returns early because the checks below need a first message. The text streamed after the
    // EXPECT is evaluated only if it fails, and then there is a message at index 0.
    if (GetParam().nombrado == nullptr) {
        EXPECT_TRUE(mensajes_.Llamadas().empty()) << mensajes_.Llamadas()[0].texto;
        return;
    }
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_NE(mensajes_.Llamadas()[0].texto.find(GetParam().nombrado), std::string::npos)
        << mensajes_.Llamadas()[0].texto;
    // The building's "Ninguno" is not named: the floor's own values stand between it and the
    // space.
    EXPECT_EQ(mensajes_.Llamadas()[0].texto.find("edificio \""), std::string::npos);
}

// With OZMIRA false the space takes the floor's group, so the floor is named. With its own G1, or
// with NoHeredar true, nothing takes that group and the same floor value goes unmentioned.
INSTANTIATE_TEST_SUITE_P(
    Herencia, GrupoHeredado,
    ::testing::Values(
        CasoHeredado{"DeLaPlanta", "<OZ_Espacio_E1><OZMIRA>false</OZMIRA></OZ_Espacio_E1>",
                     "planta \"Planta 1\": grupoVentilacionDefecto = \"NoExiste\""},
        CasoHeredado{"PropioDeLaLista",
                     "<OZ_Espacio_E1><OZMIRA>true</OZMIRA><grupoVentilacionDefecto>G1"
                     "</grupoVentilacionDefecto></OZ_Espacio_E1>",
                     nullptr},
        CasoHeredado{"QueNoHereda",
                     "<OZ_Espacio_E1><OZMIRA>false</OZMIRA><NoHeredar>true</NoHeredar>"
                     "</OZ_Espacio_E1>",
                     nullptr}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
