#pragma once
// The main window: a tool bar of seven commands over the document area that holds the geometry
// window. Its first show loads the project the host opened; "Guardar" saves the ventilation
// block, "Calcular" runs the ventilation calculation, "Ver resultados en demanda" shows its
// results; "Calcular" is enabled by the geometry window's "Aceptar", the results by a calculation
// that succeeded (a failed one disables them). While the engine runs the commands take no input,
// and what was clicked meanwhile is not carried out.

#include <QMainWindow>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/ventana_aplicacion.h"
#include "app/vista_controlador.h"

class QMdiArea;
class QToolBar;
class QToolButton;
class VistasAplicacion;

class TVP : public QMainWindow, public VentanaAplicacion {
    Q_OBJECT

  public:
    // Makes the geometry window inside the main window, each time a project is read.
    using FabricaGeometria = std::function<std::unique_ptr<VentanaGeometria>(TVP&)>;

    // Without a factory, the geometry window is the Qt one, which opens the edit views' dialogs.
    explicit TVP(std::filesystem::path rutaXML, FabricaGeometria fabrica = {});
    ~TVP() override;

    QMdiArea* AreaDocumentos() const { return area_; }
    VistaControlador* Controlador() const { return controlador_.get(); }
    QToolButton* Boton(const char* nombre) const;

    void PonerTitulo(const std::string& titulo) override;
    // The project is in: the geometry window takes the document area and shows its "Aceptar".
    void MostrarAceptarGeometria() override;

  public slots:
    // Runs once, when the window is first shown: creates the controller and loads the project.
    void FormShow();
    void btnGuardarClick();
    void btnDefinirClick();
    void btnCalcularClick();
    void btnResultadosClick();
    void btnAyudaClick();
    void btnAcercaDeClick();
    void btnSalirClick();
    // The geometry window's "Aceptar": it goes out of sight and "Calcular" is enabled.
    void GeometriaAceptada();

  protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

  private:
    std::filesystem::path rutaXML_;
    FabricaGeometria fabrica_;
    QToolBar* barra_;
    QMdiArea* area_;
    // Outlives the controller, whose geometry window opens the views.
    std::unique_ptr<VistasAplicacion> vistas_;
    std::unique_ptr<VistaControlador> controlador_;
    bool mostrada_ = false;
    // While the engine runs: the window is not closed under it.
    bool calculando_ = false;
};
