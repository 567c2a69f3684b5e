// A save of the program's block keeps every byte of the host's file outside the block, in each
// encoding the host writes, and writes the block in that encoding and with the file's line ends.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/tests/prueba_modelo.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"
#include "model/proyecto_xml.h"
#include "platform/ficheros.h"

namespace {

namespace fs = std::filesystem;

// What the host writes and a serialiser would change: empty-element tags, single quotes,
// entity and character references (one the 8-bit code pages lack), a comment, a CDATA section
// and a processing instruction, two of them naming the block.
const char* const kCabecera =
    "<?xml version=\"1.0\" encoding=\"@\"?>\n"
    "<!DOCTYPE CTE-HE-XML [ <!ELEMENT Otro ANY> ]>\n"
    "<!-- <Aerovia> del anfitri\xC3\xB3n -->\n"
    "<CTE-HE-XML>\n"
    "\t<Proyecto a='1' b=\"&apos;&#xE9;\">M\xC3\xA9rida &#8594; &#x3B1; &amp;<x/></Proyecto>\n";
const char* const kOtro = "\t\t<Otro><![CDATA[<Aerovia>]]></Otro><?pi <Aerovia>?>\n";
const char* const kDespues = "\t\t<Despues  c='2' />\n";
const char* const kCierre = "</CTE-HE-XML>\n<!-- fin -->\n";

// A file cut where the new block goes: what comes before it, the old block and what follows.
struct Disposicion {
    std::string antes;
    std::string viejo;
    std::string despues;
    std::string bloqueAntes;    // what the new text starts with, up to the first line end
    std::string bloqueDespues;  // what it ends with
};

const Disposicion kDisposiciones[] = {
    // The old block is replaced where it stands.
    {std::string(kCabecera) + "\t<Tramontel>\n" + kOtro + "\t\t",
     "<Aerovia><OZ_Edificio><OZMIRA>false</OZMIRA></OZ_Edificio></Aerovia>",
     std::string("\n") + kDespues + "\t</Tramontel>\n" + kCierre, "<Aerovia>", "\t\t</Aerovia>"},
    // Without a block, it is added as Tramontel's last child.
    {std::string(kCabecera) + "\t<Tramontel>\n" + kOtro + kDespues, "",
     std::string("\t</Tramontel>\n") + kCierre, "\t\t<Aerovia>", "\t\t</Aerovia>\n"},
    // Without Tramontel, one is added as the root's last child.
    {kCabecera, "", kCierre, "\t<Tramontel>", "\t</Tramontel>\n"},
};

struct Forma {
    const char* nombre;
    const char* declarada;  // the declaration's encoding
    std::string marca;      // byte-order mark
    bool dieciseis;
    bool bigEndian;
    bool utf8;  // characters past ASCII kept as UTF-8, else one byte each (Latin-1 range)
};

const Forma kFormas[] = {
    {"Utf8", "UTF-8", "", false, false, true},
    {"Utf8ConMarca", "UTF-8", "\xEF\xBB\xBF", false, false, true},
    {"Utf16", "UTF-16", "\xFF\xFE", true, false, false},
    {"Utf16BigEndian", "UTF-16", "\xFE\xFF", true, true, false},
    {"Windows1252", "windows-1252", "", false, false, false},
    {"Latin1", "ISO-8859-1", "", false, false, false},
};

struct Caso {
    Forma forma;
    bool crlf;
};

// The text (ASCII, and characters of two UTF-8 bytes) in the case's encoding and line ends.
std::string Codificar(const std::string& utf8, const Caso& caso) {
    std::string salida;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xC0 && !caso.forma.utf8) {
            c = ((c & 0x1FU) << 6U) | (static_cast<unsigned char>(utf8[++i]) & 0x3FU);
        }
        for (const unsigned u : {caso.crlf && c == '\n' ? '\r' : 0U, c}) {
            if (u == 0) {
                continue;
            }
            if (!caso.forma.dieciseis) {
                salida += static_cast<char>(u);
            } else if (caso.forma.bigEndian) {
                salida += static_cast<char>(u >> 8U);
                salida += static_cast<char>(u & 0xFFU);
            } else {
                salida += static_cast<char>(u & 0xFFU);
                salida += static_cast<char>(u >> 8U);
            }
        }
    }
    return salida;
}

std::size_t Cuenta(const std::string& texto, const std::string& parte) {
    std::size_t n = 0;
    for (std::size_t i = texto.find(parte); i != std::string::npos; i = texto.find(parte, i + 1)) {
        ++n;
    }
    return n;
}

class EmpalmeXML : public PruebaModeloCon<Caso> {
  protected:
    void SetUp() override {
        PruebaModeloCon<Caso>::SetUp();
        carpeta_ = fs::temp_directory_path() /
                   ("empalme_xml_" + std::string(GetParam().forma.nombre) +
                    (GetParam().crlf ? "_crlf_" : "_lf_") + std::to_string(::getpid()));
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
        ruta_ = carpeta_ / "Proyecto.xml";
    }
    void TearDown() override {
        fs::remove_all(carpeta_);
        PruebaModeloCon<Caso>::TearDown();
    }

    // One floor and its space with values the 8-bit code pages hold, and one (the euro sign) that
    // Latin-1 lacks, in a text and in the space's name.
    Espacio& Modelo() {
        Edificio& edificio = ObtenerEdificio("Edificio");
        edificio.listaGrupos = {"Grupo \x80", "Ba\xF1os"};
        auto planta = std::make_unique<Planta>("Planta 1");
        auto espacio = std::make_unique<Espacio>("Sal\xF3n \x80");
        Espacio& e = *espacio;
        e.ventilacionActiva = true;
        e.usoEspaciosDefecto = "Sal\xF3n";
        e.grupoVentilacionDefecto = "Grupo \x80";
        planta->AnadirHijo(std::move(espacio));
        edificio.AnadirHijo(std::move(planta));
        return e;
    }

    std::string Cabecera(std::string antes) const {
        antes.replace(antes.find('@'), 1, GetParam().forma.declarada);
        return GetParam().forma.marca + Codificar(antes, GetParam());
    }

    fs::path carpeta_;
    fs::path ruta_;
};

TEST_P(EmpalmeXML, GuardarSoloCambiaElBloque) {
    const Caso& caso = GetParam();
    for (const Disposicion& d : kDisposiciones) {
        SCOPED_TRACE(d.bloqueAntes);
        LiberarEdificio();
        Espacio& e = Modelo();
        const std::string antes = Cabecera(d.antes);
        const std::string despues = Codificar(d.despues, caso);
        ASSERT_TRUE(plataforma::EscribirFichero(ruta_, antes + Codificar(d.viejo, caso) + despues));

        ASSERT_EQ(GuardarVentilacionProyecto(ruta_, ObtenerEdificio("Edificio")),
                  EstadoXML::Correcto);
        const std::string guardado = plataforma::LeerFichero(ruta_).value();
        ASSERT_TRUE(guardado.starts_with(antes));
        ASSERT_TRUE(guardado.ends_with(despues));
        ASSERT_GT(guardado.size(), antes.size() + despues.size());
        const std::string bloque =
            guardado.substr(antes.size(), guardado.size() - antes.size() - despues.size());
        EXPECT_TRUE(bloque.starts_with(Codificar(d.bloqueAntes + "\n", caso)));
        EXPECT_TRUE(bloque.ends_with(Codificar("\n" + d.bloqueDespues, caso)));
        const Caso sinCr{caso.forma, false};
        EXPECT_EQ(Cuenta(bloque, Codificar("\r", sinCr)),
                  caso.crlf ? Cuenta(bloque, Codificar("\n", sinCr)) : 0);
        if (std::string(caso.forma.nombre) == "Latin1") {
            EXPECT_NE(bloque.find("<linea_0>Grupo &#x20AC;</linea_0>"), std::string::npos);
            EXPECT_NE(bloque.find("<OZ_Espacio_Sal\xF3n_x0020__x20AC_>"), std::string::npos);
        }

        ASSERT_EQ(GuardarVentilacionProyecto(ruta_, ObtenerEdificio("Edificio")),
                  EstadoXML::Correcto);
        EXPECT_EQ(plataforma::LeerFichero(ruta_).value(), guardado);  // nothing more changes

        e.ventilacionActiva = false;
        e.usoEspaciosDefecto = "Ninguno";
        ObtenerEdificio("Edificio").listaGrupos.clear();
        ASSERT_EQ(LeerVentilacionProyecto(ruta_, ObtenerEdificio("Edificio")), EstadoXML::Correcto);
        EXPECT_TRUE(e.ventilacionActiva);
        EXPECT_EQ(e.usoEspaciosDefecto, "Sal\xF3n");
        EXPECT_EQ(ObtenerEdificio("Edificio").listaGrupos, (ListaTextos{"Grupo \x80", "Ba\xF1os"}));
        EXPECT_TRUE(Textos().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Codificaciones, EmpalmeXML,
                         ::testing::Values(Caso{kFormas[0], false}, Caso{kFormas[0], true},
                                           Caso{kFormas[1], false}, Caso{kFormas[2], true},
                                           Caso{kFormas[2], false}, Caso{kFormas[3], true},
                                           Caso{kFormas[4], true}, Caso{kFormas[4], false},
                                           Caso{kFormas[5], true}, Caso{kFormas[5], false}),
                         [](const auto& info) {
                             return std::string(info.param.forma.nombre) +
                                    (info.param.crlf ? "CrLf" : "Lf");
                         });

}  // namespace
