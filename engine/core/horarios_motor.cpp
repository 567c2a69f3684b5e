/*
 * Turns named day, week and year schedules into flat hourly series for one run. Construction does
 * the work in three stages: the names of the three kinds are collected, then the bodies are read
 * and the references between kinds become vector indices, and finally the annual schedules are
 * unrolled day by day and the run period is moved to the front. The order matters, because a week
 * can only resolve its days, and a year its weeks, against lists of names that are already
 * complete. After that the object is only read.
 */
#include "engine/core/horarios_motor.h"

#include <algorithm>
#include <memory>

#include "common/leer_bdl.h"
#include "engine/core/contexto_motor.h"
#include "engine/core/error_fatal.h"
#include "engine/core/global2.h"

namespace motor {

namespace {

// Days of a 365-day year that come before each month: index 2 holds 59, so 1 March is day 59
// counted from zero.
constexpr std::array<int, 12> kInicioMes = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Names of every header of the keyword, in the order of the text.
std::vector<std::string> Nombres(LeerBDL& lector, std::string_view palabra) {
    const int n = lector.ContarClave(palabra);
    std::vector<std::string> nombres;
    nombres.reserve(static_cast<std::size_t>(std::max(n, 0)));
    lector.Rebobinar();
    for (int i = 0; i < n; ++i) {
        nombres.push_back(lector.SiguienteObjeto(palabra));
    }
    return nombres;
}

// Linear search that answers the first match, so of two entries with the same name the later one
// is not found. Callers turn -1 into a fatal error.
template <typename T>
int BuscarIndice(const std::vector<T>& lista, const std::string& nombre) {
    for (std::size_t i = 0; i < lista.size(); ++i) {
        if (lista[i].nombre == nombre) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

ListaSchedule::ListaSchedule(LeerBDL& lector) {
    const Global2* g = Global2Motor();
    Construir(lector, g != nullptr ? g->primeraHora : 0, g != nullptr ? g->numHoras : kHorasAnio);
}

ListaSchedule::ListaSchedule(LeerBDL& lector, int primeraHora, int numHoras) {
    Construir(lector, primeraHora, numHoras);
}

ListaSchedule::~ListaSchedule() = default;

void ListaSchedule::Construir(LeerBDL& lector, int primeraHora, int numHoras) {
    for (const std::string& nombre : Nombres(lector, "SCHEDULE-PD")) {
        anuales_.push_back(HorarioAnual{nombre, {}, {}, {}, {}});
    }
    for (const std::string& nombre : Nombres(lector, "WEEK-SCHEDULE-PD")) {
        semanales_.push_back(HorarioSemanal{nombre, {}});
    }
    for (const std::string& nombre : Nombres(lector, "DAY-SCHEDULE-PD")) {
        diarios_.push_back(HorarioDiario{nombre, {}});
    }
    LeerDiarios(lector);
    LeerSemanales(lector);
    LeerAnuales(lector);
    // The index goes along with the element because PeriodoDelDia looks the schedule up in
    // anuales_ again; both must mean the same entry.
    for (std::size_t i = 0; i < anuales_.size(); ++i) {
        Expandir(anuales_[i], static_cast<int>(i), primeraHora, numHoras);
    }
}

void ListaSchedule::LeerDiarios(const LeerBDL& lector) {
    for (HorarioDiario& diario : diarios_) {
        auto bloque = ObjetoRequerido(lector, "DAY-SCHEDULE-PD", diario.nombre);
        std::vector<float> valores;
        // The size check protects the copy below, which writes as many values as were read into an
        // array of exactly 24.
        ComprobarFatal(bloque->LeerListaRealesFija("VALUES", kHorasDia, valores) == 0 &&
                           valores.size() == static_cast<std::size_t>(kHorasDia),
                       "Error leyendo schedule diario " + diario.nombre);
        std::copy(valores.begin(), valores.end(), diario.valores.begin());
    }
}

void ListaSchedule::LeerSemanales(const LeerBDL& lector) {
    for (HorarioSemanal& semanal : semanales_) {
        auto bloque = ObjetoRequerido(lector, "WEEK-SCHEDULE-PD", semanal.nombre);
        std::vector<std::string> dias;
        const int n = bloque->LeerListaTextos("DAY-SCHEDULES ", dias);
        // A list without entries leaves no day schedule to repeat.
        ComprobarFatal(n > 0 && !dias.empty(), "Error leyendo schedule semanal " + semanal.nombre);
        const std::size_t leidos = std::min<std::size_t>(dias.size(), static_cast<std::size_t>(n));
        int ultimo = 0;
        // A short list is filled up with its last entry: two names A and B give position 0 A and
        // positions 1 to 6 B. At least one entry was read, so the first pass replaces the starting
        // 0 before it is stored.
        for (std::size_t w = 0; w < semanal.dias.size(); ++w) {
            if (w < leidos) {
                ultimo = BuscarIndice(diarios_, dias[w]);
                ComprobarFatal(ultimo >= 0, "No se encuentra el schedule diario " + dias[w]);
            }
            semanal.dias[w] = ultimo;
        }
        // Entries past the seventh name no weekday, but a name that does not exist is still bad
        // input.
        for (std::size_t w = semanal.dias.size(); w < leidos; ++w) {
            ComprobarFatal(BuscarIndice(diarios_, dias[w]) >= 0,
                           "No se encuentra el schedule diario " + dias[w]);
        }
    }
}

void ListaSchedule::LeerAnuales(const LeerBDL& lector) {
    for (HorarioAnual& anual : anuales_) {
        auto bloque = ObjetoRequerido(lector, "SCHEDULE-PD", anual.nombre);
        std::vector<std::string> semanas;
        std::vector<float> meses;
        std::vector<float> dias;
        const int nSemanas = bloque->LeerListaTextos("WEEK-SCHEDULES ", semanas);
        ComprobarFatal(nSemanas >= 0, "Error leyendo schedule anual " + anual.nombre);
        const int nMeses = bloque->LeerListaReales("MONTH ", meses);
        ComprobarFatal(nMeses >= 0, "Error leyendo meses en schedule anual " + anual.nombre);
        const int nDias = bloque->LeerListaReales("DAY ", dias);
        // DAY sets the number of periods and must have at least one entry; PeriodoDelDia depends
        // on that when it falls back to the last period.
        ComprobarFatal(nDias > 0 && !dias.empty(),
                       "Error leyendo dias en schedule anual " + anual.nombre);

        // One period per DAY value: the other two lists must give each period its entry.
        const std::size_t periodos =
            std::min<std::size_t>(dias.size(), static_cast<std::size_t>(nDias));
        ComprobarFatal(static_cast<std::size_t>(nSemanas) == periodos && semanas.size() >= periodos,
                       "El numero de schedules semanales no coincide con el de periodos en "
                       "schedule anual " +
                           anual.nombre);
        ComprobarFatal(
            static_cast<std::size_t>(nMeses) == periodos && meses.size() >= periodos,
            "El numero de meses no coincide con el de periodos en schedule anual " + anual.nombre);

        for (std::size_t p = 0; p < periodos; ++p) {
            const int mes = static_cast<int>(meses[p]);
            // The cast has already dropped any fraction. The range keeps month minus one a valid
            // index of kInicioMes.
            ComprobarFatal(mes >= 1 && mes <= 12,
                           "Mes fuera de rango en schedule anual " + anual.nombre);
            const int semana = BuscarIndice(semanales_, semanas[p]);
            ComprobarFatal(semana >= 0, "No se encuentra el schedule semanal " + semanas[p]);
            anual.mesesFin.push_back(mes);
            anual.diasFin.push_back(static_cast<int>(dias[p]));
            anual.semanas.push_back(semana);
        }
    }
}

// Entries from numHoras on are not cleared after the shift: the vector stays 8760 long, and only
// its first numHoras values belong to the run.
void ListaSchedule::Expandir(HorarioAnual& anual, int indice, int primeraHora, int numHoras) const {
    // The length is subtracted from the year rather than added to the first hour, so large inputs
    // cannot overflow. With 760 hours the first hour may be at most 8000.
    ComprobarFatal(primeraHora >= 0 && numHoras >= 0 && primeraHora <= kHorasAnio - numHoras,
                   "El periodo de calculo (primera hora " + std::to_string(primeraHora) + ", " +
                       std::to_string(numHoras) +
                       " horas) no cabe en las 8760 horas del schedule anual " + anual.nombre);
    anual.horas.assign(kHorasAnio, 0.0F);
    for (int d = 0; d < kDiasAnio; ++d) {
        // Day 10 takes position 10 % 7 = 3 of the week in force, and the values of that day
        // schedule land in entries 240 to 263.
        const HorarioSemanal& semana = semanales_[anual.semanas[PeriodoDelDia(d, indice)]];
        const HorarioDiario& dia = diarios_[semana.dias[DiaSemana(d)]];
        std::copy(dia.valores.begin(), dia.valores.end(), anual.horas.begin() + kHorasDia * d);
    }
    // Moving left: a forward copy never reads an entry it has already overwritten.
    std::copy(anual.horas.begin() + primeraHora, anual.horas.begin() + primeraHora + numHoras,
              anual.horas.begin());
}

// The reference points into this object and is valid no longer than it.
const std::vector<float>& ListaSchedule::BuscarPorNombre(std::string_view nombre) const {
    for (const HorarioAnual& anual : anuales_) {
        if (anual.nombre == nombre) {
            return anual.horas;
        }
    }
    Fatal("No se encuentra el schedule anual " + std::string(nombre));
}

int ListaSchedule::PeriodoDelDia(int dia, int anual) const {
    const HorarioAnual& horario = anuales_[static_cast<std::size_t>(anual)];
    const int n = static_cast<int>(horario.mesesFin.size());
    for (int p = 0; p < n; ++p) {
        // Stored month and day count from one, hence the two subtractions. With ends on 31 March
        // and 31 December the limits are 89 and 364, so day 89 falls in period 0 and day 90 in
        // period 1.
        if (FinDePeriodo(horario.mesesFin[p] - 1, horario.diasFin[p] - 1) >= dia) {
            return p;
        }
    }
    return n - 1;
}

int ListaSchedule::FinDePeriodo(int mes, int dia) {
    return kInicioMes[mes] + dia;
}

}  // namespace motor
