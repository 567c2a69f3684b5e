#pragma once
// Edit views that note each request ("Planta P1", "Espacio E2", "Muro M3", "Edificio Edificio")
// and change nothing, or run a given change as the user's accepted edit would.

#include <functional>
#include <string>
#include <vector>

#include "envelope/muro.h"
#include "geometry/principal/vistas_edicion.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/planta.h"

class VistasGrabadoras : public VistasEdicion {
  public:
    void EditarEdificio(Edificio& edificio) override { Anotar("Edificio", edificio); }
    void EditarPlanta(Planta& planta) override { Anotar("Planta", planta); }
    void EditarEspacio(Espacio& espacio) override { Anotar("Espacio", espacio); }
    void EditarMuro(Muro& muro) override { Anotar("Muro", muro); }

    std::vector<std::string> pedidas;
    // Runs on the element of each request, as an accepted dialog would change it.
    std::function<void(ObjetoBase&)> edicion;

  private:
    void Anotar(const char* vista, ObjetoBase& elemento) {
        pedidas.push_back(std::string(vista) + " " + elemento.ObtenerNombre());
        if (edicion) {
            edicion(elemento);
        }
    }
};
