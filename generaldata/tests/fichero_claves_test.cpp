/*
 * Drives DatosGenerales to write its keys file and to take in the plan picture, then reads the
 * results back from disk. A case sets properties or puts small name files in the image folder,
 * makes the call and looks at one key's VALOR, at the pictures, or at the messages recorded in
 * mensajes_. The name files link the two operations: CopiarImagenPlano leaves the plan's name in
 * one, and EscribirFicheroClaves reads it later. LeerClaves undoes the encoding and line ends
 * first, so expected texts can be written as plain UTF-8 with LF.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "generaldata/datos_generales.h"
#include "generaldata/tests/prueba_generales.h"
#include "library/directorios.h"
#include "platform/ficheros.h"

namespace fs = std::filesystem;

namespace {

// The placeholder picture that the program's library ships.
std::optional<std::string> BlancoDistribuido() {
    return plataforma::LeerFichero(fs::path(AT_DATA_DIR) / "imagenes_proyectos" / "blanco.bmp");
}

// A keys file as LF text in UTF-8; every line end in the file is CR LF.
std::string LeerClaves(const fs::path& ruta) {
    const auto bytes = plataforma::LeerFichero(ruta);
    EXPECT_TRUE(bytes.has_value()) << ruta;
    std::string texto;
    // An unreadable file gives an empty text: EXPECT_TRUE records the failure without leaving the
    // function, so the loop must test the optional itself.
    for (std::size_t i = 0; bytes && i < bytes->size(); ++i) {
        if ((*bytes)[i] == '\r') {
            EXPECT_EQ(bytes->substr(i, 2), "\r\n") << "at " << i;
            continue;
        }
        texto += (*bytes)[i];
    }
    // Decoding comes last so that the position reported for a stray CR is a byte offset in the
    // file itself.
    return plataforma::Utf8DesdeCp1252(texto);
}

// The VALOR of a key in a keys file.
std::string ValorDeClave(const fs::path& ruta, const std::string& clave) {
    const std::string texto = LeerClaves(ruta);
    // The pattern takes in the closing quote and the rest of the line, trailing space included, so
    // a key's name inside some other value is not taken for its block. It must stay in step with
    // the layout in Bloque.
    const std::size_t bloque = texto.find(" \"" + clave + "\" = CLAVE \n");
    if (bloque == std::string::npos) {
        ADD_FAILURE() << "sin " << clave;
        return {};
    }
    // VALOR = " is 9 characters long, so inicio is the first character of the value. The value
    // ends at the first quote that is followed by a line end; for an empty value that quote stands
    // at inicio itself and the length is 0.
    const std::size_t inicio = texto.find("VALOR = \"", bloque) + 9;
    return texto.substr(inicio, texto.find("\"\n", inicio) - inicio);
}

// Adds the library's placeholder picture to the shared fixture, along with short ways to the
// case's own keys file and its values.
class FicheroClavesTest : public PruebaGenerales {
  protected:
    void SetUp() override {
        PruebaGenerales::SetUp();
        ConBlancoEnLibreria();
    }

    // The program's library folder, beside the test program, is shared by every case: the
    // shipped placeholder is put there whole or not at all.
    static void ConBlancoEnLibreria() {
        const fs::path blanco =
            Directorios::Instancia().RutaLibreria("imagenes_proyectos\\blanco.bmp");
        const auto distribuido = BlancoDistribuido();
        ASSERT_TRUE(distribuido.has_value());
        // Two optionals are equal when both are empty, so the assertion above has to come first.
        // After it, a missing or different placeholder compares unequal and is written again.
        if (plataforma::LeerFichero(blanco) == distribuido) {
            return;
        }
        fs::create_directories(blanco.parent_path());
        // The random suffix gives test processes that run at once separate temporary files. The
        // file lies in the target's own folder, so the rename does not have to cross volumes.
        const fs::path temporal = blanco.string() + "." + std::to_string(std::random_device()());
        ASSERT_TRUE(plataforma::EscribirFichero(temporal, *distribuido));
        fs::rename(temporal, blanco);
    }

    fs::path Claves() const { return Carpeta() / "RDG.txt"; }
    std::string Valor(const std::string& clave) const { return ValorDeClave(Claves(), clave); }
};

// Spells out one key's block exactly as the file lays it out, with the space after CLAVE, the
// indents and the closing line of two dots.
std::string Bloque(const char* clave, const char* valor, const char* descripcion) {
    return std::string(" \"") + clave + "\" = CLAVE \n          VALOR = \"" + valor +
           "\"\n          DESCRIPCION = \"" + descripcion + "\"\n..\n";
}

TEST_F(FicheroClavesTest, ElFicheroDeUnaInstanciaNueva) {
    DatosGenerales::Instancia().EscribirFicheroClaves(Claves(), "");
    const std::string dolares(54, '$');
    // The whole text is compared, so the order of the blocks counts too, and it is not numeric:
    // $$0005$$ comes first, and $$0001$$ and $$0002$$ follow $$6001$$. Spaces matter as well: the
    // default of $$1009$$ is a dash and a space, that of $$1010$$ a dash alone.
    const std::string esperado =
        dolares + "\n$$ Fichero de Resultados Datos Generales            $$\n" + dolares + "\n\n" +
        Bloque("$$0005$$", "encabezado.bmp", "código html correspondiente al encabezado") +
        Bloque("$$1001$$", "Nombre del Proyecto", "Nombre") + Bloque("$$1002$$", "Uso", "Uso") +
        Bloque("$$1003$$", "Provincia", "Provincia") +
        Bloque("$$1004$$", "Código Postal", "Código Postal") +
        Bloque("$$1005$$", "Localidad", "Localidad") + Bloque("$$1006$$", "C/", "Tipo de Vía") +
        Bloque("$$1007$$", "Nombre Calle", "Nombre de la Vía") +
        Bloque("$$1008$$", "s/n", "Número de la Vía") + Bloque("$$1009$$", "- ", "Bloque") +
        Bloque("$$1010$$", "-", "Escalera") + Bloque("$$1011$$", "-", "Piso") +
        Bloque("$$1012$$", "-", "Puerta") +
        Bloque("$$1200$$", "blanco.bmp", "Imagen del Edificio") +
        Bloque("$$6001$$",
               "Descripción de las pruebas, comprobaciones e inspecciones llevadas a cabo "
               "durante la ejecución de Rehabilitación del edificio.",
               "Descripción de las pruebas, comprobaciones e inspecciones") +
        Bloque("$$0001$$", "X", "Casilla Propuesta Actual") +
        Bloque("$$0002$$", " ", "Casilla Propuesta Modificación") +
        Bloque("$$1100$$", "CIF/NIF", "CIF/NIF del Autor") +
        Bloque("$$1101$$", "Autor", "Nombre del Autor") +
        Bloque("$$1102$$", "Provincia", "Provincia del Autor") +
        Bloque("$$1103$$", "Código Postal", "Código Postal del Autor") +
        Bloque("$$1104$$", "-", "Teléfono del Autor") +
        Bloque("$$1105$$", "Localidad", "Localidad del Autor") +
        Bloque("$$1201$$", "blanco.bmp", "Plano de Situación del Edificio");
    EXPECT_EQ(LeerClaves(Claves()), esperado);
    EXPECT_TRUE(mensajes_.Llamadas().empty());
}

TEST_F(FicheroClavesTest, ElBlancoSeCopiaSoloSiFaltaEnLaCarpeta) {
    DatosGenerales& datos = DatosGenerales::Instancia();
    datos.EscribirFicheroClaves(Claves(), "");
    // Without this check two unreadable files would give two empty optionals, and the comparison
    // below would pass.
    ASSERT_TRUE(BlancoDistribuido().has_value());
    EXPECT_EQ(plataforma::LeerFichero(Imagenes() / "blanco.bmp"), BlancoDistribuido());

    // The user's bytes differ from the shipped picture, so a second write that copied it again
    // would show.
    ASSERT_TRUE(plataforma::EscribirFichero(Imagenes() / "blanco.bmp", "el del usuario"));
    datos.EscribirFicheroClaves(Claves(), "");
    EXPECT_EQ(plataforma::LeerFichero(Imagenes() / "blanco.bmp"), "el del usuario");
}

TEST_F(FicheroClavesTest, LasPropiedadesVaciasDanValoresVacios) {
    DatosGenerales& datos = DatosGenerales::Instancia();
    // A property set to empty must not fall back to its default: $$1001$$ would otherwise read
    // "Nombre del Proyecto" and $$1104$$ a dash.
    datos.PonerTexto("NombrePro", "");
    datos.PonerTexto("TelAut", "");
    datos.EscribirFicheroClaves(Claves(), "");
    EXPECT_NE(LeerClaves(Claves()).find(Bloque("$$1001$$", "", "Nombre")), std::string::npos);
    EXPECT_NE(LeerClaves(Claves()).find(Bloque("$$1104$$", "", "Teléfono del Autor")),
              std::string::npos);
}

// One row: the bytes of the building's name file and the VALOR that $$1200$$ must then have.
struct CasoImagen {
    const char* nombre;
    std::string contenido;  // of ".imagen"
    const char* valor;
};

// Built on the parameterised fixture and not on FicheroClavesTest, so the library placeholder is
// not prepared here; the cases look at the key's value alone.
class ImagenDelEdificio : public PruebaGeneralesCon<CasoImagen> {};

TEST_P(ImagenDelEdificio, EsElNombreDeFicheroDeLaPrimeraLinea) {
    // The name file has to be there before the keys are written, since that call reads it. From
    // "C:\fotos\casa.bmp", a line end and "resto", the first line is taken and then its folder
    // dropped, which leaves "casa.bmp".
    ASSERT_TRUE(plataforma::EscribirFichero(Imagenes() / ".imagen", GetParam().contenido));
    DatosGenerales::Instancia().EscribirFicheroClaves(Carpeta() / "RDG.txt", "");
    EXPECT_EQ(ValorDeClave(Carpeta() / "RDG.txt", "$$1200$$"), GetParam().valor);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, ImagenDelEdificio,
    ::testing::Values(CasoImagen{"RutaWindows", "C:\\fotos\\casa.bmp", "casa.bmp"},
                      CasoImagen{"MayusculasSeRespetan", "C:\\fotos\\casa.BMP", "casa.BMP"},
                      CasoImagen{"SoloElNombre", "casa.bmp", "casa.bmp"},
                      // The line end stays out of the quoted value.
                      CasoImagen{"ConFinDeLinea", "C:\\fotos\\casa.bmp\r\nresto\r\n", "casa.bmp"},
                      CasoImagen{"Vacio", "", ""}),
    kPorNombre);

TEST_F(FicheroClavesTest, CopiarImagenPlanoLaDejaEnLaCarpetaYEnLasClaves) {
    const fs::path planos = Carpeta() / "planos";
    fs::create_directories(planos);
    ASSERT_TRUE(plataforma::EscribirFichero(planos / "sit.bmp", "BM plano"));
    DatosGenerales& datos = DatosGenerales::Instancia();

    // A successful copy does three things: it returns the bare file name, puts the picture in the
    // image folder and records the name in "Plano.imagen", where the writer finds it for $$1201$$.
    EXPECT_EQ(datos.CopiarImagenPlano((planos / "sit.bmp").string(), ""), "sit.bmp");
    EXPECT_EQ(plataforma::LeerFichero(Imagenes() / "sit.bmp"), "BM plano");
    EXPECT_EQ(plataforma::LeerFichero(Imagenes() / "Plano.imagen"), "sit.bmp");
    datos.EscribirFicheroClaves(Claves(), "");
    EXPECT_EQ(Valor("$$1201$$"), "sit.bmp");

    // A second copy replaces the picture of that name.
    ASSERT_TRUE(plataforma::EscribirFichero(planos / "sit.bmp", "BM plano nuevo"));
    EXPECT_EQ(datos.CopiarImagenPlano((planos / "sit.bmp").string(), ""), "sit.bmp");
    EXPECT_EQ(plataforma::LeerFichero(Imagenes() / "sit.bmp"), "BM plano nuevo");
    EXPECT_TRUE(mensajes_.Llamadas().empty());
}

// Source and target are the same file here. Copying a file onto itself can fail or empty it, so
// the case checks both that the bytes survive and that no message appears.
TEST_F(FicheroClavesTest, UnPlanoYaEnLaCarpetaNoSeCopiaSobreSiMismo) {
    ASSERT_TRUE(plataforma::EscribirFichero(Imagenes() / "sit.bmp", "BM plano"));
    EXPECT_EQ(DatosGenerales::Instancia().CopiarImagenPlano((Imagenes() / "sit.bmp").string(), ""),
              "sit.bmp");
    EXPECT_EQ(plataforma::LeerFichero(Imagenes() / "sit.bmp"), "BM plano");
    EXPECT_TRUE(mensajes_.Llamadas().empty());
}

TEST_F(FicheroClavesTest, UnPlanoQueNoExisteDaElTextoGuiaYDejaElNombreAnterior) {
    // The earlier name is there to show that a missing source leaves it alone. That case returns
    // the guide text without a message, unlike a copy that fails, which returns "0" and warns.
    ASSERT_TRUE(plataforma::EscribirFichero(Imagenes() / "Plano.imagen", "viejo.bmp"));
    DatosGenerales& datos = DatosGenerales::Instancia();
    EXPECT_EQ(datos.CopiarImagenPlano((Carpeta() / "no-existe.bmp").string(), ""),
              Cp("Especifique ruta del Plano de Situación"));
    EXPECT_EQ(plataforma::LeerFichero(Imagenes() / "Plano.imagen"), "viejo.bmp");
    datos.EscribirFicheroClaves(Claves(), "");
    EXPECT_EQ(Valor("$$1201$$"), "viejo.bmp");
    EXPECT_TRUE(mensajes_.Llamadas().empty());
}

TEST_F(FicheroClavesTest, UnaCopiaFallidaSeAvisaYDaCero) {
    ASSERT_TRUE(plataforma::EscribirFichero(Carpeta() / "sit.bmp", "BM plano"));
    ASSERT_TRUE(plataforma::EscribirFichero(Imagenes() / "Plano.imagen", "viejo.bmp"));
    // A folder where the picture should go: the copy cannot replace it.
    fs::create_directories(Imagenes() / "sit.bmp");
    EXPECT_EQ(DatosGenerales::Instancia().CopiarImagenPlano((Carpeta() / "sit.bmp").string(), ""),
              "0");
    // The count is asserted before the first message is read, because indexing an empty list would
    // be undefined.
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Error");
    // The old name survives a failed copy, so the name file may be rewritten only once the picture
    // is in place.
    EXPECT_EQ(plataforma::LeerFichero(Imagenes() / "Plano.imagen"), "viejo.bmp");
}

TEST_F(FicheroClavesTest, ElNombreDelPlanoQueNoSePuedeEscribirDaCero) {
    ASSERT_TRUE(plataforma::EscribirFichero(Carpeta() / "sit.bmp", "BM plano"));
    // A folder takes the name file's path while the picture's own path stays free, so the step
    // that fails is the writing of the name.
    fs::create_directories(Imagenes() / "Plano.imagen");
    EXPECT_EQ(DatosGenerales::Instancia().CopiarImagenPlano((Carpeta() / "sit.bmp").string(), ""),
              "0");
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes_.Llamadas()[0].texto,
              "No se ha podido crear el archivo que escribe el nombre de la imagen elegida");
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Error");
}

// Without "Plano.imagen" the plan key names the plan the user chose, never the building picture.
struct CasoPlanoSinFichero {
    const char* nombre;
    std::string rutaPlano;  // "PathfileAut"
    const char* valor;
};

class PlanoSinFicheroDeNombre : public PruebaGeneralesCon<CasoPlanoSinFichero> {};

TEST_P(PlanoSinFicheroDeNombre, NombraElPlanoOElBlanco) {
    // The building picture gets a name of its own so that a wrong fallback would show up as
    // "casa.bmp" in the plan key.
    ASSERT_TRUE(plataforma::EscribirFichero(Imagenes() / ".imagen", "casa.bmp"));
    DatosGenerales& datos = DatosGenerales::Instancia();
    datos.PonerTexto("PathfileAut", GetParam().rutaPlano);
    datos.EscribirFicheroClaves(Carpeta() / "RDG.txt", "");
    EXPECT_EQ(ValorDeClave(Carpeta() / "RDG.txt", "$$1201$$"), GetParam().valor);
}

// The guide text and the "0" that a failed copy returns are not file names, so both give the
// placeholder. A path is cut to its last part: "D:\planos\sit.bmp" gives "sit.bmp".
INSTANTIATE_TEST_SUITE_P(
    Tabla, PlanoSinFicheroDeNombre,
    ::testing::Values(CasoPlanoSinFichero{"TextoGuia",
                                          Cp("Especifique ruta del Plano de Situación"),
                                          "blanco.bmp"},
                      CasoPlanoSinFichero{"NombreDeFichero", "sit.bmp", "sit.bmp"},
                      CasoPlanoSinFichero{"Ruta", "D:\\planos\\sit.bmp", "sit.bmp"},
                      CasoPlanoSinFichero{"CopiaFallida", "0", "blanco.bmp"},
                      CasoPlanoSinFichero{"Vacio", "", "blanco.bmp"}),
    kPorNombre);

// A double quote or a line end inside a VALOR would break the block's quoting. Double quotes
// become single ones and each line end one space, CR LF counting as a single end: "Ensayo 1", CR
// LF, "Ensayo 2" reads "Ensayo 1 Ensayo 2".
TEST_F(FicheroClavesTest, ComillasYSaltosDeLineaNoRompenLasClaves) {
    DatosGenerales& datos = DatosGenerales::Instancia();
    datos.PonerTexto("NombrePro", "Casa \"El Rio\"");
    datos.PonerTexto("PruebasPro", "Ensayo 1\r\nEnsayo 2\nfin");
    datos.EscribirFicheroClaves(Claves(), "");
    EXPECT_EQ(Valor("$$1001$$"), "Casa 'El Rio'");
    EXPECT_EQ(Valor("$$6001$$"), "Ensayo 1 Ensayo 2 fin");
}

TEST_F(FicheroClavesTest, UnNombreDeImagenIlegibleSeAvisaYDaCero) {
    fs::create_directories(Imagenes() / ".imagen");
    DatosGenerales::Instancia().EscribirFicheroClaves(Claves(), "");
    EXPECT_EQ(Valor("$$1200$$"), "blanco.bmp");  // a folder is no name file

    // Called directly on a missing file, the reader warns and returns "0"; the writer above met a
    // folder at that path and used the placeholder without a warning.
    EXPECT_EQ(DatosGenerales::LeerNombreImagen(Carpeta() / "falta.imagen"), "0");
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes_.Llamadas()[0].texto,
              "No se ha podido leer el archivo del nombre de la imagen");
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Error");
    EXPECT_EQ(DatosGenerales::LeerNombreImagen(""), "");
    EXPECT_EQ(mensajes_.Llamadas().size(), 1U);
}

TEST_F(FicheroClavesTest, UnFicheroDeClavesQueNoSePuedeCrearSoloSeAvisa) {
    // The folder "no" does not exist and the writer does not create it, so opening the file fails.
    DatosGenerales::Instancia().EscribirFicheroClaves(Carpeta() / "no" / "RDG.txt", "");
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes_.Llamadas()[0].texto,
              "No se ha podido crear el archivo de claves de los Datos Generales");
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Error");
    // The placeholder is still absent, so a failed creation must end the call before the picture
    // is copied.
    EXPECT_FALSE(fs::exists(Imagenes() / "blanco.bmp"));
}

TEST_F(FicheroClavesTest, ElPrefijoEncabezaLosFicherosDeNombre) {
    ASSERT_TRUE(plataforma::EscribirFichero(Carpeta() / "sit.bmp", "BM plano"));
    ASSERT_TRUE(plataforma::EscribirFichero(Imagenes() / "caso.imagen", "casa.bmp"));
    DatosGenerales& datos = DatosGenerales::Instancia();
    // The prefix goes in front of both name files, giving "caso.imagen" and "casoPlano.imagen".
    // Copying and writing need the same prefix, or the writer would look for the plan's name in
    // another file.
    EXPECT_EQ(datos.CopiarImagenPlano((Carpeta() / "sit.bmp").string(), "caso"), "sit.bmp");
    EXPECT_EQ(plataforma::LeerFichero(Imagenes() / "casoPlano.imagen"), "sit.bmp");
    datos.EscribirFicheroClaves(Claves(), "caso");
    EXPECT_EQ(Valor("$$1200$$"), "casa.bmp");
    EXPECT_EQ(Valor("$$1201$$"), "sit.bmp");
}

}  // namespace
