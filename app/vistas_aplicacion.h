#pragma once
// The edit views as the geometry window opens them: each request makes the element's view, with
// the dialog its factory makes, shows it modally and destroys it. The desktop program gives it
// the Qt dialogs' factories; tests give it dialogs that play the user.

#include "app/vista_edificio.h"
#include "app/vista_editar_planta.h"
#include "app/vista_espacio.h"
#include "app/vista_muro.h"
#include "geometry/principal/vistas_edicion.h"

#include <filesystem>
#include <utility>

struct FabricasDialogos {
    FabricaDialogo<VistaEdificio> edificio;
    FabricaDialogo<VistaEditarPlanta> planta;
    FabricaDialogo<VistaEspacio> espacio;
    FabricaDialogo<VistaMuro> muro;
};

class VistasAplicacion : public VistasEdicion {
  public:
    // `xml`: the project's XML file, which the building's view consults for the floors and
    // spaces its block keeps.
    explicit VistasAplicacion(FabricasDialogos fabricas, std::filesystem::path xml = {})
        : fabricas_(std::move(fabricas)), xml_(std::move(xml)) {}

    void EditarEdificio(Edificio& edificio) override;
    void EditarPlanta(Planta& planta) override;
    void EditarEspacio(Espacio& espacio) override;
    void EditarMuro(Muro& muro) override;

  private:
    FabricasDialogos fabricas_;
    std::filesystem::path xml_;
};
