#pragma once
// Fixtures of the library folder's tests: the model fixture with the test item registered for
// every catalogue kind, and helpers to reach the libraries of any class.

#include <memory>
#include <string>

#include "common/leer_bdl.h"
#include "common/tests/prueba_modelo.h"
#include "library/tests/ayudas_prueba.h"
#include "library/tests/entorno_prueba.h"
#include "library/tests/item_prueba.h"

template <typename Base>
class PruebaLibreriaSobre : public PruebaModeloSobre<Base> {
  protected:
    void SetUp() override {
        PruebaModeloSobre<Base>::SetUp();
        PonerEntornoDePrueba();
        RegistrarItemsPrueba();
    }
};

using PruebaLibreria = PruebaLibreriaSobre<::testing::Test>;
template <typename Caso>
using PruebaLibreriaCon = PruebaLibreriaSobre<::testing::TestWithParam<Caso>>;

inline std::unique_ptr<LeerBDL> LectorDe(std::string_view texto) {
    return LeerBDL::CrearDeTexto("$ prueba\n" + std::string(texto));
}
