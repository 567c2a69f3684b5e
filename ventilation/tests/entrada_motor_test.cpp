// What the engine gets, read back as its reader reads it: every calculated space's block holds
// exactly the keys the preparation means to write, once each, whatever names and values the
// project holds; a value that cannot be written whole refuses the request before anything is
// written or started.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/reglas_ventilacion.h"
#include "platform/codificacion.h"
#include "platform/ficheros.h"
#include "ventilation/calculo_motor.h"
#include "ventilation/tests/carpeta_prueba.h"
#include "ventilation/tests/proyecto_ventilacion.h"
#include "ventilation/tozmira.h"

namespace {

namespace fs = std::filesystem;

// D1 and B1 carry only AREA and HEIGHT here, so any further key found in their blocks after the
// preparation was added by it. The figures match the spaces that Crear builds in the model: 4 x 3
// gives D1's 12 and 2 x 2 gives B1's 4. Lines end in CRLF, which Valor relies on to find where a
// value stops.
const std::string kProyecto =
    " \"DATOS GENERALES\" = GENERAL-DATA\r\n"
    "   ArchivoMetSel = \"Burgos.met\"\r\n"
    "   ZONE = \"E1\"\r\n"
    "   ..\r\n"
    "\"D1\" = SPACE\r\n"
    "   AREA = 12\r\n"
    "   HEIGHT = 2.5\r\n"
    "   ..\r\n"
    "\"B1\" = SPACE\r\n"
    "   AREA = 4\r\n"
    "   HEIGHT = 2.5\r\n"
    "   ..\r\n"
    "$ | CONDICIONES OPERACIONALES |\r\n"
    "$\r\n"
    "$\r\n";

// One section for each schedule that the two spaces need: B1's "Simple nivel" uses the SN one and
// D1's "Doble nivel" the DN one. HorariosDelMotor replaces this file with incomplete ones to
// provoke the refusal.
const std::string kCof =
    "<copiar_si SN_HorarioGrupo>\r\n\"SN_HorarioGrupo\" = SCHEDULE-PD\r\n   ..\r\n</copiar_si>\r\n"
    "<copiar_si DN_HorarioGrupo>\r\n\"DN_HorarioGrupo\" = SCHEDULE-PD\r\n   ..\r\n</copiar_si>\r\n";

// As the host writes it: ISO-8859-1, which lacks "–", "…", "€" and the curly quotes that
// Windows-1252 names hold.
const std::string kXml =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<CTE-HE-XML><Tramontel/></CTE-HE-XML>\n";

// Keys of the blocks of the engine input by space, as the engine's reader reads them: a block
// runs from its `"name" = SPACE` line to the first line holding "..".
std::map<std::string, std::vector<std::string>> ClavesPorEspacio(const std::string& texto) {
    // Walks the text once, with `bloque` as the state: null outside a space's block, otherwise the
    // list that receives its keys. Lines outside a block, such as those of GENERAL-DATA, are
    // skipped.
    std::map<std::string, std::vector<std::string>> claves;
    std::istringstream lineas(texto);
    std::vector<std::string>* bloque = nullptr;
    for (std::string linea; std::getline(lineas, linea);) {
        // getline cuts at the line feed and leaves the carriage return; with it still there, no
        // CRLF header would end with "= SPACE" and no block would be found.
        if (!linea.empty() && linea.back() == '\r') {
            linea.pop_back();
        }
        // A line without "=" counts whole as a key. Text that a name or value pushes onto a line
        // of its own therefore shows up as an unexpected key instead of passing unnoticed.
        const std::size_t igual = linea.find('=');
        const std::string antes = igual == std::string::npos ? linea : linea.substr(0, igual);
        // Trims spaces on both sides: "   AREA = 12" gives "AREA". A line with nothing before the
        // "=" gives an empty key, which still counts inside a block.
        const std::size_t desde = antes.find_first_not_of(' ');
        const std::string clave =
            desde == std::string::npos
                ? ""
                : antes.substr(desde, antes.find_last_not_of(' ') + 1 - desde);
        // The size check demands at least one character between the quotes. For `"D1" = SPACE` the
        // key is `"D1"`, four characters long, and the substr below takes the two in the middle.
        if (bloque == nullptr && linea.ends_with("= SPACE") && clave.size() > 2 &&
            clave.front() == '"') {
            // The pointer stays valid while more spaces are added, because std::map does not move
            // its elements. A second block with the same name appends to the same list, so its
            // keys appear twice and the comparison fails.
            bloque = &claves[clave.substr(1, clave.size() - 2)];
        } else if (bloque != nullptr && linea.find("..") != std::string::npos) {
            // The two dots close the block wherever they stand in the line, even inside a value. A
            // group called "Planta..1" would end the block at its own line and hide the keys after
            // it, which is why that case expects a refusal.
            bloque = nullptr;
        } else if (bloque != nullptr) {
            bloque->push_back(clave);
        }
    }
    // Sorting makes the comparison independent of the order of writing, and duplicates are kept,
    // so a key written twice still differs from the expected list.
    for (auto& [espacio, lista] : claves) {
        std::sort(lista.begin(), lista.end());
    }
    return claves;
}

// The value of the key's line in the space's block.
std::string Valor(const std::string& texto, const std::string& espacio, const std::string& clave) {
    // The key is searched from the header onwards with a space before it, so that the tail of a
    // longer key does not match. When the header or the key is not found, a fixed text comes back
    // that makes the comparison fail readably.
    const std::size_t cabecera = texto.find("\"" + espacio + "\" = SPACE");
    const std::size_t linea = texto.find(" " + clave + " = ", cabecera);
    if (cabecera == std::string::npos || linea == std::string::npos) {
        return "<sin valor>";
    }
    // The 4 covers the leading space and " = ". For " AREA = 12" the match starts at the space,
    // and 4 letters plus 4 lead to the "1".
    const std::size_t desde = linea + clave.size() + 4;
    return texto.substr(desde, texto.find("\r\n", desde) - desde);
}

// Works on its own copy and gives the expected keys the order in which ClavesPorEspacio returns
// the ones it read.
std::vector<std::string> Ordenadas(std::vector<std::string> claves) {
    std::sort(claves.begin(), claves.end());
    return claves;
}

// A project with two spaces and the stand-in engine: D1 with its own values, B1 inheriting the
// building's group "G1" ("Simple nivel", "Autorregulable").
template <typename Caso>
class ProyectoConMotor : public ProyectoVentilacionCon<Caso> {
  protected:
    // Lays out the files, points TOZMIRA at them and then fills the model. It must return void
    // because ASSERT_TRUE leaves the function with a plain return; a fatal failure during SetUp
    // keeps the test body from running.
    void Crear(const char* grupo, const char* tecnologia, const char* rejilla) {
        raiz_ = CarpetaDelCaso();
        rutas_ = ProgramaYProyectoEn(raiz_);
        ASSERT_TRUE(plataforma::EscribirFichero(Cof(), kCof));
        ASSERT_TRUE(plataforma::EscribirFichero(rutas_.proyectoBDL, kProyecto));
        ASSERT_TRUE(plataforma::EscribirFichero(rutas_.xml, kXml));
        // The tests reach TOZMIRA through this same instance, so each case has to set its own
        // folder before PrepararDatos is called.
        TOZMIRA::Instancia().FijarRutas(rutas_);

        Edificio& edificio = this->Edif();
        edificio.ventilacionActiva = true;
        edificio.grupoEspaciosDefecto = "G1";
        edificio.tipoEspaciosDefecto = "Aseo";
        // The text reads group, level, grille. B1 has no values of its own and takes these, so its
        // expected keys are the same in every prepared case.
        edificio.listaAsignacionesGrupos = {"G1>>>Simple nivel<<<Autorregulable"};
        // The names are Windows-1252 bytes: FA is "ú", 96 the dash, 80 the euro sign. The literal
        // is split after \x93 and \x91 because a hexadecimal escape takes every hex digit that
        // follows, and the "B" or "C" would become part of it.
        edificio.listaGrupos = {"G1", "G2", "Dormitorios", "Zonas h\xFAmedas",
                                "Dormitorios \x96 A \x85 \x80 \x93"
                                "B\x94 \x91"
                                "C\x92"};
        this->Propio("D1", 4.0F, 3.0F, 2.5F, "Dormitorio", tecnologia, grupo)
            .rejillaVentilacionAsignado = rejilla;
        this->Rectangulo("B1", 2.0F, 2.0F, 2.5F);
    }
    void TearDown() override {
        fs::remove_all(raiz_);
        ProyectoVentilacionCon<Caso>::TearDown();
    }

    std::string Leer(const fs::path& ruta) const {
        return plataforma::LeerFichero(ruta).value_or("<no existe>");
    }
    fs::path Cof() const { return rutas_.carpetaLibreria / "OZMIRA_COF.txt"; }

    // A refused request: one message naming the value, nothing written, no engine started.
    void EsperarRechazo(Preparacion preparacion, const std::string& nombrado) {
        // The messages are fetched before Calcular runs, so the count of one covers the
        // preparation alone. The size is asserted, not just expected, because textos[0] is read
        // next.
        EXPECT_EQ(preparacion, Preparacion::Rechazada);
        const std::vector<std::string> textos = this->Textos();
        ASSERT_EQ(textos.size(), 1U);
        EXPECT_NE(textos[0].find(nombrado), std::string::npos) << textos[0];
        // True means that the calculation failed; the prepared cases expect false. Calling it
        // after a refusal checks that it does not go ahead with the engine anyway.
        EXPECT_TRUE(TOZMIRA::Instancia().Calcular());
        EXPECT_FALSE(fs::exists(ConExtension(rutas_.proyectoBDL, ".OZMIRA")));
        EXPECT_FALSE(fs::exists(rutas_.carpetaPrograma / "kelva_registro.txt"));
        EXPECT_EQ(Leer(rutas_.xml), kXml);
    }

    fs::path raiz_;
    RutasVentilacion rutas_;
};

struct CasoEntrada {
    const char* nombre;
    const char* grupo;       // of D1
    const char* tecnologia;  // of D1
    const char* rejilla;     // D1's own
    bool preparada;
    std::vector<std::string> clavesRejilla;  // what D1's grille writes
    // Last and with a default, so that the prepared cases can leave it out.
    const char* nombrado = "";               // what the refusal names
};

class EntradaDelMotor : public ProyectoConMotor<CasoEntrada> {
  protected:
    void SetUp() override {
        ProyectoConMotor<CasoEntrada>::SetUp();
        Crear(GetParam().grupo, GetParam().tecnologia, GetParam().rejilla);
    }
};

// Expected in both blocks, whether the values are the space's own or inherited. The grille's keys
// are added apart because their number varies: none for "Convencional", one for "Autorregulable",
// two for a grille with coefficients.
const std::vector<std::string> kClavesVentilacion = {
    "VENTILATION-GROUP", "VENTILATION-SPACE-TYPE", "VENTILATION-RATE-HS3",
    "VENTILATION-MODE-SCHEDULE", "BLOWER-DOOR-V50"};

TEST_P(EntradaDelMotor, CadaBloqueTieneSoloLasClavesQueSeQuierenEscribir) {
    const CasoEntrada& caso = GetParam();
    const Preparacion preparacion = TOZMIRA::Instancia().PrepararDatos();
    const fs::path copia = ConExtension(rutas_.proyectoBDL, ".OZMIRA");
    if (!caso.preparada) {
        EsperarRechazo(preparacion, caso.nombrado);
        EXPECT_NE(Textos()[0].find("\"D1\""), std::string::npos) << Textos()[0];
        return;
    }
    // Asserted because without a prepared input there is nothing to run or read. The first
    // message, if there is one, is printed to explain the failure.
    ASSERT_EQ(preparacion, Preparacion::Preparada) << (Textos().empty() ? "" : Textos()[0]);
    ASSERT_FALSE(TOZMIRA::Instancia().Calcular());
    const std::string entrada = Leer(copia);

    std::vector<std::string> d1 = {"AREA", "HEIGHT"};
    d1.insert(d1.end(), kClavesVentilacion.begin(), kClavesVentilacion.end());
    d1.insert(d1.end(), caso.clavesRejilla.begin(), caso.clavesRejilla.end());
    std::vector<std::string> b1 = {"AREA", "HEIGHT", "SELF-REGULATING-VENT"};
    b1.insert(b1.end(), kClavesVentilacion.begin(), kClavesVentilacion.end());
    const auto claves = ClavesPorEspacio(entrada);
    // Comparing the whole map also catches a missing block or one too many. In RejillaDelUsuario,
    // D1 must have 9 keys: 2 from the project, 5 of ventilation, and C-VENT and n-VENT.
    EXPECT_EQ(claves, (std::map<std::string, std::vector<std::string>>{{"D1", Ordenadas(d1)},
                                                                       {"B1", Ordenadas(b1)}}))
        << entrada;
    // Byte for byte: the accented and curly-quoted names must arrive in the encoding in which the
    // model holds them.
    EXPECT_EQ(Valor(entrada, "D1", "VENTILATION-GROUP"), caso.grupo);
    EXPECT_EQ(Valor(entrada, "B1", "VENTILATION-GROUP"), "G1");
}

// The refusals look for "\\n", "\\r" and "\\t" because the message shows control characters as
// visible escapes, and for the UTF-8 bytes C3 A1 of "á", although the model's names are
// Windows-1252. The suffix comes from `nombre`, which must be unique and made of letters, digits
// or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    NombresYValores, EntradaDelMotor,
    ::testing::Values(
        CasoEntrada{"Corriente", "Dormitorios", "Doble nivel", "Convencional", true, {}},
        CasoEntrada{
            "GrupoConAcentos", "Zonas h\xFAmedas", "Doble nivel", "Higrorregulable", true, {}},
        // Windows-1252 characters that the host's XML file lacks reach the engine as its bytes.
        CasoEntrada{"GrupoConRayaYComillas",
                    "Dormitorios \x96 A \x85 \x80 \x93"
                    "B\x94 \x91"
                    "C\x92",
                    "Doble nivel",
                    "Convencional",
                    true,
                    {}},
        // The flows are summed per group: a space in none of the building's list is refused.
        CasoEntrada{"GrupoVacio",
                    "",
                    "Doble nivel",
                    "Convencional",
                    false,
                    {},
                    "grupo \"\") no est\xC3\xA1 en ninguno de los grupos"},
        CasoEntrada{"GrupoEnBlanco",
                    "   ",
                    "Doble nivel",
                    "Convencional",
                    false,
                    {},
                    "grupo \"   \") no est\xC3\xA1 en ninguno de los grupos"},
        CasoEntrada{"GrupoQueNoEstaEnLaLista",
                    "NoExiste",
                    "Doble nivel",
                    "Convencional",
                    false,
                    {},
                    "grupo \"NoExiste\") no est\xC3\xA1 en ninguno de los grupos"},
        CasoEntrada{"GrupoNinguno",
                    "Ninguno",
                    "Doble nivel",
                    "Convencional",
                    false,
                    {},
                    "grupo \"Ninguno\") no est\xC3\xA1 en ninguno de los grupos"},
        CasoEntrada{"GrupoConBlancoDelante",
                    " Dormitorios",
                    "Doble nivel",
                    "Convencional",
                    false,
                    {},
                    "grupo \" Dormitorios\") no est\xC3\xA1 en ninguno de los grupos"},
        CasoEntrada{"RejillaDelUsuario",
                    "G2",
                    "Doble nivel",
                    "Mia [C=1.5;n=0.6]",
                    true,
                    {"C-VENT", "n-VENT"}},
        // The space's own grille, not its group's.
        CasoEntrada{"RejillaPropiaNoLaDelGrupo",
                    "G1",
                    "Simple nivel",
                    "Autorregulable con antirretorno",
                    true,
                    {"NON-REGULATING-VENT"}},
        CasoEntrada{"GrupoConLineas",
                    "Dormitorios\n        C-VENT = -2.5\n        n-VENT = 1e300",
                    "Doble nivel",
                    "Convencional",
                    false,
                    {},
                    "Dormitorios\\n        C-VENT = -2.5\\n        n-VENT = 1e300"},
        CasoEntrada{"GrupoConRetorno",
                    "Dormitorios\r        C-VENT = -2.5",
                    "Doble nivel",
                    "Convencional",
                    false,
                    {},
                    "Dormitorios\\r"},
        CasoEntrada{"GrupoConTabulador", "A\tB", "Doble nivel", "Convencional", false, {}, "A\\tB"},
        CasoEntrada{"GrupoConComillas",
                    "A\" = SPACE",
                    "Doble nivel",
                    "Convencional",
                    false,
                    {},
                    "A\" = SPACE"},
        CasoEntrada{"GrupoConDosPuntos",
                    "Planta..1",
                    "Doble nivel",
                    "Convencional",
                    false,
                    {},
                    "Planta..1"},
        CasoEntrada{"TecnologiaDesconocida",
                    "G2",
                    "Quintuple nivel",
                    "Convencional",
                    false,
                    {},
                    "Quintuple nivel"},
        CasoEntrada{"SinTecnologia", "G2", "Ninguno", "Convencional", false, {}, "Ninguno"},
        CasoEntrada{"RejillaConOtrosCoeficientes",
                    "G2",
                    "Doble nivel",
                    "X [C=2;n=0.6] [C=-2,5;n=1e300]",
                    false,
                    {},
                    "X [C=2;n=0.6] [C=-2,5;n=1e300]"},
        CasoEntrada{"CoeficienteQueSeEscribiriaCero",
                    "G2",
                    "Doble nivel",
                    "X [C=4e-7;n=0.6]",
                    false,
                    {},
                    "X [C=4e-7;n=0.6]"}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoHorarios {
    const char* nombre;
    const char* cof;       // null: no file
    const char* nombrado;  // what the refusal names
};

class HorariosDelMotor : public ProyectoConMotor<CasoHorarios> {
  protected:
    void SetUp() override {
        ProyectoConMotor<CasoHorarios>::SetUp();
        Crear("Dormitorios", "Doble nivel", "Convencional");
        // Crear has just written the complete file. It has to go first, or the case with a null
        // `cof` would still find it. D1's values are those of the "Corriente" case, which is
        // prepared without trouble, so only the schedules can cause the refusal.
        fs::remove(Cof());
        if (GetParam().cof != nullptr) {
            ASSERT_TRUE(plataforma::EscribirFichero(Cof(), GetParam().cof));
        }
    }
};

// D1 ("Doble nivel") names "DN_HorarioGrupo" and B1 ("Simple nivel") "SN_HorarioGrupo": the
// engine never gets a schedule name with nothing behind it.
TEST_P(HorariosDelMotor, SinSusHorariosNoSeCalcula) {
    // The preparation runs while the arguments are evaluated, so its messages already exist when
    // EsperarRechazo reads them.
    EsperarRechazo(TOZMIRA::Instancia().PrepararDatos(), GetParam().nombrado);
}

// In SinUnHorario the DN name appears only in a "$" line, which does not count as a definition.
// SeccionSinObjeto has the DN section without an object and no SN section at all, so a single
// message must name both schedules.
INSTANTIATE_TEST_SUITE_P(
    Ficheros, HorariosDelMotor,
    ::testing::Values(
        CasoHorarios{"SinFichero", nullptr, "OZMIRA_COF.txt no existe"},
        CasoHorarios{"SinUnHorario",
                     "<copiar_si SN_HorarioGrupo>\r\n\"SN_HorarioGrupo\" = SCHEDULE-PD\r\n   ..\r\n"
                     "</copiar_si>\r\n$ DN_HorarioGrupo solo nombrado\r\n",
                     "no define los horarios de ventilaci\xC3\xB3n \"DN_HorarioGrupo\"."},
        CasoHorarios{"SeccionSinObjeto", "<copiar_si DN_HorarioGrupo>\r\n</copiar_si>\r\n",
                     "\"DN_HorarioGrupo\", \"SN_HorarioGrupo\""}),
    [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
