#pragma once
// Fixtures of the library folder's tests: the model fixture with the test item registered for
// every catalogue kind, and helpers to reach the libraries of any class.

#include <memory>
#include <sstream>
#include <string>

#include "common/leer_bdl.h"
#include "common/tests/prueba_modelo.h"
#include "library/tests/item_prueba.h"

template <typename Base>
class PruebaLibreriaSobre : public PruebaModeloSobre<Base> {
  protected:
    void SetUp() override {
        PruebaModeloSobre<Base>::SetUp();
        RegistrarItemsPrueba();
    }
};

using PruebaLibreria = PruebaLibreriaSobre<::testing::Test>;
template <typename Caso>
using PruebaLibreriaCon = PruebaLibreriaSobre<::testing::TestWithParam<Caso>>;

inline std::unique_ptr<LeerBDL> LectorDe(std::string_view texto) {
    return LeerBDL::CrearDeTexto("$ prueba\n" + std::string(texto));
}

// What a writer of the object puts in a file.
template <typename Escribir>
std::string Escrito(Escribir escribir) {
    std::ostringstream salida;
    escribir(salida);
    return salida.str();
}

// Names a parameterised case by its `nombre`.
inline constexpr auto kPorNombre = [](const auto& info) { return std::string(info.param.nombre); };
