#pragma once
// An annual schedule: one value for every hour of the year. It holds up to ten day profiles (its
// slots, each with the name of the day schedule it came from), the slot of each day of the year,
// and the periods of the year as read (each ends on a month and day).
//
// It is read from a SCHEDULE-PD block whose week and day schedules are looked up in the week- and
// day-schedule libraries of the same library kind, which must hold them while it reads; it copies
// their values and keeps no reference to them. Its writer gives its day, week and annual blocks
// back from its own tables, under generated names that its reader takes off again.
//
// Properties by display name: "Tipo", "Grupo", "Caudal" (as text, "0.00"), "Utilizado",
// "Semanales" (the slot names), "Mes" and "Dia" (period ends). Numbers are read and set as texts
// only.

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/objeto_base.h"
#include "library/escritura_horario_anual.h"
#include "schedules/calendario_horario.h"
#include "schedules/tipo_horario.h"

class HorarioAnual : public ObjetoBase, public EscrituraHorarioAnual {
  public:
    static constexpr int kRanuras = 10;
    static constexpr int kHoras = 24;
    // Marks a free slot in the slot names.
    static constexpr std::string_view kRanuraLibre = " ";
    // A day whose day schedule was not found.
    static constexpr int kSinPerfil = -1;

    explicit HorarioAnual(std::string nombre);

    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerLogico(std::string_view nombre, bool& valor) const override;
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    // Clears the list for every name.
    void ObtenerLista(std::string_view nombre, ListaTextos& lista) const override;
    // "Caudal" is validated: 0 to 100, 1 by default.
    void PonerTexto(std::string_view nombre, std::string_view valor) override;
    void PonerLogico(std::string_view nombre, bool valor) override;
    // "Mes" and "Dia": each entry validated, 0 to 100, 3 by default.
    void PonerLista(std::string_view nombre, const ListaTextos& lista) override;

    // The SCHEDULE-PD block, its week and day schedules found in the libraries of that kind.
    void LeerBDLHorario(LeerBDL& lector, int tipoLibreria) override;

    // The slots, the day table, "Tipo" and "Grupo".
    void CopiarDe(const ObjetoBase& otro) override;

    // Day, week and annual blocks of the schedule at position `posicion` of its library; the
    // variant chooses the marker of the generated names. The periods become those written. A
    // program of code 1 writes only the schedules in use.
    void EscribirBDLCompleto(std::ostream& salida, int posicion, int variante = 1) override;
    // The same, with TYPE and GROUP unquoted and no CAUDAL.
    void EscribirBDLSinComillas(std::ostream& salida, int posicion) override;
    // Day blocks with TYPE and VALUES only, the week blocks, and the annual block with its three
    // lists only.
    void EscribirBDLReducido(std::ostream& salida, int posicion) override;

    // Read-only views for the writer and the tests.
    const ListaTextos& NombresDiarios() const { return nombresDiarios_; }
    const std::array<float, kHoras>& Perfil(int ranura) const { return perfiles_[ranura]; }
    const std::array<int, kDiasAnio>& PerfilPorDia() const { return perfilPorDia_; }
    const std::vector<int>& MesFin() const { return mesFin_; }
    const std::vector<int>& DiaFin() const { return diaFin_; }
    float Caudal() const { return caudal_; }

  private:
    struct Forma;
    void Escribir(std::ostream& salida, int posicion, const Forma& forma);
    // Step by step, the parts of a read.
    void AsignarRanuras(const ListaTextos& semanas, int tipoLibreria);
    void LlenarDias(const ListaTextos& semanas, int tipoLibreria);

    std::string tipoHorario_{kTipoFraccion};
    std::string grupo_{kGrupoInternas};
    ListaTextos nombresDiarios_;
    // Twelve rows as the files' layout has them; only the first ten are named and used.
    std::array<std::array<float, kHoras>, 12> perfiles_{};
    std::array<int, kDiasAnio> perfilPorDia_{};
    // A schedule never read has one period ending on 31 December.
    std::vector<int> mesFin_{12};
    std::vector<int> diaFin_{31};
    float caudal_ = 1.0F;
    PropiedadColor colorCaudal_ = kColorVerde;
};
