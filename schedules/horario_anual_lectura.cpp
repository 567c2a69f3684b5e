// Reading a SCHEDULE-PD block: the periods, the day profiles of its week schedules, the profile of
// each day of the year.

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "common/fichero_log.h"
#include "common/leer_bdl.h"
#include "common/listas_bdl.h"
#include "library/libreria_horarios.h"
#include "schedules/horario_anual.h"
#include "schedules/horario_diario.h"
#include "schedules/horario_semanal.h"
#include "schedules/nombres_generados.h"

namespace {

const HorarioSemanal* BuscarSemana(int tipoLibreria, const std::string& nombre) {
    bdHorariosSemanales* libreria = bdHorariosSemanales::Instancia(tipoLibreria);
    return libreria == nullptr
               ? nullptr
               : dynamic_cast<const HorarioSemanal*>(libreria->BuscarPorNombre(nombre));
}

const HorarioDiario* BuscarDia(int tipoLibreria, const std::string& nombre) {
    bdHorariosDiarios* libreria = bdHorariosDiarios::Instancia(tipoLibreria);
    return libreria == nullptr
               ? nullptr
               : dynamic_cast<const HorarioDiario*>(libreria->BuscarPorNombre(nombre));
}

// Slot of a day-schedule name among the named slots, letter case ignored; -1 when absent.
int RanuraDe(const ListaTextos& nombres, const std::string& nombre) {
    const ListaTextos ranuras(
        nombres.begin(),
        nombres.begin() + std::min<std::size_t>(nombres.size(), HorarioAnual::kRanuras));
    return IndiceSinMayusculas(ranuras, nombre);
}

// Replaces the list's entries by the integers read, as many as fit; the reader's answer.
int LeerFines(const LeerBDL& lector, std::string_view clave, std::vector<int>& fines) {
    std::vector<int> leidos;
    const int n = lector.LeerListaEnteros(clave, leidos);
    for (std::size_t i = 0; n > 0 && i < fines.size() && i < leidos.size(); ++i) {
        fines[i] = leidos[i];
    }
    return n;
}

}  // namespace

void HorarioAnual::LeerBDLHorario(LeerBDL& lector, int tipoLibreria) {
    // Only the flow keeps where its value came from.
    PropiedadColor colorLeido = kColorVerde;
    LeerTextoBDL(&lector, "TYPE ", tipoHorario_, colorLeido);
    LeerTextoBDL(&lector, "GROUP ", grupo_, colorLeido);
    LeerRealBDL(&lector, "CAUDAL ", caudal_, colorCaudal_);

    ListaTextos semanas;
    LeerListaTextosBDL(&lector, "WEEK-SCHEDULES ", semanas, colorLeido);
    // Entries that the lists do not give end the year.
    mesFin_.assign(semanas.size(), 12);
    diaFin_.assign(semanas.size(), 31);
    // The engine reads the lists as written: each end date a whole number, one for each week.
    for (const std::string_view clave : {"MONTH ", "DAY "}) {
        AvisarListaMalEscrita(lector, clave, EntradasLista::Enteros);
    }
    const int meses = LeerFines(lector, "MONTH ", mesFin_);
    const int dias = LeerFines(lector, "DAY ", diaFin_);
    if (dias == 0 && !semanas.empty()) {
        mesFin_[0] = 12;
        diaFin_[0] = 31;
    }
    if (!semanas.empty()) {
        for (const auto& [clave, leidos] : {std::pair{"MONTH ", meses}, std::pair{"DAY ", dias}}) {
            if (leidos > 0) {
                AvisarListaDesparejada(lector, clave, static_cast<std::size_t>(leidos),
                                       "WEEK-SCHEDULES", semanas.size());
            }
        }
    }

    AsignarRanuras(semanas, tipoLibreria);
    LlenarDias(semanas, tipoLibreria);
    for (std::string& nombre : nombresDiarios_) {
        if (!nombre.empty() && nombre != kRanuraLibre) {
            nombre = NombreSinDecoracion(std::move(nombre), tipoLibreria);
        }
    }
}

void HorarioAnual::AsignarRanuras(const ListaTextos& semanas, int tipoLibreria) {
    if (nombresDiarios_.size() < static_cast<std::size_t>(kRanuras)) {
        nombresDiarios_.resize(kRanuras, std::string(kRanuraLibre));
    }
    std::array<bool, kRanuras> marcadas{};
    const auto libre = [&marcadas] {
        for (int r = 0; r < kRanuras; ++r) {
            if (!marcadas[r]) {
                return r;
            }
        }
        return -1;
    };
    ListaTextos sinRanura;  // reported once each

    for (const std::string& nombreSemana : semanas) {
        const HorarioSemanal* semana = BuscarSemana(tipoLibreria, nombreSemana);
        if (semana == nullptr) {
            break;
        }
        for (const std::string& nombreDia : semana->Diarios()) {
            const int ya = RanuraDe(nombresDiarios_, nombreDia);
            if (ya >= 0) {
                // Its slot stays its own for the rest of this read.
                marcadas[ya] = true;
                continue;
            }
            const HorarioDiario* dia = BuscarDia(tipoLibreria, nombreDia);
            if (dia == nullptr || IndiceSinMayusculas(sinRanura, nombreDia) >= 0) {
                continue;
            }
            // The day's block reported and did not read an INDEX that is no slot.
            static_assert(HorarioDiario::kIndiceMaximo < kRanuras);
            int ranura = dia->IndiceLeido() ? dia->Indice() : -1;
            if (ranura < 0) {
                ranura = libre();
            }
            if (ranura < 0) {
                FicheroLog::Instancia().AnadirError(
                    tipo, "El horario " + Nombre + " no tiene sitio para el " + "horario diario " +
                              nombreDia + ": admite diez horarios diarios.");
                sinRanura.push_back(nombreDia);
                continue;
            }
            marcadas[ranura] = true;
            nombresDiarios_[ranura] = nombreDia;
            const bool porCaudal = grupo_ == kGrupoVentilacionEspacio && caudal_ != 0.0F;
            for (int h = 0; h < kHoras; ++h) {
                const float v = dia->Valores()[h];
                perfiles_[ranura][h] = porCaudal ? v / caudal_ : v;
            }
        }
    }
}

void HorarioAnual::LlenarDias(const ListaTextos& semanas, int tipoLibreria) {
    // Slot of weekday `diaSemana` of the named week schedule: 0 when the week is missing, -1 when
    // its day schedule is not among the slots.
    const auto perfil = [&](const std::string& nombreSemana, int diaSemana) {
        const HorarioSemanal* semana = BuscarSemana(tipoLibreria, nombreSemana);
        if (semana == nullptr) {
            return 0;
        }
        const ListaTextos& dias = semana->Diarios();
        return diaSemana < static_cast<int>(dias.size())
                   ? RanuraDe(nombresDiarios_, dias[diaSemana])
                   : kSinPerfil;
    };

    if (semanas.empty()) {
        perfilPorDia_.fill(0);
        return;
    }
    // A period ends on its day; the last one never ends before the year does.
    std::size_t p = 0;
    for (int k = 0; k < kDiasAnio - 1; ++k) {
        if (k >= DiaDelAnio(mesFin_[p], diaFin_[p]) && p + 1 < semanas.size()) {
            ++p;
        }
        perfilPorDia_[k] = perfil(semanas[p], k % 7);
    }
    perfilPorDia_[kDiasAnio - 1] = perfil(semanas.back(), 0);
}
