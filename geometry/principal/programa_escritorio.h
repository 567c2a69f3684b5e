#pragma once
// What the desktop program installs below its windows before it reads a project: every kind the
// import creates registered with the factory, the libraries the walls reach, and what a space
// asks of the folders above the model (the general data's housing type, the standard condition
// library, the project's constructions). The start-up, the tests and the benchmarks share it.

#include <string>
#include <string_view>

#include "common/tipos_comunes.h"
#include "envelope/tipos_envolvente.h"
#include "generaldata/datos_generales.h"
#include "library/construcciones_muros.h"
#include "library/libreria_cerramientos.h"
#include "library/libreria_condiciones.h"
#include "library/librerias_ventanas.h"
#include "library/tipos_libreria.h"
#include "model/servicios_espacio.h"
#include "model/tipos_modelo.h"
#include "schedules/tipos_horarios.h"

inline void RegistrarTiposDelPrograma() {
    RegistrarTiposComunes();
    RegistrarTiposModelo();
    RegistrarTiposEnvolvente();
    RegistrarTiposLibreria();
    RegistrarTiposHorarios();
    InstalarConstruccionesMuros();
    InstalarLibreriasVentanas();
}

class ServiciosEspacioDelPrograma : public ServiciosEspacio {
  public:
    std::string TipoVivienda() override {
        std::string tipo;
        DatosGenerales::Instancia().ObtenerTexto("TipoVivienda", tipo);
        return tipo;
    }
    Contenedor* CondicionesEstandar() override { return bdCondicionOperacion::Instancia(0); }
    void AnotarUsoCondicion(std::string_view nombre) override {
        bdCondicionOperacion::Instancia(0)->AnotarUso(nombre);
    }
    ObjetoBase* BuscarConstruccion(std::string_view nombre) override {
        return bdCerramientos::Instancia(3)->BuscarPorNombre(nombre);
    }
};
