/*
 * Maps each kind code to the function that makes its object: RegistrarTipo fills the map,
 * CrearObjetoDeTipo looks a kind up and calls its function, or answers null if that function is
 * empty.
 */
#include "common/fabrica.h"

#include <map>
#include <utility>

#include "common/singletons.h"

namespace {

std::map<int, ConstructorObjeto>& Registro() {
    static std::map<int, ConstructorObjeto> registro;
    return registro;
}

void OlvidarTipos() {
    Registro().clear();
}

}  // namespace

void RegistrarTipo(int tipo, ConstructorObjeto constructor) {
    singletons::RegistrarLiberacion(OlvidarTipos);
    Registro()[tipo] = std::move(constructor);
}

std::unique_ptr<ObjetoBase> CrearObjetoDeTipo(int tipo, const std::string& nombre) {
    const auto it = Registro().find(tipo);
    return it == Registro().end() || !it->second ? nullptr : it->second(nombre);
}
