/*
 * Collects error lines and statuses for the model in one static pair of vectors, appended to in
 * call order and reset together on release.
 */
#include "library/lista_errores_modelo.h"

#include "common/singletons.h"

namespace {

struct Anotaciones {
    std::vector<EntradaModelo> errores;
    std::vector<EntradaModelo> estados;
};

Anotaciones& Lista() {
    static Anotaciones lista;
    return lista;
}

void Olvidar() {
    Lista() = {};
}

}  // namespace

void AnadirErrorModelo(int tipo, std::string_view texto) {
    singletons::RegistrarLiberacion(Olvidar);
    // The text is copied, so the caller's view need not outlive the call.
    Lista().errores.push_back({tipo, std::string(texto)});
}

void PonerEstadoModelo(int tipo, std::string_view estado) {
    singletons::RegistrarLiberacion(Olvidar);
    Lista().estados.push_back({tipo, std::string(estado)});
}

const std::vector<EntradaModelo>& ErroresModelo() {
    return Lista().errores;
}

const std::vector<EntradaModelo>& EstadosModelo() {
    return Lista().estados;
}
