// Each edit dialog opened from its element in the geometry window, on the sample project: the
// building, floor and space from their tree nodes, a wall from the 3-D view's menu. The dialog is
// edited and accepted; the model, and the project's XML block after "Guardar", hold the values,
// and the window is left consistent.

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>

#include "app/ui/dialogos_aplicacion.h"
#include "app/vista_muro.h"
#include "common/orden_local.h"
#include "common/ui/controles_qt.h"
#include "common/ui/tests/prueba_dialogos.h"
#include "data/tests/muestra.h"
#include "envelope/construcciones_proyecto.h"
#include "envelope/muro.h"
#include "generaldata/datos_generales.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/principal/tipos_elemento.h"
#include "geometry/ui/arbol_geometria.h"
#include "geometry/ui/tests/prueba_ventana.h"
#include "library/gestor_bd.h"
#include "model/proyecto_xml.h"

namespace {

namespace fs = std::filesystem;

// Fixture that joins the geometry window to the real edit dialogs. A request raised by the window
// reaches the lambda in vistas_.edicion, which hands the element to aplicacion_, and this opens
// the dialog. Each test registers its handling of the dialog with AlMostrarse before the action
// that opens it, since the dialog is filled and closed before the test goes on. Saving works on
// xml_, a copy of the sample's project.
class DialogosEnGeometria : public PruebaVentana {
  protected:
    void SetUp() override {
        PruebaVentana::SetUp();
        // The window's requests go to the program's views and their Qt dialogs.
        vistas_.edicion = [this](ObjetoBase& elemento) {
            // The element's dynamic type picks the dialog; an element of none of these four types
            // opens nothing.
            if (auto* edificio = dynamic_cast<Edificio*>(&elemento)) {
                aplicacion_.EditarEdificio(*edificio);
            } else if (auto* planta = dynamic_cast<Planta*>(&elemento)) {
                aplicacion_.EditarPlanta(*planta);
            } else if (auto* espacio = dynamic_cast<Espacio*>(&elemento)) {
                aplicacion_.EditarEspacio(*espacio);
            } else if (auto* muro = dynamic_cast<Muro*>(&elemento)) {
                aplicacion_.EditarMuro(*muro);
            }
        };
        std::random_device azar;
        // The random number keeps test runs at the same time from sharing a file. Should the name
        // exist all the same, copy_file throws instead of overwriting it. The copy is what lets a
        // test save without altering the sample.
        xml_ = fs::temp_directory_path() / ("geometria-" + std::to_string(azar()) + ".xml");
        fs::copy_file(muestra::kXml, xml_);
        AbrirMuestra();
    }

    void TearDown() override {
        fs::remove(xml_);
        PruebaVentana::TearDown();
    }

    // A user's double click on the tree node of that caption.
    void DobleClicEnNodo(const std::string& texto) {
        // The search goes down through the whole tree and wants the exact caption; when several
        // nodes bear it, the first is clicked. A failed assertion here leaves only this helper,
        // not the test, so the callers count the requests afterwards.
        const auto items = ventana_->tvGeometria()->findItems(
            TextoModelo(texto), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(items.isEmpty()) << texto;
        DobleClicEnItem(*items.front());
    }

    // "Guardar", the values cleared, and the block read back into the model.
    void GuardarYReleer(const std::function<void()>& borrar) {
        // The order is what gives the later expectations their worth: without the clearing between
        // saving and reading, the model would still hold the dialog's values and a block that lost
        // them would go unnoticed. The callback therefore has to overwrite the values whose
        // reading is to be proved.
        ASSERT_EQ(GuardarVentilacionProyecto(xml_, ElEdificio()), EstadoXML::Correcto);
        borrar();
        ASSERT_EQ(LeerVentilacionProyecto(xml_, ElEdificio()), EstadoXML::Correcto);
    }

    bool Cambiado() const { return Cambios::Instancia().ObtenerEstado("Cambios"); }

    VistasAplicacion aplicacion_{FabricasDialogosQt(nullptr)};
    fs::path xml_;
};

TEST_F(DialogosEnGeometria, ElEdificioDesdeSuNodo) {
    Edificio& edificio = ElEdificio();
    // Counted before the dialog opens, because the sample may bring groups of its own: Button1
    // adds one, so n groups here must come back from the file as n + 1.
    const std::size_t grupos = edificio.listaGrupos.size();
    AlMostrarse([](QDialog& d) {
        Pulsar(d, "Button1");
        Control<QComboBox>(d, "ComboBox1").setCurrentIndex(3);  // Aseo
        Pulsar(d, "btnAceptar");
    });
    DobleClicEnNodo(edificio.ObtenerNombre());
    // pedidas grows with each request of the window, so one double click must leave exactly one
    // entry; a click that asked twice would show here.
    ASSERT_EQ(vistas_.pedidas.size(), 1U);
    EXPECT_TRUE(Cambiado());
    GuardarYReleer([&edificio] {
        edificio.listaGrupos.clear();
        edificio.tipoEspaciosDefecto.clear();
    });
    EXPECT_EQ(edificio.listaGrupos.size(), grupos + 1);
    EXPECT_EQ(edificio.tipoEspaciosDefecto, "Aseo");
    EXPECT_TRUE(invariantes::ComprobarArbol(ventana_->Estado()));
}

TEST_F(DialogosEnGeometria, LaPlantaYElEspacioDesdeSusNodos) {
    Edificio& edificio = ElEdificio();
    edificio.listaGrupos = {"1"};
    // An assignment is one text of the form group>>>level<<<grille. This one ties group "1" to
    // "Simple nivel" and "Convencional", and it is where the level expected of the space at the
    // end comes from, as the test never picks a level itself.
    edificio.listaAsignacionesGrupos = {"1>>>Simple nivel<<<Convencional"};
    // The cast to a reference throws if the building's first child is not a floor, so the test
    // stops here instead of editing something else.
    Planta& planta = dynamic_cast<Planta&>(*edificio.ObtenerHijo(0));
    Espacio* espacio = nullptr;
    // Takes the first space whose type is not "No habitable"; the second condition of the loop
    // ends the search at that one.
    for (int i = 0; i < planta.NumeroHijos() && espacio == nullptr; ++i) {
        auto* candidato = dynamic_cast<Espacio*>(planta.ObtenerHijo(i));
        std::string tipo;
        candidato->ObtenerTexto("TipoEspacio", tipo);
        if (tipo != "No habitable") {
            espacio = candidato;
        }
    }
    ASSERT_NE(espacio, nullptr);

    AlMostrarse([](QDialog& d) {
        Control<QComboBox>(d, "ComboBox1").setCurrentIndex(2);  // Dormitorio
        // Rows count from 0 and the groups begin at row 1, so with the single group "1" this row
        // picks it, as grupoVentilacionDefecto confirms below.
        PulsarFila(d, "clbGruposPlanta", 1);
        Pulsar(d, "Button5");
        Pulsar(d, "btnAceptar");
    });
    DobleClicEnNodo(planta.ObtenerNombre());
    // The space gets a use other than the one its floor has just received, so the final values
    // tell whether each element kept its own: "Dormitorio" on the floor, "Cocina" in the space.
    AlMostrarse([](QDialog& d) {
        Control<QComboBox>(d, "ComboBox1").setCurrentIndex(3);  // Cocina
        PulsarFila(d, "clbGruposEspacio", 1);
        Pulsar(d, "Button5");
        Pulsar(d, "btnAceptar");
    });
    DobleClicEnNodo(espacio->ObtenerNombre());
    ASSERT_EQ(vistas_.pedidas.size(), 2U);

    // The uses and the switches go back to neutral values on both elements, so the expectations on
    // them hold only if the file brought them back.
    GuardarYReleer([&] {
        planta.usoEspaciosDefecto = espacio->usoEspaciosDefecto = "Ninguno";
        planta.ventilacionActiva = espacio->ventilacionActiva = false;
    });
    EXPECT_EQ(planta.usoEspaciosDefecto, "Dormitorio");
    EXPECT_EQ(planta.grupoVentilacionDefecto, "1");
    EXPECT_TRUE(planta.ventilacionActiva);
    EXPECT_EQ(espacio->usoEspaciosDefecto, "Cocina");
    EXPECT_EQ(espacio->nivelVentilacionAsignado, "Simple nivel");
    EXPECT_TRUE(espacio->ventilacionActiva);
    EXPECT_TRUE(invariantes::ComprobarArbol(ventana_->Estado()));
}

TEST_F(DialogosEnGeometria, UnMuroDesdeElMenuDeLaVista) {
    ObjetoBase* pared = nullptr;
    ObjetoBase& planta = *ElEdificio().ObtenerHijo(0);
    // Both loops also test pared, so the first exterior wall found ends the inner and the outer
    // search together.
    for (int i = 0; i < planta.NumeroHijos() && pared == nullptr; ++i) {
        ObjetoBase& espacio = *planta.ObtenerHijo(i);
        for (int j = 0; j < espacio.NumeroHijos() && pared == nullptr; ++j) {
            if (espacio.ObtenerHijo(j)->ObtenerTipo() == tipo_elemento::kParedExterior) {
                pared = espacio.ObtenerHijo(j);
            }
        }
    }
    ASSERT_NE(pared, nullptr);
    const std::string nombre = pared->ObtenerNombre();
    // Taken before the dialog opens, as the reference for the last check: editing the name and the
    // percentage must leave the drawn polygons as they were.
    const invariantes::Captura antes(ventana_->Estado(), escena_);
    QTest::mouseDClick(ventana_->VentanaVisualizacion(), Qt::LeftButton, {},
                       PuntoDe(pared->ObtenerIdDibujo()));
    Esperar();
    QMenu* menu = ventana_->PopupMenu2();
    QMenu* submenu = nullptr;
    // The menu opened by the double click is searched by caption, so the test does not depend on
    // where the wall stands in it or on what else it lists.
    for (QAction* accion : menu->actions()) {
        if (accion->text() == TextoModelo(nombre)) {
            submenu = accion->menu();
        }
    }
    ASSERT_NE(submenu, nullptr);
    // An open popup menu takes the mouse and keyboard input, so it is closed before the dialog
    // appears. Its actions outlive the hiding, and the one in the submenu can still be triggered
    // from code.
    menu->hide();
    AlMostrarse([](QDialog& d) {
        QLineEdit& edicion = Control<QLineEdit>(d, "edNombre");
        // With the whole text selected, the typed keys replace the old name; otherwise they would
        // be added to it. The percentage below needs the same.
        edicion.selectAll();
        QTest::keyClicks(&edicion, "Fachada editada");
        QLineEdit& porcentaje = Control<QLineEdit>(d, "edPorcentaje");
        porcentaje.selectAll();
        QTest::keyClicks(&porcentaje, "0");
        Pulsar(d, "btnAceptar");
    });
    for (QAction* accion : submenu->actions()) {
        if (accion->text() == "Editar") {
            accion->trigger();
        }
    }
    Esperar();
    EXPECT_EQ(pared->ObtenerNombre(), "Fachada editada");
    EXPECT_TRUE(Cambiado());
    EXPECT_TRUE(invariantes::ComprobarPoligonos(antes, ventana_->Estado()));
}

// Every imported wall of the sample opens on its own kind and construction, in a list for the
// sample's single-family house, with its captions whole; "Cancelar" leaves it as it was.
TEST_F(DialogosEnGeometria, CadaMuroImportadoAbreConSuConstruccion) {
    // The sample's constructions have to be loaded before the loop, which looks up each wall's
    // construction by name and stops the test at the first one it can't find.
    GestorBD programa("Programa", 3);
    programa.LeerDeBDL(*lectorMuestra_);
    std::vector<Muro*> muros;
    for (int p = 0; p < ElEdificio().NumeroHijos(); ++p) {
        ObjetoBase& planta = *ElEdificio().ObtenerHijo(p);
        for (int e = 0; e < planta.NumeroHijos(); ++e) {
            ObjetoBase& espacio = *planta.ObtenerHijo(e);
            for (int m = 0; m < espacio.NumeroHijos(); ++m) {
                if (auto* muro = dynamic_cast<Muro*>(espacio.ObtenerHijo(m))) {
                    muros.push_back(muro);
                }
            }
        }
    }
    // A lower bound on the walls keeps the test from passing with an empty loop, should the sample
    // load without them.
    ASSERT_GE(muros.size(), 15U);
    std::size_t ofrecidos = 0;
    for (Muro* muro : muros) {
        std::string construccion;
        muro->ObtenerTexto("Construcción", construccion);
        const ObjetoBase* propia = BuscarConstruccionDeMuro(construccion);
        ASSERT_NE(propia, nullptr) << muro->ObtenerNombre();
        // The wall stores a short name while the list shows the full one, so the item to expect is
        // built from the construction that was looked up.
        const QString completo = TextoModelo(NombreCompletoDe(*propia));
        // The kind is the construction's group where the wall's kind offers it (a partition
        // over the garage built as a floor does not).
        std::string grupo;
        propia->ObtenerTexto("Grupo", grupo);
        const ListaTextos tipos = TiposCerramiento(muro->ObtenerTipo(), grupo);
        // When the wall's kind does not offer the group, the dialog must open with no kind chosen.
        // A null QString stands for that, since Qt compares it as equal to the empty text of a box
        // without a current item.
        const QString tipoEsperado = std::find(tipos.begin(), tipos.end(), grupo) != tipos.end()
                                         ? TextoModelo(grupo)
                                         : QString();
        ofrecidos += tipoEsperado.isEmpty() ? 0 : 1;
        const bool primero = muro == muros.front();
        // The captured references point to locals of this turn of the loop. They stay valid
        // because the dialog is shown and closed within the call to EditarMuro below.
        AlMostrarse([&completo, &tipoEsperado, muro, primero](QDialog& d) {
            const QComboBox& tipo = Control<QComboBox>(d, "cbTipoCerramiento");
            const QComboBox& lista = Control<QComboBox>(d, "cbConstruccion");
            EXPECT_EQ(tipo.currentText(), tipoEsperado) << muro->ObtenerNombre();
            EXPECT_EQ(lista.currentText(), completo) << muro->ObtenerNombre();
            EXPECT_GE(lista.findText(completo), 0) << muro->ObtenerNombre();
            const QStringList cortados = TextosCortados(d);
            EXPECT_TRUE(cortados.isEmpty()) << cortados.join(" | ").toStdString();
            if (primero) {
                Capturar(d);
            }
            // Button2 cancels this dialog. It has to be pressed even after failed expectations, as
            // the loop goes on to the next wall only when the dialog has closed.
            Pulsar(d, "Button2");
        });
        aplicacion_.EditarMuro(*muro);
        std::string despues;
        muro->ObtenerTexto("Construcción", despues);
        EXPECT_EQ(despues, construccion);
    }
    // At most two walls may open without a kind: of 15 walls, 13 must find their group offered.
    // Without this bound, a list of kinds that came out empty for each wall would satisfy the
    // checks inside the dialog.
    EXPECT_GE(ofrecidos, muros.size() - 2);
}

// The texts of the box's items, in its order.
ListaTextos Elementos(const QComboBox& lista) {
    ListaTextos elementos;
    for (int i = 0; i < lista.count(); ++i) {
        // TextoModelo converts in both directions, chosen by its argument. Here it goes from Qt's
        // text to the model's, so the items can be compared with the library's names as they are
        // stored.
        elementos.push_back(TextoModelo(lista.itemText(i)));
    }
    return elementos;
}

std::string TextoGeneral(std::string_view nombre) {
    std::string texto;
    DatosGenerales::Instancia().ObtenerTexto(nombre, texto);
    return texto;
}

// The construction box holds each construction of the library's group once, and the extra one
// when given, sorted as the Spanish locale sorts.
void ComprobarConstrucciones(const QComboBox& lista, std::string_view grupo,
                             const std::string& extra) {
    // The neighbours are compared with a strict "less than", so an equal pair fails as well as a
    // wrong order. A list of no items or of one has no pair to compare and passes this step.
    const ListaTextos elementos = Elementos(lista);
    for (std::size_t i = 1; i < elementos.size(); ++i) {
        EXPECT_LT(CompararTextoLocal(elementos[i - 1], elementos[i]), 0)
            << grupo << ": " << elementos[i - 1] << " / " << elementos[i];
    }
    // The library's list depends on the project's year and dwelling type, so both are read at the
    // moment of the check.
    ListaTextos delGrupo =
        ConstruccionesDeGrupo(grupo, TextoGeneral("Anio"), TextoGeneral("TipoVivienda"));
    if (!extra.empty()) {
        delGrupo.push_back(extra);
    }
    // Compared as sets because delGrupo is neither sorted nor free of repeats: the library can
    // hold a name twice, and the extra one may already be in it. The box gets no such allowance:
    // the next check wants as many distinct names as items, so two equal items give 1 against 2
    // and fail.
    EXPECT_EQ(std::set<std::string>(elementos.begin(), elementos.end()),
              std::set<std::string>(delGrupo.begin(), delGrupo.end()))
        << grupo;
    EXPECT_EQ(std::set<std::string>(elementos.begin(), elementos.end()).size(), elementos.size())
        << grupo;
}

// With the catalogue's default constructions copied into the project before the sample's own, as
// the program loads a project, the sample's ground slab and one of its facades change kind and
// come back: the construction list at opening and after each change is sorted as the locale
// sorts it and holds each construction once, though the catalogue and the sample both hold
// "Solera aislada sobre el terreno"; back on the first kind it is the list of the opening, and
// the wall's own construction chosen again keeps the name the wall gives it.
TEST_F(DialogosEnGeometria, LaListaDeConstruccionesOrdenadaYSinRepetirTrasCambiarElTipo) {
    GestorBD estandar("Estandar", 0);
    estandar.CargarLibreria(muestra::kDatos / "BDCatalogo.bdc");
    GestorBD programa("Programa", 3);
    programa.CrearElementosPorDefecto(estandar);
    programa.LeerDeBDL(*lectorMuestra_);
    const std::string solera = "Solera aislada sobre el terreno";
    const ListaTextos suelos =
        ConstruccionesDeGrupo("Suelos", TextoGeneral("Anio"), TextoGeneral("TipoVivienda"));
    // Confirms the situation the test is about: the name must be in the library's list twice, or
    // finding it once in the box would prove nothing.
    ASSERT_EQ(std::count(suelos.begin(), suelos.end(), solera), 2);

    Muro* estar = nullptr;
    Muro* fachada = nullptr;
    // One pass finds both walls: the slab by its name, the facade as the first exterior wall met.
    for (int p = 0; p < ElEdificio().NumeroHijos(); ++p) {
        ObjetoBase& planta = *ElEdificio().ObtenerHijo(p);
        for (int e = 0; e < planta.NumeroHijos(); ++e) {
            ObjetoBase& espacio = *planta.ObtenerHijo(e);
            for (int m = 0; m < espacio.NumeroHijos(); ++m) {
                auto* muro = dynamic_cast<Muro*>(espacio.ObtenerHijo(m));
                if (muro != nullptr && muro->ObtenerNombre() == "Solera-Estar") {
                    estar = muro;
                }
                if (muro != nullptr && fachada == nullptr &&
                    muro->ObtenerTipo() == tipo_elemento::kParedExterior) {
                    fachada = muro;
                }
            }
        }
    }
    ASSERT_NE(estar, nullptr);
    ASSERT_NE(fachada, nullptr);

    // abierto is the kind the dialog must open on, and tipos the kinds chosen one after the other.
    // The sequence starts with a different kind, because choosing the current item again emits no
    // change, and ends on abierto, which allows the comparison with the opening list. The facade
    // goes from "Fachadas" to "Suelos", "Cubiertas" and back.
    const struct {
        Muro* muro;
        std::string abierto;
        std::vector<std::string> tipos;
    } casos[] = {
        {estar, "Suelos", {"Cerramientos en contacto con el terreno", "Suelos"}},
        {fachada, "Fachadas", {"Suelos", "Cubiertas", "Fachadas"}},
    };
    for (const auto& caso : casos) {
        std::string construccion;
        caso.muro->ObtenerTexto("Construcción", construccion);
        const ObjetoBase* propia = BuscarConstruccionDeMuro(construccion);
        ASSERT_NE(propia, nullptr) << caso.muro->ObtenerNombre();
        const std::string completo = NombreCompletoDe(*propia);
        // The expectations inside the lambda count only if it runs; this flag, checked after
        // EditarMuro, makes the test fail when no dialog appeared.
        bool visto = false;
        AlMostrarse([&](QDialog& d) {
            visto = true;
            QComboBox& tipo = Control<QComboBox>(d, "cbTipoCerramiento");
            QComboBox& lista = Control<QComboBox>(d, "cbConstruccion");
            EXPECT_EQ(TextoModelo(tipo.currentText()), caso.abierto);
            EXPECT_EQ(TextoModelo(lista.currentText()), completo);
            ComprobarConstrucciones(lista, caso.abierto, completo);
            const ListaTextos apertura = Elementos(lista);
            if (caso.abierto == "Suelos") {
                EXPECT_EQ(std::count(apertura.begin(), apertura.end(), solera), 1);
            }
            for (const std::string& otro : caso.tipos) {
                const int indice = tipo.findText(TextoModelo(otro));
                EXPECT_GE(indice, 0) << otro;  // not ASSERT: the dialog must still close
                tipo.setCurrentIndex(indice);
                // The wall's own construction is an extra item of its own kind alone, so for the
                // other kinds the box has to match the library's group exactly.
                ComprobarConstrucciones(lista, otro, otro == caso.abierto ? completo : "");
                // A change of kind leaves no construction chosen, and coming back to the first
                // kind does not restore the earlier choice.
                EXPECT_EQ(lista.currentIndex(), -1) << otro;
                const ListaTextos ahora = Elementos(lista);
                EXPECT_EQ(std::count(ahora.begin(), ahora.end(), solera), otro == "Suelos" ? 1 : 0)
                    << otro;
            }
            // Compares the items in order, not as sets, so going away and back must rebuild the
            // very same list.
            EXPECT_EQ(Elementos(lista), apertura);
            // Needed because the changes of kind left the box at -1. The item is found by the full
            // name, while the wall must afterwards hold the name it had in construccion.
            lista.setCurrentIndex(lista.findText(TextoModelo(completo)));
            Pulsar(d, "btnAceptar");
        });
        aplicacion_.EditarMuro(*caso.muro);
        EXPECT_TRUE(visto);
        std::string despues;
        caso.muro->ObtenerTexto("Construcción", despues);
        EXPECT_EQ(despues, construccion) << caso.muro->ObtenerNombre();
        std::string grupo;
        caso.muro->ObtenerTexto("Grupo", grupo);
        EXPECT_EQ(grupo, caso.abierto) << caso.muro->ObtenerNombre();
    }
}

}  // namespace
