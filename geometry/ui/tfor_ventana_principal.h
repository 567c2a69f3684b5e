#pragma once
// The geometry definition window, "Definición Geométrica": a sub-window of the main window's
// document area with the element tree on the left, the 3-D view on the right and a tool bar at the
// bottom (pan, zoom, trackball, plan view, transparency, tree panel, and "Aceptar" near its right
// end). Its state and commands are the headless layer's (EstadoVentanaPrincipal and the command
// functions); this class binds the controls to them and mirrors the state back after each one.
//
// Contract with the application:
//   VistaDefinicionDXF presentador([&] {
//       return std::make_unique<TforVentanaPrincipal>(vistas);   // vistas outlive the window
//   });
//   presentador.AbrirVentana(lector);
//   auto* ventana = static_cast<TforVentanaPrincipal*>(presentador.Ventana());
//   area->addSubWindow(ventana);  // the presenter still owns it: delete the presenter first
//   ventana->showMaximized();     // the first show takes the defaults and the orientation
//   QObject::connect(ventana, &TforVentanaPrincipal::Aceptado, [&] { calcular->setEnabled(true);
//   }); ventana->MostrarBotonAceptar();   // once the project is loaded ventana->Definir(); //
//   "Definir": brings it back
// The window installs its scene as the model's (PonerEscenaActual) while it lives; the message and
// UI services are the application's to install (app/ui/servicios_qt.h).

#include <vtkSmartPointer.h>
#include <QMdiSubWindow>

#include <string>

#include "geometry/escena/herramientas_vista.h"
#include "geometry/escena/vedificio.h"
#include "geometry/principal/estado_ventana_principal.h"
#include "geometry/principal/herramientas_ventana.h"
#include "geometry/principal/menu_contextual.h"
#include "geometry/principal/ventana_geometria.h"

class AgujaPintada;
class ArbolGeometria;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSplitter;
class QToolBar;
class QToolButton;
class QTreeWidgetItem;
class VistaVTK;
class VistasEdicion;
class vtkCoordinate;
class vtkInteractorStyleKTZ;
class vtkRenderer;

class TforVentanaPrincipal : public QMdiSubWindow, public VentanaGeometria {
    Q_OBJECT

  public:
    explicit TforVentanaPrincipal(VistasEdicion& vistas, QWidget* padre = nullptr);
    ~TforVentanaPrincipal() override;

    // What the presenter asks.
    void ImportarBDL(LeerBDL& lector) override;
    void btnVistaPlantaClick() override;
    void HabilitarBotonesConstruccion(bool habilitar) override;
    void RellenarArbol() override;
    void btnCerrarClick() override;

    // What the application asks.
    void MostrarBotonAceptar();
    // Back in sight, filling the document area it stands in.
    void Definir();
    // The least size at which the window is of use: its bar whole, "Aceptar" in it, and the view.
    QSize TamanoUtil() const;

    // The tool bar's and the hidden controls' handlers.
    void btnDesplazarClick();
    void btnZoomClick();
    void btnFin1Click();
    void btnTrackballClick();
    void btnImagenClick();
    void btnTreeClick();
    void Button1Click();
    void Transparente2Click() {}
    static void PageControl1Changing(bool& permitir) { permitir = false; }
    void btnForjadosClick();
    void btnCrearMurosClick();
    void cbListaPlantasChange();
    void edOrientacionEdiExit();
    // The hourglass over the whole program, or the normal cursor again.
    static void CursorEspera(bool activo);

    // The handlers no control is bound to, and the pop-up menus no control carries.
    void btnSalirClick();
    void btnDefectosClick() {}
    void Abrir1Click();
    void MenuItem8Click();
    void ToolButton6Click();
    void tvGeometriaEdited(QTreeWidgetItem* item, const QString& texto);
    void PopupMenu1Popup() {}
    QMenu* PopUpZoom() const { return PopUpZoom_; }
    QMenu* PopupPlantaSeleccionada() const { return PopupPlantaSeleccionada_; }
    QMenu* PopupMenu1() const { return PopupMenu1_; }

    // The 3-D view's double click at a point of the widget: the menu of every element under it.
    void VentanaVisualizacionDblClick(const QPoint& punto);
    // The view's mouse move at a point, as the hidden readout takes it.
    void VentanaVisualizacionMouseMove(const QPoint& punto);
    // Runs a 3-D menu action on the scene's first record of the drawing id, if it still exists.
    void EjecutarEntrada(AccionMenu accion, int idDibujo);

    EstadoVentanaPrincipal& Estado() { return estado_; }
    Vedificio& Escena() { return escena_; }
    VistaVTK* VentanaVisualizacion() const { return VentanaVisualizacion_; }
    ArbolGeometria* tvGeometria() const { return tvGeometria_; }
    QMenu* PopupMenu2() const { return PopupMenu2_; }
    QToolButton* Boton(const char* nombre) const;
    QPushButton* Button1() const { return Button1_; }
    QComboBox* cbListaPlantas() const { return cbListaPlantas_; }
    QLineEdit* edOrientacionEdi() const { return edOrientacionEdi_; }
    AgujaPintada* adshAguja() const { return adshAguja_; }
    QFrame* Panel1() const { return Panel1_; }
    bool BotonPulsado() const { return botonPulsado_; }
    // The hidden readout: " X:", " Y:" and " Z:" edits.
    QString Lectura(int eje) const;

  signals:
    // "Aceptar" took the window out of sight: the program may calculate.
    void Aceptado();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

  private:
    void ConstruirControles();
    void ConstruirBarra(QToolBar& barra);
    void ConstruirVista();
    void ConstruirMenusSinControl();
    void AplicarHerramienta(const CambioHerramienta& cambio);
    // Mirrors the state's tree, selection, floor selector and tool buttons into the controls.
    void Sincronizar();
    void SincronizarPlantas();
    void AlPulsarNodo(QTreeWidgetItem* item);
    void AlDobleClicNodo(QTreeWidgetItem* item);
    void AbrirMenu(const std::vector<EntradaMenu>& menu);
    void AnadirEntradas(QMenu& menu, const std::vector<EntradaMenu>& entradas);

    VistasEdicion& vistas_;
    EstadoVentanaPrincipal estado_;
    HerramientasVista herramientas_;
    Vedificio escena_;
    bool botonPulsado_ = false;
    int vecesMostrada_ = 0;

    QFrame* Panel1_ = nullptr;
    QFrame* Panel3_ = nullptr;
    ArbolGeometria* tvGeometria_ = nullptr;
    QLineEdit* edOrientacionEdi_ = nullptr;
    AgujaPintada* adshAguja_ = nullptr;
    QSplitter* Splitter1_ = nullptr;
    QToolBar* barra_ = nullptr;
    VistaVTK* VentanaVisualizacion_ = nullptr;
    QComboBox* cbListaPlantas_ = nullptr;
    QToolButton* btnDesplazar_ = nullptr;
    QToolButton* btnZoom_ = nullptr;
    QToolButton* btnTrackball_ = nullptr;
    QToolButton* btnVistaPlanta_ = nullptr;
    QToolButton* btnImagen_ = nullptr;
    QToolButton* btnTree_ = nullptr;
    QToolButton* Transparente2_ = nullptr;
    QToolButton* btnAnadirDXF_ = nullptr;
    QToolButton* btnForjados_ = nullptr;
    QToolButton* btnCrearMuros_ = nullptr;
    QLineEdit* stX_ = nullptr;
    QLineEdit* stY_ = nullptr;
    QLineEdit* stZ_ = nullptr;
    QPushButton* Button1_ = nullptr;
    QAction* accionButton1_ = nullptr;  // shows and hides it in the bar
    QMenu* PopupMenu2_ = nullptr;
    QMenu* PopupMenu1_ = nullptr;
    QMenu* PopUpZoom_ = nullptr;
    QMenu* PopupPlantaSeleccionada_ = nullptr;

    vtkRenderer* rendererVista_ = nullptr;
    vtkSmartPointer<vtkInteractorStyleKTZ> estiloInteraccion_;
    vtkSmartPointer<vtkCoordinate> conversorCoordenadas_;
};
