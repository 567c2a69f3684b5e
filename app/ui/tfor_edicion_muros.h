#pragma once
// The wall dialog "Edición de Cerramientos": name, kind of enclosure, opaque construction, and
// for exterior walls and roofs the opening type and window percentage.

#include <QDialog>

#include "app/vista_muro.h"

class QComboBox;
class QLabel;
class QLineEdit;

class TforEdicionMuros : public QDialog, public DialogoVista {
    Q_OBJECT

  public:
    TforEdicionMuros(VistaMuro& vista, QWidget* propietario);

    int MostrarModal() override;

  private:
    void Dibujar();
    void Recoger();

    VistaMuro& vista_;
    QLineEdit* edNombre_;
    QComboBox* cbTipoCerramiento_;
    QComboBox* cbConstruccion_;
    QComboBox* cbHuecos_;
    QLineEdit* edPorcentaje_;
    QLabel* lbacris_;
    QLabel* label4_;
    QLabel* label5_;
};
