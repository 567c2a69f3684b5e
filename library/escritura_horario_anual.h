#pragma once
// What the annual-schedule library asks of its schedules beyond the object protocol: to write
// themselves with their day and week schedules. The schedules' own folder implements it.

#include <ostream>

class EscrituraHorarioAnual {
  public:
    virtual ~EscrituraHorarioAnual() = default;
    // The schedule at `posicion` of its library; the variant chooses the generated names.
    virtual void EscribirBDLCompleto(std::ostream& salida, int posicion, int variante) = 0;
    virtual void EscribirBDLSinComillas(std::ostream& salida, int posicion) = 0;
    virtual void EscribirBDLReducido(std::ostream& salida, int posicion) = 0;
};
