#include "library/libreria_horarios_anuales.h"

#include "library/carga_por_nombre.h"
#include "library/escritura_horario_anual.h"
#include "library/lista_errores.h"

void bdHorariosAnuales::LeerDeBDL(LeerBDL& lector) {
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
                 AnotarError(kTipoElemento, Nombre + " no se ha podido cargar.");
             }});
}

void bdHorariosAnuales::EscribirBDLSinLibreria(std::ostream& salida, bool sinComillas) {
    ListaTextos nombres;
    ListarNombres(nombres);
    for (std::size_t i = 0; i < nombres.size(); ++i) {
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
        if (auto* horario = dynamic_cast<EscrituraHorarioAnual*>(BuscarPorNombre(nombres[i]))) {
            horario->EscribirBDLReducido(salida, static_cast<int>(i));
        }
    }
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

void bdHorariosAnuales::ImportarNuevos(const ObjetoBase& otra) {
    ListaTextos propios;
    ListarNombres(propios);
    for (int i = 0; i < otra.NumeroHijos(); ++i) {
        const ObjetoBase* horario = otra.ObtenerHijo(i);
        const std::string nombre = horario->ObtenerNombre();
        if (IndiceSinMayusculas(propios, nombre) >= 0) {
            continue;
        }
        CrearHijoConNombre(nombre, kTipoElemento, false);
        if (ObjetoBase* nuevo = BuscarPorNombre(nombre)) {
            nuevo->CopiarDe(*horario);
        }
    }
}
