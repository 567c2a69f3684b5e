#pragma once
// The services a space asks of the folders above the model, as tests set them: the housing type,
// a standard condition library of plain conditions, and a constructions library.

#include <memory>
#include <string>
#include <utility>

#include "common/contenedor.h"
#include "model/servicios_espacio.h"

// An operating condition as the space's writer reads it.
class CondicionPrueba : public ObjetoBase {
  public:
    CondicionPrueba(std::string nombre, std::string nombreV, std::string tipoEspacio,
                    float iluminacion)
        : ObjetoBase(std::move(nombre)),
          nombreV_(std::move(nombreV)),
          tipoEspacio_(std::move(tipoEspacio)),
          iluminacion_(iluminacion) {
        tipo = 36;
    }
    void ObtenerTexto(std::string_view nombre, std::string& valor) const override {
        if (nombre == "Nombre") {
            valor = Nombre;
        } else if (nombre == "NombreV") {
            valor = nombreV_;
        } else if (nombre == "Tipo espacio") {
            valor = tipoEspacio_;
        }
    }
    void ObtenerReal(std::string_view nombre, float& valor) const override {
        if (nombre == "Valor Iluminación") {
            valor = iluminacion_;
        }
    }

  private:
    std::string nombreV_;
    std::string tipoEspacio_;
    float iluminacion_;
};

class ServiciosPrueba : public ServiciosEspacio {
  public:
    ServiciosPrueba() { PonerServiciosEspacio(this); }

    std::string TipoVivienda() override { return tipoVivienda; }
    Contenedor* CondicionesEstandar() override { return &condiciones; }
    void AnotarUsoCondicion(std::string_view nombre) override { anotadas.emplace_back(nombre); }
    ObjetoBase* BuscarConstruccion(std::string_view nombre) override {
        return construcciones.BuscarPorNombre(nombre);
    }

    std::string tipoVivienda = "Unifamiliar";
    Contenedor condiciones{"BDCondicionesEstandar"};
    ListaTextos anotadas;
    Contenedor construcciones{"BDCerramientosPrograma"};
};
