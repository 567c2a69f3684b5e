#pragma once
// The building dialog: ventilation groups, their technology and grille type, the user's grille
// types, and the defaults that floors and spaces inherit.

#include <QDialog>

#include "app/vista_edificio.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;

class TforVentanaEditarEdificio : public QDialog, public DialogoVista {
    Q_OBJECT

  public:
    TforVentanaEditarEdificio(VistaEdificio& vista, QWidget* propietario);

    int MostrarModal() override;
    void reject() override;

  private:
    void Dibujar();
    // Runs a command of the view and draws what it changed.
    template <typename Orden>
    void Hacer(Orden orden) {
        orden();
        Dibujar();
    }

    VistaEdificio& vista_;
    QListWidget* listBox1_;
    QListWidget* checkListBox1_;
    QListWidget* checkListBox2_;
    QComboBox* comboBox1_;
    QComboBox* comboBox2_;
    QLineEdit* advEdit1_;
    QGroupBox* panel1_;
    QLineEdit* advEdit2_;
    QLineEdit* advEdit3_;
    QLineEdit* advEdit4_;
};
