#pragma once
// The dialog "Datos generales": building type, year band, geometric definition, climate zone,
// locality and altitude on its first page; the project's and the author's administrative data and
// the two pictures on its second.

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

#include "generaldata/vista_datos_generales.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;

class TfrmDatosGenerales : public QDialog, public DialogoVista {
    Q_OBJECT

  public:
    TfrmDatosGenerales(VistaDatosGenerales& vista, QWidget* propietario);

    int MostrarModal() override;

    // How "Examinar" asks for a picture: the chosen file, or nothing when the user cancels.
    // Tests replace the file dialog.
    std::function<std::optional<QString>(const QString& titulo, bool ocultos)> elegirImagen;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    void ConstruirGenerales(QWidget* pagina);
    void ConstruirAdministrativos(QWidget* pagina);
    void Dibujar();
    void Examinar(bool plano);

    VistaDatosGenerales& vista_;
    QTabWidget* paginas_;
    QCheckBox* cbVivienda_;
    QRadioButton* rbUnifamiliar_;
    QRadioButton* rbBloque_;
    QCheckBox* cbETPM_;
    QCheckBox* cbGET_;
    QButtonGroup* anios_;
    QButtonGroup* definiciones_;
    QComboBox* cbZonas_;
    QComboBox* cbLocalidad_;
    QComboBox* cbComunidad_;
    QLineEdit* edAltitud_;
    QLabel* lbAltitud_;
    QLabel* lbAltitudM_;
    std::array<QLineEdit*, kNumCamposAdministrativos> campos_{};
    QPlainTextEdit* pruebas_;
    QCheckBox* chkEstadoActual_;
    QCheckBox* chkModificacion_;
    QLabel* imagen1_;
    QLabel* imagen2_;
    QLabel* encabezado_;
};

// The dialog for the general-data view, owned by the given window.
FabricaDialogo<VistaDatosGenerales> FabricaDatosGeneralesQt(QWidget* propietario);
