// The program's block in the host's project XML file: what a save changes in the file, and what
// a load reads from it.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <sys/wait.h>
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
using namespace std::string_literals;

// Checks saving and loading of ventilation data in the Aerovia block of an XML file, against real
// files in a temporary folder. A test writes the file's bytes with Escribir, fills the building,
// calls GuardarVentilacionProyecto or LeerVentilacionProyecto and compares the returned state, the
// bytes on disk and the messages recorded in mensajes_. Model strings hold one byte per character,
// so a name such as "Salón 1" has other bytes in a UTF-8 or UTF-16 file. Tests that load back what
// they saved first overwrite the model's values, so that a load which does nothing is noticed.
class ProyectoXML : public PruebaModelo {
  protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process number keep tests that run at the same time out of one
        // another's folder.
        carpeta_ = fs::temp_directory_path() / (std::string("proyecto_xml_") + prueba->name() +
                                                "_" + std::to_string(::getpid()));
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
        ruta_ = carpeta_ / "Proyecto.xml";
    }

    void TearDown() override {
        // One test takes the write permission from the folder, and without it remove_all could not
        // delete what is inside.
        fs::permissions(carpeta_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(carpeta_);
        PruebaModelo::TearDown();
    }

    // The building with the floor "Planta 1" and its space "Salón 1".
    Espacio& Modelo() {
        Edificio& edificio = ObtenerEdificio("Edificio");
        auto planta = std::make_unique<Planta>("Planta 1");
        // The byte F3 is ó in the model's 8-bit text; in a UTF-8 file the same letter must appear
        // as C3 B3.
        auto espacio = std::make_unique<Espacio>("Sal\xF3n 1");
        Espacio& e = *espacio;
        planta->AnadirHijo(std::move(espacio));
        edificio.AnadirHijo(std::move(planta));
        return e;
    }

    void Escribir(const std::string& bytes) const {
        ASSERT_TRUE(plataforma::EscribirFichero(ruta_, bytes));
    }
    // A missing file gives a marker text, so comparisons fail with a readable value instead of an
    // exception.
    std::string Bytes() const { return plataforma::LeerFichero(ruta_).value_or("<sin fichero>"); }

    // The names of the element's children, in order.
    static std::vector<std::string> Hijos(pugi::xml_node nodo) {
        std::vector<std::string> nombres;
        // pugixml's default parsing keeps neither comments nor whitespace between elements, so for
        // the files here the list holds just element names.
        for (pugi::xml_node hijo : nodo.children()) {
            nombres.emplace_back(hijo.name());
        }
        return nombres;
    }

    // Used to show that a save, finished or refused, leaves no extra file beside the project.
    std::vector<std::string> Ficheros() const {
        std::vector<std::string> nombres;
        for (const auto& entrada : fs::directory_iterator(carpeta_)) {
            nombres.push_back(entrada.path().filename().string());
        }
        return nombres;
    }

    fs::path carpeta_;
    fs::path ruta_;
};

// The block stands between two siblings and holds an old element; the accents, the comment and the
// elements around it are there to show what a save must leave alone.
const char* const kUtf8 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!-- del programa anfitri\xC3\xB3n -->\n"
    "<CTE-HE-XML>\n"
    "  <Proyecto>Vivienda en M\xC3\xA9rida</Proyecto>\n"
    "  <Tramontel>\n"
    "    <Otro a=\"1\">uno</Otro>\n"
    "    <Aerovia><OZMIRA_Datos_Caracterizacion>x</OZMIRA_Datos_Caracterizacion></Aerovia>\n"
    "    <Despues/>\n"
    "  </Tramontel>\n"
    "  <Final/>\n"
    "</CTE-HE-XML>\n";

TEST_F(ProyectoXML, GuardarEnUtf8CambiaSoloElBloque) {
    Escribir(kUtf8);
    Espacio& e = Modelo();
    e.ventilacionActiva = true;
    e.usoEspaciosDefecto = "Sal\xF3n";
    e.grupoVentilacionDefecto = "Dormitorios";
    ObtenerEdificio("Edificio").listaGrupos = {"Dormitorios"};
    ASSERT_EQ(GuardarVentilacionProyecto(ruta_, ObtenerEdificio("Edificio")), EstadoXML::Correcto);
    const std::string guardado = Bytes();
    EXPECT_TRUE(guardado.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) << guardado;
    EXPECT_NE(guardado.find("<!-- del programa anfitri\xC3\xB3n -->"), std::string::npos);
    EXPECT_NE(guardado.find("Vivienda en M\xC3\xA9rida"), std::string::npos);
    EXPECT_NE(guardado.find("<usoEspaciosDefecto>Sal\xC3\xB3n</usoEspaciosDefecto>"),
              std::string::npos);

    pugi::xml_document documento;
    ASSERT_TRUE(documento.load_string(guardado.c_str()));
    const pugi::xml_node raiz = documento.child("CTE-HE-XML");
    EXPECT_EQ(Hijos(raiz), (std::vector<std::string>{"Proyecto", "Tramontel", "Final"}));
    EXPECT_EQ(Hijos(raiz.child("Tramontel")),
              (std::vector<std::string>{"Otro", "Aerovia", "Despues"}));
    // The old child is gone: the block is written anew as building, floor and space. A blank
    // cannot stand in an XML name, so it becomes _x0020_.
    EXPECT_EQ(Hijos(raiz.child("Tramontel").child("Aerovia")),
              (std::vector<std::string>{"OZ_Edificio", "OZ_Planta_Planta_x0020_1",
                                        "OZ_Espacio_Sal\xC3\xB3n_x0020_1"}));
    EXPECT_EQ(std::string(raiz.child("Tramontel").child("Otro").attribute("a").value()), "1");

    ASSERT_EQ(GuardarVentilacionProyecto(ruta_, ObtenerEdificio("Edificio")), EstadoXML::Correcto);
    EXPECT_EQ(Bytes(), guardado);  // saving again changes nothing

    // Wrong values on purpose: the load has to bring back the saved ones.
    e.ventilacionActiva = false;
    e.usoEspaciosDefecto = "Ninguno";
    ASSERT_EQ(LeerVentilacionProyecto(ruta_, ObtenerEdificio("Edificio")), EstadoXML::Correcto);
    EXPECT_TRUE(e.ventilacionActiva);
    EXPECT_EQ(e.usoEspaciosDefecto, "Sal\xF3n");
    EXPECT_TRUE(Textos().empty());
    EXPECT_EQ(Ficheros(), (std::vector<std::string>{"Proyecto.xml"}));
}

TEST_F(ProyectoXML, GuardarEnWindows1252ConservaLaCodificacion) {
    // In this code page the byte 80 is the euro sign and E9 is é; neither is valid UTF-8 where it
    // stands, so the declaration has to be followed.
    const std::string original =
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
        "<CTE-HE-XML>\r\n"
        "  <Proyecto>Vivienda en M\xE9rida \x80</Proyecto>\r\n"
        "</CTE-HE-XML>\r\n";
    Escribir(original);
    Espacio& e = Modelo();
    e.grupoVentilacionDefecto = "Ba\xF1os";
    ASSERT_EQ(GuardarVentilacionProyecto(ruta_, ObtenerEdificio("Edificio")), EstadoXML::Correcto);
    const std::string guardado = Bytes();
    EXPECT_TRUE(guardado.starts_with("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"))
        << guardado;
    EXPECT_NE(guardado.find("Vivienda en M\xE9rida \x80"), std::string::npos);
    EXPECT_NE(guardado.find("<grupoVentilacionDefecto>Ba\xF1os</grupoVentilacionDefecto>"),
              std::string::npos);
    EXPECT_NE(guardado.find("<OZ_Espacio_Sal\xF3n_x0020_1>"), std::string::npos);
    EXPECT_EQ(guardado.find("\xC3"), std::string::npos);  // no UTF-8 in the file
    // The written block must follow the file's line ends, so a line feed without a carriage return
    // before it is a failure, wherever it stands.
    for (std::size_t i = guardado.find('\n'); i != std::string::npos;
         i = guardado.find('\n', i + 1)) {
        ASSERT_EQ(guardado[i - 1], '\r') << i;
    }

    e.grupoVentilacionDefecto = "Ninguno";
    ASSERT_EQ(LeerVentilacionProyecto(ruta_, ObtenerEdificio("Edificio")), EstadoXML::Correcto);
    EXPECT_EQ(e.grupoVentilacionDefecto, "Ba\xF1os");
}

TEST_F(ProyectoXML, GuardarEnUtf16YLatin1ConservaLaCodificacion) {
    // UTF-16 little-endian with its byte-order mark.
    const std::string utf8 = "<CTE-HE-XML><P>M\xC3\xA9rida</P></CTE-HE-XML>";
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("<CTE-HE-XML><P>M")) {
        utf16 += c;
        utf16 += '\0';
    }
    // The length is given because a string built from the literal alone would stop at the zero
    // byte.
    utf16 += std::string("\xE9\0", 2);
    for (const char c : std::string("rida</P></CTE-HE-XML>")) {
        utf16 += c;
        utf16 += '\0';
    }
    // This file has no XML declaration; the byte-order mark alone tells its encoding.
    Escribir(utf16);
    Modelo();
    ASSERT_EQ(GuardarVentilacionProyecto(ruta_, ObtenerEdificio("Edificio")), EstadoXML::Correcto);
    const std::string guardado16 = Bytes();
    // The s suffix keeps the zero bytes in the literal; without it the text would end after "<".
    EXPECT_TRUE(guardado16.starts_with("\xFF\xFE<\0C\0"s));
    EXPECT_NE(guardado16.find("M\0\xE9\0r\0"s), std::string::npos);

    Escribir(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<CTE-HE-XML><P>M\xE9rida</P>"
        "</CTE-HE-XML>");
    ASSERT_EQ(GuardarVentilacionProyecto(ruta_, ObtenerEdificio("Edificio")), EstadoXML::Correcto);
    const std::string guardado = Bytes();
    EXPECT_TRUE(guardado.starts_with("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"));
    EXPECT_NE(guardado.find("M\xE9rida"), std::string::npos);
    EXPECT_NE(guardado.find("<OZ_Espacio_Sal\xF3n_x0020_1>"), std::string::npos);
}

TEST_F(ProyectoXML, SinTramontelSeCreaAlGuardarYNoSeLeeNada) {
    Escribir("<CTE-HE-XML><Proyecto/></CTE-HE-XML>");
    Espacio& e = Modelo();
    e.ventilacionActiva = true;
    // A file without the block gives a state of its own, and the load leaves the model's values as
    // they were.
    EXPECT_EQ(LeerVentilacionProyecto(ruta_, ObtenerEdificio("Edificio")), EstadoXML::SinBloque);
    EXPECT_TRUE(e.ventilacionActiva);
    ASSERT_EQ(GuardarVentilacionProyecto(ruta_, ObtenerEdificio("Edificio")), EstadoXML::Correcto);
    pugi::xml_document documento;
    ASSERT_TRUE(documento.load_file(ruta_.c_str()));
    EXPECT_EQ(Hijos(documento.child("CTE-HE-XML")),
              (std::vector<std::string>{"Proyecto", "Tramontel"}));
    EXPECT_FALSE(Bytes().starts_with("<?xml"));  // no declaration of our own
}

TEST_F(ProyectoXML, FicheroSinRaizOMalFormadoNoSeToca) {
    // One text is well formed under another root element, the other has the right root but
    // unclosed elements.
    for (const char* texto : {"<Otro><Tramontel/></Otro>", "<CTE-HE-XML><Tramontel>"}) {
        Escribir(texto);
        Modelo();
        const EstadoXML estado = GuardarVentilacionProyecto(ruta_, ObtenerEdificio("Edificio"));
        EXPECT_NE(estado, EstadoXML::Correcto);
        EXPECT_NE(LeerVentilacionProyecto(ruta_, ObtenerEdificio("Edificio")), EstadoXML::Correcto);
        EXPECT_EQ(Bytes(), texto);
        // Modelo adds a floor to the current building, so without this the second pass would hold
        // two of the same name.
        LiberarEdificio();
    }
    // Two passes with a save and a load give four failures but two messages.
    ASSERT_EQ(mensajes_.Llamadas().size(), 2U);
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Error");
    EXPECT_NE(mensajes_.Llamadas()[0].texto.find("CTE-HE-XML"), std::string::npos);
}

// The save as another user than root, so that the folder's permissions hold.
EstadoXML GuardarComoUsuario(const fs::path& ruta) {
    // For an ordinary user the permission bits already apply. Root passes over them, and then the
    // save could succeed in a folder without write permission.
    if (::geteuid() != 0) {
        return GuardarVentilacionProyecto(ruta, ObtenerEdificio("Edificio"));
    }
    // The child process can give up root for good while the test's own process keeps it. It starts
    // with a copy of the building, so there is nothing to set up again.
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        // The group is changed first, because after setuid the process may no longer change it.
        // The result goes back as the exit code, and _exit ends the child without running the test
        // program's exit handlers.
        const bool sinPrivilegios = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(sinPrivilegios ? static_cast<int>(
                                     GuardarVentilacionProyecto(ruta, ObtenerEdificio("Edificio")))
                               : 99);
    }
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    // Besides the files on disk, the exit code is what the parent gets back; messages recorded in
    // the child stay in its own copy of memory.
    return static_cast<EstadoXML>(WEXITSTATUS(estado));
}

TEST_F(ProyectoXML, CarpetaDeSoloLecturaDejaElOriginalIntacto) {
    Escribir(kUtf8);
    Modelo().ventilacionActiva = true;
    // The two calls together leave read and search permission for everybody and write permission
    // for nobody: 777 is removed, then 555 is added. Without write permission on the folder, no
    // file can be created in it or renamed over the project.
    fs::permissions(carpeta_, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all,
                    fs::perm_options::remove);
    fs::permissions(carpeta_,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    EXPECT_EQ(GuardarComoUsuario(ruta_), EstadoXML::NoEscrito);
    EXPECT_EQ(Bytes(), kUtf8);
    EXPECT_EQ(Ficheros(), (std::vector<std::string>{"Proyecto.xml"}));
}

TEST_F(ProyectoXML, FicheroDeSoloLecturaSeRehusaYNoSeToca) {
    Escribir(kUtf8);
    Modelo().ventilacionActiva = true;
    // The folder stays writable here, so replacing the file by a rename would still be possible,
    // and root could even write into it. The refusal therefore has to come from looking at the
    // file's own permissions.
    fs::permissions(ruta_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(GuardarVentilacionProyecto(ruta_, ObtenerEdificio("Edificio")), EstadoXML::NoEscrito);
    EXPECT_EQ(Bytes(), kUtf8);
    EXPECT_EQ(Ficheros(), (std::vector<std::string>{"Proyecto.xml"}));
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Error");
    EXPECT_NE(mensajes_.Llamadas()[0].texto.find("solo lectura"), std::string::npos);
}

// Bytes that the file's encoding does not allow: the block is neither read nor written, since
// either would lose the characters they stand for.
TEST_F(ProyectoXML, BytesNoValidosEnSuCodificacionSeAvisanYNoSeEscriben) {
    const std::string bloque =
        "<CTE-HE-XML><Tramontel><Aerovia><OZ_Edificio><OZMIRA>true</OZMIRA>"
        "<tipoEspaciosDefectoOZMIRA>Ba";
    const std::string fin =
        "o</tipoEspaciosDefectoOZMIRA></OZ_Edificio></Aerovia></Tramontel>"
        "</CTE-HE-XML>";
    // F1 opens a four-byte sequence, but "o" cannot continue it. After C3 a byte from 80 to BF
    // must follow, and 28 is not one. ED A0 80 would decode to D800, a surrogate, which UTF-8
    // excludes. In the last case the UTF-16 unit D800 is followed by "<" instead of the second
    // half of a pair.
    const std::string casos[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + bloque + "\xF1" + fin,  // Windows-1252
        bloque + "\xC3\x28" + fin,                                             // cut sequence
        bloque + "\xED\xA0\x80" + fin,                                         // a surrogate
        "\xFF\xFE<\0C\0T\0E\0>\0"s + "\x00\xD8"s + "<\0/\0C\0T\0E\0>\0"s,      // lone surrogate
    };
    for (const std::string& original : casos) {
        SCOPED_TRACE(original);
        Escribir(original);
        // mensajes_ keeps growing over the cases, so the new messages, one from the load and one
        // from the save, are counted from here.
        const std::size_t previos = mensajes_.Llamadas().size();
        Edificio& edificio = ObtenerEdificio("Edificio");
        EXPECT_EQ(LeerVentilacionProyecto(ruta_, edificio), EstadoXML::FicheroIlegible);
        // In the first three cases OZMIRA is true ahead of the bad bytes, so this shows that
        // nothing is taken over from the readable part.
        EXPECT_FALSE(edificio.ventilacionActiva);
        EXPECT_EQ(edificio.tipoEspaciosDefecto, "Dormitorio");
        edificio.ventilacionActiva = true;
        EXPECT_EQ(GuardarVentilacionProyecto(ruta_, edificio), EstadoXML::FicheroIlegible);
        EXPECT_EQ(Bytes(), original);
        ASSERT_EQ(mensajes_.Llamadas().size(), previos + 2);
        for (std::size_t i = previos; i < previos + 2; ++i) {
            const auto& llamada = mensajes_.Llamadas()[i];
            EXPECT_EQ(llamada.titulo, "Error");
            EXPECT_NE(llamada.texto.find("v\xC3\xA1lido (byte "), std::string::npos)
                << llamada.texto;
        }
        // The next case needs a building with default values, not the true set above.
        LiberarEdificio();
    }
}

TEST_F(ProyectoXML, NombresRepetidosSeAvisan) {
    Escribir(kUtf8);
    Edificio& edificio = ObtenerEdificio("Edificio");
    // Element names are made from the names alone, so two floors called Planta would share one,
    // and so would the three spaces called Cocina although they lie on different floors.
    for (const char* nombre : {"Planta", "Planta", "Alta"}) {
        auto planta = std::make_unique<Planta>(nombre);
        planta->AnadirHijo(std::make_unique<Espacio>("Cocina"));
        edificio.AnadirHijo(std::move(planta));
    }
    // Repeated names do not stop the save; a single warning lists them.
    ASSERT_EQ(GuardarVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Advertencia");
    EXPECT_NE(mensajes_.Llamadas()[0].texto.find("\nPlanta"), std::string::npos);
    EXPECT_NE(mensajes_.Llamadas()[0].texto.find("\nCocina"), std::string::npos);
}

TEST_F(ProyectoXML, ValoresIlegiblesUnSoloAviso) {
    // Three values cannot be used: a number that is a letter, a list without a line count and a
    // grille line that is refused. The valid OZMIRA beside them is still read.
    Escribir(
        "<CTE-HE-XML><Tramontel><Aerovia><OZ_Edificio><OZMIRA>true</OZMIRA>"
        "<permOpacosOZMIRA>x</permOpacosOZMIRA>"
        "<listaGrupos><numeroLineas></numeroLineas></listaGrupos>"
        "<listaRejillas><numeroLineas>1</numeroLineas>"
        "<linea_0>Mala [C=-2,5;n=0,5]</linea_0></listaRejillas>"
        "</OZ_Edificio></Aerovia></Tramontel></CTE-HE-XML>");
    Edificio& edificio = ObtenerEdificio("Edificio");
    edificio.listaGrupos = {"G"};
    ASSERT_EQ(LeerVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
    EXPECT_TRUE(edificio.ventilacionActiva);
    // permOpacos and listaGrupos keep what the model held before; the grille list has lost its
    // single line and is empty.
    EXPECT_EQ(edificio.permOpacos, 1.0F);
    EXPECT_EQ(edificio.listaGrupos, (ListaTextos{"G"}));
    EXPECT_TRUE(edificio.listaRejillas.empty());
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Advertencia");
    // A dropped grille keeps nothing, so the message does not say that earlier values stay.
    EXPECT_NE(mensajes_.Llamadas()[0].texto.find("que no se leen:"), std::string::npos);
    EXPECT_NE(mensajes_.Llamadas()[0].texto.find("listaRejillas = \"Mala [C=-2,5;n=0,5]\""),
              std::string::npos);
    EXPECT_NE(mensajes_.Llamadas()[0].texto.find("permOpacosOZMIRA = \"x\""), std::string::npos);
    EXPECT_NE(mensajes_.Llamadas()[0].texto.find("listaGrupos = \"\""), std::string::npos);
}

class ProyectoXMLConLista : public PruebaListaErroresSobre<ProyectoXML> {};

// What the load leaves out is a finding of the error list too, under its element's kind, so the
// load's closing message counts it and the list names it.
TEST_F(ProyectoXMLConLista, LoQueNoSeLeeQuedaEnLaLista) {
    // &#10; puts a line feed into the group name, so its second part would look like a key of its
    // own in line-based text such as BDL. Quintuple on the floor is the second value the load
    // leaves out.
    Escribir(
        "<CTE-HE-XML><Tramontel><Aerovia><OZ_Edificio><OZMIRA>true</OZMIRA>"
        "<grupoEspaciosDefectoOZMIRA>Dormitorios&#10;C-VENT = -2.5</grupoEspaciosDefectoOZMIRA>"
        "</OZ_Edificio><OZ_Planta_Planta_x0020_1><OZMIRA>true</OZMIRA>"
        "<usoEspaciosDefecto>Quintuple</usoEspaciosDefecto></OZ_Planta_Planta_x0020_1>"
        "</Aerovia></Tramontel></CTE-HE-XML>");
    Modelo();
    ASSERT_EQ(LeerVentilacionProyecto(ruta_, ObtenerEdificio("Edificio")), EstadoXML::Correcto);
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    const std::vector<std::string> lista = MensajesDeLaLista();
    ASSERT_EQ(lista.size(), 2U) << Fichero();
    const auto enLista = [&](const std::string& prefijo, const std::string& clave) {
        return std::any_of(lista.begin(), lista.end(), [&](const std::string& m) {
            // rfind from position 0 is a test for the prefix. The check for line feeds and tabs
            // matters because the refused group name contains a line feed, which must not split
            // the entry.
            return m.rfind(prefijo, 0) == 0 && m.find(clave) != std::string::npos &&
                   m.find_first_of("\r\n\t") == std::string::npos;
        });
    };
    EXPECT_TRUE(enLista("EDIFICIO: ", "grupoEspaciosDefectoOZMIRA")) << Fichero();
    EXPECT_TRUE(enLista("PLANTA: ", "Quintuple")) << Fichero();
}

// The text of the block's element, as the file holds it.
std::string Elemento(const std::string& fichero, const std::string& nombre) {
    const std::size_t desde = fichero.find("<" + nombre + ">");
    const std::string cierre = "</" + nombre + ">";
    // If the opening tag is missing, desde is npos and this search finds nothing either, so the
    // check comes after both.
    const std::size_t hasta = fichero.find(cierre, desde);
    if (desde == std::string::npos || hasta == std::string::npos) {
        return "<sin " + nombre + ">";
    }
    // The end is the start of the closing tag plus its length: for "<a>x</a>" that is 4 + 4,
    // giving the whole 8 characters.
    return fichero.substr(desde, hasta + cierre.size() - desde);
}

// A floor removed in the model only is still in the building file: its element and its spaces'
// stay as they were through a save, and a reload of that building finds them.
TEST_F(ProyectoXML, PlantaQuitadaEnElModeloConservaSusElementos) {
    Escribir(kUtf8);
    Espacio& salon = Modelo();
    Edificio& edificio = ObtenerEdificio("Edificio");
    auto alta = std::make_unique<Planta>("Alta");
    alta->ventilacionActiva = true;
    alta->usoEspaciosDefecto = "Dormitorio";
    for (const char* nombre : {"Dormitorio 2", "Ba\xF1o"}) {
        auto espacio = std::make_unique<Espacio>(nombre);
        espacio->ventilacionActiva = true;
        espacio->grupoVentilacionDefecto = "G2";
        alta->AnadirHijo(std::move(espacio));
    }
    Planta* planta = alta.get();
    edificio.AnadirHijo(std::move(alta));
    ASSERT_EQ(GuardarVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
    const std::string antes = Bytes();
    const std::vector<std::string> quitados = {"OZ_Planta_Alta", "OZ_Espacio_Dormitorio_x0020_2",
                                               "OZ_Espacio_Ba\xC3\xB1o"};

    ASSERT_NE(edificio.QuitarHijo(planta), nullptr);
    // A change elsewhere shows that the next save really rewrites the block and does not keep the
    // elements by leaving the file alone.
    salon.usoEspaciosDefecto = "Cocina";
    ASSERT_EQ(GuardarVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
    const std::string despues = Bytes();
    for (const std::string& nombre : quitados) {
        EXPECT_EQ(Elemento(despues, nombre), Elemento(antes, nombre));
    }
    EXPECT_NE(despues.find("<usoEspaciosDefecto>Cocina</usoEspaciosDefecto>"), std::string::npos);
    ASSERT_EQ(GuardarVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
    EXPECT_EQ(Bytes(), despues);  // saving again changes nothing

    // A floor of the same name returns as a new object with default values, as after a reload; the
    // values checked below can come from the kept elements alone.
    auto vuelta = std::make_unique<Planta>("Alta");
    auto bano = std::make_unique<Espacio>("Ba\xF1o");
    Espacio& leido = *bano;
    vuelta->AnadirHijo(std::move(bano));
    Planta& plantaLeida = *vuelta;
    edificio.AnadirHijo(std::move(vuelta));
    ASSERT_EQ(LeerVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
    EXPECT_TRUE(plantaLeida.ventilacionActiva);
    EXPECT_EQ(plantaLeida.usoEspaciosDefecto, "Dormitorio");
    EXPECT_TRUE(leido.ventilacionActiva);
    EXPECT_EQ(leido.grupoVentilacionDefecto, "G2");
}

// An element the load gave a space under the spelling an earlier build wrote is written anew under
// today's and not kept beside it. One no build wrote for a name of the model (no build escapes
// "ó") is kept as it was, and elements of no floor or space are not kept.
TEST_F(ProyectoXML, ElementoDeUnEspacioDelModeloNoSeConservaDosVeces) {
    const std::string nadie =
        "<OZ_Espacio_Sal_x00F3_n_x0020_1><OZMIRA>true</OZMIRA></OZ_Espacio_Sal_x00F3_n_x0020_1>";
    // The name A_xB stands here as it is. Its _x could be taken for the start of an escape, so a
    // save writes the underscore as _x005F_ and the element becomes OZ_Espacio_A_x005F_xB.
    Escribir("<CTE-HE-XML><Tramontel><Aerovia>" + nadie +
             "<OZ_Espacio_A_xB><OZMIRA>true</OZMIRA></OZ_Espacio_A_xB>"
             "<OZ_Planta_Planta_x0020_1><OZMIRA>true</OZMIRA></OZ_Planta_Planta_x0020_1>"
             "<OZMIRA_Datos_Caracterizacion/><Otro/>"
             "</Aerovia></Tramontel></CTE-HE-XML>");
    Espacio& salon = Modelo();
    auto guion = std::make_unique<Espacio>("A_xB");
    Espacio& conGuion = *guion;
    salon.ObtenerPadre()->AnadirHijo(std::move(guion));
    Edificio& edificio = ObtenerEdificio("Edificio");
    ASSERT_EQ(LeerVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
    EXPECT_FALSE(salon.ventilacionActiva);
    EXPECT_TRUE(conGuion.ventilacionActiva);
    ASSERT_EQ(GuardarVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
    const std::string guardado = Bytes();
    pugi::xml_document documento;
    ASSERT_TRUE(documento.load_string(guardado.c_str()));
    // The model's own elements come first, and the unmatched one is kept after them.
    // OZMIRA_Datos_Caracterizacion and Otro are dropped, and A_xB appears once.
    EXPECT_EQ(Hijos(documento.child("CTE-HE-XML").child("Tramontel").child("Aerovia")),
              (std::vector<std::string>{"OZ_Edificio", "OZ_Planta_Planta_x0020_1",
                                        "OZ_Espacio_Sal\xC3\xB3n_x0020_1", "OZ_Espacio_A_x005F_xB",
                                        "OZ_Espacio_Sal_x00F3_n_x0020_1"}));
    EXPECT_NE(guardado.find(nadie), std::string::npos);
    conGuion.ventilacionActiva = false;
    ASSERT_EQ(LeerVentilacionProyecto(ruta_, edificio), EstadoXML::Correcto);
    // The save carried the value over from the old element to the new spelling, so the load finds
    // it there; elementoLeido records which spelling was found.
    EXPECT_TRUE(conGuion.ventilacionActiva);
    EXPECT_EQ(conGuion.elementoLeido, ElementoLeidoXML::Actual);
}

}  // namespace
