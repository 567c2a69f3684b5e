// The operating-conditions chunk, the characterization node of the XML file and the insertion
// into the project text.

#include "ventilation/caracterizacion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/tests/prueba_modelo.h"
#include "platform/ficheros.h"
#include "ventilation/archivo_en_memoria.h"

namespace {

namespace fs = std::filesystem;

// Template for the chunk: lines outside the tags are copied in every case, and those between a
// pair of tags only when a requested schedule matches the opening tag. The tag lines themselves
// are not copied. The first section answers to two names, the second to one.
const std::vector<std::string> kCof = {"$ siempre\n",
                                       "<copiar_si SN_HorarioGrupo DN_HorarioGrupo>\n",
                                       "\"SN\" = DAY-SCH\n",
                                       "</copiar_si>\n",
                                       "<copiar_si TN_HorarioCocina>\n",
                                       "\"TN-COC\" = DAY-SCH\n",
                                       "</copiar_si>\n",
                                       "$ final\n"};

struct CasoTrozo {
    const char* nombre;
    ListaTextos horarios;
    // Expected text between the opening and the closing line of the chunk, which the test adds
    // itself.
    std::string copiado;
};

class TrozoCondicionesTabla : public ::testing::TestWithParam<CasoTrozo> {};

TEST_P(TrozoCondicionesTabla, SeccionesPedidasPorLosHorarios) {
    EXPECT_EQ(
        TrozoCondiciones(kCof, GetParam().horarios),
        "\"CONDICIONES-OPERACIONALES\" = TROZO-BDL\n" + GetParam().copiado + "..FIN-TROZO-BDL\n");
}

// In CocinaTriple only the TN name has a section, and the SN one is passed over without complaint.
// In the last case "_HorarioGrupo" is not a whole name of the tag but part of "SN_HorarioGrupo",
// and that is enough to copy the section.
INSTANTIATE_TEST_SUITE_P(Horarios, TrozoCondicionesTabla,
                         ::testing::Values(CasoTrozo{"Ninguno", {}, "$ siempre\n$ final\n"},
                                           CasoTrozo{"GrupoSimple",
                                                     {"SN_HorarioGrupo"},
                                                     "$ siempre\n\"SN\" = DAY-SCH\n$ final\n"},
                                           CasoTrozo{"CocinaTriple",
                                                     {"SN_HorarioCocina", "TN_HorarioCocina"},
                                                     "$ siempre\n\"TN-COC\" = DAY-SCH\n$ final\n"},
                                           CasoTrozo{"SinTecnologiaCasaConCualquierGrupo",
                                                     {"_HorarioGrupo"},
                                                     "$ siempre\n\"SN\" = DAY-SCH\n$ final\n"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoCabecera {
    const char* nombre;
    const char* linea;
    // Whether the line is the header of the space called X, the name the test passes for every
    // case.
    bool es;
};

class CabeceraEspacio : public ::testing::TestWithParam<CasoCabecera> {};

TEST_P(CabeceraEspacio, NombreEnteroYPalabraSpace) {
    EXPECT_EQ(EsCabeceraEspacio(GetParam().linea, "X"), GetParam().es);
}

// Blanks around the name, the sign and the word do not matter, but the word must be exactly SPACE,
// so SPACES and SPACE-CONDITIONS fail. The name is compared whole, which rules out "X1" and "P-X".
// In the last case the name runs up to the final quote before the last equals sign, so it is X" =
// SPACE and not X.
INSTANTIATE_TEST_SUITE_P(
    Lineas, CabeceraEspacio,
    ::testing::Values(CasoCabecera{"Exacta", "\"X\" = SPACE\n", true},
                      CasoCabecera{"ConBlancosYCrLf", "   \"X\"  =  SPACE \r\n", true},
                      CasoCabecera{"Condiciones", "\"X\" = SPACE-CONDITIONS\n", false},
                      CasoCabecera{"OtroNombre", "\"X1\" = SPACE\n", false},
                      CasoCabecera{"NombreDentro", "\"P-X\" = SPACE\n", false},
                      CasoCabecera{"Propiedad", "   SPACE = \"X\"\n", false},
                      CasoCabecera{"SinBlancos", "\"X\"=SPACE\n", true},
                      CasoCabecera{"PalabraMasLarga", "\"X\" = SPACES\n", false},
                      CasoCabecera{"SinIgual", "\"X\" SPACE\n", false},
                      CasoCabecera{"NombreVacio", "\"\" = SPACE\n", false},
                      CasoCabecera{"ComillaSola", "\" = SPACE\n", false},
                      CasoCabecera{"NombreQueAcabaEnX", "\"X\" = SPACE\" = SPACE\n", false}),
    [](const auto& info) { return std::string(info.param.nombre); });

// One pass gives every header with its line, whatever the name holds; the same name twice is
// there twice.
TEST(CabecerasEspacios, CadaCabeceraConSuLinea) {
    const std::vector<std::string> lineas = {
        "\"A\" = SPACE-CONDITIONS\n",  "\"A\" = SPACE\n", "   ..\n",
        "  \"B \"q\" C\" = SPACE\r\n", "\"A\" = SPACE\n", "\"\" = SPACE\n"};
    std::vector<std::pair<std::string, std::size_t>> halladas;
    for (const CabeceraEncontrada& c : CabecerasEspacios(lineas)) {
        halladas.emplace_back(c.nombre, c.linea);
    }
    EXPECT_EQ(halladas, (std::vector<std::pair<std::string, std::size_t>>{
                            {"A", 1}, {"B \"q\" C", 3}, {"A", 4}, {"", 5}}));
}

struct CasoBanner {
    const char* nombre;
    const char* linea;
    bool es;
};

class BannerCondiciones : public ::testing::TestWithParam<CasoBanner> {};

TEST_P(BannerCondiciones, LasDosFormasDeLosEscritores) {
    EXPECT_EQ(EsBannerCondiciones(GetParam().linea), GetParam().es);
}

// The label may stand between bars or alone, with blanks and a CR LF after it. It needs the
// leading "$" and nothing more than the label: adding "DE VERANO" makes it another heading, and a
// quoted object name is no banner.
INSTANTIATE_TEST_SUITE_P(
    Lineas, BannerCondiciones,
    ::testing::Values(CasoBanner{"ConBarras", "$ | CONDICIONES OPERACIONALES |\n", true},
                      CasoBanner{"DelAnfitrion", "$  CONDICIONES OPERACIONALES \r\n", true},
                      CasoBanner{"Raya", "$ ------------------------------\n", false},
                      CasoBanner{"SinDolar", "CONDICIONES OPERACIONALES\n", false},
                      CasoBanner{"OtroRotulo", "$  CONDICIONES OPERACIONALES DE VERANO\n", false},
                      CasoBanner{"Objeto", "\"CONDICIONES OPERACIONALES\" = SPACE\n", false}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Builds the project without a file: inserting at the current size appends, and the line end is
// added here so that the cases can leave it out.
TarchivoEnMemoria Proyecto(const std::vector<std::string>& lineas) {
    TarchivoEnMemoria proyecto;
    for (const std::string& linea : lineas) {
        proyecto.InsertarLinea(static_cast<int>(proyecto.Lineas().size()), linea + "\n");
    }
    return proyecto;
}

// One block for space X and then the chunk. Of these eight lines only four reach the project: the
// two properties and the two lines inside the chunk. The header, the "    .." that closes the
// block and the two wrapper lines serve only to mark the parts. The "   .." before the last line
// belongs to the chunk and is inserted with it.
const std::vector<std::string> kCaracterizacion = {"   \"X\" = SPACE\n",
                                                   "        VENTILATION-GROUP = G1\n",
                                                   "        BLOWER-DOOR-V50 = 1\n",
                                                   "    ..\n",
                                                   "\"CONDICIONES-OPERACIONALES\" = TROZO-BDL\n",
                                                   "\"SN\" = DAY-SCH\n",
                                                   "   ..\n",
                                                   "..FIN-TROZO-BDL\n"};

TEST(InsertarCaracterizacion, LineasTrasLaCabeceraYTrozoTrasElBanner) {
    TarchivoEnMemoria proyecto = Proyecto(
        {"\"X\" = SPACE-CONDITIONS", "   ..", "\"X\" = SPACE", "   AREA = 1", "   ..", "$ ------",
         "$ | CONDICIONES OPERACIONALES |", "$ ------", "$", "\"C\" = SPACE-CONDITIONS"});
    EXPECT_EQ(InsertarCaracterizacion(proyecto, kCaracterizacion, {"X"}), "");
    EXPECT_EQ(
        proyecto.Lineas(),
        (std::vector<std::string>{
            "\"X\" = SPACE-CONDITIONS\n", "   ..\n", "\"X\" = SPACE\n",
            "        VENTILATION-GROUP = G1\n", "        BLOWER-DOOR-V50 = 1\n", "   AREA = 1\n",
            "   ..\n", "$ ------\n", "$ | CONDICIONES OPERACIONALES |\n", "$ ------\n", "$\n",
            "\"SN\" = DAY-SCH\n", "   ..\n", "\"C\" = SPACE-CONDITIONS\n"}));
}

// Nothing follows the banner here, so the usual place, after two more lines, lies past the end;
// the chunk is then simply added last.
TEST(InsertarCaracterizacion, TrozoAlFinalCuandoElBannerCierraElTexto) {
    TarchivoEnMemoria proyecto = Proyecto({"\"X\" = SPACE", "$ | CONDICIONES OPERACIONALES |"});
    EXPECT_EQ(InsertarCaracterizacion(proyecto, kCaracterizacion, {"X"}), "");
    EXPECT_EQ(proyecto.Lineas().back(), "   ..\n");
    EXPECT_EQ(proyecto.Lineas()[proyecto.Lineas().size() - 2], "\"SN\" = DAY-SCH\n");
}

// The banner has no bars, and the second line after it is blank instead of "$". The place is
// counted in lines whatever they hold, so the chunk still comes after the blank one.
TEST(InsertarCaracterizacion, BannerDelAnfitrionComoElProyectoDeMuestra) {
    TarchivoEnMemoria proyecto =
        Proyecto({"\"X\" = SPACE", "   ..", "$ ------", "$  CONDICIONES OPERACIONALES ", "$ ------",
                  "", "\"C\" = DESCRIPTION-CONDICTION"});
    EXPECT_EQ(InsertarCaracterizacion(proyecto, kCaracterizacion, {"X"}), "");
    EXPECT_EQ(
        proyecto.Lineas(),
        (std::vector<std::string>{
            "\"X\" = SPACE\n", "        VENTILATION-GROUP = G1\n", "        BLOWER-DOOR-V50 = 1\n",
            "   ..\n", "$ ------\n", "$  CONDICIONES OPERACIONALES \n", "$ ------\n", "\n",
            "\"SN\" = DAY-SCH\n", "   ..\n", "\"C\" = DESCRIPTION-CONDICTION\n"}));
}

// The group name contains "..", which would end the block early if the mark were searched for
// anywhere in a line; BLOWER-DOOR-V50 would then be lost. The chunk is empty in this case, so
// nothing is added after the banner.
TEST(InsertarCaracterizacion, UnGrupoConDosPuntosSeguidosNoCortaElBloque) {
    const std::vector<std::string> caracterizacion = {"   \"X\" = SPACE\n",
                                                      "        VENTILATION-GROUP = Planta..1\n",
                                                      "        BLOWER-DOOR-V50 = 1\n",
                                                      "    ..\n",
                                                      "\"CONDICIONES-OPERACIONALES\" = TROZO-BDL\n",
                                                      "..FIN-TROZO-BDL\n"};
    TarchivoEnMemoria proyecto =
        Proyecto({"\"X\" = SPACE", "   ..", "$ | CONDICIONES OPERACIONALES |"});
    EXPECT_EQ(InsertarCaracterizacion(proyecto, caracterizacion, {"X"}), "");
    EXPECT_EQ(proyecto.Lineas(), (std::vector<std::string>{
                                     "\"X\" = SPACE\n", "        VENTILATION-GROUP = Planta..1\n",
                                     "        BLOWER-DOOR-V50 = 1\n", "   ..\n",
                                     "$ | CONDICIONES OPERACIONALES |\n"}));
}

// Each block goes after the first header of its space, the later of two spaces of one name
// first, and the chunk two lines after the banner as the text stands once the blocks are in.
TEST(InsertarCaracterizacion, VariosEspaciosEnCualquierOrden) {
    const std::vector<std::string> caracterizacion = {"   \"A\" = SPACE\n",
                                                      "a1\n",
                                                      "    ..\n",
                                                      "   \"B\" = SPACE\n",
                                                      "b1\n",
                                                      "b2\n",
                                                      "    ..\n",
                                                      "\"CONDICIONES-OPERACIONALES\" = TROZO-BDL\n",
                                                      "t1\n",
                                                      "..FIN-TROZO-BDL\n"};
    TarchivoEnMemoria proyecto =
        Proyecto({"\"B\" = SPACE", "   ..", "$ | CONDICIONES OPERACIONALES |", "\"A\" = SPACE", "$",
                  "\"A\" = SPACE", "\"C\" = SPACE-CONDITIONS"});
    EXPECT_EQ(InsertarCaracterizacion(proyecto, caracterizacion, {"A", "B", "A"}), "");
    EXPECT_EQ(proyecto.Lineas(),
              (std::vector<std::string>{"\"B\" = SPACE\n", "b1\n", "b2\n", "   ..\n",
                                        "$ | CONDICIONES OPERACIONALES |\n", "\"A\" = SPACE\n",
                                        "a1\n", "t1\n", "a1\n", "$\n", "\"A\" = SPACE\n",
                                        "\"C\" = SPACE-CONDITIONS\n"}));
}

struct CasoFalta {
    const char* nombre;
    std::vector<std::string> proyecto;
    const char* mensaje;
};

class FaltaEnProyecto : public ::testing::TestWithParam<CasoFalta> {};

TEST_P(FaltaEnProyecto, MensajeYNadaInsertado) {
    TarchivoEnMemoria proyecto = Proyecto(GetParam().proyecto);
    // Copied before the call, to compare the text line by line afterwards.
    const std::vector<std::string> antes = proyecto.Lineas();
    EXPECT_EQ(InsertarCaracterizacion(proyecto, kCaracterizacion, {"X"}), GetParam().mensaje);
    EXPECT_EQ(proyecto.Lineas(), antes);
}

// In the first case the banner is present but X is only the name of a SPACE-CONDITIONS object,
// which does not count as the space. In the second the space is found and the banner is not, so a
// refusal must leave the project without the block of X as well. Both checks therefore have to
// come before the first insertion.
INSTANTIATE_TEST_SUITE_P(
    Rechazos, FaltaEnProyecto,
    ::testing::Values(
        CasoFalta{"SoloCondicionConElNombre",
                  {"\"X\" = SPACE-CONDITIONS", "$ | CONDICIONES OPERACIONALES |"},
                  "No se encuentra el espacio \"X\" en el proyecto. No se ha calculado nada."},
        CasoFalta{"SinBanner",
                  {"\"X\" = SPACE", "   .."},
                  "No se encuentra la línea \"$ | CONDICIONES OPERACIONALES |\" en el proyecto. "
                  "No se ha calculado nada."}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Works on an XML file in the temporary folder, named after the running case so that cases do not
// share one. SetUp only builds the path: a case writes the file itself or leaves it absent on
// purpose. Removing a file that does not exist is no error, so TearDown suits both.
class CaracterizacionXML : public PruebaModelo {
  protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        ruta_ =
            fs::temp_directory_path() /
            ("caracterizacion_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".xml");
    }
    void TearDown() override {
        fs::remove(ruta_);
        PruebaModelo::TearDown();
    }
    fs::path ruta_;
};

// Neither Tramontel nor the nodes below it exist beforehand, so they have to be created. The text
// goes in and comes back with the one-byte \xF3, while the file, declared as UTF-8, holds the same
// letter as \xC3\xB3.
TEST_F(CaracterizacionXML, NodoNuevoConSuCdata) {
    ASSERT_TRUE(plataforma::EscribirFichero(
        ruta_, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CTE-HE-XML><Otro/></CTE-HE-XML>\n"));
    std::string leido;
    ASSERT_TRUE(GuardarCaracterizacionXML(ruta_, "   \"Sal\xF3n\" = SPACE\n    ..\n", leido));
    EXPECT_EQ(leido, "   \"Sal\xF3n\" = SPACE\n    ..\n");
    const std::string xml = *plataforma::LeerFichero(ruta_);
    EXPECT_NE(xml.find("<Tramontel>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<OZMIRA_Datos_Caracterizacion><![CDATA[   \"Sal\xC3\xB3n\" = SPACE"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<CTE-HE-XML><Otro/>"), std::string::npos);  // the host's bytes kept
}

// The node already exists and holds a CDATA section with an element next to it. Only the section
// is replaced: the element beside it and the node's sibling OZ_Edificio must still be there.
TEST_F(CaracterizacionXML, SegundaVezReemplazaElCdataYGuardaLoDemas) {
    ASSERT_TRUE(plataforma::EscribirFichero(
        ruta_,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CTE-HE-XML><Tramontel><Aerovia>"
        "<OZ_Edificio/><OZMIRA_Datos_Caracterizacion><![CDATA[viejo]]><otro/>"
        "</OZMIRA_Datos_Caracterizacion></Aerovia></Tramontel></CTE-HE-XML>\n"));
    std::string leido;
    ASSERT_TRUE(GuardarCaracterizacionXML(ruta_, "nuevo\n", leido));
    EXPECT_EQ(leido, "nuevo\n");
    const std::string xml = *plataforma::LeerFichero(ruta_);
    EXPECT_EQ(xml.find("viejo"), std::string::npos) << xml;
    // Both elements are looked for with a blank before the slash although the input has none: what
    // lies inside Tramontel is written out anew, so its content survives but not its exact
    // spelling.
    EXPECT_NE(xml.find("<otro />"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<OZ_Edificio />"), std::string::npos) << xml;
}

// A missing file is not created. The caller's text stays as it was, and exactly one message is
// shown.
TEST_F(CaracterizacionXML, FicheroQueFaltaNoGuardaNada) {
    std::string leido = "sin tocar";
    EXPECT_FALSE(GuardarCaracterizacionXML(ruta_, "x\n", leido));
    EXPECT_EQ(leido, "sin tocar");
    EXPECT_FALSE(fs::exists(ruta_));
    EXPECT_EQ(mensajes_.Llamadas().size(), 1U);
}

// Characters the file's encoding lacks go as references between CDATA sections, and the text
// reads back whole; one the file would not give back (a carriage return, which a reader turns
// into a line feed) is refused before anything is written.
TEST_F(CaracterizacionXML, VuelveByteAByteONoSeEscribe) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<CTE-HE-XML><Otro/></CTE-HE-XML>\n";
    ASSERT_TRUE(plataforma::EscribirFichero(ruta_, xml));
    // The five bytes from \x80 to \x96 are printable characters in Windows-1252 that ISO-8859-1
    // does not have. The literal is split before "B" because that letter is a hexadecimal digit
    // and would be taken into \x93.
    const std::string texto =
        "   \"Coc\x96ina \x80\" = SPACE\n        VENTILATION-GROUP = A \x85 \x93"
        "B\x94\n    ..\n";
    std::string leido;
    ASSERT_TRUE(GuardarCaracterizacionXML(ruta_, texto, leido));
    EXPECT_EQ(leido, texto);
    const std::string guardado = *plataforma::LeerFichero(ruta_);
    // A reference is not recognised inside CDATA, so the section is closed before it and opened
    // again after it. The byte \x96 becomes U+2013 and \x80 becomes U+20AC, and joining the pieces
    // gives the original text.
    EXPECT_NE(guardado.find("Coc]]>&#x2013;<![CDATA[ina ]]>&#x20AC;<![CDATA[\" = SPACE"),
              std::string::npos)
        << guardado;

    // Here the carriage return comes from the CR LF at the end of the line. The file is compared
    // with the bytes of the first save, so a refusal that had already written something would
    // show.
    EXPECT_FALSE(GuardarCaracterizacionXML(ruta_, "   \"A\" = SPACE\r\n", leido));
    EXPECT_EQ(*plataforma::LeerFichero(ruta_), guardado);
    // One message for the whole case: the refusal gives it, and the save that succeeded before it
    // gave none.
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
}

}  // namespace
