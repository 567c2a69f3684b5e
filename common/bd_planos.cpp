/*
 * Holds one registered list of drawings, made on first access and kept until it is released, and
 * writes it as a section in which each drawing writes its own block.
 */
#include "common/bd_planos.h"

#include <memory>

#include "common/singletons.h"
#include "common/vaciar_lista.h"

namespace {

std::unique_ptr<bdPlanos>& Registrada() {
    static std::unique_ptr<bdPlanos> registrada;
    return registrada;
}

}  // namespace

bdPlanos::bdPlanos() : Contenedor("Planos") {}

bdPlanos& bdPlanos::Instancia() {
    return singletons::Unico(Registrada(), LiberarInstancia, [] { return new bdPlanos(); });
}

void bdPlanos::Vaciar(bdPlanos& lista) {
    // Passes the registered list as it stands, null when there is none, so emptying never creates
    // one.
    VaciarSegun(lista, Registrada().get());
}

void bdPlanos::LiberarInstancia() {
    // References obtained earlier from Instancia are invalid after this.
    Registrada().reset();
}

void bdPlanos::EscribirBDL(std::ostream& salida) {
    constexpr const char* kRaya = "$ -----------------------------------";
    salida << kRaya << "\n$              Planos\n" << kRaya << "\n$\n";
    for (int i = 0; i < NumeroHijos(); ++i) {
        ObtenerHijo(i)->EscribirBDL(salida);
    }
}

void bdPlanos::NombreLibreria(std::string_view nombre, std::string& texto) const {
    if (nombre == "Nombre") {
        texto = Nombre;
    }
}
