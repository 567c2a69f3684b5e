/*
 * Checks how the general data passes to and from its GENERAL-DATA text block. Reading wraps some
 * key lines in a small project, cuts the object out and hands it to the DatosGenerales instance;
 * writing collects the block in a string. A property found in the block turns blue, and one that
 * is absent keeps its default and its green. The round-trip tests release the instance between
 * writing and reading, so that what they read back can come only from the text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "common/leer_bdl.h"
#include "generaldata/datos_generales.h"
#include "generaldata/tests/prueba_generales.h"
#include "platform/numeros_usuario.h"

namespace {

// Leer and Escribir are the two directions of the format; both work on the instance that the test
// passes in.
class GeneralDataTest : public PruebaGenerales {
  protected:
    // Reads a GENERAL-DATA block as the controller hands it: the object cut out of the project.
    static void Leer(DatosGenerales& datos, const std::string& claves) {
        // The header and the closing ".." are added here, so `claves` must hold key lines only.
        const auto proyecto = LeerBDL::CrearDeTexto(
            "$ proyecto\n \"DATOS GENERALES\" = GENERAL-DATA\n" + claves + "\n     ..\n");
        bool encontrado = false;
        const auto bloque =
            LeerBDL::CrearDeObjeto(*proyecto, "GENERAL-DATA", "\"DATOS GENERALES\"", encontrado);
        // A failed ASSERT leaves only this helper, not the test that called it; the test then goes
        // on with an object that has read nothing.
        ASSERT_TRUE(encontrado);
        datos.LeerDeBDL(*bloque);
    }

    // The object is not const because writing changes it: the path of the building picture is cut
    // down to its file name.
    static std::string Escribir(DatosGenerales& datos) {
        std::ostringstream salida;
        datos.EscribirBDL(salida);
        return salida.str();
    }
};

TEST_F(GeneralDataTest, UnBloqueConSoloLaZonaDejaLoDemasPorDefecto) {
    DatosGenerales& datos = DatosGenerales::Instancia();
    Leer(datos, "     ZONE              = \"D3\"");
    EXPECT_EQ(Texto(datos, "Zona"), "D3");
    EXPECT_EQ(Color(datos, "Zona"), kColorAzul);
    EXPECT_EQ(Texto(datos, "TipoVivienda"), "Unifamiliar");
    EXPECT_EQ(Texto(datos, "Altitud"), "0.00");
    // A sample of texts, the number and the image paths, to show that an absent key touches
    // neither kind of property.
    for (const char* propiedad :
         {"TipoVivienda", "Anio", "Provincia", "Altitud", "NomPro", "ImgEdif", "PathfileAut"}) {
        EXPECT_EQ(Color(datos, propiedad), kColorVerde) << propiedad;
    }
}

TEST_F(GeneralDataTest, CadaClaveLeidaColoreaSoloSuPropiedad) {
    DatosGenerales& datos = DatosGenerales::Instancia();
    // The altitude stands without quotes, unlike the texts, and is read as a number: 12.5 comes
    // back as "12.50".
    Leer(datos, "     NAME-PROJECT        = \"Casa Rio\"\n     ALTITUDE          =           12.5");
    EXPECT_EQ(Texto(datos, "NomPro"), "Casa Rio");
    EXPECT_EQ(Color(datos, "NomPro"), kColorAzul);
    EXPECT_EQ(Color(datos, "UsoPro"), kColorVerde);
    EXPECT_EQ(Texto(datos, "Altitud"), "12.50");
    EXPECT_EQ(Color(datos, "Altitud"), kColorAzul);
    // The separator changes after the reading, and the same stored number now shows a comma: the
    // text is made when asked for, not when read.
    plataforma::PonerSeparadorDecimal(',');
    EXPECT_EQ(Texto(datos, "Altitud"), "12,50");
}

// A key matches whole: "NAME-PROJECT" also stands inside "STREET-NAME-PROJECT", yet a block
// that lists the street first still gives the project its own name.
TEST_F(GeneralDataTest, LaCalleAntesDelNombreNoDaNombreAlProyecto) {
    DatosGenerales& datos = DatosGenerales::Instancia();
    Leer(datos, "     STREET-NAME-PROJECT = \"Mayor\"\n     NAME-PROJECT        = \"Casa Rio\"");
    EXPECT_EQ(Texto(datos, "NomPro"), "Casa Rio");
    EXPECT_EQ(Texto(datos, "NdirPro"), "Mayor");
}

TEST_F(GeneralDataTest, EnElOrdenEscritoCadaClaveDaSuValor) {
    DatosGenerales& datos = DatosGenerales::Instancia();
    // CITY fills Provincia and TOWN fills Población, so the key names are no guide to the property
    // names. YEAR is given without quotes here, although the writer puts them, and is still read.
    // The byte \xF3 is the Windows-1252 "ó", which is why the expected text goes through Cp.
    Leer(datos,
         "     NAME-PROJECT        = \"Casa Rio\"\n     STREET-NAME-PROJECT = \"Mayor\"\n"
         "     CITY              = \"Burgos\"\n     TOWN              = \"Villagonzalo\"\n"
         "     COMUNITY          = \"Castilla y Le\xF3n\"\n     YEAR              = E\n");
    EXPECT_EQ(Texto(datos, "NomPro"), "Casa Rio");
    EXPECT_EQ(Texto(datos, "NdirPro"), "Mayor");
    EXPECT_EQ(Texto(datos, "Provincia"), "Burgos");
    EXPECT_EQ(Texto(datos, "Población"), "Villagonzalo");
    EXPECT_EQ(Texto(datos, "Comunidad"), Cp("Castilla y León"));
    EXPECT_EQ(Texto(datos, "Anio"), "E");
}

TEST_F(GeneralDataTest, ElBloqueSeEscribeConSuDisposicion) {
    DatosGenerales& datos = DatosGenerales::Instancia();
    // Both properties get the same path, but only ImgEdif is reduced to "casa.bmp" when written;
    // PathfilePro keeps its folders.
    datos.PonerTexto("PathfilePro", "C:\\fotos\\casa.bmp");
    datos.PonerTexto("ImgEdif", "C:\\fotos\\casa.bmp");
    datos.PonerTexto("ImgPlano", "sit.bmp");
    datos.PonerTexto("Altitud", "799.25");
    // The spacing is part of the check: the equals signs do not share one column, the altitude is
    // padded on the left, and no line break follows the final "..". Cp turns the whole UTF-8
    // literal into the bytes that the writer puts out.
    const std::string esperado =
        Cp(" \"DATOS GENERALES\" = GENERAL-DATA\n"
           "     TYPE-HOUSING      = \"Unifamiliar\"\n"
           "     YEAR              = \"B\"\n"
           "     TYPE-DEFINITION   = \"Tipología\"\n"
           "     COMUNITY          = \"Andalucia\"\n"
           "     CITY              = \"\"\n"
           "     TOWN              = \"\"\n"
           "     ZONE              = \"-- Todas --\"\n"
           "     ALTITUDE          =         799.25\n"
           "     NAME-PROJECT        = \"Nombre del Proyecto\"\n"
           "     USE-PROJECT         = \"Uso\"\n"
           "     LOCALITY-PROJECT    = \"Localidad\"\n"
           "     PROVINCE-PROJECT    = \"Provincia\"\n"
           "     POSTCODE-PROJECT    = \"Código Postal\"\n"
           "     WAY-PROJECT         = \"C/\"\n"
           "     STREET-NAME-PROJECT = \"Nombre Calle\"\n"
           "     NUMBER-PROJECT      = \"s/n\"\n"
           "     BLOCK-PROJECT       = \"- \"\n"
           "     STAIR-PROJECT       = \"-\"\n"
           "     FLOOR-PROJECT       = \"-\"\n"
           "     GATE-PROJECT        = \"-\"\n"
           "     PATHFILE-PROJECT    = \"C:\\fotos\\casa.bmp\"\n"
           "     IMAGE-PROJECT       = \"casa.bmp\"\n"
           "     TEST-PROJECT       = \"Descripción de las pruebas, comprobaciones e inspecciones "
           "llevadas a cabo durante la ejecución de Rehabilitación del edificio.\"\n"
           "     CURRENT-STATE-PROJECT = \"X\"\n"
           "     PROPOSED-AMENDMENT-PROJECT = \" \"\n"
           "     CIF/NIF-AUTHOR      = \"CIF/NIF\"\n"
           "     NAME-AUTHOR         = \"Autor\"\n"
           "     PROVINCE-AUTHOR     = \"Provincia\"\n"
           "     POSTCODE-AUTHOR     = \"Código Postal\"\n"
           "     PHONE-AUTHOR        = \"-\"\n"
           "     LOCALITY-AUTHOR     = \"Localidad\"\n"
           "     PATHFILE-AUTHOR     = \"Especifique ruta del Plano de Situación\"\n"
           "     IMAGE-AUTHOR        = \"sit.bmp\"\n"
           "     ..");
    EXPECT_EQ(Escribir(datos), esperado);
    // The building picture stays reduced to its file name in the object too.
    EXPECT_EQ(Texto(datos, "ImgEdif"), "casa.bmp");
    EXPECT_EQ(Texto(datos, "PathfilePro"), "C:\\fotos\\casa.bmp");
}

TEST_F(GeneralDataTest, LoEscritoSeLeeIgualSalvoLaImagenDelEdificio) {
    DatosGenerales& datos = DatosGenerales::Instancia();
    std::string antes[3];
    const char* propiedades[3] = {"TipoDefinición", "PruebasPro", "ImgPlano"};
    // The texts are kept as copies because the instance they come from is released before the
    // comparison.
    for (int i = 0; i < 3; ++i) {
        antes[i] = Texto(datos, propiedades[i]);
    }
    datos.PonerTexto("Altitud", "-12.75");
    const std::string bloque = Escribir(datos);
    DatosGenerales::LiberarInstancia();
    DatosGenerales& leidos = DatosGenerales::Instancia();
    // Leer adds its own first and last lines, so those of the written block are cut off. The count
    // runs up to the last line break inclusive: in "h\nk\n.." the breaks are at 1 and 3, so 2
    // characters from position 2 give "k\n".
    Leer(leidos, bloque.substr(bloque.find('\n') + 1, bloque.rfind('\n') - bloque.find('\n')));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Texto(leidos, propiedades[i]), antes[i]) << propiedades[i];
        // These values were never changed from their defaults, yet they are blue: being read from
        // a block decides the colour, not the text.
        EXPECT_EQ(Color(leidos, propiedades[i]), kColorAzul) << propiedades[i];
    }
    // The default was a full path in the program's library; only the file name was written, so
    // only that returns. The lone and trailing blanks below must survive the trip untrimmed.
    EXPECT_EQ(Texto(leidos, "ImgEdif"), "image29.bmp");
    EXPECT_EQ(Texto(leidos, "BlqPro"), "- ");
    EXPECT_EQ(Texto(leidos, "PMPro"), " ");
    EXPECT_EQ(Texto(leidos, "Altitud"), "-12.75");
}

// A quote or a line break typed into a value would end the value, or the line, early.
TEST_F(GeneralDataTest, ComillasYSaltosDeLineaNoRompenElBloque) {
    DatosGenerales& datos = DatosGenerales::Instancia();
    datos.PonerTexto("NombrePro", "Casa \"El Rio\"");
    // Two kinds of break are mixed: "\r\n" has to become one blank, not two, just like the single
    // "\n".
    datos.PonerTexto("PruebasPro", "Primera linea\r\nsegunda\nfin");
    const std::string bloque = Escribir(datos);
    EXPECT_NE(bloque.find("     NAME-PROJECT        = \"Casa 'El Rio'\"\n"), std::string::npos);
    EXPECT_NE(bloque.find("     TEST-PROJECT       = \"Primera linea segunda fin\"\n"),
              std::string::npos);
    EXPECT_EQ(bloque.find('\r'), std::string::npos);
    // The object keeps what was typed.
    EXPECT_EQ(Texto(datos, "NomPro"), "Casa \"El Rio\"");

    DatosGenerales::LiberarInstancia();
    DatosGenerales& leidos = DatosGenerales::Instancia();
    Leer(leidos, bloque.substr(bloque.find('\n') + 1, bloque.rfind('\n') - bloque.find('\n')));
    // The replacement is not undone on reading, so the double quotes return as single ones.
    // UsoPro, the row after the name, shows that the value did not run on into the next line.
    EXPECT_EQ(Texto(leidos, "NomPro"), "Casa 'El Rio'");
    EXPECT_EQ(Texto(leidos, "UsoPro"), "Uso");
    EXPECT_EQ(Texto(leidos, "PruebasPro"), "Primera linea segunda fin");
}

}  // namespace
