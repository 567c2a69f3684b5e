/*
 * Lets code that walks a floor's children run on values a test can work out by hand. An
 * EspacioFijo returns what its constructor was given, and CerramientoFijo objects can be hung from
 * it through Con. Getters write to the caller's variable for the names they know and leave it
 * untouched for others, so the caller has to set a starting value.
 */
#pragma once
// Stand-ins for a floor's spaces and their enclosures: they answer fixed values through the object
// protocol and count the requests passed on to them.

#include <memory>
#include <string>

#include "common/contenedor.h"

class CerramientoFijo : public ObjetoBase {
  public:
    CerramientoFijo(std::string nombre, std::string poligono)
        : ObjetoBase(std::move(nombre)), poligono_(std::move(poligono)) {}
    void ObtenerTexto(std::string_view nombre, std::string& valor) const override {
        if (nombre == "Poligono") {
            valor = poligono_;
        }
    }

  private:
    std::string poligono_;
};

class EspacioFijo : public Contenedor {
  public:
    EspacioFijo(std::string nombre, float area, std::string tipoEspacio = "Acondicionado",
                int repetidor = 1, std::string poligono = "Ninguno")
        : Contenedor(std::move(nombre)),
          area_(area),
          tipoEspacio_(std::move(tipoEspacio)),
          repetidor_(repetidor),
          poligono_(std::move(poligono)) {
        // The same number with which the floor's factory is asked for a space.
        tipo = 2;
    }
    float ObtenerArea() const override { return area_; }
    void ObtenerTexto(std::string_view nombre, std::string& valor) const override {
        if (nombre == "TipoEspacio") {
            valor = tipoEspacio_;
        } else if (nombre == "Poligono") {
            valor = poligono_;
        }
    }
    void ObtenerEntero(std::string_view nombre, int& valor) const override {
        if (nombre == "Repetidor") {
            valor = repetidor_;
        }
    }
    void ObtenerLista(std::string_view nombre, ListaTextos& lista) const override {
        // Appends without clearing: a request for "Huecos" to S1 adds "Huecos:S1", which shows
        // both the list asked for and who answered.
        lista.push_back(std::string(nombre) + ":" + Nombre);
    }
    std::string ObtenerNombrePoligono() const override { return poligono_; }
    void AgregadoHabitableA(float& a, float& b) const override {
        // Adds to the caller's totals, so several spaces can be summed in one pair of variables.
        a += area_;
        b += 1.0F;
    }
    void PropagarNombre(std::string_view) override { ++llamadas; }
    void MarcarUtilizado() override { ++llamadas; }
    void AjustarForjados() override { ++llamadas; }
    void LimpiarVecinos() override { ++llamadas; }

    EspacioFijo& Con(std::unique_ptr<ObjetoBase> cerramiento) {
        AnadirHijo(std::move(cerramiento));
        return *this;
    }

    // One counter shared by the four requests: a rename followed by a clean-up leaves 2.
    int llamadas = 0;

  private:
    float area_;
    std::string tipoEspacio_;
    int repetidor_;
    std::string poligono_;
};
