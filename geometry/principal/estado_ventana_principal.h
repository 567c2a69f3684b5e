#pragma once
// What the geometry window keeps between its commands, without the window itself: the current
// floor and its outline, the floor selector, the view tools' flags, the element tree, and the
// model objects the import takes (defaults, building, general data, polygons). The Qt window
// mirrors these fields; the import, the tree and the commands work on them.

#include <string>
#include <string_view>
#include <vector>

#include "geometry/principal/arbol_elementos.h"

class Defectos;
class DatosGenerales;
class Edificio;
class ObjetoBase;
class bdPoligonos;

// The floor selector: a drop-down list whose text is always that of its selected item.
struct SelectorPlantas {
    std::vector<std::string> elementos;
    int indice = -1;  // -1: no item selected, and the text is empty
    std::string texto;

    void Vaciar();
    void Anadir(std::string elemento) { elementos.push_back(std::move(elemento)); }
    // An index outside the list selects nothing.
    void Seleccionar(int i);
    // The first item equal to the text, or none.
    void SeleccionarTexto(std::string_view elemento);
};

struct EstadoVentanaPrincipal {
    // Takes the project defaults (created when there are none).
    EstadoVentanaPrincipal();

    std::string plantaActual = "Ninguna";
    ObjetoBase* poligonoPlantaActual = nullptr;
    SelectorPlantas listaPlantas;

    // View tools; the interactor style reads them.
    bool herramientaZoom = false;
    bool herramientaDesplazar = false;
    bool herramientaRotar = false;
    bool herramientaGirar = false;
    bool modoTrackball = false;

    bool edificioCompleto = false;  // the whole building is shown
    bool arbolVisible = true;
    bool escenaTransparente = false;

    ArbolElementos arbol;

    // Not owned: process-wide objects, valid until the project is closed.
    Defectos* defectos = nullptr;
    Edificio* edificio = nullptr;
    DatosGenerales* datosGenerales = nullptr;
    bdPoligonos* poligonos = nullptr;

    std::string textoAuxiliar;
    std::string rutaExportacion;
};
