/*
 * Holds one pointer to the current receiver of reports and forwards states and errors to it,
 * dropping them while it is null.
 */
#include "model/informe_comprobaciones.h"

#include "common/singletons.h"

namespace {

InformeComprobaciones*& Informe() {
    static InformeComprobaciones* informe = nullptr;
    return informe;
}

// Only clears the pointer, so nothing is reported to the receiver after the release; the object
// itself is not deleted.
void OlvidarInforme() {
    Informe() = nullptr;
}

}  // namespace

void PonerInformeComprobaciones(InformeComprobaciones* informe) {
    singletons::RegistrarLiberacion(OlvidarInforme);
    Informe() = informe;
}

void InformarEstado(int tipo, std::string_view estado) {
    if (Informe() != nullptr) {
        Informe()->PonerEstado(tipo, estado);
    }
}

void InformarError(int tipo, std::string_view texto) {
    if (Informe() != nullptr) {
        Informe()->AnadirError(tipo, texto);
    }
}
