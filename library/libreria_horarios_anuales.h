#pragma once
// The annual-schedule library: a catalogue library, one per library kind (0 and 1 the two
// standard lists, 3 the project's). Annual schedules are read after the week and day schedules of
// the same kind, from which they copy what they need. Taking a schedule out leaves it to the
// caller.

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "library/instancias_por_tipo.h"
#include "library/libreria.h"
#include "library/tipos_objeto.h"

class bdHorariosAnuales : public bdLibreria {
  public:
    static constexpr int kTipoElemento = kTipoHorarioAnual;
    static constexpr ListaPorTipo kListas[] = {
        {0, "ListaEstandar"}, {1, "ListaEstandar"}, {3, "ListaPrograma"}};

    bdHorariosAnuales(std::string nombreLista, int tipoDeLibreria);

    // The library of the kind, created on first use; null for a kind other than 0, 1 and 3.
    static bdHorariosAnuales* Instancia(int tipo);

    // Every SCHEDULE-PD block but the one named "SSHA"; a block that cannot be cut out ends the
    // load with a line in the error list.
    void LeerDeBDL(LeerBDL& lector) override;
    // Each schedule with its day and week schedules; `sinComillas` writes TYPE and GROUP bare.
    void EscribirBDLSinLibreria(std::ostream& salida, bool sinComillas) override;
    // Each schedule in its short form.
    void EscribirBDLGeometria(std::ostream& salida) override;
    std::unique_ptr<ObjetoBase> QuitarHijo(ObjetoBase* horario) override;
    // The schedules whose "Grupo" equals the value, in order.
    void ListarNombresPorAtributo(ListaTextos& lista, std::string_view valor) const override;
    // Destroys the registered library of this one's kind, in every use this one: nothing of it
    // may be touched afterwards.
    void LiberarInstancia() override;

    // "Nombre": the list name; any other name leaves the text.
    void NombreLibreria(std::string_view propiedad, std::string& texto) const;

  protected:
    // The schedules named in the registered library of this one's kind.
    ListaTextos NombresAVaciar() const override;
};
