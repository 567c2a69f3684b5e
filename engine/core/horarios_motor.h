#pragma once
// Every schedule of the engine's input: day schedules (24 hourly values), week schedules (a day
// schedule per weekday position) and annual schedules (a week schedule per period of the year).
// Built once per run; each annual schedule is expanded at construction into one value per hour,
// shifted so that entry k holds hour (first hour of the run + k). Users only index arrays.
//
// Names keep their double quotes, as the engine's reader returns them, and are compared byte for
// byte. Every fault of the schedule data is a fatal input error naming the schedule.

#include <array>
#include <string>
#include <string_view>
#include <vector>

class LeerBDL;

namespace motor {

struct HorarioDiario {
    std::string nombre;
    std::array<float, 24> valores{};  // hour 1 to 24
};

struct HorarioSemanal {
    std::string nombre;
    // Index of the day schedule of each weekday position; position 0 is 1 January, 8 January...
    std::array<int, 7> dias{};
};

struct HorarioAnual {
    std::string nombre;
    // Per period: index of its week schedule, and the month (1 to 12) and day of its last day.
    std::vector<int> semanas;
    std::vector<int> mesesFin;
    std::vector<int> diasFin;
    std::vector<float> horas;  // 8760 values, the run period moved to the front
};

class ListaSchedule {
  public:
    static constexpr int kDiasAnio = 365;
    static constexpr int kHorasAnio = 8760;
    static constexpr int kHorasDia = 24;

    // Run period from the run's services object (first hour of the year and number of hours);
    // the whole year when there is none.
    explicit ListaSchedule(LeerBDL& lector);
    ListaSchedule(LeerBDL& lector, int primeraHora, int numHoras);
    virtual ~ListaSchedule();
    ListaSchedule(const ListaSchedule&) = delete;
    ListaSchedule& operator=(const ListaSchedule&) = delete;

    // Hourly values of the first annual schedule of that name (quotes included); an unknown name
    // is fatal.
    const std::vector<float>& BuscarPorNombre(std::string_view nombre) const;

    // Period of annual schedule i that covers day d (0 to 364): the first whose end is at or after
    // d, or the last one when d lies past every end.
    int PeriodoDelDia(int dia, int anual) const;
    // Zero-based day of the year of a zero-based month (0 to 11) and day (no leap year).
    static int FinDePeriodo(int mes, int dia);
    // Weekday position of a day of the year; no calendar weekday is computed.
    static int DiaSemana(int dia) { return dia % 7; }

    const std::vector<HorarioDiario>& Diarios() const { return diarios_; }
    const std::vector<HorarioSemanal>& Semanales() const { return semanales_; }
    const std::vector<HorarioAnual>& Anuales() const { return anuales_; }

  private:
    void Construir(LeerBDL& lector, int primeraHora, int numHoras);
    void LeerDiarios(const LeerBDL& lector);
    void LeerSemanales(const LeerBDL& lector);
    void LeerAnuales(const LeerBDL& lector);
    void Expandir(HorarioAnual& anual, int indice, int primeraHora, int numHoras) const;

    std::vector<HorarioDiario> diarios_;
    std::vector<HorarioSemanal> semanales_;
    std::vector<HorarioAnual> anuales_;
};

}  // namespace motor
