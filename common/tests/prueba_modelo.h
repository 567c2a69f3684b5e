#pragma once
// Base of every test fixture of the desktop program's model: each case starts and ends with no
// process-wide singleton alive, the decimal separator of the C locale, and its messages recorded.
//
//   class MiPrueba : public PruebaModelo {};                  // TEST_F
//   class MiTabla : public PruebaModeloCon<MiCaso> {};        // TEST_P

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/mensajes_aerovia.h"
#include "common/singletons.h"
#include "platform/mensajes.h"
#include "platform/numeros_usuario.h"

template <typename Base>
class PruebaModeloSobre : public Base {
  protected:
    void SetUp() override {
        singletons::LiberarTodos();
        plataforma::RestablecerSeparadorDecimal();
        PonerMensajesAerovia(&mensajes_);
    }

    void TearDown() override {
        singletons::LiberarTodos();
        plataforma::RestablecerSeparadorDecimal();
    }

    // The texts of the messages shown so far, in order.
    std::vector<std::string> Textos() const {
        std::vector<std::string> textos;
        for (const auto& llamada : mensajes_.Llamadas()) {
            textos.push_back(llamada.texto);
        }
        return textos;
    }

    plataforma::MensajesRegistrados mensajes_;
};

using PruebaModelo = PruebaModeloSobre<::testing::Test>;
template <typename Caso>
using PruebaModeloCon = PruebaModeloSobre<::testing::TestWithParam<Caso>>;
