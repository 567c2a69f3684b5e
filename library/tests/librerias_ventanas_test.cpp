// The windows find their opening types, glazing and frames in the project libraries once the
// start-up has installed them: the catalogue's default window written in the project and the
// geometry forms.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "envelope/librerias_ventana.h"
#include "envelope/ventana.h"
#include "library/directorios.h"
#include "library/gestor_bd.h"
#include "library/libreria_huecos.h"
#include "library/libreria_marcos.h"
#include "library/librerias_ventanas.h"
#include "library/tests/prueba_catalogo.h"

namespace {

// The project libraries as the controller leaves them at start: the catalogue's defaults.
class LibreriasVentanas : public PruebaCatalogo {
  protected:
    // The order matters: the standard manager must hold the catalogue before the project one
    // copies its defaults from it, and the project libraries are emptied first so that only those
    // defaults remain. The window then names an opening type that the copy has brought in.
    void SetUp() override {
        PruebaCatalogo::SetUp();
        estandar_ = std::make_unique<GestorBD>("Estandar", 0);
        programa_ = std::make_unique<GestorBD>("Programa", 3);
        estandar_->CargarLibreria(Directorios::Instancia().RutaLibreria("BDCatalogo.BDC"));
        programa_->VaciarLibrerias();
        programa_->CrearElementosPorDefecto(*estandar_);
        InstalarLibreriasVentanas();
        ventana_.PonerTexto("Hueco", "Ventana-Doble-PVC");
        ventana_.PonerTexto("Anchura", "1.2");
        ventana_.PonerTexto("Altura", "1");
    }

    // The managers own the libraries, so both are released before the base fixture takes down what
    // it set up.
    void TearDown() override {
        estandar_.reset();
        programa_.reset();
        PruebaCatalogo::TearDown();
    }

    std::unique_ptr<GestorBD> estandar_;
    std::unique_ptr<GestorBD> programa_;
    Ventana ventana_{"V1"};
};

TEST_F(LibreriasVentanas, LaVentanaDelCatalogoSeEscribeConSuVidrioYSuMarco) {
    // The same object is expected, not an equal one: the search returns the project library's own
    // first opening type.
    EXPECT_EQ(BuscarHuecoProyecto("Ventana-Doble-PVC"), bdHuecos::Instancia(3)->ObtenerHijo(0));
    EXPECT_TRUE(ventana_.EstaBienDefinida());
    float porcentaje = 0.0F;
    ventana_.ObtenerReal("porcentaje", porcentaje);
    EXPECT_EQ(porcentaje, 25.0F);
    // The frame width is worked out from the window, not taken from the catalogue. With 1.2 by 1
    // and 25 % of frame, the glass covers 0.9, so (1.2 - 2w)(1 - 2w) = 0.9, which gives w = (4.4 -
    // 3.81576) / 8 = 0.0730304.
    const std::string bloque = Escrito([&](std::ostream& s) { ventana_.EscribirBDL(s); });
    EXPECT_NE(bloque.find("                        GAP            = \"Ventana-Doble-PVC\"\n"
                          "                        COEFF = ( 1.000000, 1.000000, 1.000000, "
                          "1.000000)\n"
                          "                        GLASS-TYPE     = \"Doble-4-12-4\"\n"
                          "                        FRAME-WIDTH   =      0.0730304\n"
                          "                        FRAME-CONDUCT =            2.2\n"
                          "                        FRAME-ABS     =            0.4\n"
                          "                        INF-COEF       =             27\n"),
              std::string::npos)
        << bloque;
}

TEST_F(LibreriasVentanas, UsadaMarcaSuHuecoYElMarcoEscribeSuAnchoEnLaFormaGeometrica) {
    const std::string antes = Escrito([&](std::ostream& s) { ventana_.EscribirBDLGeometria(s); });
    EXPECT_EQ(antes.find("FRAME-WIDTH"), std::string::npos) << antes;  // a frame not yet used
    // Marking the window reaches its opening type and, through it, the frame. That is what lets
    // the second geometry text carry the width that the first one left out.
    ventana_.MarcarUtilizado();
    EXPECT_TRUE(bdHuecos::Instancia(3)->BuscarPorNombre("Ventana-Doble-PVC")->EstaUtilizado());
    const ObjetoBase* marco = bdMarcos::Instancia(3)->BuscarPorNombre("PVC dos camaras");
    EXPECT_TRUE(marco->EstaUtilizado());
    const std::string despues = Escrito([&](std::ostream& s) { ventana_.EscribirBDLGeometria(s); });
    EXPECT_NE(despues.find("FRAME-WIDTH"), std::string::npos) << despues;
    float ancho = 0.0F;
    // The frame object itself now holds the width derived from this window's size and frame share.
    marco->ObtenerReal("frameWidth", ancho);
    EXPECT_NEAR(ancho, 0.0730304F, 1e-7);
}

TEST_F(LibreriasVentanas, UnaLibreriaLiberadaYHechaDeNuevoSeBuscaEnLaNueva) {
    // TearDown resets this pointer again, which does nothing on one already empty.
    programa_.reset();  // the project libraries are released with their manager
    // The window still names its opening type but finds none, so it must look the library up at
    // each use and not keep a pointer into it. The -1 below survives because a failed lookup
    // leaves the output untouched.
    EXPECT_FALSE(ventana_.EstaBienDefinida());
    float porcentaje = -1.0F;
    ventana_.ObtenerReal("porcentaje", porcentaje);
    EXPECT_EQ(porcentaje, -1.0F);
}

}  // namespace
