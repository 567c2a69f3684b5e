/*
 * Builds operating conditions in two passes and reports on them by name, use and space type. The
 * space pass creates the conditions and the system pass only completes those already there, so
 * their order is fixed. Names noted through AnotarUso decide what EscribirBDLSinLibreria writes,
 * whether or not a condition of that name is held.
 */
#include "library/libreria_condiciones.h"

#include "library/carga_por_nombre.h"
#include "library/tipos_objeto.h"

bdCondicionOperacion::bdCondicionOperacion(std::string nombreLista, int tipoDeLibreria)
    : bdLibreria(std::move(nombreLista), tipoDeLibreria) {}

bdCondicionOperacion* bdCondicionOperacion::Instancia(int tipo) {
    return InstanciasPorTipo<bdCondicionOperacion>::Instancia(tipo);
}

void bdCondicionOperacion::LeerDeBDL(LeerBDL& lector) {
    const bool completa =
        CargarPorNombre(*this, lector,
                        {.palabra = "SPACE-CONDITIONS ",
                         .tipoElemento = kTipoCondicionOperacion,
                         .leer = [](ObjetoBase& condicion, LeerBDL& bloque) {
                             condicion.LeerBDLCondicionesEspacio(bloque);
                             condicion.PonerTexto("Nombre espacio", condicion.ObtenerNombre());
                         }});
    // A failed first pass leaves the reader's remaining blocks alone, so conditions loaded until
    // then stay without system data.
    if (!completa) {
        return;
    }
    // Requerido ties each system block to a condition from the first pass; run first on an empty
    // library, this pass would find none to complete.
    CargarPorNombre(*this, lector,
                    {.palabra = "SYSTEM-CONDITIONS ",
                     .tipoElemento = kTipoCondicionOperacion,
                     .existente = ReglasCargaPorNombre::Existente::Requerido,
                     .leer = [](ObjetoBase& condicion, LeerBDL& bloque) {
                         condicion.LeerBDLCondicionesSistema(bloque);
                         condicion.PonerTexto("Nombre sistema", condicion.ObtenerNombre());
                     }});
}

void bdCondicionOperacion::EscribirBDLSinLibreria(std::ostream& salida, bool ponderaciones) {
    for (const std::string& nombre : nombresEnUso_) {
        // AnotarUso doesn't check that the library holds the name, so a look-up may give null;
        // that name is skipped.
        if (ObjetoBase* condicion = BuscarPorNombre(nombre)) {
            condicion->EscribirBDLSinLibreria(salida, ponderaciones);
        }
    }
}

// Stops at the first match; an empty library accepts any name.
bool bdCondicionOperacion::NombreValido(std::string_view nombre) const {
    for (int i = 0; i < NumeroHijos(); ++i) {
        if (ObtenerHijo(i)->TieneNombre(nombre)) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<ObjetoBase> bdCondicionOperacion::QuitarHijo(ObjetoBase* condicion) {
    return Contenedor::QuitarHijo(condicion);
}

void bdCondicionOperacion::LiberarInstancia() {
    // The kind is copied first, and nothing of this object is used after Liberar, which may
    // destroy it.
    const int tipo = ObtenerTipoLibreria();
    Vaciar();
    InstanciasPorTipo<bdCondicionOperacion>::Liberar(tipo);
}

void bdCondicionOperacion::AnotarUso(std::string_view nombre) {
    // A negative index means not found. Noting "Aula" and then "AULA" keeps just "Aula", in its
    // first spelling.
    if (IndiceSinMayusculas(nombresEnUso_, nombre) < 0) {
        nombresEnUso_.emplace_back(nombre);
    }
}

void bdCondicionOperacion::ListarPorTipoEspacio(ListaTextos& lista, std::string_view tipoEspacio,
                                                bool nombreVisible) const {
    // Matches are appended in child order to whatever the list already holds, and the type
    // comparison is case-sensitive.
    for (int i = 0; i < NumeroHijos(); ++i) {
        const ObjetoBase* condicion = ObtenerHijo(i);
        std::string tipo;
        condicion->ObtenerTexto("Tipo espacio", tipo);
        if (tipo != tipoEspacio) {
            continue;
        }
        // Starts as the plain name, which remains if ObtenerTexto writes nothing.
        std::string nombre = condicion->ObtenerNombre();
        if (nombreVisible) {
            condicion->ObtenerTexto("NombreV", nombre);
        }
        lista.push_back(nombre);
    }
}
