#pragma once
// What the dialog tests share: the application object, the user's part while a dialog runs its
// modal loop, the captions a dialog shows cut, and a screenshot of the dialog kept as a test
// artefact.

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>
#include <string>

#include "common/ui/tests/captura.h"

// The one application object of the test program: the one made already, if any.
inline QApplication& AplicacionQt() {
    if (auto* existente = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *existente;
    }
    static int argc = 1;
    static char nombre[] = "pruebas";
    static char* argv[] = {nombre, nullptr};
    static QApplication aplicacion(argc, argv);
    return aplicacion;
}

// Once the next modal dialog shows, the user's part runs on it; with no dialog, nothing.
inline void AlMostrarse(std::function<void(QDialog&)> usuario) {
    AplicacionQt();
    QTimer::singleShot(0, [usuario = std::move(usuario)] {
        if (auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            usuario(*dialogo);
        }
    });
}

template <typename T>
T& Control(QWidget& dialogo, const char* nombre) {
    T* control = dialogo.findChild<T*>(nombre);
    if (control == nullptr) {
        throw std::runtime_error(std::string("sin control ") + nombre);
    }
    return *control;
}

inline void Pulsar(QWidget& dialogo, const char* boton) {
    QTest::mouseClick(&Control<QPushButton>(dialogo, boton), Qt::LeftButton);
}

// A click on the list's row, as the user makes it.
inline void PulsarFila(QWidget& dialogo, const char* lista, int fila) {
    QListWidget& control = Control<QListWidget>(dialogo, lista);
    QTest::mouseClick(control.viewport(), Qt::LeftButton, {},
                      control.visualItemRect(control.item(fila)).center());
}

// The dialog as it shows, in capturas/<its name>.png beside the test program.
inline void Capturar(QWidget& dialogo) {
    GuardarCaptura(dialogo, "capturas/" + dialogo.objectName() + ".png");
}

// The captions of the widget's visible labels, check boxes and radio buttons that need more room
// than their place gives them, in the widget's own font: each is shown cut.
inline QStringList TextosCortados(QWidget& raiz) {
    QStringList cortados;
    for (QWidget* control : raiz.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&raiz)) {
            continue;
        }
        QString texto;
        QSize necesario;
        if (auto* etiqueta = qobject_cast<QLabel*>(control)) {
            texto = etiqueta->text();
            necesario = etiqueta->wordWrap() ? QSize(0, etiqueta->heightForWidth(etiqueta->width()))
                                             : etiqueta->sizeHint();
        } else if (qobject_cast<QCheckBox*>(control) != nullptr ||
                   qobject_cast<QRadioButton*>(control) != nullptr) {
            texto = static_cast<QAbstractButton*>(control)->text();
            necesario = control->sizeHint();
        }
        if (!texto.isEmpty() &&
            (necesario.width() > control->width() || necesario.height() > control->height())) {
            cortados << QString("%1 (%2x%3 en %4x%5)")
                            .arg(texto)
                            .arg(necesario.width())
                            .arg(necesario.height())
                            .arg(control->width())
                            .arg(control->height());
        }
    }
    return cortados;
}
