#pragma once
// The day- and week-schedule libraries: plain containers, one per library kind (0 and 1 the two
// standard lists, 3 the project's), filled only while annual schedules are read and then emptied
// and released. Look-ups answer elements only: a schedule named like the list is an ordinary
// element.

#include <ostream>
#include <string>
#include <string_view>

#include "common/contenedor.h"
#include "library/instancias_por_tipo.h"
#include "library/tipos_objeto.h"

template <typename Libreria>
class bdHorariosPorTipo : public Contenedor {
  public:
    static constexpr ListaPorTipo kListas[] = {
        {0, "ListaEstandar"}, {1, "ListaEstandar"}, {3, "ListaPrograma"}};

    bdHorariosPorTipo(std::string nombreLista, int tipoDeLibreria)
        : Contenedor(std::move(nombreLista)) {
        tipoLibreria = tipoDeLibreria;
    }

    // The library of the kind, created on first use; null for a kind other than 0, 1 and 3.
    static Libreria* Instancia(int tipo) { return InstanciasPorTipo<Libreria>::Instancia(tipo); }

    ObjetoBase* BuscarPorNombre(std::string_view nombre) override { return BuscarHijo(nombre); }

    // Removes and destroys the elements named in the registered library of this one's kind.
    void Vaciar() {
        ListaTextos nombres;
        if (const Libreria* registrada =
                InstanciasPorTipo<Libreria>::Registrada(ObtenerTipoLibreria())) {
            registrada->ListarNombres(nombres);
        }
        for (const std::string& nombre : nombres) {
            QuitarHijo(BuscarPorNombre(nombre));
        }
    }
    // Destroys the registered library of this one's kind, in every use this one: nothing of it
    // may be touched afterwards.
    void LiberarInstancia() { InstanciasPorTipo<Libreria>::Liberar(ObtenerTipoLibreria()); }

    // "Nombre": the list name; any other name leaves the text.
    void NombreLibreria(std::string_view propiedad, std::string& texto) const {
        if (propiedad == "Nombre") {
            texto = Nombre;
        }
    }
};

class bdHorariosDiarios : public bdHorariosPorTipo<bdHorariosDiarios> {
  public:
    static constexpr int kTipoElemento = kTipoHorarioDiario;
    using bdHorariosPorTipo::bdHorariosPorTipo;

    // Every DAY-SCHEDULE-PD block; a block that cannot be cut out ends the load silently.
    void LeerDeBDL(LeerBDL& lector) override;
    // Day schedules are never written on their own.
    void EscribirBDL(std::ostream& salida) override;
};

class bdHorariosSemanales : public bdHorariosPorTipo<bdHorariosSemanales> {
  public:
    static constexpr int kTipoElemento = kTipoHorarioSemanal;
    using bdHorariosPorTipo::bdHorariosPorTipo;

    // Every WEEK-SCHEDULE-PD block, as the day schedules.
    void LeerDeBDL(LeerBDL& lector) override;
    // Each element's own block, in order.
    void EscribirBDL(std::ostream& salida) override;
};
