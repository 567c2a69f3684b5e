/*
 * Carries windows from a wall to the element that replaces it, by one of two routes. While both
 * elements exist, MoverVentanas copies each window across and then drops the old one. When the old
 * wall has to go first, SacarVentanas takes ownership of its windows and PonerVentanas later hands
 * them over, copying only on a name clash.
 */
#include "enclosures/mover_ventanas.h"

#include <string>
#include <utility>

#include "envelope/muro.h"
#include "envelope/ventana.h"
#include "model/hijos.h"

namespace {

constexpr int kTipoVentana = 4;

// A copy of the window under a free name from the base, computed and drawn in the new element.
void Copiar(const ObjetoBase& ventana, Muro& nuevo, const std::string& base) {
    const std::string nombre = nuevo.CrearHijo(base, kTipoVentana);
    if (auto* copia = dynamic_cast<Ventana*>(HijoPorNombre(nuevo, nombre))) {
        copia->CopiarDe(ventana);
        copia->CalcularGeometria3D();
    }
}

}  // namespace

void MoverVentanas(ObjetoBase& viejo, Muro& nuevo) {
    for (ObjetoBase* ventana : Hijos(viejo)) {
        // The copy reads the old window, so it is made before that window is removed.
        Copiar(*ventana, nuevo, nuevo.ObtenerNombre() + "_V");
        ventana->QuitarDibujo();
        viejo.QuitarHijo(ventana);
    }
}

std::vector<std::unique_ptr<ObjetoBase>> SacarVentanas(ObjetoBase& muro) {
    std::vector<std::unique_ptr<ObjetoBase>> ventanas;
    for (ObjetoBase* ventana : Hijos(muro)) {
        if (std::unique_ptr<ObjetoBase> sacada = muro.QuitarHijo(ventana)) {
            ventanas.push_back(std::move(sacada));
        }
    }
    return ventanas;
}

void PonerVentanas(std::vector<std::unique_ptr<ObjetoBase>> ventanas, Muro& nuevo) {
    for (std::unique_ptr<ObjetoBase>& ventana : ventanas) {
        const std::string nombre = ventana->ObtenerNombre();
        if (HijoPorNombre(nuevo, nombre) != nullptr || nuevo.TieneNombre(nombre)) {
            Copiar(*ventana, nuevo, nombre);
            ventana->QuitarDibujo();
            continue;
        }
        // Taken before the move, which leaves the unique_ptr null.
        auto* puesta = dynamic_cast<Ventana*>(ventana.get());
        nuevo.AnadirHijo(std::move(ventana));
        if (puesta != nullptr) {
            puesta->CalcularGeometria3D();
        }
    }
}
