#pragma once
// The building scene of the geometry window as the model reaches it: floors and spaces add their
// outline's drawing under their element code the first time, update it later, and remove every
// drawing under the code. The window sets its scene; with none set, drawing does nothing.

#include <array>
#include <string>
#include <vector>

#include "model/colocacion_planta.h"

class ObjetoBase;

class EscenaModelo {
  public:
    virtual ~EscenaModelo() = default;
    // A closed outline in building coordinates; the three names as the tree shows them (a floor
    // passes its own name three times); "NULL" for no texture; the element the drawing points at.
    virtual void AnadirElemento(const std::vector<PuntoEdificio>& contorno, int codigo, int tipo,
                                const std::array<std::string, 3>& nombres,
                                const std::string& textura, ObjetoBase* elemento) = 0;
    // Rebuilds the drawing under the code; nothing when there is none.
    virtual void ActualizarElemento(const std::vector<PuntoEdificio>& contorno, int codigo,
                                    int tipo, const std::array<std::string, 3>& nombres,
                                    const std::string& textura) = 0;
    virtual void EliminarElemento(int codigo) = 0;
};

// The scene in use, or null. Not owned; released with the other singletons.
EscenaModelo* ObtenerEscenaModelo();
void PonerEscenaModelo(EscenaModelo* escena);
