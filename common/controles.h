#pragma once
// The state of a dialog's list controls as the headless views keep it; the Qt dialogs draw it and
// hand the user's choices back. Look-ups compare texts exactly and stop at the first equal item.

#include <string>
#include <string_view>
#include <vector>

#include "common/lista_textos.h"
#include "common/objeto_base.h"

// A list box or a tick list: its items, a tick per item, and the current (selected) item.
struct ListaMarcas {
    ListaTextos elementos;
    std::vector<bool> marcas;  // one per item
    int actual = -1;           // -1: none

    // The items replaced by the texts, none ticked or selected.
    void Llenar(const ListaTextos& textos);
    void Anadir(std::string texto);
    void Quitar(int indice);
    // No tick, no selection.
    void Desmarcar();
    // That item alone ticked, and selected.
    void MarcarSolo(int indice);
    // Ticks and selects the first item equal to the text; false (and nothing changed) when none is.
    bool MarcarYSeleccionar(std::string_view texto);
    int Buscar(std::string_view texto) const;
    int Marcados() const;
    // The selected item's text; empty when none is selected.
    std::string Texto() const;
};

// A drop-down list: its items, the selected one and the text it shows (an editable one may show
// a text that no item holds).
struct Desplegable {
    ListaTextos elementos;
    int actual = -1;
    std::string texto;

    void Llenar(const ListaTextos& textos);  // nothing selected, no text
    // Selects the first item equal to the text; with none, no selection and no text.
    void Seleccionar(std::string_view valor);
    void SeleccionarIndice(int indice);  // -1 or out of range: none
};

// An edit and the colour of its text (where its value came from).
struct CampoTexto {
    std::string texto;
    PropiedadColor color = kColorNegro;
};
