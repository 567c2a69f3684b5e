/*
 * Keeps reports and statuses in two process-wide lists that grow by appending and are emptied
 * together by one registered release function.
 */
#include "library/lista_errores.h"

#include "common/singletons.h"

namespace {

std::vector<ErrorAnotado>& Errores() {
    static std::vector<ErrorAnotado> errores;
    return errores;
}

std::vector<ErrorAnotado>& Estados() {
    static std::vector<ErrorAnotado> estados;
    return estados;
}

void Olvidar() {
    Errores().clear();
    Estados().clear();
}

}  // namespace

void AnotarError(int tipo, const std::string& texto) {
    singletons::RegistrarLiberacion(Olvidar);
    Errores().push_back({tipo, texto});
}

// The reference is to the live list: later reports show up in it and may invalidate iterators
// taken before.
const std::vector<ErrorAnotado>& ErroresAnotados() {
    return Errores();
}

void AnotarEstado(int tipo, const std::string& estado) {
    singletons::RegistrarLiberacion(Olvidar);
    Estados().push_back({tipo, estado});
}

const std::vector<ErrorAnotado>& EstadosAnotados() {
    return Estados();
}
