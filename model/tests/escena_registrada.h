/*
 * Stores each request to the scene as one entry in a single list, so a test can check the order as
 * well as the arguments. Nothing is drawn, and the element pointers are kept without owning them.
 */
#pragma once
// A building scene that records what the model asks of it.

#include <string>
#include <vector>

#include "model/escena_modelo.h"

class EscenaRegistrada : public EscenaModelo {
  public:
    struct Llamada {
        std::string operacion;  // "Anadir", "Actualizar", "Eliminar"
        int codigo;
        int tipo;
        std::array<std::string, 3> nombres;
        std::string textura;
        // Null for "Actualizar" and "Eliminar", whose calls bring no element.
        ObjetoBase* elemento;
        std::vector<PuntoEdificio> contorno;
    };

    void AnadirElemento(const std::vector<PuntoEdificio>& contorno, int codigo, int tipo,
                        const std::array<std::string, 3>& nombres, const std::string& textura,
                        ObjetoBase* elemento) override {
        llamadas.push_back({"Anadir", codigo, tipo, nombres, textura, elemento, contorno});
    }
    void ActualizarElemento(const std::vector<PuntoEdificio>& contorno, int codigo, int tipo,
                            const std::array<std::string, 3>& nombres,
                            const std::string& textura) override {
        llamadas.push_back({"Actualizar", codigo, tipo, nombres, textura, nullptr, contorno});
    }
    void EliminarElemento(int codigo) override {
        // Removal carries just the code, so the other fields are zero or empty.
        llamadas.push_back({"Eliminar", codigo, 0, {}, {}, nullptr, {}});
    }

    std::vector<Llamada> llamadas;
};
