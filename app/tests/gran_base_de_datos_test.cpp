// The main window's holder: the documents folder from the settings and the locality lists of one
// length; without a documents folder the program cannot start.

#include "app/gran_base_de_datos.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "common/tests/prueba_modelo.h"
#include "library/registro.h"
#include "platform/tests/variable_entorno.h"

namespace {

namespace fs = std::filesystem;

// Checks both outcomes of asking for the shared instance: one test feeds it a settings file on
// disk through the environment, the other swaps in empty settings and turns the program's exit
// into an exception. The scratch folder lives from SetUp to TearDown.
class GranBase : public PruebaModelo {
  protected:
    void SetUp() override {
        PruebaModelo::SetUp();
        // The process id keeps test processes running at the same time out of each other's folder.
        carpeta_ = fs::temp_directory_path() / ("gran_base_" + std::to_string(::getpid()));
        fs::create_directories(carpeta_ / "aerovia");
    }
    void TearDown() override {
        PruebaModelo::TearDown();
        fs::remove_all(carpeta_);
    }
    fs::path carpeta_;
    plataforma::pruebas::VariableTemporal ajustes_{"XDG_CONFIG_HOME", std::nullopt};
};

TEST_F(GranBase, LaCarpetaDeDocumentosDeLosAjustes) {
    // The stream is a temporary, so the file is flushed and closed at the semicolon, before the
    // instance is asked for.
    std::ofstream(carpeta_ / "aerovia" / "registro.ini")
        << "[" << Registro::kClaveCarpetasShell << "]\nPersonal=/home/ana/Documentos\n";
    plataforma::pruebas::VariableTemporal ajustes("XDG_CONFIG_HOME", carpeta_.string());
    const GranBaseDeDatos& base = GranBaseDeDatos::Instancia();
    EXPECT_EQ(base.ObtenerDocumentos(), "/home/ana/Documentos");
    // Compares lengths alone, so three empty lists would also pass.
    EXPECT_EQ(base.Localidades().size(), base.FicherosMeteorologicos().size());
    EXPECT_EQ(base.Localidades().size(), base.Zonas().size());
}

TEST_F(GranBase, SinCarpetaDeDocumentosElProgramaTerminaConElMensajeFatal) {
    // A type local to this test, so EXPECT_THROW cannot be satisfied by some other exception.
    struct Fin {};
    // The exit handler throws instead of returning, which hands control back to the test with the
    // message already recorded.
    Registro::PonerEntorno(
        {[] { return plataforma::Ajustes(); }, &mensajes_, [](int) { throw Fin{}; }});
    EXPECT_THROW(GranBaseDeDatos::Instancia(), Fin);
    ASSERT_EQ(mensajes_.Llamadas().size(), 1U);
    EXPECT_EQ(mensajes_.Llamadas()[0].titulo, "Error Fatal");
}

}  // namespace
