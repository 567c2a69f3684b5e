/*
 * Classifies building elements by their exterior faces and the tilt of their surfaces, and builds
 * a table of contour edges. The edges of elements with an exterior face go in first; elements
 * without one are then attached to the edges they overlap, so the second pass depends on the first
 * being finished. Elements are identified in the table by their position in the element list,
 * which must therefore keep its order while the table is in use.
 */
#include "engine/checks/contornos_edificio.h"

#include <cmath>

#include "engine/core/poliarea.h"

namespace motor {

// A face is exterior when its id is zero or positive; a face with no entry in idCaras is not. cara
// must not be negative.
bool CaraExterior(const Elemento& elemento, int cara) {
    return cara < static_cast<int>(elemento.idCaras.size()) &&
           elemento.idCaras[static_cast<std::size_t>(cara)] >= 0;
}

bool TieneCaraExterior(const Elemento& elemento) {
    return CaraExterior(elemento, 0) || CaraExterior(elemento, 1);
}

bool EsInterior(const Elemento& elemento) {
    return !TieneCaraExterior(elemento);
}

bool CercaDelNivel(const Elemento& elemento) {
    const PoliArea* cara = elemento.superficies[Elemento::kCara1].get();
    if (cara == nullptr) {
        return false;
    }
    Vector3 n;
    cara->DameNormal(n);
    const double modulo = Modulo(n);
    // True when the surface is tilted less than 60° from horizontal: a 45° slope gives 0.71 and
    // passes, a vertical wall gives 0. The length test keeps a degenerate polygon from dividing by
    // zero.
    return modulo > 1e-10 && std::fabs(n.z) / modulo > 0.5;
}

bool ZonaDebajo(const Elemento& elemento, int cara) {
    const PoliArea* contorno =
        elemento.superficies[cara == 0 ? Elemento::kCara1 : Elemento::kCara2].get();
    Vector3 n;
    if (contorno != nullptr) {
        contorno->DameNormal(n);
    }
    return n.z < 0.0;
}

// Face 0 wins when both are exterior. The pointer stays owned by the element and can be null, so
// callers test it.
const PoliArea* ContornoExterior(const Elemento& elemento) {
    if (CaraExterior(elemento, 0)) {
        return elemento.superficies[Elemento::kCara1].get();
    }
    if (CaraExterior(elemento, 1)) {
        return elemento.superficies[Elemento::kCara2].get();
    }
    return nullptr;
}

std::vector<ElementContour> AristasDeContorno(const PoliArea& poligono) {
    std::vector<ElementContour> aristas;
    const PLinea* contorno = poligono.DameContorno(0);
    if (contorno == nullptr || contorno->NumeroNodos() < 2 || !contorno->Completo()) {
        return aristas;
    }
    const int m = contorno->NumeroNodos();
    aristas.reserve(static_cast<std::size_t>(m));
    for (int i = 1; i < m; ++i) {
        aristas.emplace_back(*contorno->Nodo(i - 1), *contorno->Nodo(i));
    }
    // The closing edge joins the last node to the first, so a triangle yields three edges, one per
    // node.
    aristas.emplace_back(*contorno->Nodo(m - 1), *contorno->Nodo(0));
    return aristas;
}

int CalcularCapacidadContornos(const TablaElementos& elementos, int multiplicador) {
    int nodos = 0;
    for (const auto& elemento : elementos) {
        const PoliArea* contorno = ContornoExterior(*elemento);
        if (contorno != nullptr && contorno->DameContorno(0) != nullptr) {
            nodos += contorno->DameContorno(0)->NumeroNodos();
        }
    }
    // One edge per node makes the node count an edge count: two four-node contours with a
    // multiplier of 2 reserve 16.
    return multiplicador * nodos;
}

TablaContornos ExtraerContornos(const TablaElementos& elementos, int multiplicador) {
    TablaContornos tabla;
    const int capacidad = CalcularCapacidadContornos(elementos, multiplicador);
    // A negative capacity would turn into an enormous size when cast, so it is reduced to 0.
    tabla.Reservar(static_cast<std::size_t>(capacidad > 0 ? capacidad : 0));
    for (std::size_t i = 0; i < elementos.size(); ++i) {
        const PoliArea* contorno = ContornoExterior(*elementos[i]);
        if (contorno == nullptr) {
            continue;
        }
        for (const auto& arista : AristasDeContorno(*contorno)) {
            tabla.InsertarContorno(arista, static_cast<int>(i));
        }
    }
    for (std::size_t i = 0; i < elementos.size(); ++i) {
        const Elemento& elemento = *elementos[i];
        const PoliArea* cara1 = elemento.superficies[Elemento::kCara1].get();
        if (!EsInterior(elemento) || cara1 == nullptr) {
            continue;
        }
        for (const auto& arista : AristasDeContorno(*cara1)) {
            // An interior edge creates no entry of its own; without an overlapping exterior edge
            // it leaves no trace.
            for (const int c : tabla.Solapados(arista)) {
                tabla[c].AnadirElemento(static_cast<int>(i));
            }
        }
    }
    return tabla;
}

}  // namespace motor
