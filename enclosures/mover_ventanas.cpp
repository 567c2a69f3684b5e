#include "enclosures/mover_ventanas.h"

#include <string>

#include "envelope/muro.h"
#include "envelope/ventana.h"
#include "model/hijos.h"

namespace {

constexpr int kTipoVentana = 4;

}  // namespace

void MoverVentanas(ObjetoBase& viejo, Muro& nuevo) {
    for (ObjetoBase* ventana : Hijos(viejo)) {
        const std::string nombre = nuevo.CrearHijo(nuevo.ObtenerNombre() + "_V", kTipoVentana);
        if (auto* copia = dynamic_cast<Ventana*>(HijoPorNombre(nuevo, nombre))) {
            copia->CopiarDe(*ventana);
            copia->CalcularGeometria3D();
        }
        ventana->QuitarDibujo();
        viejo.QuitarHijo(ventana);
    }
}
