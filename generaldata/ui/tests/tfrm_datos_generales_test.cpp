// The general-data dialog driven as the user drives it: the zone and locality kept consistent,
// the building-type boxes, edits that refuse a double quote, and the values stored on "Aceptar".

#include "generaldata/ui/tfrm_datos_generales.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "common/cambios.h"
#include "common/ui/tests/captura.h"
#include "common/ui/tests/prueba_dialogos.h"
#include "generaldata/ciudad.h"
#include "generaldata/datos_generales.h"
#include "generaldata/tests/prueba_generales.h"

namespace {

// Gives the tests below a climate table of three localities held in memory, two in zone E1 and one
// in B3, and stored data that start at Burgos, E1.
class DialogoDatosGenerales : public PruebaGenerales {
  protected:
    void SetUp() override {
        PruebaGenerales::SetUp();
        // The Qt application must exist before a widget is built, and the climate table must be in
        // place before a view is constructed, because its constructor already sets the city.
        AplicacionQt();
        Ciudad::PonerEntorno(
            {[] {
                 return plataforma::Ajustes::DeTexto(
                     "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Solveira\\Datos Climaticos\\Uno]\n"
                     "directorio=/clima\n");
             },
             [](const std::string&, RegistrosCiudad& registros) {
                 for (const auto& [nombre, zona, altitud] :
                      {std::tuple{"Burgos", "E1", 856.0F}, std::tuple{"Valencia", "B3", 15.0F},
                       std::tuple{"Aranda", "E1", 798.0F}}) {
                     auto registro = std::make_unique<ObjetoCiudad>();
                     registro->Ciudad = nombre;
                     registro->Zona = zona;
                     registro->Altitud = altitud;
                     registros.push_back(std::move(registro));
                 }
             }});
        DatosGenerales::Instancia().PonerTexto("Población", "Burgos");
        DatosGenerales::Instancia().PonerTexto("Zona", "E1");
    }

    // Reads a stored property, not the form, so a test can tell what was saved from what was just
    // typed.
    static std::string Texto(std::string_view nombre) {
        std::string texto;
        DatosGenerales::Instancia().ObtenerTexto(nombre, texto);
        return texto;
    }
};

TEST_F(DialogoDatosGenerales, EditaYAceptaLosDatosGenerales) {
    VistaDatosGenerales vista(DatosGenerales::Instancia(), FabricaDatosGeneralesQt(nullptr));
    // MostrarModal blocks until the dialog closes, so the steps are handed over beforehand and
    // have to end by closing it.
    AlMostrarse([](QDialog& d) {
        QComboBox& zonas = Control<QComboBox>(d, "cbZonas");
        QComboBox& localidades = Control<QComboBox>(d, "cbLocalidad");
        EXPECT_EQ(zonas.currentText(), "E1");
        // Burgos and Aranda share E1, so the list filtered by zone holds two.
        EXPECT_EQ(localidades.count(), 2);
        zonas.setFocus();
        // A key press counts as the user's choice and emits activated, the signal the dialog
        // listens to; setting the index from code would not reach CambiarZona.
        QTest::keyClick(&zonas, Qt::Key_Up);  // "B3"
        EXPECT_EQ(zonas.currentText(), "B3");
        EXPECT_EQ(localidades.currentText(), "Valencia");
        EXPECT_EQ(Control<QLineEdit>(d, "edAltitud").text(), "15.00");
        EXPECT_FALSE(Control<QLineEdit>(d, "edAltitud").isEnabled());

        QLineEdit& proyecto = Control<QLineEdit>(d, "edProyecto");
        proyecto.clear();
        QTest::keyClicks(&proyecto, "Casa \"Azul\"");
        EXPECT_EQ(proyecto.text(), "Casa Azul");
        QLineEdit& numero = Control<QLineEdit>(d, "edNumero");
        numero.clear();
        // The letter is refused and the field is full after four digits, so the final 5 is dropped
        // too.
        QTest::keyClicks(&numero, "12a345");
        EXPECT_EQ(numero.text(), "1234");

        // The click is aimed at the indicator near the left edge: the box is 300 pixels wide and
        // reacts over its mark and caption, which may not reach its centre.
        QTest::mouseClick(&Control<QCheckBox>(d, "cbGET"), Qt::LeftButton, {}, {6, 10});
        EXPECT_FALSE(Control<QCheckBox>(d, "cbVivienda").isChecked());
        EXPECT_FALSE(Control<QRadioButton>(d, "rbTipologia").isEnabled());
        EXPECT_TRUE(Control<QRadioButton>(d, "rbSupOri").isChecked());
        // A second click on the same box must still leave it checked, and "Gran" is what gets
        // stored below.
        QTest::mouseClick(&Control<QCheckBox>(d, "cbGET"), Qt::LeftButton, {}, {6, 10});
        EXPECT_TRUE(Control<QCheckBox>(d, "cbGET").isChecked());
        Capturar(d);
        Pulsar(d, "btnAceptar");
    });
    EXPECT_TRUE(vista.MostrarModal());
    EXPECT_EQ(Texto("NomPro"), "Casa Azul");
    EXPECT_EQ(Texto("NPro"), "1234");
    EXPECT_EQ(Texto("TipoVivienda"), "Gran");
    EXPECT_EQ(Texto("Población"), "Valencia");
    EXPECT_EQ(Texto("Zona"), "B3");
    EXPECT_TRUE(Cambios::Instancia().ObtenerEstado("Cambios"));
}

// The sample's picture path, written with "\\" and relative to the program folder, is shown; the
// blank plan and the header come from the library folder; no caption of either page is cut.
TEST_F(DialogoDatosGenerales, MuestraLasImagenesYLosTextosEnteros) {
    // The fill reads the building picture from ImgEdif and the show step reads it from
    // PathfilePro, so both get the same path.
    for (const char* propiedad : {"PathfilePro", "ImgEdif"}) {
        DatosGenerales::Instancia().PonerTexto(propiedad, "imagenes_proyectos\\blanco.bmp");
    }
    DatosGenerales::Instancia().PonerTexto("PathfileAut",
                                           Cp("Especifique ruta del Plano de Situación"));
    VistaDatosGenerales vista(DatosGenerales::Instancia(), FabricaDatosGeneralesQt(nullptr));
    AlMostrarse([](QDialog& d) {
        for (const char* imagen : {"Imagen1", "Imagen2", "Encabezado"}) {
            EXPECT_FALSE(Control<QLabel>(d, imagen).pixmap(Qt::ReturnByValue).isNull()) << imagen;
        }
        QTabWidget& paginas = Control<QTabWidget>(d, "PageControl1");
        // Page 1 goes first so that the dialog ends on page 0; pending events are processed to lay
        // out each page before its captions are measured.
        for (int pagina : {1, 0}) {
            paginas.setCurrentIndex(pagina);
            QApplication::processEvents();
            const QStringList cortados = TextosCortados(d);
            EXPECT_TRUE(cortados.isEmpty()) << pagina << ": " << cortados.join(" | ").toStdString();
            if (pagina == 1) {
                GuardarCaptura(d, "capturas/TfrmDatosGenerales_administrativos.png");
            }
        }
        d.close();
    });
    vista.MostrarModal();
    EXPECT_TRUE(mensajes_.Llamadas().empty());  // the picture was found
}

TEST_F(DialogoDatosGenerales, CerrarLaVentanaNoAceptaNiGuarda) {
    VistaDatosGenerales vista(DatosGenerales::Instancia(), FabricaDatosGeneralesQt(nullptr));
    AlMostrarse([](QDialog& d) {
        // The typed letter reaches the form at once, so the stored "Uso" proves that closing the
        // window skips the storing step.
        QTest::keyClicks(&Control<QLineEdit>(d, "edUso"), "x");
        d.close();
    });
    EXPECT_FALSE(vista.MostrarModal());
    EXPECT_EQ(Texto("UsoPro"), "Uso");
    EXPECT_FALSE(Cambios::Instancia().ObtenerEstado("Cambios"));
}

}  // namespace
