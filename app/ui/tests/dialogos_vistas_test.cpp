// The edit views' dialogs driven as the user drives them: each opens on its element, edits,
// accepts, and the model and the project's XML block after "Guardar" hold the values.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "app/tests/prueba_vistas.h"
#include "app/ui/dialogos_aplicacion.h"
#include "common/ui/tests/prueba_dialogos.h"
#include "envelope/pared_exterior.h"
#include "model/espacio.h"
#include "model/planta.h"
#include "model/proyecto_xml.h"
#include "platform/numeros_usuario.h"

namespace {

namespace fs = std::filesystem;

// Fixture with a small building, one floor holding one space, and a project file of its own. There
// is no window here: the tests call vistas_ directly, after registering with AlMostrarse what is
// to be done in the dialog. They then check the model, most of them after a trip through the file.
class DialogosVistas : public PruebaVistas {
  protected:
    void SetUp() override {
        PruebaVistas::SetUp();
        // Qt needs its application object before the first widget is built, so this comes before
        // any test can open a dialog.
        AplicacionQt();
        auto planta = std::make_unique<Planta>("P01");
        auto espacio = std::make_unique<Espacio>("Dormitorio 10");
        // The plain pointer is taken before the move, which leaves the unique_ptr empty. From then
        // on the floor owns the space and the building owns the floor, so espacio_ and planta_
        // stay valid only while those parents keep them.
        espacio_ = espacio.get();
        planta->AnadirHijo(std::move(espacio));
        planta_ = planta.get();
        ElEdificio().AnadirHijo(std::move(planta));
        std::random_device azar;
        xml_ = fs::temp_directory_path() / ("vistas-" + std::to_string(azar()) + ".xml");
        // An empty root element is enough for the first save. The stream is a temporary, so the
        // file is closed at the end of the statement and complete for whoever reads it next.
        std::ofstream(xml_) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CTE-HE-XML/>\n";
    }

    void TearDown() override {
        fs::remove(xml_);
        PruebaVistas::TearDown();
    }

    // "Guardar", the model's ventilation values cleared, and the block read back.
    void GuardarYReleer(const std::function<void()>& borrar) {
        // Saving, clearing and reading must follow in this order: the values the callback wipes
        // can then come only from the file. A failed assertion ends this helper, while the test
        // goes on to its own expectations.
        ASSERT_EQ(GuardarVentilacionProyecto(xml_, ElEdificio()), EstadoXML::Correcto);
        borrar();
        ASSERT_EQ(LeerVentilacionProyecto(xml_, ElEdificio()), EstadoXML::Correcto);
    }

    VistasAplicacion vistas_{FabricasDialogosQt(nullptr)};
    Planta* planta_ = nullptr;
    Espacio* espacio_ = nullptr;
    fs::path xml_;
};

TEST_F(DialogosVistas, EdificioDefineGruposAsignaYAceptaLosValoresPorDefecto) {
    AlMostrarse([](QDialog& d) {
        // Each press adds a group, named "1" and then "2". Rows count from 0, so row 1 of ListBox1
        // is group "2" and row 1 of CheckListBox1 is "Doble nivel", the pair found in the
        // assignment expected below.
        Pulsar(d, "Button1");
        Pulsar(d, "Button1");
        PulsarFila(d, "ListBox1", 1);
        PulsarFila(d, "CheckListBox1", 1);
        Pulsar(d, "Button3");
        // These two fields are the coefficients of a grille defined by the user: 1.5 and 0.5 come
        // out in the assignment as "[C=1.5;n=0.5]". Selecting the old text first makes the keys
        // replace it.
        for (const auto& [edicion, texto] :
             {std::pair{"AdvEdit3", "1.5"}, std::pair{"AdvEdit4", "0.5"}}) {
            QLineEdit& numero = Control<QLineEdit>(d, edicion);
            numero.selectAll();
            QTest::keyClicks(&numero, texto);
        }
        Pulsar(d, "Button6");
        Pulsar(d, "Button5");
        // Index 2 is "Cocina" in the building's list, whereas the space's dialog has it at 3. In
        // ComboBox2, index 1 is the second group, "2", so this choice needs the groups added
        // above.
        Control<QComboBox>(d, "ComboBox1").setCurrentIndex(2);
        Control<QComboBox>(d, "ComboBox2").setCurrentIndex(1);
        QLineEdit& permeabilidad = Control<QLineEdit>(d, "AdvEdit1");
        permeabilidad.selectAll();
        QTest::keyClicks(&permeabilidad, "3.5");
        Capturar(d);
        Pulsar(d, "btnAceptar");
    });
    vistas_.EditarEdificio(ElEdificio());
    Edificio& e = ElEdificio();
    GuardarYReleer([&e] {
        e.listaGrupos.clear();
        e.listaAsignacionesGrupos.clear();
        e.tipoEspaciosDefecto.clear();
        e.ventilacionActiva = false;
    });
    EXPECT_TRUE(e.ventilacionActiva);
    EXPECT_EQ(e.listaGrupos, (ListaTextos{"1", "2"}));
    EXPECT_EQ(e.listaAsignacionesGrupos,
              ListaTextos{"2>>>Doble nivel<<<Definido por usuario [C=1.5;n=0.5]"});
    EXPECT_EQ(e.tipoEspaciosDefecto, "Cocina");
    EXPECT_EQ(e.grupoEspaciosDefecto, "2");
    // 3.5 is exact in binary, so the float can be compared without a tolerance.
    EXPECT_EQ(e.permOpacos, 3.5F);
    EXPECT_TRUE(Cambiado() && CambiadoInterfaz());
}

// A host project whose building switch is clear beside its defaults:
// the dialog opens on them, "Aceptar" untouched keeps them, and "Guardar" writes them again.
TEST_F(DialogosVistas, EdificioConElInterruptorApagadoConservaLosValoresPorDefecto) {
    // The comma is set before the file is read, because the file writes the number as 0,75 and
    // both the dialog and the saved block have to show it in that form.
    plataforma::PonerSeparadorDecimal(',');
    // Opening the stream truncates the file made by SetUp. A list is stored as its number of lines
    // followed by one element per line, numbered from 0: numeroLineas 2 goes with linea_0 and
    // linea_1.
    std::ofstream(xml_) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CTE-HE-XML><Tramontel>"
                           "<Aerovia><OZ_Edificio><OZMIRA>false</OZMIRA>"
                           "<tipoEspaciosDefectoOZMIRA>Cocina</tipoEspaciosDefectoOZMIRA>"
                           "<grupoEspaciosDefectoOZMIRA>2</grupoEspaciosDefectoOZMIRA>"
                           "<permOpacosOZMIRA>0,75</permOpacosOZMIRA>"
                           "<listaGrupos><numeroLineas>2</numeroLineas><linea_0>1</linea_0>"
                           "<linea_1>2</linea_1></listaGrupos></OZ_Edificio></Aerovia>"
                           "</Tramontel></CTE-HE-XML>\n";
    ASSERT_EQ(LeerVentilacionProyecto(xml_, ElEdificio()), EstadoXML::Correcto);
    // The switch has to be off at this point, otherwise finding it on after the dialog would say
    // nothing.
    ASSERT_FALSE(ElEdificio().ventilacionActiva);
    AlMostrarse([](QDialog& d) {
        EXPECT_EQ(Control<QComboBox>(d, "ComboBox1").currentText(), "Cocina");
        EXPECT_EQ(Control<QComboBox>(d, "ComboBox2").currentText(), "2");
        EXPECT_EQ(Control<QLineEdit>(d, "AdvEdit1").text(), "0,75");
        Pulsar(d, "btnAceptar");
    });
    vistas_.EditarEdificio(ElEdificio());
    Edificio& e = ElEdificio();
    // Accepting is enough to turn ventilation on: the test changed no field, yet false became
    // true, and the saved block must say so as well.
    EXPECT_TRUE(e.ventilacionActiva);
    EXPECT_EQ(e.tipoEspaciosDefecto, "Cocina");
    EXPECT_EQ(e.grupoEspaciosDefecto, "2");
    EXPECT_EQ(e.permOpacos, 0.75F);
    GuardarYReleer([&e] {
        e.tipoEspaciosDefecto.clear();
        e.grupoEspaciosDefecto.clear();
        e.permOpacos = 0.0F;
        e.listaGrupos.clear();
    });
    EXPECT_EQ(e.tipoEspaciosDefecto, "Cocina");
    EXPECT_EQ(e.grupoEspaciosDefecto, "2");
    EXPECT_EQ(e.permOpacos, 0.75F);
    EXPECT_EQ(e.listaGrupos, (ListaTextos{"1", "2"}));
    // The file is also examined as text, since reading it back into the model shows the value but
    // not how it was written: the comma and the switch's "true" are visible only here.
    QFile guardado(QString::fromStdString(xml_.string()));
    ASSERT_TRUE(guardado.open(QIODevice::ReadOnly));
    const QByteArray texto = guardado.readAll();
    EXPECT_TRUE(texto.contains("<permOpacosOZMIRA>0,75</permOpacosOZMIRA>")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("<OZMIRA>true</OZMIRA>"));
}

TEST_F(DialogosVistas, EspacioAsignaUsoYGrupoYNoHeredar) {
    Edificio& e = ElEdificio();
    e.listaGrupos = {"1"};
    // Group "1" brings "Triple nivel" and "Autorregulable". The test keeps the first and replaces
    // the second, to see that the space stores what was finally chosen rather than what the group
    // proposes.
    e.listaAsignacionesGrupos = {"1>>>Triple nivel<<<Autorregulable"};
    AlMostrarse([](QDialog& d) {
        Control<QComboBox>(d, "ComboBox1").setCurrentIndex(3);  // Cocina
        PulsarFila(d, "clbGruposEspacio", 1);
        // Choosing the group has already checked its level: item 2, counted from 0, is "Triple
        // nivel". The next step picks only the grille, row 3, which is "Higrorregulable".
        EXPECT_EQ(Control<QListWidget>(d, "CheckListBox1").item(2)->checkState(), Qt::Checked);
        PulsarFila(d, "CheckListBox2", 3);
        Pulsar(d, "Button5");
        QTest::mouseClick(&Control<QCheckBox>(d, "ckbNoHeredar"), Qt::LeftButton);
        const QStringList cortados = TextosCortados(d);
        EXPECT_TRUE(cortados.isEmpty()) << cortados.join(" | ").toStdString();
        Capturar(d);
        Pulsar(d, "btnAceptar");
    });
    vistas_.EditarEspacio(*espacio_);
    // The group, the switch and noHeredar get the opposite of what the dialog stored, so they must
    // come back from the file.
    GuardarYReleer([this] {
        espacio_->grupoVentilacionDefecto = "Ninguno";
        espacio_->ventilacionActiva = false;
        espacio_->noHeredar = false;
    });
    EXPECT_EQ(espacio_->usoEspaciosDefecto, "Cocina");
    EXPECT_EQ(espacio_->grupoVentilacionDefecto, "1");
    EXPECT_EQ(espacio_->nivelVentilacionAsignado, "Triple nivel");
    EXPECT_EQ(espacio_->rejillaVentilacionAsignado, "Higrorregulable");
    EXPECT_TRUE(espacio_->ventilacionActiva);
    EXPECT_TRUE(espacio_->noHeredar);
}

TEST_F(DialogosVistas, PlantaAsignaUsoYGrupoPorDefecto) {
    ElEdificio().listaGrupos = {"1", "2"};
    AlMostrarse([](QDialog& d) {
        Control<QComboBox>(d, "ComboBox1").setCurrentIndex(2);  // Dormitorio
        // The groups begin at row 1, so with "1" and "2" defined, row 2 is group "2".
        PulsarFila(d, "clbGruposPlanta", 2);
        Pulsar(d, "Button5");
        Capturar(d);
        Pulsar(d, "btnAceptar");
    });
    vistas_.EditarPlanta(*planta_);
    GuardarYReleer([this] {
        planta_->grupoVentilacionDefecto = "Ninguno";
        planta_->ventilacionActiva = false;
    });
    EXPECT_EQ(planta_->usoEspaciosDefecto, "Dormitorio");
    EXPECT_EQ(planta_->grupoVentilacionDefecto, "2");
    EXPECT_TRUE(planta_->ventilacionActiva);
    EXPECT_TRUE(Cambiado() && CambiadoInterfaz());
}

TEST_F(DialogosVistas, MuroCambiaNombreConstruccionYHuecos) {
    // The dialog offers constructions valid for the project's year. The one made below lists "F"
    // in its Vigencia, and so it is there to be chosen as item 0.
    DatosGenerales::Instancia().PonerTexto("Anio", "F");
    Layers& c = Construccion(3, "Fachada ladrillo", "Fachadas", {});
    c.PonerTexto("Nombre completo", "Fachada ladrillo");
    c.PonerLista("Vigencia", {"F"});
    c.PonerLista("Tipo edificio", {"Unifamiliar"});
    // The wall is a local that never joins the building, so the test checks the object itself and
    // makes no trip through the file.
    ParedExterior muro("Fachada 1");
    muro.PonerTexto("Grupo", "Fachadas");
    AlMostrarse([](QDialog& d) {
        QLineEdit& nombre = Control<QLineEdit>(d, "edNombre");
        nombre.selectAll();
        QTest::keyClicks(&nombre, "Fachada sur");
        Control<QComboBox>(d, "cbConstruccion").setCurrentIndex(0);
        EXPECT_TRUE(Control<QComboBox>(d, "cbHuecos").isEnabled());
        QComboBox& huecos = Control<QComboBox>(d, "cbHuecos");
        // The box accepts free text: the name typed here need not be among its items and must
        // reach the wall unchanged.
        huecos.setEditText("Ventana propia");
        QLineEdit& porcentaje = Control<QLineEdit>(d, "edPorcentaje");
        porcentaje.selectAll();
        QTest::keyClicks(&porcentaje, "25");
        Capturar(d);
        Pulsar(d, "btnAceptar");
    });
    vistas_.EditarMuro(muro);
    EXPECT_EQ(muro.ObtenerNombre(), "Fachada sur");
    std::string texto;
    muro.ObtenerTexto("Construcción", texto);
    EXPECT_EQ(texto, "Fachada ladrillo");
    muro.ObtenerTexto("TipoHueco", texto);
    EXPECT_EQ(texto, "Ventana propia");
    float porcentaje = 0.0F;
    muro.ObtenerReal("PorcentajeHueco", porcentaje);
    EXPECT_EQ(porcentaje, 25.0F);
    EXPECT_TRUE(Cambiado());
    // Editing a wall sets only the first of the two flags; accepting the building's or the floor's
    // dialog sets both.
    EXPECT_FALSE(CambiadoInterfaz());
}

TEST_F(DialogosVistas, CancelarNoGuardaLoQueSoloAceptarGuarda) {
    AlMostrarse([](QDialog& d) {
        // The box starts clear, as noHeredar does, so this click checks it. The model must still
        // say false after the dialog is cancelled, and no change may be recorded.
        QTest::mouseClick(&Control<QCheckBox>(d, "ckbNoHeredar"), Qt::LeftButton);
        Pulsar(d, "btnCancelar");
    });
    vistas_.EditarEspacio(*espacio_);
    EXPECT_FALSE(espacio_->noHeredar);
    EXPECT_FALSE(Cambiado());
}

// The sample's groups in a host file of its encoding: "Trasteros" the building's default. With
// "Zonas húmedas" chosen as default, "Trasteros" may go; "Cancelar" then leaves the building as
// the dialog found it, a dialog opened again shows it, and "Guardar" keeps the group. A grille
// name typed with a character Windows-1252 lacks is refused, never stored with a '?'.
TEST_F(DialogosVistas, EdificioCancelarDejaLosGruposComoEstaban) {
    // Written in binary so the bytes reach the file as they stand. \xFA is the single byte for "ú"
    // in the declared encoding. The escape ends there because "m" is no hexadecimal digit; a
    // letter from a to f after it would be taken as part of the number.
    std::ofstream(xml_, std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<CTE-HE-XML><Tramontel><Aerovia>"
           "<OZ_Edificio><OZMIRA>true</OZMIRA>"
           "<grupoEspaciosDefectoOZMIRA>Trasteros</grupoEspaciosDefectoOZMIRA>"
           "<listaGrupos><numeroLineas>3</numeroLineas><linea_0>Dormitorios</linea_0>"
           "<linea_1>Zonas h\xFAmedas</linea_1><linea_2>Trasteros</linea_2></listaGrupos>"
           "</OZ_Edificio></Aerovia></Tramontel></CTE-HE-XML>\n";
    ASSERT_EQ(LeerVentilacionProyecto(xml_, ElEdificio()), EstadoXML::Correcto);
    const ListaTextos grupos = {"Dormitorios", "Zonas h\xFAmedas", "Trasteros"};
    ASSERT_EQ(ElEdificio().listaGrupos, grupos);
    AlMostrarse([this](QDialog& d) {
        QComboBox& defecto = Control<QComboBox>(d, "ComboBox2");
        ASSERT_EQ(defecto.currentText(), "Trasteros");
        defecto.setCurrentIndex(1);
        ASSERT_EQ(defecto.currentText(), QString::fromUtf8("Zonas húmedas"));
        // Row 2 is "Trasteros", no longer the default after the choice above. An empty Textos()
        // shows that its removal raised no message, and the list goes from 3 groups to 2.
        PulsarFila(d, "ListBox1", 2);
        Pulsar(d, "Button2");
        EXPECT_TRUE(Textos().empty()) << Textos()[0];
        EXPECT_EQ(Control<QListWidget>(d, "ListBox1").count(), 2);

        Pulsar(d, "Button3");
        QLineEdit& nombre = Control<QLineEdit>(d, "AdvEdit2");
        nombre.selectAll();
        QTest::keyClicks(&nombre, "Rejilla ");
        // A key whose character is no Latin-1 one, as a keyboard layout gives it.
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ř"));
        // sendEvent delivers the event before it returns, so the event can live on the stack; a
        // posted one would have to be on the heap.
        QApplication::sendEvent(&nombre, &tecla);
        // Both numbers are valid, so the message expected after Button6 can only be about the
        // name.
        for (const auto& [edicion, texto] :
             {std::pair{"AdvEdit3", "1.5"}, std::pair{"AdvEdit4", "0.5"}}) {
            QLineEdit& numero = Control<QLineEdit>(d, edicion);
            numero.selectAll();
            QTest::keyClicks(&numero, texto);
        }
        Pulsar(d, "Button6");
        // The refusal gives one message that ends with the offending name, leaves the typed text
        // in its field and adds nothing to the list, which stays at 4 grilles.
        ASSERT_EQ(Textos().size(), 1U);
        EXPECT_TRUE(Textos()[0].ends_with("): Rejilla ř")) << Textos()[0];
        EXPECT_EQ(nombre.text(), QString::fromUtf8("Rejilla ř"));
        EXPECT_EQ(Control<QListWidget>(d, "CheckListBox2").count(), 4);
        Pulsar(d, "btnCancelar");
    });
    vistas_.EditarEdificio(ElEdificio());
    EXPECT_EQ(ElEdificio().listaGrupos, grupos);
    EXPECT_EQ(ElEdificio().grupoEspaciosDefecto, "Trasteros");
    EXPECT_EQ(ElEdificio().listaRejillas.size(), 4U);
    EXPECT_FALSE(Cambiado());

    // The second dialog is filled from the model, so it must show the 3 groups and the old default
    // again. This time a group that is not the default is removed, and the dialog is left with the
    // keyboard.
    AlMostrarse([](QDialog& d) {
        EXPECT_EQ(Control<QListWidget>(d, "ListBox1").count(), 3);
        EXPECT_EQ(Control<QComboBox>(d, "ComboBox2").currentText(), "Trasteros");
        PulsarFila(d, "ListBox1", 0);
        Pulsar(d, "Button2");
        EXPECT_EQ(Control<QListWidget>(d, "ListBox1").count(), 2);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    vistas_.EditarEdificio(ElEdificio());
    EXPECT_EQ(ElEdificio().listaGrupos, grupos);  // Escape cancels too
    // The list is emptied and read from the file, which no dialog has saved to, so the 3 groups
    // must all return before the save is tried.
    ElEdificio().listaGrupos.clear();
    ASSERT_EQ(LeerVentilacionProyecto(xml_, ElEdificio()), EstadoXML::Correcto);
    EXPECT_EQ(ElEdificio().listaGrupos, grupos);
    ASSERT_EQ(GuardarVentilacionProyecto(xml_, ElEdificio()), EstadoXML::Correcto);
    // Read as raw bytes to check the encoding too: "ú" must still be the one byte \xFA, where
    // UTF-8 would have written two.
    std::ifstream guardado(xml_, std::ios::binary);
    const std::string texto((std::istreambuf_iterator<char>(guardado)), {});
    EXPECT_NE(texto.find("<linea_1>Zonas h\xFAmedas</linea_1>"), std::string::npos) << texto;
    EXPECT_NE(texto.find("<linea_2>Trasteros</linea_2>"), std::string::npos) << texto;
}

}  // namespace
