#pragma once
// The presenter of the geometry window. The controller makes one when it starts and, for every
// project read, closes the window (CerrarVentana) and opens a new one on the project's BDL text
// (AbrirVentana): the window is made, the operating-conditions library "COF.LIB" loaded, the
// project imported, shown in plan view and listed in the tree. The presenter owns the window.
//
//   VistaDefinicionDXF presentador([] { return std::make_unique<TforVentanaPrincipal>(vistas); });
//   presentador.CerrarVentana();
//   presentador.AbrirVentana(lector);

#include <filesystem>
#include <functional>
#include <memory>

#include "geometry/principal/ventana_geometria.h"

class LeerBDL;
class bdCondicionOperacion;
class bdHorariosAnuales;
class bdHorariosDiarios;
class bdHorariosSemanales;

class VistaDefinicionDXF {
  public:
    using FabricaVentana = std::function<std::unique_ptr<VentanaGeometria>()>;

    explicit VistaDefinicionDXF(FabricaVentana fabrica);
    // Deletes the window without closing the project, then empties and releases the standard
    // week, day, annual-schedule and operating-condition libraries.
    ~VistaDefinicionDXF();
    VistaDefinicionDXF(const VistaDefinicionDXF&) = delete;
    VistaDefinicionDXF& operator=(const VistaDefinicionDXF&) = delete;

    // Without a window: makes it and loads "COF.LIB". Then imports the project from the reader
    // (which the caller keeps), shows the plan view, enables the build buttons, fills the tree.
    void AbrirVentana(LeerBDL& lector);
    // Closes the project in the window and deletes it; nothing without a window.
    void CerrarVentana();

    VentanaGeometria* Ventana() const { return ventana_.get(); }

    // "COF.LIB" of the library folder into the standard libraries: week, day, then annual
    // schedules (which copy the week and day ones they name), the week and day libraries emptied
    // and released, then the operating conditions. A missing or unreadable file is reported and
    // loads nothing.
    void CargarCOF();
    // The same from the file at that path.
    void CargarCOF(const std::filesystem::path& ruta);

  private:
    void DestruirVentana();

    FabricaVentana fabrica_;
    bdHorariosSemanales* semanales_ = nullptr;
    bdHorariosDiarios* diarios_ = nullptr;
    bdHorariosAnuales* anuales_ = nullptr;
    bdCondicionOperacion* condiciones_ = nullptr;
    std::unique_ptr<VentanaGeometria> ventana_;
};
