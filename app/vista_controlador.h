#pragma once
// The application controller: it creates the program's services and library managers, loads the
// project the host opened (general data and project libraries from the project file, the model
// through the geometry window, the ventilation values from the program's block of the XML file),
// and saves that block on "Guardar". The main window creates it when first shown and deletes it
// when it closes.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/ventana_aplicacion.h"
#include "common/vista.h"
#include "generaldata/vista_datos_generales.h"
#include "geometry/principal/vista_definicion_dxf.h"
#include "platform/ficheros.h"
#include "ventilation/rutas_ventilacion.h"
#include "ventilation/tozmira.h"

class GestorBD;

// A view without a form of its own: it drives the main window.
class VistaControlador : public Vista {
  public:
    // Builds the services: the folders (which end the program without a documents folder), the
    // managers "Estandar" (the catalogue loaded) and "Programa", the general data with their view
    // (its dialog made by fabricaDatos; no command shows it), the operating-conditions manager,
    // and the geometry window's presenter, which makes the window with its factory when a project
    // is read.
    VistaControlador(VentanaAplicacion& principal, VistaDefinicionDXF::FabricaVentana fabrica,
                     const FabricaDialogo<VistaDatosGenerales>& fabricaDatos);
    ~VistaControlador() override;
    VistaControlador(const VistaControlador&) = delete;
    VistaControlador& operator=(const VistaControlador&) = delete;

    // Derives the project's paths from the XML path and loads the project, its temporary folder
    // made first when it is missing. Without a file at that path (none given, nothing there, a
    // folder) one message says so and nothing is read or written. A load that fails is reported;
    // the program stays usable.
    void CargarProyecto(const std::filesystem::path& xml);
    // The state of an empty project: no path, flags cleared, general data by default, project
    // libraries with their defaults, no geometry window, the operating conditions read again.
    void LimpiarProyecto();
    // General data, project libraries and the model through the geometry window. A file that
    // cannot be opened (false) or gives no floor is an error: one message names the file and the
    // cause, and so does a line of the error list.
    bool LeerProyectoBDL(const std::filesystem::path& ruta);
    // The ventilation values of building, floors and spaces; a file without the program's block
    // changes nothing. False (reported) when the file cannot be read.
    bool LeerXML(const std::filesystem::path& ruta);
    // Rebuilds the program's block from the model; false (reported) when nothing was saved,
    // which is always the case while the building file was not read, or when the file changed
    // on disk and the user kept it (ComprobarSinCambiosEnDisco).
    bool GuardarXML(const std::filesystem::path& ruta);
    // True once the building file was read with at least one floor. Otherwise the model holds
    // nothing of the project, so nothing may be written from it: shows why, followed by
    // `noHecho` (what the refused command did not do), and answers false.
    bool ComprobarEdificioLeido(std::string_view noHecho) const;
    // True when the project's XML file may be written. A read-only one, or one in a folder that
    // takes no new file (a save writes one beside it), is refused with the message of a refused
    // save followed by `noHecho`, and answers false.
    bool ComprobarXMLEscribible(std::string_view noHecho) const;
    // True when the project's files are as this window read or last wrote them: the XML file,
    // and for "Calcular" the building file it copies too. When another program or window wrote
    // one since, it says so and asks whether to go ahead all the same; "No", the default, keeps
    // the files on disk and answers false.
    bool ComprobarSinCambiosEnDisco(bool calcular) const;
    // "Calcular" up to the engine's run: the checks above, then the driver's preparation on the
    // project's paths (Rechazada when a check refused, already reported).
    Preparacion PrepararCalculo();

    int Mostrar() override { return 0; }
    void Rellenar() override {}

    // The paths of the loaded project (empty before CargarProyecto).
    const RutasVentilacion& Rutas() const { return rutas_; }
    const std::filesystem::path& RutaProyecto() const { return rutaProyecto_; }
    VistaDefinicionDXF& Geometria() { return *geometria_; }

  private:
    VentanaAplicacion& principal_;
    std::unique_ptr<GestorBD> estandar_;
    std::unique_ptr<GestorBD> programa_;
    std::unique_ptr<VistaDatosGenerales> vistaDatosGenerales_;
    std::unique_ptr<VistaDefinicionDXF> geometria_;
    RutasVentilacion rutas_;
    std::filesystem::path rutaProyecto_;
    // What says that the building file was not read, and why; empty once it was.
    std::string sinLeer_;
    // The project's files as read or last written here.
    std::optional<plataforma::HuellaFichero> huellaXML_;
    std::optional<plataforma::HuellaFichero> huellaBDL_;
};
