/*
 * Checks that the building, the drawings recorded by the scene, the polygon library and the
 * element tree agree with one another. Each check gathers its failures as text in a list, and
 * Resultado turns the list into one test result, so a single run reports all that it found. A
 * Captura has to be made before the operation under test, because the polygon check excuses only
 * what was already unused then. The scene and tree checks index the building afresh each time and
 * compare possibly dead elements by address before anything is read from them.
 */
#include "geometry/principal/tests/invariantes_modelo.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "common/bd_poligonos.h"
#include "common/escena_registrada.h"
#include "envelope/ventana.h"
#include "generaldata/datos_generales.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/tests/lugares_cerramientos.h"
#include "model/edificio.h"

namespace invariantes {

namespace {

// A state without a building of its own falls back on the one registered as "Edificio". The
// reference is not const, even from a const state, because the tree comparison takes its parents
// as non-const.
Edificio& ElEdificio(const EstadoVentanaPrincipal& estado) {
    return estado.edificio != nullptr ? *estado.edificio : ObtenerEdificio("Edificio");
}

// Captura and FallosPoligonos both go through here, so they look at the same library as long as
// the state keeps its pointer.
bdPoligonos& LosPoligonos(const EstadoVentanaPrincipal& estado) {
    return estado.poligonos != nullptr ? *estado.poligonos : bdPoligonos::Instancia();
}

// The elements of the building by drawing id, and the windows by the ids of their shading solids.
struct Modelo {
    // The index is a snapshot: it holds plain pointers and goes stale once the model changes. The
    // building itself is not entered, only what hangs from it.
    explicit Modelo(const Edificio& edificio) { Anadir(edificio, 1); }

    // Only the address is looked up, so a pointer to a deleted element may be passed. Null gives
    // false.
    bool Vivo(const ObjetoBase* elemento) const { return vivos.count(elemento) != 0; }

    std::set<const ObjetoBase*> vivos;
    std::map<int, const ObjetoBase*> porId;
    std::map<int, const ObjetoBase*> sombreamientos;

  private:
    // The children of `padre` are at `nivel`: 1 floors, 2 spaces, 3 enclosures, 4 windows.
    void Anadir(const ObjetoBase& padre, int nivel) {
        for (int i = 0; i < padre.NumeroHijos(); ++i) {
            const ObjetoBase* hijo = padre.ObtenerHijo(i);
            vivos.insert(hijo);
            // emplace keeps the first element of an id. If A and B both bear id 7, the entry stays
            // with A, and a drawing of B under 7 is reported as leading to another object.
            porId.emplace(hijo->ObtenerIdDibujo(), hijo);
            if (const auto* ventana = dynamic_cast<const Ventana*>(hijo)) {
                for (const int id : {ventana->ObtenerIdOverhang(), ventana->ObtenerIdRightFin(),
                                     ventana->ObtenerIdLeftFin()}) {
                    sombreamientos.emplace(id, hijo);
                }
            }
            // Windows at level 4 are entered, but nothing below them is.
            if (nivel < 4) {
                Anadir(*hijo, nivel + 1);
            }
        }
    }
};

// The scene's drawings as its calls left them, in the order of their addition.
struct Dibujo {
    int id = 0;
    // As recorded at the time of the call, so the object may be gone by now. It is compared by
    // address and not dereferenced.
    const ObjetoBase* objeto = nullptr;
    // Tells which index of Modelo the id is looked up in: the shading solids or the elements.
    bool sombreamiento = false;
    std::string nombre;
};

// Replays the recorded calls. Adding 5, adding 6 and removing 5 leaves 6 alone. Adding 5 twice and
// removing it once leaves one drawing of 5, so a repeated addition stays visible to the check.
std::vector<Dibujo> DibujosDeLaEscena(const EscenaRegistrada& escena) {
    std::vector<Dibujo> dibujos;
    for (const LlamadaEscena& llamada : escena.Llamadas()) {
        switch (llamada.operacion) {
            case OperacionEscena::Anadir:
            case OperacionEscena::Sombreamiento:
                dibujos.push_back({llamada.id, llamada.objeto,
                                   llamada.operacion == OperacionEscena::Sombreamiento,
                                   llamada.elemento});
                break;
            case OperacionEscena::Eliminar: {
                const auto it = std::find_if(dibujos.begin(), dibujos.end(),
                                             [&](const Dibujo& d) { return d.id == llamada.id; });
                // Removing an id that has no drawing at that point changes nothing.
                if (it != dibujos.end()) {
                    dibujos.erase(it);
                }
                break;
            }
            default:
                break;
        }
    }
    return dibujos;
}

::testing::AssertionResult Resultado(const std::vector<std::string>& fallos) {
    if (fallos.empty()) {
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult resultado = ::testing::AssertionFailure();
    for (const std::string& fallo : fallos) {
        resultado << "\n  " << fallo;
    }
    return resultado;
}

// The nodes under `nodo` must be the children of `padre` in order, named as they are; with
// `hijosDeNivel` their own nodes are compared with their children in turn. A node's element is
// looked at only once it is known to be alive.
void CompararNodos(const NodoArbol& nodo, ObjetoBase& padre, const Modelo& modelo,
                   bool hijosDeNivel, std::vector<std::string>& fallos) {
    const std::string donde = "tree node \"" + nodo.texto + "\": ";
    const int elementos = padre.NumeroHijos();
    for (std::size_t i = 0; i < nodo.hijos.size(); ++i) {
        const NodoArbol& hijo = *nodo.hijos[i];
        const int indice = static_cast<int>(i);
        // This has to come first: past it the node's element is known to exist. A dead node still
        // takes up its place. With elements A, C and nodes A, dead B, C, the second node is
        // reported as not in the model and the third, at index 2 of 2 elements, as having no
        // element of its place.
        if (!modelo.Vivo(hijo.elemento)) {
            fallos.push_back(donde + "child \"" + hijo.texto +
                             "\" stands for an element that is not in the model");
            continue;
        }
        if (indice >= elementos) {
            fallos.push_back(donde + "child \"" + hijo.texto + "\" has no element of its place");
            continue;
        }
        ObjetoBase& elemento = *padre.ObtenerHijo(indice);
        const std::string nombre = elemento.ObtenerNombre();
        // The element is held against what the lookup by name returns, not against the child at
        // this index. Where siblings share a name, their nodes are all expected to stand for the
        // one the lookup gives.
        if (hijo.texto != nombre || hijo.elemento != padre.BuscarPorNombre(nombre)) {
            fallos.push_back(donde + "child " + std::to_string(indice) + " is \"" + hijo.texto +
                             "\", the model's is \"" + nombre + "\"");
            continue;
        }
        if (hijo.padre != &nodo) {
            fallos.push_back(donde + "child \"" + hijo.texto + "\" names another parent");
        }
        // A wrong parent does not stop the comparison below it. The nested call passes false, so
        // starting from the building the floors and their spaces are compared, and a space with
        // child nodes is a failure.
        if (hijosDeNivel) {
            CompararNodos(hijo, elemento, modelo, false, fallos);
        } else if (!hijo.hijos.empty()) {
            fallos.push_back(donde + "child \"" + hijo.texto + "\" has child nodes");
        }
    }
    // Elements beyond the last node: with one node and three elements, those at 1 and 2 are
    // reported.
    for (int i = static_cast<int>(nodo.hijos.size()); i < elementos; ++i) {
        fallos.push_back(donde + "no node for \"" + padre.ObtenerHijo(i)->ObtenerNombre() + "\"");
    }
}

void FallosEscena(const EstadoVentanaPrincipal& estado, const EscenaRegistrada& escena,
                  std::vector<std::string>& fallos) {
    const Modelo modelo(ElEdificio(estado));
    // The check runs from the drawings to the model, so an element without a drawing is not
    // reported.
    for (const Dibujo& dibujo : DibujosDeLaEscena(escena)) {
        const std::string cual =
            "drawing " + std::to_string(dibujo.id) + " \"" + dibujo.nombre + "\"";
        // Shading solids bear ids of their own, kept apart from the element ids, so they skip the
        // lookup below.
        if (dibujo.sombreamiento) {
            if (modelo.sombreamientos.count(dibujo.id) == 0) {
                fallos.push_back(cual + ": shading solid of no window of the model");
            }
            continue;
        }
        const auto elemento = modelo.porId.find(dibujo.id);
        if (elemento == modelo.porId.end()) {
            fallos.push_back(cual + ": no element of the model bears its id");
        } else if (elemento->second != dibujo.objeto) {
            fallos.push_back(cual + ": leads to another object than the element of its id");
        }
    }
}

void FallosPoligonos(const Captura& antes, const EstadoVentanaPrincipal& estado,
                     std::vector<std::string>& fallos) {
    const Edificio& edificio = ElEdificio(estado);
    const bdPoligonos& poligonos = LosPoligonos(estado);
    // A state without a current outline has nothing to look for and counts as present.
    bool actualPresente = estado.poligonoPlantaActual == nullptr;
    for (int i = 0; i < poligonos.NumeroHijos(); ++i) {
        const ObjetoBase* poligono = poligonos.ObtenerHijo(i);
        actualPresente = actualPresente || poligono == estado.poligonoPlantaActual;
        const std::string nombre = poligono->ObtenerNombre();
        // A polygon used once at the capture and by nothing now is a failure; one already unused
        // at the capture is not. One that is new since then and unused fails too.
        if (edificio.ContarUsosPoligono(nombre) == 0 && antes.poligonosSinUso.count(nombre) == 0) {
            fallos.push_back("polygon \"" + nombre +
                             "\" is used by no element and was used before");
        }
    }
    if (!actualPresente) {
        fallos.push_back("the current floor's outline is no longer in the polygon library");
    }
}

void FallosArbol(const EstadoVentanaPrincipal& estado, std::vector<std::string>& fallos) {
    const ArbolElementos& arbol = estado.arbol;
    // Without general data there is no project name for a root, so the tree must be empty and
    // nothing more is compared.
    if (estado.datosGenerales == nullptr) {
        if (arbol.raiz != nullptr) {
            fallos.push_back("a tree without general data");
        }
        return;
    }
    if (arbol.raiz == nullptr) {
        fallos.push_back("no tree");
        return;
    }
    std::string proyecto;
    estado.datosGenerales->ObtenerTexto("NomPro", proyecto);
    if (arbol.raiz->texto != proyecto) {
        fallos.push_back("the root is \"" + arbol.raiz->texto + "\", the project is \"" + proyecto +
                         "\"");
    }
    // The size is tested first, so that the first child is read only when it exists. The building
    // node must carry no element, which is why the comparison starts with its children. A failure
    // returns, since there would be no node to compare from.
    if (arbol.raiz->hijos.size() != 1 || arbol.raiz->hijos[0]->texto != "Edificio" ||
        arbol.raiz->hijos[0]->elemento != nullptr) {
        fallos.push_back("the root does not hold the building node alone");
        return;
    }
    Edificio& edificio = ElEdificio(estado);
    CompararNodos(*arbol.raiz->hijos[0], edificio, Modelo(edificio), true, fallos);
    // No selection is valid. Otherwise the pointer is searched for among the tree's nodes without
    // being dereferenced, so a node left over from an earlier tree is caught.
    if (arbol.seleccionado != nullptr) {
        const std::vector<NodoArbol*> nodos = arbol.Nodos();
        if (std::find(nodos.begin(), nodos.end(), arbol.seleccionado) == nodos.end()) {
            fallos.push_back("the selected node is not in the tree");
        }
    }
}

}  // namespace

Captura::Captura(const EstadoVentanaPrincipal& estado, const EscenaRegistrada&) {
    const Edificio& edificio = ElEdificio(estado);
    const bdPoligonos& poligonos = LosPoligonos(estado);
    // Names are kept rather than pointers, so the capture still holds after polygons are deleted
    // or created again.
    for (int i = 0; i < poligonos.NumeroHijos(); ++i) {
        const std::string nombre = poligonos.ObtenerHijo(i)->ObtenerNombre();
        if (edificio.ContarUsosPoligono(nombre) == 0) {
            poligonosSinUso.insert(nombre);
        }
    }
}

::testing::AssertionResult ComprobarEscena(const EstadoVentanaPrincipal& estado,
                                           const EscenaRegistrada& escena) {
    std::vector<std::string> fallos;
    FallosEscena(estado, escena, fallos);
    return Resultado(fallos);
}

::testing::AssertionResult ComprobarPoligonos(const Captura& antes,
                                              const EstadoVentanaPrincipal& estado) {
    std::vector<std::string> fallos;
    FallosPoligonos(antes, estado, fallos);
    return Resultado(fallos);
}

::testing::AssertionResult ComprobarArbol(const EstadoVentanaPrincipal& estado) {
    std::vector<std::string> fallos;
    FallosArbol(estado, fallos);
    return Resultado(fallos);
}

::testing::AssertionResult ComprobarLugares(const EstadoVentanaPrincipal& estado) {
    return Resultado(FallosLugares(ElEdificio(estado)));
}

::testing::AssertionResult ComprobarCubiertas(const EstadoVentanaPrincipal& estado,
                                              const ObjetoBase& planta, Cara cara) {
    // Needs a floor and a face to look at, so it is called by itself and is not part of Comprobar.
    return Resultado(FallosDescubiertos(ElEdificio(estado), planta, cara));
}

::testing::AssertionResult Comprobar(const Captura& antes, const EstadoVentanaPrincipal& estado,
                                     const EscenaRegistrada& escena) {
    // The four checks write into one list, so a failure in the scene does not hide one in the
    // polygons, the tree or the places.
    std::vector<std::string> fallos;
    FallosEscena(estado, escena, fallos);
    FallosPoligonos(antes, estado, fallos);
    FallosArbol(estado, fallos);
    for (std::string& fallo : FallosLugares(ElEdificio(estado))) {
        fallos.push_back(std::move(fallo));
    }
    return Resultado(fallos);
}

}  // namespace invariantes
