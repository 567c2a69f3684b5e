/*
 * Keeps one non-owning pointer to the installed services and hands out a do-nothing implementation
 * while it is null, so callers get a reference and need no check of their own. Installing also
 * registers the reset of that pointer.
 */
#include "model/servicios_espacio.h"

#include "common/singletons.h"

namespace {

class SinServicios : public ServiciosEspacio {
  public:
    std::string TipoVivienda() override { return {}; }
    Contenedor* CondicionesEstandar() override { return nullptr; }
    void AnotarUsoCondicion(std::string_view) override {}
    ObjetoBase* BuscarConstruccion(std::string_view) override { return nullptr; }
};

// A function-local static, so it is ready even for a call made during another file's static
// initialisation.
ServiciosEspacio*& Instalados() {
    static ServiciosEspacio* instalados = nullptr;
    return instalados;
}

void OlvidarServicios() {
    Instalados() = nullptr;
}

}  // namespace

ServiciosEspacio& ServiciosEspacioActuales() {
    static SinServicios ninguno;
    return Instalados() != nullptr ? *Instalados() : ninguno;
}

void PonerServiciosEspacio(ServiciosEspacio* servicios) {
    Instalados() = servicios;
    singletons::RegistrarLiberacion(&OlvidarServicios);
}
