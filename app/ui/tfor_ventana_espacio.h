#pragma once
// The space dialog "Espacio ": use, ventilation group with its technology and grille, and
// "No heredar".

#include <QDialog>

#include "app/vista_espacio.h"

class GruposVentilacionQt;
class QCheckBox;
class QComboBox;
class QPushButton;

class TforVentanaEspacio : public QDialog, public DialogoVista {
    Q_OBJECT

  public:
    TforVentanaEspacio(VistaEspacio& vista, QWidget* propietario);

    // Draws the view's form and shows the dialog modally.
    int MostrarModal() override;

  private:
    void Dibujar();
    void btnAceptarClick();

    VistaEspacio& vista_;
    QCheckBox* ckbNoHeredar_;
    QComboBox* comboBox1_;
    GruposVentilacionQt* grupos_;
};
