#pragma once
// Fixture of the window commands' tests: the import's fixture with a message service whose answer
// each case chooses (Yes by default, so confirmations go ahead), the scene record that the 3-D
// menu hands to a command, and elements found by their path in the model.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/cambios.h"
#include "common/escena_registrada.h"
#include "geometry/principal/registro_escena.h"
#include "geometry/principal/tests/prueba_importacion.h"
#include "model/hijos.h"
#include "platform/codificacion.h"
#include "platform/mensajes.h"

template <typename Base>
class PruebaComandosSobre : public PruebaImportacionSobre<Base> {
  protected:
    void SetUp() override {
        PruebaImportacionSobre<Base>::SetUp();
        Responder(plataforma::Respuesta::Si);
    }

    void TearDown() override {
        PonerMensajesAerovia(nullptr);
        PruebaImportacionSobre<Base>::TearDown();
    }

    // The answer to every message from now on; the messages shown so far are forgotten.
    void Responder(plataforma::Respuesta respuesta) {
        respuestas_ = std::make_unique<plataforma::MensajesRegistrados>(respuesta);
        PonerMensajesAerovia(respuestas_.get());
    }

    // "caption: text" of each message shown, in order.
    std::vector<std::string> Mensajes() const {
        std::vector<std::string> mensajes;
        for (const auto& llamada : respuestas_->Llamadas()) {
            mensajes.push_back(llamada.titulo + ": " + llamada.texto);
        }
        return mensajes;
    }

    // The record of the element's drawing as the scene received it; without one, the element's
    // own kind and name.
    RegistroEscena Registro(ObjetoBase& elemento) const {
        RegistroEscena registro{elemento.ObtenerTipo(),     {},       {}, elemento.ObtenerNombre(),
                                elemento.ObtenerIdDibujo(), &elemento};
        const auto& llamadas = this->escena_.Llamadas();
        for (auto it = llamadas.rbegin(); it != llamadas.rend(); ++it) {
            if (it->operacion == OperacionEscena::Anadir && it->objeto == &elemento &&
                it->id == elemento.ObtenerIdDibujo()) {
                registro = {it->tipo, it->planta, it->espacio, it->elemento, it->id, &elemento};
                break;
            }
        }
        return registro;
    }

    // The element at the end of the path of names from the building down, or null.
    ObjetoBase* Buscar(const std::vector<std::string>& ruta) {
        ObjetoBase* elemento = &this->ElEdificio();
        for (const std::string& nombre : ruta) {
            if (elemento == nullptr) {
                return nullptr;
            }
            elemento = HijoPorNombre(*elemento, nombre);
        }
        return elemento;
    }

    static bool ProyectoCambiado() { return Cambios::Instancia().ObtenerEstado("Cambios"); }

    std::unique_ptr<plataforma::MensajesRegistrados> respuestas_;
};

using PruebaComandos = PruebaComandosSobre<::testing::Test>;
template <typename Caso>
using PruebaComandosCon = PruebaComandosSobre<::testing::TestWithParam<Caso>>;
