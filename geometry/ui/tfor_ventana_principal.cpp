// The geometry window: its controls, the operations the presenter and the application ask of it,
// and the mirror of the headless state into the controls.

#include "geometry/ui/tfor_ventana_principal.h"

#include <vtkCamera.h>
#include <vtkCoordinate.h>
#include <vtkObject.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/escena_edificio.h"
#include "common/version.h"
#include "geometry/escena/espacio_trabajo.h"
#include "geometry/escena/vtk_interactor_style_ktz.h"
#include "geometry/principal/arbol_ventana.h"
#include "geometry/principal/importar_bdl.h"
#include "geometry/principal/proyecto_ventana.h"
#include "geometry/ui/aguja_pintada.h"
#include "geometry/ui/arbol_geometria.h"
#include "geometry/ui/iconos.h"
#include "geometry/ui/vista_vtk.h"
#include "model/defectos.h"

namespace {

// The object name is what Boton() later searches by, so it must be unique among the window's tool
// buttons. With a text the button shows only that text; without one it keeps Qt's default style,
// which shows the icon set later. The parent owns the button.
QToolButton* BotonBarra(QWidget* padre, const char* nombre, const QString& consejo,
                        const QString& texto = {}) {
    auto* boton = new QToolButton(padre);
    boton->setObjectName(nombre);
    boton->setToolTip(consejo);
    if (!texto.isEmpty()) {
        boton->setText(texto);
        boton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    return boton;
}

// A control of the bar; the bar shows or hides it through its action.
QAction* Poner(QToolBar& barra, QWidget* control, bool visible = true) {
    // The returned action has to be kept by a caller that will change the visibility later, as
    // accionButton1_ is; for the others the state set here is enough.
    QAction* accion = barra.addWidget(control);
    accion->setVisible(visible);
    return accion;
}

QAction* Separador(QToolBar& barra, bool visible = true) {
    QAction* separador = barra.addSeparator();
    separador->setVisible(visible);
    return separador;
}

}  // namespace

// The order matters: HabilitarBotonesConstruccion and ConstruirVista use widgets that
// ConstruirControles creates, and Sincronizar comes last because it writes the initial state into
// the tree, the selector and the buttons.
TforVentanaPrincipal::TforVentanaPrincipal(VistasEdicion& vistas, QWidget* padre)
    : QMdiSubWindow(padre), vistas_(vistas) {
    setWindowTitle(QString::fromUtf8("Definición Geométrica"));
    // No system menu, no minimise, maximise or close box.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setSystemMenu(nullptr);  // else Qt's own, in English, on the title bar's icon and right click
    ConstruirControles();
    HabilitarBotonesConstruccion(false);
    ConstruirVista();
    Version::Instancia();
    Idioma::Instancia();
    // The 29 matches the tool bar's fixed height, so the window opens 637 high with 608 for the
    // rest.
    resize(1008, 608 + 29);
    Sincronizar();
}

// The members, escena_ among them, are destroyed right after this body, but the child widgets only
// later, in the base class destructor. The view therefore outlives the scene for a while, and
// every pointer or callback between them has to be cut here first.
TforVentanaPrincipal::~TforVentanaPrincipal() {
    LiberarDefectos();
    // The scene is withdrawn only if it is still the current one, so a scene installed since by
    // someone else stays in place.
    if (&EscenaActual() == &escena_) {
        PonerEscenaActual(nullptr);
    }
    EspacioTrabajo::Instancia().PonerControl(nullptr);
    // The style is reference counted and the interactor may keep it alive after this window's
    // members are gone, so it must drop its pointer to herramientas_.
    estiloInteraccion_->PonerHerramientas(nullptr);
    // The callback captures this; a render during the rest of the teardown would otherwise call
    // into a destroyed scene.
    VentanaVisualizacion_->AntesDeRenderizar(nullptr);
    escena_.PonerVista(nullptr);
}

// Builds the panels from left to right, then the bar, and connects signals only at the end, when
// the widgets exist. The connections feed the state or call handlers; the opposite direction is
// Sincronizar's work.
void TforVentanaPrincipal::ConstruirControles() {
    auto* centro = new QWidget(this);
    auto* columna = new QVBoxLayout(centro);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);

    Splitter1_ = new QSplitter(Qt::Horizontal, centro);
    Panel1_ = new QFrame(Splitter1_);
    Panel1_->setObjectName("Panel1");
    // A QFrame has no click signal, so the window watches the panel's mouse events through its
    // event filter.
    Panel1_->installEventFilter(this);
    auto* izquierda = new QVBoxLayout(Panel1_);
    izquierda->setContentsMargins(3, 3, 3, 3);  // the rim whose click generates the slabs
    Panel3_ = new QFrame(Panel1_);
    Panel3_->setObjectName("Panel3");
    Panel3_->setFixedHeight(112);
    auto* orientacion = new QHBoxLayout(Panel3_);
    orientacion->addWidget(new QLabel(QString::fromUtf8("Orientación:"), Panel3_));
    edOrientacionEdi_ = new QLineEdit("0", Panel3_);
    edOrientacionEdi_->setObjectName("edOrientacionEdi");
    orientacion->addWidget(edOrientacionEdi_);
    orientacion->addWidget(new QLabel(QString::fromUtf8("º"), Panel3_));
    adshAguja_ = new AgujaPintada(Panel3_);
    orientacion->addWidget(adshAguja_);
    // While hidden, the panel takes no room in the layout and the tree gets its 112 pixels.
    Panel3_->hide();
    izquierda->addWidget(Panel3_);
    tvGeometria_ = new ArbolGeometria(Panel1_);
    tvGeometria_->setObjectName("tvGeometria");
    izquierda->addWidget(tvGeometria_);

    auto* Panel2 = new QFrame(Splitter1_);
    auto* derecha = new QVBoxLayout(Panel2);
    derecha->setContentsMargins(0, 0, 0, 0);
    VentanaVisualizacion_ = new VistaVTK(Panel2);
    VentanaVisualizacion_->setObjectName("VentanaVisualizacion");
    VentanaVisualizacion_->installEventFilter(this);
    derecha->addWidget(VentanaVisualizacion_);
    // Adding both panels again fixes their order, 0 for the tree and 1 for the view, which the
    // indexes below rely on.
    Splitter1_->addWidget(Panel1_);
    Splitter1_->addWidget(Panel2);
    // Only the view has a stretch factor, so extra width goes to it and the tree keeps its own.
    // The starting split is 185 and 823, which add up to the window's 1008.
    Splitter1_->setStretchFactor(1, 1);
    Splitter1_->setSizes({185, 1008 - 185});
    columna->addWidget(Splitter1_, 1);

    auto* ToolBar1 = new QToolBar(centro);
    barra_ = ToolBar1;
    ToolBar1->setFixedHeight(29);
    ConstruirBarra(*ToolBar1);
    columna->addWidget(ToolBar1);
    setWidget(centro);

    PopupMenu2_ = new QMenu(this);
    PopupMenu2_->setObjectName("PopupMenu2");
    ConstruirMenusSinControl();

    connect(tvGeometria_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { AlPulsarNodo(item); });
    // The keyboard moves the highlight and the floor shown as a click would.
    connect(tvGeometria_, &ArbolGeometria::SeleccionMovidaConTeclado, this,
            [this](QTreeWidgetItem* item) { AlPulsarNodo(item); });
    connect(tvGeometria_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { AlDobleClicNodo(item); });
    // Every move of the selection, the keyboard's too, so that the next mirror keeps it.
    connect(tvGeometria_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        estado_.arbol.seleccionado = ArbolGeometria::Nodo(item);
    });
    // editingFinished comes on Return and also when the field loses the focus, so leaving the
    // field is enough to apply the orientation.
    connect(edOrientacionEdi_, &QLineEdit::editingFinished, this,
            [this] { edOrientacionEdiExit(); });
}

// The order of the Poner and Separador calls is the order on the bar. Controls added as not
// visible still exist and still work, so the state can be mirrored into them and they can be read.
void TforVentanaPrincipal::ConstruirBarra(QToolBar& barra) {
    Separador(barra);  // ToolButton3
    cbListaPlantas_ = new QComboBox(&barra);
    cbListaPlantas_->setObjectName("cbListaPlantas");
    cbListaPlantas_->installEventFilter(this);
    Poner(barra, cbListaPlantas_, false);
    Separador(barra, false);  // ToolButton5

    btnDesplazar_ = BotonBarra(&barra, "btnDesplazar", "Herramienta de desplazamiento");
    btnZoom_ = BotonBarra(&barra, "btnZoom", "Herramienta de zoom");
    btnTrackball_ = BotonBarra(&barra, "btnTrackball", {});
    btnVistaPlanta_ = BotonBarra(&barra, "btnVistaPlanta", "Vista en Planta", "Vista en Planta");
    btnImagen_ = BotonBarra(&barra, "btnImagen", "Herramienta Transparente");
    btnTree_ =
        BotonBarra(&barra, "btnTree", QString::fromUtf8("Visualización del arbol de elementos"));
    btnDesplazar_->setIcon(IconoBarra(IconoHerramienta::Desplazar));
    btnZoom_->setIcon(IconoBarra(IconoHerramienta::Zoom));
    btnTrackball_->setIcon(IconoBarra(IconoHerramienta::Trackball));
    btnVistaPlanta_->setIcon(IconoBarra(IconoHerramienta::VistaPlanta));
    btnImagen_->setIcon(IconoBarra(IconoHerramienta::Transparente));
    btnTree_->setIcon(IconoBarra(IconoHerramienta::Arbol));
    // These five show a state, which Sincronizar sets from estado_. The plan view button is left
    // out because it performs an action and has no state to hold down.
    for (QToolButton* b : {btnDesplazar_, btnZoom_, btnTrackball_, btnImagen_, btnTree_}) {
        b->setCheckable(true);
    }
    for (QToolButton* b : {btnDesplazar_, btnZoom_, btnTrackball_, btnVistaPlanta_, btnImagen_}) {
        Poner(barra, b);
    }
    Separador(barra);  // ToolButton1
    Poner(barra, btnTree_);
    Separador(barra);  // ToolButton7
    // Only the first pair names its type, which fixes the type of the other two. Each pair carries
    // the address of a member, so the loop fills stX_, stY_ and stZ_ themselves.
    for (auto [eje, campo] : {std::pair{" X:", &stX_}, {" Y:", &stY_}, {" Z:", &stZ_}}) {
        auto* etiqueta = new QLabel(eje, &barra);
        QFont negrita = etiqueta->font();
        negrita.setBold(true);
        etiqueta->setFont(negrita);
        *campo = new QLineEdit(&barra);
        (*campo)->setFixedWidth(43);
        (*campo)->setReadOnly(true);
        Poner(barra, etiqueta, false);
        Poner(barra, *campo, false);
    }
    Transparente2_ =
        BotonBarra(&barra, "Transparente2", QString::fromUtf8("Definición de sombras lejanas"));
    Poner(barra, Transparente2_, false);

    // ToolButton2: keeps "Aceptar" 50 pixels from the right end however wide the window is.
    auto* separador = new QWidget(&barra);
    separador->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Poner(barra, separador);
    Button1_ = new QPushButton("Aceptar", &barra);
    Button1_->setObjectName("Button1");
    Button1_->setToolTip("Cierra el formulario");
    // The action is kept because MostrarBotonAceptar has to show the button through it; showing
    // the widget directly would not work inside a QToolBar.
    accionButton1_ = Poner(barra, Button1_, false);
    auto* margen = new QWidget(&barra);
    margen->setFixedWidth(50);
    Poner(barra, margen);

    btnAnadirDXF_ = BotonBarra(&barra, "btnAnadirDXF",
                               QString::fromUtf8("Añade espacios  definidos en un fichero DXF"),
                               "Cargar Fichero DXF");
    btnForjados_ =
        BotonBarra(&barra, "btnForjados", "Crea las particiones horizontales", "Crear Forjados");
    btnCrearMuros_ = BotonBarra(&barra, "btnCrearMuros", "Crea los cerramientos verticales",
                                "Crear Cerramientos");
    // They stand after the 50 pixel margin, but while hidden they take no width, so "Aceptar"
    // keeps its distance from the end.
    for (QToolButton* b : {btnAnadirDXF_, btnForjados_, btnCrearMuros_}) {
        Poner(barra, b, false);
    }

    connect(btnDesplazar_, &QToolButton::clicked, this, [this] { btnDesplazarClick(); });
    connect(btnZoom_, &QToolButton::clicked, this, [this] { btnZoomClick(); });
    connect(btnTrackball_, &QToolButton::clicked, this, [this] { btnTrackballClick(); });
    connect(btnVistaPlanta_, &QToolButton::clicked, this, [this] { btnVistaPlantaClick(); });
    connect(btnImagen_, &QToolButton::clicked, this, [this] { btnImagenClick(); });
    connect(btnTree_, &QToolButton::clicked, this, [this] { btnTreeClick(); });
    connect(Transparente2_, &QToolButton::clicked, this, [this] { Transparente2Click(); });
    connect(Button1_, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(btnForjados_, &QToolButton::clicked, this, [this] { btnForjadosClick(); });
    connect(btnCrearMuros_, &QToolButton::clicked, this, [this] { btnCrearMurosClick(); });
    // activated is emitted for a choice of the user and not for setCurrentIndex, so mirroring the
    // state does not come back here. The state's selection is set first, so that
    // cbListaPlantasChange finds the new floor in it.
    connect(cbListaPlantas_, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        estado_.listaPlantas.Seleccionar(i);
        cbListaPlantasChange();
    });
}

// Ties the view, the scene, the workspace and the interactor style together. It needs
// VentanaVisualizacion_ already built, and each link to an object that can outlive the scene is
// undone in the destructor.
void TforVentanaPrincipal::ConstruirVista() {
    rendererVista_ = VentanaVisualizacion_->Renderer();
    // This switch is global: it silences VTK's warnings in the whole program, not just in this
    // view.
    vtkObject::GlobalWarningDisplayOff();
    rendererVista_->SetBackground(1.0, 1.0, 1.0);
    rendererVista_->GetActiveCamera()->SetViewAngle(45.0);
    vtkRenderWindowInteractor* interactor = VentanaVisualizacion_->Interactor();
    conversorCoordenadas_ = vtkSmartPointer<vtkCoordinate>::New();
    // Points given to the converter are taken as display pixels, from which VTK can work out world
    // coordinates.
    conversorCoordenadas_->SetCoordinateSystemToDisplay();

    escena_.PonerVista(VentanaVisualizacion_);
    escena_.PonerInteractor(interactor);
    // Runs before the view draws, also when the interactor starts the render, so elements still
    // pending in the scene are built in time to appear.
    VentanaVisualizacion_->AntesDeRenderizar([this] { escena_.PrepararVista(); });
    PonerEscenaActual(&escena_);

    EspacioTrabajo& espacio = EspacioTrabajo::Instancia();
    espacio.PonerControl(VentanaVisualizacion_);
    espacio.Construir();

    // New() already returns one reference. Take adopts it without adding another; a plain
    // assignment would leave the count one too high and the style would never be freed.
    estiloInteraccion_ = vtkSmartPointer<vtkInteractorStyleKTZ>::Take(vtkInteractorStyleKTZ::New());
    // The style holds a pointer to the member, so Sincronizar can assign new values to
    // herramientas_ and the style sees them without being told again.
    estiloInteraccion_->PonerHerramientas(&herramientas_);
    if (interactor != nullptr) {
        interactor->SetInteractorStyle(estiloInteraccion_);
    }
}

// Searches the window's descendants by object name and returns null if none matches. Only
// QToolButton is found: "Button1" gives null here, because it is a QPushButton and has its own
// accessor.
QToolButton* TforVentanaPrincipal::Boton(const char* nombre) const {
    return findChild<QToolButton*>(nombre);
}

// The axis must be 0 for X, 1 for Y or 2 for Z; it indexes the array directly, with no range
// check.
QString TforVentanaPrincipal::Lectura(int eje) const {
    const QLineEdit* campos[] = {stX_, stY_, stZ_};
    return campos[eje]->text();
}

// The leading :: calls the headless function of the same name, which changes only the state. The
// workspace, the controls and the picture are then brought up to date in that order, so the redraw
// comes last.
void TforVentanaPrincipal::ImportarBDL(LeerBDL& lector) {
    ::ImportarBDL(estado_, lector);
    EspacioTrabajo::Instancia().Actualizar();  // the import chose the current floor
    Sincronizar();
    escena_.Redibujar();
}

void TforVentanaPrincipal::btnVistaPlantaClick() {
    escena_.VistaPlanta();
}

void TforVentanaPrincipal::HabilitarBotonesConstruccion(bool habilitar) {
    for (QToolButton* b : {btnAnadirDXF_, btnCrearMuros_, btnForjados_}) {
        b->setEnabled(habilitar);
    }
}

void TforVentanaPrincipal::RellenarArbol() {
    ::RellenarArbol(estado_);
    Sincronizar();
}

// After the headless close, the construction buttons go back to disabled, as the constructor left
// them, and the controls take the new state.
void TforVentanaPrincipal::btnCerrarClick() {
    ::btnCerrarClick(estado_);
    HabilitarBotonesConstruccion(false);
    Sincronizar();
}

void TforVentanaPrincipal::MostrarBotonAceptar() {
    accionButton1_->setVisible(true);
}

void TforVentanaPrincipal::Definir() {
    showMaximized();
}

// expandedTo takes the larger value in each dimension. With a bar hint of 900 and side margins of
// 4 and 4 the result is 908 by 480; with a hint of 500 it stays at 640 by 480. Only the width can
// grow.
QSize TforVentanaPrincipal::TamanoUtil() const {
    constexpr QSize kVistaUtil(640, 480);
    const QMargins marco = contentsMargins();
    return kVistaUtil.expandedTo(
        {barra_->sizeHint().width() + marco.left() + marco.right(), kVistaUtil.height()});
}

// Copies one way, from the state to the controls, so a method that changes estado_ has to call it
// afterwards or the window shows old values.
void TforVentanaPrincipal::Sincronizar() {
    tvGeometria_->Mostrar(estado_.arbol);
    Panel1_->setVisible(estado_.arbolVisible);
    SincronizarPlantas();
    // The values are matched by position, so their order here must follow the order of the fields
    // in HerramientasVista.
    herramientas_ = {estado_.modoTrackball, estado_.herramientaRotar, estado_.herramientaDesplazar,
                     estado_.herramientaZoom, estado_.herramientaGirar};
    // setChecked does not emit clicked, so the button handlers are not run again. It also corrects
    // a checkable button that toggled itself on a click when the state says otherwise.
    btnDesplazar_->setChecked(estado_.herramientaDesplazar);
    btnZoom_->setChecked(estado_.herramientaZoom);
    btnTrackball_->setChecked(estado_.modoTrackball);
    btnImagen_->setChecked(estado_.escenaTransparente);
    btnTree_->setChecked(estado_.arbolVisible);
}

// Rebuilds the list only if it differs from the state. With "A", "B" on screen and "A", "C" in the
// state, the counts agree but entry 1 does not, so it is refilled; a different count skips the
// comparison altogether. Signals stay blocked until the end, so the refill triggers no handler.
void TforVentanaPrincipal::SincronizarPlantas() {
    const QSignalBlocker bloqueo(cbListaPlantas_);
    const auto& plantas = estado_.listaPlantas.elementos;
    bool iguales = cbListaPlantas_->count() == static_cast<int>(plantas.size());
    for (int i = 0; iguales && i < cbListaPlantas_->count(); ++i) {
        iguales = cbListaPlantas_->itemText(i) == TextoModelo(plantas[static_cast<size_t>(i)]);
    }
    if (!iguales) {
        cbListaPlantas_->clear();
        for (const std::string& planta : plantas) {
            cbListaPlantas_->addItem(TextoModelo(planta));
        }
    }
    // Set even when the texts were equal, since the selection may have moved alone, and after a
    // refill, which loses it. An index of -1 leaves no floor selected.
    cbListaPlantas_->setCurrentIndex(estado_.listaPlantas.indice);
}
