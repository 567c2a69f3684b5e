/*
 * Loads annual schedules for one library kind and writes them in full, unquoted or short form.
 * Writing goes through the EscrituraHorarioAnual interface, reached by a cast from each element
 * found by name, and passes on the schedule's position in the name list.
 */
#include "library/libreria_horarios_anuales.h"

#include "common/fichero_log.h"
#include "library/carga_por_nombre.h"
#include "library/escritura_horario_anual.h"

bdHorariosAnuales::bdHorariosAnuales(std::string nombreLista, int tipoDeLibreria)
    : bdLibreria(std::move(nombreLista), tipoDeLibreria) {}

bdHorariosAnuales* bdHorariosAnuales::Instancia(int tipo) {
    return InstanciasPorTipo<bdHorariosAnuales>::Instancia(tipo);
}

void bdHorariosAnuales::LeerDeBDL(LeerBDL& lector) {
    // Copied to a local so that the reading lambda can capture the kind by value.
    const int tipoLibreria = ObtenerTipoLibreria();
    CargarPorNombre(
        *this, lector,
        {.palabra = "SCHEDULE-PD ",
         .tipoElemento = kTipoElemento,
         .nombreOmitido = "SSHA",
         .leer = [tipoLibreria](ObjetoBase& horario,
                                LeerBDL& bloque) { horario.LeerBDLHorario(bloque, tipoLibreria); },
         .alFallar =
             [this](const std::string&) {
                 // The callback ignores its text argument and logs the list name, so kind 3 gives
                 // "ListaPrograma no se ha podido cargar."
                 FicheroLog::Instancia().AnadirError(kTipoElemento,
                                                     Nombre + " no se ha podido cargar.");
             }});
}

void bdHorariosAnuales::EscribirBDLSinLibreria(std::ostream& salida, bool sinComillas) {
    ListaTextos nombres;
    ListarNombres(nombres);
    // The index advances over skipped elements too: if the second of three is skipped, the others
    // are written with 0 and 2.
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        // The cast gives null both for a name that isn't found and for an element without the
        // writing interface, so one test covers both.
        auto* horario = dynamic_cast<EscrituraHorarioAnual*>(BuscarPorNombre(nombres[i]));
        if (horario == nullptr) {
            continue;
        }
        if (sinComillas) {
            horario->EscribirBDLSinComillas(salida, static_cast<int>(i));
        } else {
            horario->EscribirBDLCompleto(salida, static_cast<int>(i), 1);
        }
    }
}

void bdHorariosAnuales::EscribirBDLGeometria(std::ostream& salida) {
    ListaTextos nombres;
    ListarNombres(nombres);
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        // Numbers the schedules by the same rule as EscribirBDLSinLibreria, so one schedule has
        // the same index in both outputs while the library is unchanged.
        if (auto* horario = dynamic_cast<EscrituraHorarioAnual*>(BuscarPorNombre(nombres[i]))) {
            horario->EscribirBDLReducido(salida, static_cast<int>(i));
        }
    }
}

std::unique_ptr<ObjetoBase> bdHorariosAnuales::QuitarHijo(ObjetoBase* horario) {
    return Contenedor::QuitarHijo(horario);
}

void bdHorariosAnuales::ListarNombresPorAtributo(ListaTextos& lista, std::string_view valor) const {
    for (int i = 0; i < NumeroHijos(); ++i) {
        std::string grupo;
        ObtenerHijo(i)->ObtenerTexto("Grupo", grupo);
        if (grupo == valor) {
            lista.push_back(ObtenerHijo(i)->ObtenerNombre());
        }
    }
}

void bdHorariosAnuales::LiberarInstancia() {
    // The kind is read before Liberar starts, while this object still exists.
    InstanciasPorTipo<bdHorariosAnuales>::Liberar(ObtenerTipoLibreria());
}

void bdHorariosAnuales::NombreLibreria(std::string_view propiedad, std::string& texto) const {
    if (propiedad == "Nombre") {
        texto = Nombre;
    }
}

ListaTextos bdHorariosAnuales::NombresAVaciar() const {
    // Returns copies of the names, which stay usable while elements are being removed; with no
    // registered library the list is empty.
    ListaTextos nombres;
    if (const bdHorariosAnuales* registrada =
            InstanciasPorTipo<bdHorariosAnuales>::Registrada(ObtenerTipoLibreria())) {
        registrada->ListarNombres(nombres);
    }
    return nombres;
}
