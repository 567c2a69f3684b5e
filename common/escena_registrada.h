#pragma once
// A building scene that records every call, for the tests of whatever draws into the scene. It
// also keeps which drawing ids are in it, so that a removal answers as the real scene does.
//
//   EscenaRegistrada escena;
//   PonerEscenaActual(&escena);   // forgotten again by singletons::LiberarTodos()

#include <string>
#include <unordered_map>
#include <vector>

#include "common/escena_edificio.h"
#include "engine/core/geometria3.h"

enum class OperacionEscena {
    Anadir,
    Actualizar,
    Sombreamiento,
    Eliminar,
    MostrarTodos,
    OcultarTodos,
    MostrarPlanta,
    MostrarElementos,
    Resaltar,
    Redibujar,
    SeleccionarEnArbol,
    RestaurarColores,
};

struct LlamadaEscena {
    OperacionEscena operacion;
    int id = 0;
    int tipo = 0;
    std::string planta;  // also the floor of MostrarPlanta
    std::string espacio;
    std::string elemento;  // the label of a shading solid
    std::vector<Point3> puntos;
    ObjetoBase* objeto = nullptr;
    std::vector<std::string> ids;  // of MostrarElementos
};

class EscenaRegistrada : public EscenaEdificio {
  public:
    void AnadirElemento(const Coordenadas& puntos, int id, int tipo, std::string_view planta,
                        std::string_view espacio, std::string_view elemento,
                        ObjetoBase* objeto) override;
    void ActualizarElemento(const Coordenadas& puntos, int id, int tipo, std::string_view planta,
                            std::string_view espacio, std::string_view elemento) override;
    void AnadirSombreamiento(const Coordenadas& puntos, int id, int tipo, std::string_view planta,
                             std::string_view espacio, std::string_view etiqueta) override;
    int EliminarElemento(int id) override;
    void MostrarTodos() override;
    void OcultarTodos() override;
    void MostrarPlanta(std::string_view planta) override;
    void MostrarElementos(const std::vector<std::string>& ids) override;
    void ResaltarElemento(int id) override;
    void SeleccionarEnArbol(int id) override;
    void RestaurarColores() override;
    void Redibujar() override;

    const std::vector<LlamadaEscena>& Llamadas() const { return llamadas_; }
    // The ids of the drawings added and not yet removed, in the order of their addition.
    const std::vector<int>& Dibujos() const { return dibujos_; }

  private:
    LlamadaEscena& Registrar(OperacionEscena operacion, int id = 0);
    void RegistrarDibujo(OperacionEscena operacion, const Coordenadas& puntos, int id, int tipo,
                         std::string_view planta, std::string_view espacio,
                         std::string_view elemento);

    std::vector<LlamadaEscena> llamadas_;
    std::vector<int> dibujos_;
    std::unordered_map<int, int> veces_;  // how many times each id stands in dibujos_
};
