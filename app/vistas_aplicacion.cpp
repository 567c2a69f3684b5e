/*
 * Three of the four requests share one template that builds the view on the stack, shows it and
 * drops Mostrar's result; the building's is written out because its view also takes the XML path.
 */
#include "app/vistas_aplicacion.h"

namespace {

template <typename V, typename Elemento>
void MostrarVista(Elemento& elemento, const FabricaDialogo<V>& fabrica) {
    V vista(elemento, fabrica);
    vista.Mostrar();
}

}  // namespace

void VistasAplicacion::EditarEdificio(Edificio& edificio) {
    VistaEdificio vista(edificio, fabricas_.edificio, xml_);
    vista.Mostrar();
}

void VistasAplicacion::EditarPlanta(Planta& planta) {
    MostrarVista(planta, fabricas_.planta);
}

void VistasAplicacion::EditarEspacio(Espacio& espacio) {
    MostrarVista(espacio, fabricas_.espacio);
}

void VistasAplicacion::EditarMuro(Muro& muro) {
    MostrarVista(muro, fabricas_.muro);
}
