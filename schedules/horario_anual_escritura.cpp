// Writing an annual schedule with its own day and week schedules, rebuilt from its tables.

#include <string>
#include <vector>

#include "common/version.h"
#include "platform/numeros.h"
#include "schedules/horario_anual.h"
#include "schedules/nombres_generados.h"
#include "schedules/semanas_horario.h"

// The defaults describe the complete form, so each public writer names only what it changes.
struct HorarioAnual::Forma {
    bool comillas = true;  // TYPE and GROUP between quotes
    bool caudal = true;    // CAUDAL of a "Ventilación-Espacio" schedule
    bool reducido = false;
    int variante = 1;
};

namespace {

constexpr std::string_view kSinDiario = "SIN-DIARIO";

// Both spellings are accepted because a new schedule holds the display name, while a read stores
// the word found in the block. Any other text is written as on/off.
std::string_view PalabraTipo(std::string_view tipoHorario) {
    if (tipoHorario == kTipoFraccion || tipoHorario == kPalabraFraccion) {
        return kPalabraFraccion;
    }
    if (tipoHorario == kTipoTemperatura || tipoHorario == kPalabraTemperatura) {
        return kPalabraTemperatura;
    }
    return kPalabraOnOff;
}

// The type decides the group, and only a fraction can keep its own, if it is one of the two
// ventilation groups. The result may be a view of `grupo`, so that text must outlive it.
std::string_view PalabraGrupo(std::string_view palabraTipo, std::string_view grupo) {
    if (palabraTipo == kPalabraFraccion) {
        return grupo == kGrupoVentilacion || grupo == kGrupoVentilacionEspacio ? grupo
                                                                               : kGrupoInternas;
    }
    return palabraTipo == kPalabraTemperatura ? kGrupoTemperaturas : kGrupoEquipos;
}

// A quoted name per entry: the first after `inicio`, each further one on a line of its own after
// `sangria` blanks; then the closing parenthesis.
void EscribirListaNombres(std::ostream& salida, std::string_view inicio,
                          const std::vector<std::string>& nombres, int sangria) {
    // The list must have at least one entry, since front() on an empty vector is undefined.
    salida << inicio << "( \"" << nombres.front() << '"';
    for (std::size_t i = 1; i < nombres.size(); ++i) {
        salida << ",\n" << std::string(sangria, ' ') << '"' << nombres[i] << '"';
    }
    salida << ")\n";
}

void EscribirListaEnteros(std::ostream& salida, std::string_view inicio,
                          const std::vector<int>& valores) {
    salida << inicio << "( " << valores.front();
    for (std::size_t i = 1; i < valores.size(); ++i) {
        salida << ", " << valores[i];
    }
    salida << ")\n";
}

}  // namespace

void HorarioAnual::EscribirBDLCompleto(std::ostream& salida, int posicion, int variante) {
    Escribir(salida, posicion, {.variante = variante});
}

void HorarioAnual::EscribirBDLSinComillas(std::ostream& salida, int posicion) {
    Escribir(salida, posicion, {.comillas = false, .caudal = false});
}

void HorarioAnual::EscribirBDLReducido(std::ostream& salida, int posicion) {
    Escribir(salida, posicion, {.reducido = true});
}

// Writes the day blocks first, then the week blocks that name them, then the annual block that
// names the weeks. It is not const because it replaces the period ends.
void HorarioAnual::Escribir(std::ostream& salida, int posicion, const Forma& forma) {
    // Leaving here, before the lists are cleared, keeps the period ends of a schedule that is not
    // written.
    if (Version::Instancia().ObtenerCodigo() == 1 && !utilizado) {
        return;
    }
    const PatronesSemana patrones = CalcularPatrones(perfilPorDia_);
    const std::vector<Periodo> periodos = CalcularPeriodos(patrones);
    // Both lists are refilled in step, so entry i of each belongs to period i, as does entry i of
    // the week names at the end.
    mesFin_.clear();
    diaFin_.clear();
    for (const Periodo& periodo : periodos) {
        int mes = 0;
        int dia = 0;
        MesYDia(periodo.ultimoDia, mes, dia);
        mesFin_.push_back(mes);
        diaFin_.push_back(dia);
    }

    // The position keeps apart the blocks of schedules that share a day name. At position 3, slot
    // "Diario" becomes "HA3", the marker, then "Diario"; week 0 becomes "HA3_HS0" and the marker.
    const std::string prefijo = "HA" + std::to_string(posicion);
    const std::string marca(MarcaVariante(forma.variante));
    const int ranuras = std::min(static_cast<int>(nombresDiarios_.size()), kRanuras);
    const auto nombreDia = [&](int s) { return prefijo + marca + nombresDiarios_[s]; };
    const auto nombreSemana = [&](std::size_t p) {
        return prefijo + "_HS" + std::to_string(p) + marca;
    };
    const auto entre = [&forma](std::string_view texto) {
        return forma.comillas ? '"' + std::string(texto) + '"' : std::string(texto);
    };

    const std::string_view palabraTipo = PalabraTipo(tipoHorario_);
    std::string_view palabraGrupo;
    for (int s = 0; s < ranuras; ++s) {
        // A free slot gets no block, but the count goes on, so `s` remains the true slot number.
        if (nombresDiarios_[s].empty() || nombresDiarios_[s] == kRanuraLibre) {
            continue;
        }
        palabraGrupo = PalabraGrupo(palabraTipo, grupo_);
        salida << '"' << nombreDia(s) << "\" = DAY-SCHEDULE-PD\n";
        salida << "    TYPE  = " << entre(palabraTipo) << '\n';
        if (!forma.reducido) {
            salida << "    GROUP = " << entre(palabraGrupo) << '\n';
            // INDEX sends the profile back to the same slot on reading: with only slots 0 and 3
            // named, 3 stays 3. Without it the reader takes the first unmarked slot.
            salida << "    INDEX = " << s << '\n';
        }
        // Fractions need two decimals because they leave as parts of one: a held 75 is written as
        // 0.75.
        const char* decimales = palabraTipo == kPalabraFraccion      ? "%.2f"
                                : palabraTipo == kPalabraTemperatura ? "%.1f"
                                                                     : "%.0f";
        salida << "    VALUES  = (";
        for (int h = 0; h < kHoras; ++h) {
            const float valor = perfiles_[s][h];
            double v = valor;
            if (palabraTipo == kPalabraFraccion) {
                // As the reader divides: a flow of 0 leaves the values as they are.
                const bool porCaudal = palabraGrupo == kGrupoVentilacionEspacio && caudal_ != 0.0F;
                // Undoes both steps of the reading. With a flow of 4, a file value of 0.80 is held
                // as 80 by the day schedule and as 20 here; 20 * 4 * 0.01 gives 0.80 again.
                v = (porCaudal ? valor * caudal_ : valor) * 0.01;
            }
            salida << (h == 0 ? " " : ", ") << plataforma::FormatoC(decimales, v);
        }
        salida << ")\n    ..\n";
    }

    for (std::size_t p = 0; p < patrones.patrones.size(); ++p) {
        salida << "  \"" << nombreSemana(p) << "\" = WEEK-SCHEDULE-PD\n";
        salida << "    TYPE  = " << palabraTipo << '\n';
        // A day whose day schedule was missing when the schedule was read keeps its place under
        // a name that no day schedule bears, so it reads back as missing.
        std::vector<std::string> dias;
        bool conDiario = false;
        for (const int s : patrones.patrones[p]) {
            // kSinPerfil is -1 and fails this test, as does a slot past the names in use.
            const bool valida = s >= 0 && s < ranuras;
            dias.push_back(valida ? nombreDia(s) : prefijo + marca + std::string(kSinDiario));
            conDiario = conDiario || valida;
        }
        // A week with no valid day omits the list. Its reader then holds no day names, and each of
        // its days comes back as kSinPerfil.
        if (conDiario) {
            // 22 is the width of the opening text with its parenthesis and blank (20 + 2), so
            // further names line up under the first. The week list below is one letter longer,
            // hence 23.
            EscribirListaNombres(salida, "    DAY-SCHEDULES = ", dias, 22);
        }
        salida << "    ..\n";
    }

    salida << '"' << Nombre << "\" = SCHEDULE-PD\n";
    if (!forma.reducido) {
        salida << "    TYPE   = " << entre(palabraTipo) << '\n';
        salida << "    GROUP  = " << entre(palabraGrupo) << '\n';
        // Only this group scales its values by the flow. Where the line is left out, the values
        // written above still include the flow.
        if (forma.caudal && palabraGrupo == kGrupoVentilacionEspacio) {
            salida << "    CAUDAL = "
                   << plataforma::FormatoC("%14.7g", static_cast<double>(caudal_)) << '\n';
        }
    }
    EscribirListaEnteros(salida, "    MONTH = ", mesFin_);
    EscribirListaEnteros(salida, "    DAY   = ", diaFin_);
    std::vector<std::string> semanas;
    for (const Periodo& periodo : periodos) {
        // Periods with the same pattern name the same week block.
        semanas.push_back(nombreSemana(static_cast<std::size_t>(periodo.patron)));
    }
    EscribirListaNombres(salida, "    WEEK-SCHEDULES = ", semanas, 23);
    salida << "    ..\n";
}
