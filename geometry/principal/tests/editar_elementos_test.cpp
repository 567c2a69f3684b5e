// The edit commands: which view each opens, and what the window refreshes afterwards.

#include "geometry/principal/editar_elementos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/principal/tests/prueba_comandos.h"
#include "geometry/principal/tests/vistas_grabadoras.h"
#include "geometry/principal/tipos_elemento.h"

namespace {

// Drives the two ways of opening an element's view, the menu's EditarElemento and the tree's
// double click, against recording views instead of real windows. SetUp imports the sample and
// fills the tree, then keeps its first floor and that floor's first space. A test may install an
// edit that the views apply to the element they are given, and then checks the views requested,
// the messages, the scene calls and the selected node. The tree must be filled before any node is
// looked up by its text.
class Edicion : public PruebaComandos {
  protected:
    void SetUp() override {
        PruebaComandos::SetUp();
        ImportarMuestra();
        RellenarArbol(*estado_);
        planta_ = dynamic_cast<Planta*>(ElEdificio().ObtenerHijo(0));
        ASSERT_NE(planta_, nullptr);
        espacio_ = dynamic_cast<Espacio*>(planta_->ObtenerHijo(0));
        ASSERT_NE(espacio_, nullptr);
    }

    // Nodes are found by their visible text, so a test that renames an element or a node must look
    // it up by the text it has at that moment.
    NodoArbol* Nodo(const std::string& texto) {
        for (NodoArbol* nodo : estado_->arbol.Nodos()) {
            if (nodo->texto == texto) {
                return nodo;
            }
        }
        ADD_FAILURE() << "sin nodo " << texto;
        return nullptr;
    }

    // The icon is read after the command, so the result shows what the edit did to the node. The
    // node must exist, as its icon is read through the selection.
    int DobleClic(const std::string& texto) {
        estado_->arbol.seleccionado = Nodo(texto);
        tvGeometriaDblClick(*estado_, vistas_);
        return estado_->arbol.seleccionado->imagen;
    }

    // The first element of that kind below the floor, or null.
    ObjetoBase* DeTipo(int tipo) {
        for (int i = 0; i < planta_->NumeroHijos(); ++i) {
            ObjetoBase* espacio = planta_->ObtenerHijo(i);
            for (int j = 0; j < espacio->NumeroHijos(); ++j) {
                ObjetoBase* cerramiento = espacio->ObtenerHijo(j);
                if (cerramiento->ObtenerTipo() == tipo) {
                    return cerramiento;
                }
                // Windows hang one level deeper, from their enclosure. The enclosure is tested
                // before its children, so the search goes depth first and the first match in model
                // order wins.
                for (int k = 0; k < cerramiento->NumeroHijos(); ++k) {
                    if (cerramiento->ObtenerHijo(k)->ObtenerTipo() == tipo) {
                        return cerramiento->ObtenerHijo(k);
                    }
                }
            }
        }
        return nullptr;
    }

    // Keeps the requests in order as "Kind Name" and runs the `edicion` of the test, if set, on
    // the element.
    VistasGrabadoras vistas_;
    Planta* planta_ = nullptr;
    Espacio* espacio_ = nullptr;
};

TEST_F(Edicion, TheMenusEditOpensTheViewOfItsKindAndAWindowOpensNothing) {
    const invariantes::Captura antes(*estado_, escena_);
    ObjetoBase* pared = DeTipo(tipo_elemento::kParedExterior);
    ObjetoBase* ventana = DeTipo(tipo_elemento::kVentana);
    ASSERT_NE(pared, nullptr);
    ASSERT_NE(ventana, nullptr);

    // The window goes first, while the list is still empty, so a view opened for it can't be
    // confused with those of the floor and the wall.
    EditarElemento(*estado_, vistas_, Registro(*ventana));
    EXPECT_TRUE(vistas_.pedidas.empty());

    // Counted just before the floor's edit: the one added call must be the redraw, so a further
    // scene call by that command would fail the test.
    const std::size_t llamadas = escena_.Llamadas().size();
    EditarElemento(*estado_, vistas_, Registro(*planta_));
    EXPECT_EQ(escena_.Llamadas().size(), llamadas + 1);
    EXPECT_EQ(escena_.Llamadas().back().operacion, OperacionEscena::Redibujar);
    EditarElemento(*estado_, vistas_, Registro(*pared));
    EXPECT_EQ(vistas_.pedidas, (std::vector<std::string>{"Planta " + planta_->ObtenerNombre(),
                                                         "Muro " + pared->ObtenerNombre()}));
    EXPECT_TRUE(invariantes::Comprobar(antes, *estado_, escena_));
}

TEST_F(Edicion, ASpaceEditedFromTheMenuRenamesTheSelectedNode) {
    // Copied before the edit, which changes the name. The view is requested under the old name,
    // and only the node's text ends with the new one.
    const std::string anterior = espacio_->ObtenerNombre();
    estado_->arbol.seleccionado = Nodo(anterior);
    vistas_.edicion = [](ObjetoBase& e) { e.PonerTexto("Nombre", "Salón nuevo"); };
    EditarElemento(*estado_, vistas_, Registro(*espacio_));
    EXPECT_EQ(vistas_.pedidas, std::vector<std::string>{"Espacio " + anterior});
    EXPECT_EQ(estado_->arbol.seleccionado->texto, "Salón nuevo");
}

TEST_F(Edicion, TheTreesDoubleClickOpensTheNodesViewAndItsIconFollowsTheFlags) {
    // One edit serves the three kinds: the dynamic cast picks the branch, and only the space also
    // stops inheriting.
    vistas_.edicion = [](ObjetoBase& e) {
        if (auto* edificio = dynamic_cast<Edificio*>(&e)) {
            edificio->ventilacionActiva = true;
        } else if (auto* planta = dynamic_cast<Planta*>(&e)) {
            planta->ventilacionActiva = true;
        } else if (auto* espacio = dynamic_cast<Espacio*>(&e)) {
            espacio->ventilacionActiva = true;
            espacio->noHeredar = true;
        }
    };
    EXPECT_EQ(DobleClic("Edificio"), kImagenEdificioVentilado);
    EXPECT_EQ(DobleClic(planta_->ObtenerNombre()), kImagenPlantaVentilada);
    // The space has both flags set, and its icon is the one for no inheritance, so that flag wins
    // over active ventilation.
    EXPECT_EQ(DobleClic(espacio_->ObtenerNombre()), kImagenEspacioSinHerencia);
    EXPECT_EQ(vistas_.pedidas,
              (std::vector<std::string>{"Edificio Edificio", "Planta " + planta_->ObtenerNombre(),
                                        "Espacio " + espacio_->ObtenerNombre()}));
    EXPECT_TRUE(Mensajes().empty());
}

TEST_F(Edicion, ANonHabitableSpaceIsRefusedWithAWarning) {
    espacio_->PonerTexto("TipoEspacio", "No habitable");
    // The refusal depends on the TipoEspacio text. No view opens, so the node keeps its plain
    // space icon.
    const int imagen = DobleClic(espacio_->ObtenerNombre());
    EXPECT_EQ(imagen, kImagenEspacio);
    EXPECT_TRUE(vistas_.pedidas.empty());
    EXPECT_EQ(Mensajes(), std::vector<std::string>{"Advertencia: No se pueden definir elementos de "
                                                   "ventilación en los espacios no habitables"});
}

TEST_F(Edicion, ANodeWhoseElementIsGoneOrTheProjectNodeOpensNothing) {
    NodoArbol* nodo = Nodo(espacio_->ObtenerNombre());
    // Only the node's text changes, not the space's name, so the node now names an element that
    // the model doesn't have.
    nodo->texto = "Sin espacio";
    DobleClic("Sin espacio");
    DobleClic(estado_->arbol.raiz->texto);
    // With no selection the command is called directly, because DobleClic sets a node and reads
    // its icon afterwards.
    estado_->arbol.seleccionado = nullptr;
    tvGeometriaDblClick(*estado_, vistas_);
    EXPECT_TRUE(vistas_.pedidas.empty());
    EXPECT_TRUE(Mensajes().empty());
}

}  // namespace
