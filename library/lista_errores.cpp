#include "library/lista_errores.h"

#include "common/singletons.h"

namespace {

std::vector<ErrorAnotado>& Errores() {
    static std::vector<ErrorAnotado> errores;
    return errores;
}

void Olvidar() {
    Errores().clear();
}

}  // namespace

void AnotarError(int tipo, const std::string& texto) {
    singletons::RegistrarLiberacion(Olvidar);
    Errores().push_back({tipo, texto});
}

const std::vector<ErrorAnotado>& ErroresAnotados() {
    return Errores();
}
