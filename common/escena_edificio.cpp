/*
 * Holds one process-wide pointer to the installed scene and hands out a reference that can always
 * be used. While the pointer is null, callers get a shared scene whose methods do nothing, so
 * drawing code needs no null test. The installer keeps ownership and must put back null before
 * destroying its scene.
 */
#include "common/escena_edificio.h"

#include "common/singletons.h"

namespace {

class SinEscena : public EscenaEdificio {
  public:
    void AnadirElemento(const Coordenadas&, int, int, std::string_view, std::string_view,
                        std::string_view, ObjetoBase*) override {}
    void ActualizarElemento(const Coordenadas&, int, int, std::string_view, std::string_view,
                            std::string_view) override {}
    void AnadirSombreamiento(const Coordenadas&, int, int, std::string_view, std::string_view,
                             std::string_view) override {}
    int EliminarElemento(int) override { return 0; }
    void MostrarTodos() override {}
    void OcultarTodos() override {}
    void MostrarPlanta(std::string_view) override {}
    void MostrarElementos(const std::vector<std::string>&) override {}
    void ResaltarElemento(int) override {}
    void SeleccionarEnArbol(int) override {}
    void RestaurarColores() override {}
    void Redibujar() override {}
};

EscenaEdificio*& Instalada() {
    static EscenaEdificio* instalada = nullptr;
    return instalada;
}

void OlvidarEscena() {
    Instalada() = nullptr;
}

}  // namespace

EscenaEdificio& EscenaActual() {
    static SinEscena ninguna;
    return Instalada() != nullptr ? *Instalada() : ninguna;
}

void PonerEscenaActual(EscenaEdificio* escena) {
    // Registers the reset along with the scene, so that releasing the singletons leaves no pointer
    // to a scene that may be gone.
    singletons::RegistrarLiberacion(OlvidarEscena);
    Instalada() = escena;
}
