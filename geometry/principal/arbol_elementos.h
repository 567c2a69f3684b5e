#pragma once
// The element tree of the geometry window as plain data: the project, the building, its floors
// and the spaces of each floor. Each node keeps its text, its image index (the image and the
// selected image are the same), the model element it stands for (none for the project and the
// building) and its children. Commands tell a node's kind by its image index; the Qt tree view
// only mirrors this tree.

#include <memory>
#include <string>
#include <vector>

class ObjetoBase;

// Image indices of the nodes.
inline constexpr int kImagenProyecto = 15;
inline constexpr int kImagenEdificio = 6;
inline constexpr int kImagenEdificioVentilado = 21;
inline constexpr int kImagenPlanta = 0;
inline constexpr int kImagenPlantaVentilada = 22;
inline constexpr int kImagenEspacio = 1;
inline constexpr int kImagenEspacioVentilado = 23;
inline constexpr int kImagenEspacioSinHerencia = 24;

bool EsNodoEdificio(int imagen);
bool EsNodoPlanta(int imagen);
bool EsNodoEspacio(int imagen);

struct NodoArbol {
    std::string texto;
    int imagen = 0;
    ObjetoBase* elemento = nullptr;  // valid until the model changes; the tree is rebuilt then
    NodoArbol* padre = nullptr;
    std::vector<std::unique_ptr<NodoArbol>> hijos;
    bool expandido = false;

    NodoArbol& AnadirHijo(std::string texto, int imagen, ObjetoBase* elemento);
};

// One selected node at a time, or none.
struct ArbolElementos {
    std::unique_ptr<NodoArbol> raiz;
    NodoArbol* seleccionado = nullptr;

    void Vaciar();
    // Every node, depth first in child order (the order the view lists them).
    std::vector<NodoArbol*> Nodos() const;
};
