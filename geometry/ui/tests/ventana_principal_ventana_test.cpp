// The geometry window on screen: the sample project opens in it through the presenter (tree and
// 3-D view), a tree click shows the node's floor and marks it, and so does a move of the tree's
// selection by the arrow keys, a double click on a wall offers the wall's menu and its "Eliminar"
// removes it, "Aceptar" takes the window out of sight, and a left click on the tree panel's rim
// creates the slabs.

#include <vtkActor.h>
#include <vtkProperty.h>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "enclosures/generar_muros.h"
#include "enclosures/quitar_cerramiento.h"
#include "envelope/muro.h"
#include "geometry/escena/colores_escena.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/principal/tipos_elemento.h"
#include "geometry/ui/arbol_geometria.h"
#include "geometry/ui/tests/prueba_ventana.h"
#include "model/espacio.h"
#include "model/hijos.h"

namespace {

// The captions of a menu's actions, in order.
std::vector<std::string> Titulos(const QMenu& menu) {
    std::vector<std::string> titulos;
    for (const QAction* accion : menu.actions()) {
        titulos.push_back(accion->text().toStdString());
    }
    return titulos;
}

QAction* Accion(const QMenu& menu, const std::string& titulo) {
    for (QAction* accion : menu.actions()) {
        if (accion->text().toStdString() == titulo) {
            return accion;
        }
    }
    return nullptr;
}

class Ventana : public PruebaVentana {
  protected:
    // The first exterior wall of the first floor and its drawing's middle, as the view shows it.
    ObjetoBase* ParedDeLaPrimeraPlanta() {
        ObjetoBase& planta = *ElEdificio().ObtenerHijo(0);
        for (int i = 0; i < planta.NumeroHijos(); ++i) {
            ObjetoBase& espacio = *planta.ObtenerHijo(i);
            for (int j = 0; j < espacio.NumeroHijos(); ++j) {
                if (espacio.ObtenerHijo(j)->ObtenerTipo() == tipo_elemento::kParedExterior) {
                    return espacio.ObtenerHijo(j);
                }
            }
        }
        return nullptr;
    }
};

TEST_F(Ventana, TheSampleOpensWithItsTreeAndItsBuildingInTheView) {
    AbrirMuestra();
    // The tree lists the project, the building, every floor and space.
    std::vector<std::string> esperados;
    for (const NodoArbol* nodo : ventana_->Estado().arbol.Nodos()) {
        esperados.push_back(nodo->texto);
    }
    std::vector<std::string> mostrados;
    for (QTreeWidgetItemIterator it(ventana_->tvGeometria()); *it != nullptr; ++it) {
        mostrados.push_back(plataforma::Cp1252DesdeUtf8((*it)->text(0).toStdString()));
        EXPECT_TRUE((*it)->isExpanded() || (*it)->childCount() == 0);
    }
    EXPECT_EQ(mostrados, esperados);
    EXPECT_GT(mostrados.size(), 4U);
    EXPECT_NE(ItemDe("Edificio"), nullptr);
    EXPECT_EQ(ventana_->cbListaPlantas()->currentText().toStdString(),
              ElEdificio().ObtenerHijo(0)->ObtenerNombre());

    // A screenshot of the view shows the plan of the first floor over the white background.
    const QImage imagen = ventana_->VentanaVisualizacion()->grabFramebuffer();
    ASSERT_FALSE(imagen.isNull());
    int blancos = 0;
    std::set<QRgb> colores;
    for (int y = 0; y < imagen.height(); y += 2) {
        for (int x = 0; x < imagen.width(); x += 2) {
            const QRgb c = imagen.pixel(x, y) & 0xFFFFFFU;
            blancos += c == 0xFFFFFFU ? 1 : 0;
            colores.insert(c);
        }
    }
    const int muestras = ((imagen.height() + 1) / 2) * ((imagen.width() + 1) / 2);
    EXPECT_LT(blancos, muestras * 95 / 100);
    EXPECT_GT(colores.size(), 4U);
    EXPECT_TRUE(invariantes::ComprobarArbol(ventana_->Estado()));
}

TEST_F(Ventana, ATreeClickShowsTheNodesFloorAndMarksItsElement) {
    AbrirMuestra();
    ASSERT_GE(ElEdificio().NumeroHijos(), 2);
    ObjetoBase& segunda = *ElEdificio().ObtenerHijo(1);
    ObjetoBase& espacio = *segunda.ObtenerHijo(0);
    PulsarNodo(espacio.ObtenerNombre());
    EXPECT_EQ(ventana_->Estado().plantaActual, segunda.ObtenerNombre());
    EXPECT_EQ(ventana_->cbListaPlantas()->currentText().toStdString(), segunda.ObtenerNombre());
    EXPECT_EQ(ventana_->Escena().IdResaltado(), espacio.ObtenerIdDibujo());
    int mostrados = 0;
    for (const poligono& r : ventana_->Escena().Registros()) {
        if (r.estado == 1 && r.idDibujo != espacio.ObtenerIdDibujo()) {
            EXPECT_EQ(r.nombrePlanta, segunda.ObtenerNombre()) << r.nombreElemento;
            ++mostrados;
        }
    }
    EXPECT_GT(mostrados, 0);
    ASSERT_NE(ventana_->tvGeometria()->currentItem(), nullptr);
    EXPECT_EQ(ventana_->tvGeometria()->currentItem(), ItemDe(espacio.ObtenerNombre()));
}

// Whether the actor's surface has this colour, as VTK gives it back from its lighting terms.
bool TieneColor(vtkActor* actor, const ColorRGB& color) {
    ColorRGB c{};
    actor->GetProperty()->GetColor(c.data());
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (std::abs(c[i] - color[i]) > 1e-9) {
            return false;
        }
    }
    return true;
}

// The floor a floor or space node lies on, by the tree's nesting.
std::string PlantaDelNodo(const NodoArbol& nodo) {
    return nodo.elemento != nullptr && nodo.elemento->ObtenerTipo() == tipo_elemento::kPlanta
               ? nodo.texto
               : nodo.padre->texto;
}

TEST_F(Ventana, TheArrowKeysMoveTheMarkWithTheTreesSelection) {
    AbrirMuestra();
    ASSERT_GE(ElEdificio().NumeroHijos(), 2);
    ObjetoBase& primera = *ElEdificio().ObtenerHijo(0);
    PulsarNodo(primera.ObtenerNombre());
    ASSERT_EQ(ventana_->Escena().IdResaltado(), primera.ObtenerIdDibujo());
    ArbolGeometria* arbol = ventana_->tvGeometria();
    arbol->setFocus();

    // Down through every floor and space to the last node, then up again to the first floor.
    const std::vector<NodoArbol*> nodos = ventana_->Estado().arbol.Nodos();
    const auto desde = std::find_if(nodos.begin(), nodos.end(),
                                    [&](const NodoArbol* n) { return n->elemento == &primera; });
    ASSERT_NE(desde, nodos.end());
    std::vector<const NodoArbol*> recorrido(desde + 1, nodos.end());
    recorrido.insert(recorrido.end(), nodos.rbegin() + 1, std::make_reverse_iterator(desde));
    ASSERT_GT(recorrido.size(), 4U);
    std::set<std::string> plantasVistas;
    int anterior = primera.ObtenerIdDibujo();
    for (std::size_t i = 0; i < recorrido.size(); ++i) {
        const NodoArbol& nodo = *recorrido[i];
        const bool bajando = i < static_cast<std::size_t>(nodos.end() - desde) - 1;
        QTest::keyClick(arbol, bajando ? Qt::Key_Down : Qt::Key_Up);
        Esperar();
        ASSERT_NE(nodo.elemento, nullptr) << nodo.texto;
        const int id = nodo.elemento->ObtenerIdDibujo();
        SCOPED_TRACE(nodo.texto);
        EXPECT_EQ(arbol->currentItem(), ItemDe(nodo.texto));
        EXPECT_EQ(ventana_->Estado().arbol.seleccionado, &nodo);
        EXPECT_EQ(ventana_->Escena().IdResaltado(), id);
        // The new element is drawn red, the one marked before in its own colour again.
        const poligono* marcado = ventana_->Escena().BuscarRegistro(id);
        ASSERT_NE(marcado, nullptr);
        EXPECT_TRUE(TieneColor(marcado->actorSuperficie, kColorResaltado));
        const poligono* suelto = ventana_->Escena().BuscarRegistro(anterior);
        ASSERT_NE(suelto, nullptr);
        EXPECT_TRUE(TieneColor(suelto->actorSuperficie, *ColorSuperficie(suelto->tipo)))
            << suelto->nombreElemento;
        // The node's floor is the one shown.
        EXPECT_EQ(ventana_->Estado().plantaActual, PlantaDelNodo(nodo));
        plantasVistas.insert(ventana_->Estado().plantaActual);
        anterior = id;
    }
    EXPECT_EQ(plantasVistas.size(), static_cast<std::size_t>(ElEdificio().NumeroHijos()));
    EXPECT_EQ(ventana_->Escena().IdResaltado(), primera.ObtenerIdDibujo());
    EXPECT_TRUE(invariantes::ComprobarArbol(ventana_->Estado()));
}

TEST_F(Ventana, ADoubleClickOnAWallOffersItsMenuAndEliminarRemovesIt) {
    AbrirMuestra();
    ObjetoBase* pared = ParedDeLaPrimeraPlanta();
    ASSERT_NE(pared, nullptr);
    const std::string nombre = pared->ObtenerNombre();
    const int id = pared->ObtenerIdDibujo();
    ObjetoBase* espacio = pared->ObtenerPadre();
    const invariantes::Captura antes(ventana_->Estado(), escena_);

    QTest::mouseDClick(ventana_->VentanaVisualizacion(), Qt::LeftButton, {}, PuntoDe(id));
    Esperar();
    QMenu* menu = ventana_->PopupMenu2();
    const auto titulos = Titulos(*menu);
    ASSERT_NE(std::find(titulos.begin(), titulos.end(), plataforma::Utf8DesdeCp1252(nombre)),
              titulos.end());
    QMenu* submenu = Accion(*menu, plataforma::Utf8DesdeCp1252(nombre))->menu();
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(Titulos(*submenu), (std::vector<std::string>{"Editar", "Eliminar", "Cambiar a..."}));
    menu->hide();

    // Opening the wall's submenu marks it, as a click on its entry does.
    emit submenu->aboutToShow();
    EXPECT_EQ(ventana_->Escena().IdResaltado(), id);

    Accion(*submenu, "Eliminar")->trigger();
    Esperar();
    EXPECT_EQ(Mensajes().size(), 1U);  // the confirmation, answered Yes
    EXPECT_EQ(HijoPorNombre(*espacio, nombre), nullptr);
    EXPECT_EQ(ventana_->Escena().BuscarRegistro(id), nullptr);
    EXPECT_TRUE(invariantes::ComprobarArbol(ventana_->Estado()));
    EXPECT_TRUE(invariantes::ComprobarPoligonos(antes, ventana_->Estado()));
}

TEST_F(Ventana, ADoubleClickOnTheBackgroundOpensNoMenuAndClearsTheSelection) {
    AbrirMuestra();
    PulsarNodo(ElEdificio().ObtenerHijo(0)->ObtenerNombre());
    ASSERT_NE(ventana_->Estado().arbol.seleccionado, nullptr);
    QTest::mouseDClick(ventana_->VentanaVisualizacion(), Qt::LeftButton, {}, QPoint(2, 2));
    Esperar();
    EXPECT_TRUE(ventana_->PopupMenu2()->actions().isEmpty());
    EXPECT_EQ(ventana_->Escena().IdResaltado(), -1);
    EXPECT_EQ(ventana_->Estado().arbol.seleccionado, nullptr);
    EXPECT_TRUE(ventana_->tvGeometria()->selectedItems().isEmpty());
}

TEST_F(Ventana, AceptarTakesTheWindowOutOfSightAndDefinirBringsItBackAsItWas) {
    AbrirMuestra();
    EXPECT_FALSE(ventana_->Button1()->isVisible());
    ventana_->MostrarBotonAceptar();
    Esperar();
    EXPECT_TRUE(ventana_->Button1()->isVisible());
    QSignalSpy aceptado(ventana_, &TforVentanaPrincipal::Aceptado);
    ElEdificio().PonerReal("Ángulo", 12.6F);  // the show's rounding does not run again
    QTest::mouseClick(ventana_->Button1(), Qt::LeftButton);
    EXPECT_FALSE(ventana_->isVisible());
    EXPECT_EQ(aceptado.count(), 1);
    ventana_->Definir();
    EXPECT_TRUE(ventana_->isVisible());
    float angulo = 0.0F;
    ElEdificio().ObtenerReal("Ángulo", angulo);
    EXPECT_FLOAT_EQ(angulo, 12.6F);
}

TEST_F(Ventana, TheToolButtonsFollowTheToolsAndTheCursorShowsThem) {
    AbrirMuestra();
    QToolButton* desplazar = ventana_->Boton("btnDesplazar");
    QToolButton* zoom = ventana_->Boton("btnZoom");
    QToolButton* trackball = ventana_->Boton("btnTrackball");
    QTest::mouseClick(trackball, Qt::LeftButton);
    EXPECT_TRUE(trackball->isChecked());
    EXPECT_EQ(ventana_->VentanaVisualizacion()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(desplazar, Qt::LeftButton);
    EXPECT_TRUE(desplazar->isChecked());
    EXPECT_FALSE(trackball->isChecked());
    EXPECT_EQ(ventana_->VentanaVisualizacion()->cursor().shape(), Qt::SizeAllCursor);
    QTest::mouseClick(zoom, Qt::LeftButton);
    EXPECT_FALSE(desplazar->isChecked());
    EXPECT_TRUE(zoom->isChecked());
    EXPECT_EQ(ventana_->VentanaVisualizacion()->cursor().shape(), Qt::SplitVCursor);
    QTest::mouseClick(zoom, Qt::LeftButton);
    EXPECT_FALSE(zoom->isChecked());
    EXPECT_EQ(ventana_->VentanaVisualizacion()->cursor().shape(), Qt::ArrowCursor);

    QToolButton* arbol = ventana_->Boton("btnTree");
    EXPECT_TRUE(arbol->isChecked());
    QTest::mouseClick(arbol, Qt::LeftButton);
    EXPECT_FALSE(ventana_->Panel1()->isVisible());
    QTest::mouseClick(arbol, Qt::LeftButton);
    EXPECT_TRUE(ventana_->Panel1()->isVisible());
}

// Every element below the building: floors, spaces, enclosures and windows.
int Elementos(const ObjetoBase& padre) {
    int n = padre.NumeroHijos();
    for (int i = 0; i < padre.NumeroHijos(); ++i) {
        n += Elementos(*padre.ObtenerHijo(i));
    }
    return n;
}

// Every slab place of the sample holds the host's enclosure; without the living room's ground
// floor, the slab generation has one to make.
TEST_F(Ventana, OnlyTheLeftButtonOnTheTreePanelsRimCreatesTheSlabs) {
    AbrirMuestra();
    auto& estar = dynamic_cast<Espacio&>(
        *ElEdificio().BuscarPorNombre("Planta-Baja")->BuscarPorNombre("Estar-Cocina"));
    QuitarCerramiento(estar, *estar.BuscarPorNombre("Solera-Estar"));
    const int antes = Elementos(ElEdificio());
    const QPoint borde(1, 1);
    for (const Qt::MouseButton boton : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(ventana_->Panel1(), boton, {}, borde);
        Esperar();
        EXPECT_EQ(Elementos(ElEdificio()), antes) << boton;
        EXPECT_EQ(BuscarSuelo(estar), nullptr) << boton;
    }
    QTest::mouseClick(ventana_->Panel1(), Qt::LeftButton, {}, borde);
    Esperar();
    EXPECT_EQ(Elementos(ElEdificio()), antes + 1);
    ASSERT_NE(BuscarSuelo(estar), nullptr);
    EXPECT_EQ(BuscarSuelo(estar)->ObtenerTipo(), 6);
}

TEST_F(Ventana, ATreeDoubleClickOpensTheEditView) {
    AbrirMuestra();
    ObjetoBase& planta = *ElEdificio().ObtenerHijo(0);
    QTreeWidgetItem* item = ItemDe(planta.ObtenerNombre());
    ASSERT_NE(item, nullptr);
    DobleClicEnItem(*item);
    EXPECT_EQ(vistas_.pedidas, std::vector<std::string>{"Planta " + planta.ObtenerNombre()});
    EXPECT_TRUE(ItemDe(planta.ObtenerNombre())->isExpanded());
}

}  // namespace
