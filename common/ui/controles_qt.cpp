/*
 * Carries view state into Qt widgets and a combo's choice back, turning Windows-1252 text into
 * Qt's and back by way of UTF-8. The Dibujar overloads block the widget's signals until they
 * return, so a redraw does not set off handlers connected to that widget. Recoger is the reverse
 * path for a combo, and the last two functions set up a dialog's window and its buttons.
 */
#include "common/ui/controles_qt.h"

#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QSignalBlocker>

#include "platform/codificacion.h"

QString TextoQt(std::string_view cp1252) {
    return QString::fromStdString(plataforma::Utf8DesdeCp1252(cp1252));
}

std::string TextoModelo(const QString& texto) {
    return plataforma::Cp1252DesdeUtf8(texto.toStdString());
}

QColor ColorQt(PropiedadColor color) {
    // Red is the low byte: 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(static_cast<int>(color & 0xFFU), static_cast<int>((color >> 8U) & 0xFFU),
                  static_cast<int>((color >> 16U) & 0xFFU));
}

void ColorearTexto(QWidget& control, PropiedadColor color) {
    QPalette paleta = control.palette();
    // Line edits, labels and buttons paint their text with different palette roles, so all three
    // are set.
    paleta.setColor(QPalette::Text, ColorQt(color));
    paleta.setColor(QPalette::WindowText, ColorQt(color));
    paleta.setColor(QPalette::ButtonText, ColorQt(color));
    control.setPalette(paleta);
}

void Dibujar(QListWidget& control, const ListaMarcas& lista, bool conMarcas) {
    const QSignalBlocker bloqueo(control);
    control.clear();
    for (std::size_t i = 0; i < lista.elementos.size(); ++i) {
        // Building the item with the list as parent adds it to the list, which then owns it;
        // clear() deletes the earlier ones.
        auto* elemento = new QListWidgetItem(TextoQt(lista.elementos[i]), &control);
        // Without the user-checkable flag, a click does not change the tick by itself.
        elemento->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (conMarcas) {
            // A marcas shorter than elementos leaves the remaining items unticked.
            elemento->setCheckState(i < lista.marcas.size() && lista.marcas[i] ? Qt::Checked
                                                                               : Qt::Unchecked);
        }
    }
    control.setCurrentRow(lista.actual);
    if (lista.actual < 0) {
        control.clearSelection();
    }
}

void Dibujar(QComboBox& control, const Desplegable& desplegable) {
    const QSignalBlocker bloqueo(control);
    control.clear();
    for (const std::string& elemento : desplegable.elementos) {
        control.addItem(TextoQt(elemento));
    }
    control.setCurrentIndex(desplegable.actual);
    // Must follow setCurrentIndex, which puts the selected item's text in the edit field and would
    // overwrite the state's text.
    if (control.isEditable()) {
        control.setEditText(TextoQt(desplegable.texto));
    }
}

void Dibujar(QLineEdit& control, const CampoTexto& campo) {
    const QSignalBlocker bloqueo(control);
    control.setText(TextoQt(campo.texto));
    ColorearTexto(control, campo.color);
}

void Recoger(const QComboBox& control, Desplegable& desplegable) {
    desplegable.actual = control.currentIndex();
    // A fixed combo with nothing selected, index -1, gives an empty text.
    desplegable.texto = control.isEditable() || desplegable.actual >= 0
                            ? TextoModelo(control.currentText())
                            : std::string();
}

void FijarVentana(QDialog& dialogo, int ancho, int alto) {
    // The forms were laid out for an 8-point font.
    QFont letra = dialogo.font();
    letra.setPointSize(8);
    dialogo.setFont(letra);
    dialogo.setFixedSize(ancho, alto);
    // Changing the flags hides a window that is already showing, so this belongs before the dialog
    // is shown.
    dialogo.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

QPushButton* Boton(QWidget& padre, const char* nombre, const QString& texto, const QRect& lugar) {
    auto* boton = new QPushButton(texto, &padre);
    boton->setObjectName(nombre);
    boton->setGeometry(lugar);
    // Otherwise Enter in a dialog could press this button when it has the focus or comes first.
    boton->setAutoDefault(false);
    return boton;
}
