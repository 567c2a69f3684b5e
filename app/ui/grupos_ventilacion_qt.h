#pragma once
// The group box "Grupos de Ventilación" of the space and floor dialogs: the group list, the
// technologies (display only) and the grille types, as in both forms.

#include <QGroupBox>

#include "app/listas_ventilacion.h"

class QListWidget;

class GruposVentilacionQt : public QGroupBox {
    Q_OBJECT

  public:
    // `nombreGrupos` names the group list ("clbGruposEspacio", "clbGruposPlanta").
    GruposVentilacionQt(QWidget* padre, const char* nombreGrupos, bool rejillasActivas);

    void Dibujar(const ListasVentilacion& listas);

    QListWidget* grupos;
    QListWidget* tecnologias;  // CheckListBox1
    QListWidget* rejillas;     // CheckListBox2
};
