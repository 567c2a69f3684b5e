/*
 * Changes the state of the list controls so that ticks, current index and shown text stay in step
 * with the items. Filling resets them together, and removing an item shifts ticks and index with
 * it. Text look-ups share one exact search, whose -1 for no match is also the mark for no
 * selection.
 */
#include "common/controles.h"

#include <algorithm>

namespace {

int IndiceExacto(const ListaTextos& elementos, std::string_view texto) {
    const auto it = std::find(elementos.begin(), elementos.end(), texto);
    return it == elementos.end() ? -1 : static_cast<int>(it - elementos.begin());
}

bool Valido(const ListaTextos& elementos, int indice) {
    return indice >= 0 && indice < static_cast<int>(elementos.size());
}

}  // namespace

void ListaMarcas::Llenar(const ListaTextos& textos) {
    elementos = textos;
    marcas.assign(elementos.size(), false);
    actual = -1;
}

void ListaMarcas::Anadir(std::string texto) {
    elementos.push_back(std::move(texto));
    marcas.push_back(false);
}

void ListaMarcas::Quitar(int indice) {
    if (!Valido(elementos, indice)) {
        return;
    }
    elementos.erase(elementos.begin() + indice);
    marcas.erase(marcas.begin() + indice);
    if (actual == indice) {
        actual = -1;
    } else if (actual > indice) {
        // The same item stays selected although its place changes: with item 3 selected, removing
        // item 1 makes the selection 2.
        --actual;
    }
}

void ListaMarcas::Desmarcar() {
    marcas.assign(elementos.size(), false);
    actual = -1;
}

void ListaMarcas::MarcarSolo(int indice) {
    Desmarcar();
    if (Valido(elementos, indice)) {
        marcas[indice] = true;
        actual = indice;
    }
}

bool ListaMarcas::MarcarYSeleccionar(std::string_view texto) {
    const int indice = Buscar(texto);
    if (indice < 0) {
        return false;
    }
    // Earlier ticks stay, so repeated calls add up to a multiple choice, whereas MarcarSolo clears
    // them first.
    marcas[indice] = true;
    actual = indice;
    return true;
}

int ListaMarcas::Buscar(std::string_view texto) const {
    return IndiceExacto(elementos, texto);
}

int ListaMarcas::Marcados() const {
    return static_cast<int>(std::count(marcas.begin(), marcas.end(), true));
}

std::string ListaMarcas::Texto() const {
    return Valido(elementos, actual) ? elementos[actual] : std::string();
}

void Desplegable::Llenar(const ListaTextos& textos) {
    elementos = textos;
    actual = -1;
    texto.clear();
}

void Desplegable::Seleccionar(std::string_view valor) {
    SeleccionarIndice(IndiceExacto(elementos, valor));
}

void Desplegable::SeleccionarIndice(int indice) {
    // An index out of range becomes -1 before the text is read, so a failed search from
    // Seleccionar can arrive here as it is.
    actual = Valido(elementos, indice) ? indice : -1;
    texto = actual < 0 ? std::string() : elementos[actual];
}
