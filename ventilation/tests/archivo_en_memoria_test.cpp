// A text file held as lines: reading, searching, inserting and writing back.

#include "ventilation/archivo_en_memoria.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/tests/prueba_modelo.h"
#include "platform/ficheros.h"
#include "ventilation/tests/carpeta_prueba.h"

namespace {

namespace fs = std::filesystem;

// Gives each case a folder in carpeta_ and removes it with its contents afterwards, before the
// base class is torn down.
class ArchivoEnMemoria : public PruebaModelo {
  protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        carpeta_ = CarpetaDelCaso();
    }
    void TearDown() override {
        fs::remove_all(carpeta_);
        PruebaModelo::TearDown();
    }

    fs::path carpeta_;
};

TEST_F(ArchivoEnMemoria, EscribirDevuelveElFicheroConFinesCrLfYVaciaLaLista) {
    const fs::path entrada = carpeta_ / "a.inp";
    ASSERT_TRUE(plataforma::EscribirFichero(entrada, "uno\r\ndos\r\ntres"));
    TarchivoEnMemoria archivo;
    EXPECT_EQ(archivo.Leer(entrada), 3);
    // Line ends are held as a bare "\n" and become CR LF again on writing; the last line had none
    // and gets none either way.
    EXPECT_EQ(archivo.Lineas(), (std::vector<std::string>{"uno\n", "dos\n", "tres"}));
    ASSERT_TRUE(archivo.Escribir(carpeta_ / "b.inp"));
    EXPECT_EQ(plataforma::LeerFichero(carpeta_ / "b.inp"), "uno\r\ndos\r\ntres");
    EXPECT_EQ(archivo.BuscarLinea("uno"), -1);
    EXPECT_TRUE(Textos().empty());
}

TEST_F(ArchivoEnMemoria, UnaLineaLargaEsUnaSolaEntrada) {
    const std::string larga(2500, 'x');
    ASSERT_TRUE(plataforma::EscribirFichero(carpeta_ / "a", larga + "FIN\nsigue\n"));
    TarchivoEnMemoria archivo;
    EXPECT_EQ(archivo.Leer(carpeta_ / "a"), 2);
    // The text searched for spans the end of the 2500 characters and "FIN", so it is found in
    // entry 0 only if the line was not cut there.
    EXPECT_EQ(archivo.BuscarLinea("xFIN"), 0);
}

TEST_F(ArchivoEnMemoria, BuscarInsertarYLeer) {
    ASSERT_TRUE(plataforma::EscribirFichero(carpeta_ / "a", "a1\nb\na2\n"));
    TarchivoEnMemoria archivo;
    archivo.Leer(carpeta_ / "a");
    EXPECT_EQ(archivo.BuscarLinea("a"), 0);
    EXPECT_EQ(archivo.BuscarLinea("2"), 2);
    EXPECT_EQ(archivo.BuscarLinea("z"), -1);
    archivo.InsertarLinea(1, "nueva\n");
    // A position past the end appends: the list has four lines here, so 99 puts the text fifth.
    archivo.InsertarLinea(99, "final\n");
    EXPECT_EQ(archivo.Lineas(),
              (std::vector<std::string>{"a1\n", "nueva\n", "b\n", "a2\n", "final\n"}));
    std::string linea = "sin tocar";
    EXPECT_TRUE(archivo.LeerLinea(2, linea));
    EXPECT_EQ(linea, "b\n");
    EXPECT_FALSE(archivo.LeerLinea(3, linea));  // the count read stays 3
    EXPECT_EQ(linea, "b\n");
}

// The copy for the engine is Windows-1252 throughout: a file saved as UTF-8 is read as those
// bytes, and one holding a character the code page lacks is named and gives no line, never a '?'.
TEST_F(ArchivoEnMemoria, UnFicheroUtf8SeLeeEnWindows1252ONoSeLee) {
    ASSERT_TRUE(plataforma::EscribirFichero(carpeta_ / "a", "\"Ba\xC3\xB1o\" = SPACE\r\n..\r\n"));
    TarchivoEnMemoria archivo;
    EXPECT_EQ(archivo.LeerOMotivo(carpeta_ / "a"), "");
    EXPECT_EQ(archivo.Lineas(), (std::vector<std::string>{"\"Ba\xF1o\" = SPACE\n", "..\n"}));

    ASSERT_TRUE(plataforma::EscribirFichero(carpeta_ / "b", "\"Ba\xC3\xB1o\"\r\n\"\xC5\x98\"\r\n"));
    // The same object still holds the two lines of the first file; the refused read must clear
    // them as well as return 0.
    EXPECT_EQ(archivo.Leer(carpeta_ / "b"), 0);
    EXPECT_TRUE(archivo.Lineas().empty());
    // The literal is split after \xA1 because the next letter, "c", is a hexadecimal digit and
    // would be taken into the escape.
    EXPECT_EQ(Textos(), std::vector<std::string>{"El archivo " + (carpeta_ / "b").string() +
                                                 " no se puede leer: la l\xC3\xADnea 2 tiene el "
                                                 "car\xC3\xA1"
                                                 "cter \"\xC5\x98\" (U+0158), que "
                                                 "Windows-1252 no tiene."});
}

TEST_F(ArchivoEnMemoria, FicheroQueFaltaOQueNoSePuedeEscribir) {
    TarchivoEnMemoria archivo;
    EXPECT_EQ(archivo.Leer(carpeta_ / "no.inp"), 0);
    archivo.InsertarLinea(0, "x\n");
    EXPECT_FALSE(archivo.Escribir(carpeta_ / "no" / "hay" / "carpeta.inp"));
    // A failed write keeps the list, unlike a successful one, so the inserted line is still there.
    EXPECT_EQ(archivo.Lineas().size(), 1U);
    ASSERT_EQ(mensajes_.Llamadas().size(), 2U);
    EXPECT_EQ(mensajes_.Llamadas()[0].texto,
              "El archivo " + (carpeta_ / "no.inp").string() + " no existe");
    EXPECT_EQ(mensajes_.Llamadas()[1].texto,
              "El archivo " + (carpeta_ / "no" / "hay" / "carpeta.inp").string() +
                  " no se ha podido abrir");
    EXPECT_EQ(mensajes_.Llamadas()[1].titulo, "Error");
}

}  // namespace
