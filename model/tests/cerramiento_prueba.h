#pragma once
// Stand-ins for a space's enclosures and their windows: they answer the texts the space reads of
// them, hold a point list of their own, and count what is asked of them.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/contenedor.h"
#include "common/coordenadas.h"
#include "common/escena_edificio.h"
#include "common/version.h"

class CerramientoPrueba : public Contenedor {
  public:
    // Texts by display name ("Poligono", "Construcción", "Origen", "Vecino", "Hueco" ...).
    explicit CerramientoPrueba(std::string nombre, std::map<std::string, std::string> textos = {},
                               int tipoObjeto = 3)
        : Contenedor(std::move(nombre)), textos_(std::move(textos)) {
        tipo = tipoObjeto;
        codigo = SiguienteCodigoUnico();
    }
    void ObtenerTexto(std::string_view nombre, std::string& valor) const override {
        if (const auto t = textos_.find(std::string(nombre)); t != textos_.end()) {
            valor = t->second;
        }
    }
    const Coordenadas* ObtenerCoordenadas() const override {
        return puntos_.NumeroPuntos() > 0 ? &puntos_ : nullptr;
    }
    void MarcarUtilizado() override { ++marcado; }
    void QuitarDibujo() override { EscenaActual().EliminarElemento(codigo); }

    CerramientoPrueba& ConPuntos(const std::vector<std::pair<float, float>>& puntos) {
        puntos_.CopiarDe(static_cast<int>(puntos.size()));
        for (std::size_t i = 0; i < puntos.size(); ++i) {
            puntos_.PonerPunto(static_cast<int>(i), puntos[i].first, puntos[i].second, 0.0F);
        }
        return *this;
    }
    CerramientoPrueba& Con(std::unique_ptr<ObjetoBase> hijo) {
        AnadirHijo(std::move(hijo));
        return *this;
    }

    int marcado = 0;

  private:
    std::map<std::string, std::string> textos_;
    Coordenadas puntos_;
};

// A construction of the project's library, known by its thickness.
class ConstruccionPrueba : public ObjetoBase {
  public:
    ConstruccionPrueba(std::string nombre, float espesor)
        : ObjetoBase(std::move(nombre)), espesor_(espesor) {}
    void ObtenerReal(std::string_view nombre, float& valor) const override {
        if (nombre == "Espesor") {
            valor = espesor_;
        }
    }

  private:
    float espesor_;
};
