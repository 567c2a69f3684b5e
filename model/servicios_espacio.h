#pragma once
// What a space asks of the folders above the model: the general data's housing type, the
// standard operating-condition library (and noting a condition in use), and the constructions of
// the project's library. The program installs its implementation at start-up, tests a fake of
// their own; without one the housing type is empty and there are no libraries.

#include <string>
#include <string_view>

class Contenedor;
class ObjetoBase;

class ServiciosEspacio {
  public:
    virtual ~ServiciosEspacio() = default;

    // "TipoVivienda" of the general data: "Unifamiliar", "Bloque", "Gran" ...
    virtual std::string TipoVivienda() = 0;
    // The standard operating-condition library (kind 0); null when there is none.
    virtual Contenedor* CondicionesEstandar() = 0;
    virtual void AnotarUsoCondicion(std::string_view nombre) = 0;
    // The construction of that name in the project's constructions library; null when none.
    virtual ObjetoBase* BuscarConstruccion(std::string_view nombre) = 0;
};

ServiciosEspacio& ServiciosEspacioActuales();
// Not owned; null goes back to none. Forgotten when the singletons are released.
void PonerServiciosEspacio(ServiciosEspacio* servicios);
