#pragma once
// The roof of a space (factory kind 8): an enclosure with the wall's properties and nothing of
// its own, written as a ROOF block into the project and the engine input and as an
// EXTERIOR-WALL block in the other forms. Its reader keeps the block's tilt, azimuth, position
// and outline as already derived, until new vertices are given. It is drawn like every
// enclosure and holds no scene objects of its own.

#include "envelope/muro.h"

class MuroCubierta : public Muro {
  public:
    explicit MuroCubierta(std::string nombre);
    ~MuroCubierta() override;

    // Appends the windows' names to the list "Ventanas".
    void ObtenerLista(std::string_view nombre, ListaTextos& lista) const override;

    // The wall's keys but ROOFPOND, PDEC and AIRRADIATOR; the name's colour stays.
    void LeerDeBDL(LeerBDL& lector) override;
    // EXTERIOR-WALL with an absorptance of 0.6, then the project body.
    void EscribirBDL(std::ostream& salida) override;
    // ROOF with the engine-input body.
    void EscribirBDLAlternativo(std::ostream& salida) override;
    void EscribirBDLGeometria(std::ostream& salida) override;
    // ROOF with the project body: the roof in the project file.
    void EscribirBDLComoCubierta(std::ostream& salida);

    // With no scene objects of its own, the drawing goes as every enclosure's does.
    void QuitarDibujo() override;
    // Releases the roof's own scene objects; it holds none.
    void QuitarDibujoCubierta();
};
