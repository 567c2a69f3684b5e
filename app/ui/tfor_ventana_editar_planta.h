#pragma once
// The floor dialog: the default use and ventilation group of the floor's spaces.

#include <QDialog>

#include "app/vista_editar_planta.h"

class GruposVentilacionQt;
class QComboBox;

class TforVentanaEditarPlanta : public QDialog, public DialogoVista {
    Q_OBJECT

  public:
    TforVentanaEditarPlanta(VistaEditarPlanta& vista, QWidget* propietario);

    int MostrarModal() override;

  private:
    void Dibujar();

    VistaEditarPlanta& vista_;
    QComboBox* comboBox1_;
    GruposVentilacionQt* grupos_;
};
