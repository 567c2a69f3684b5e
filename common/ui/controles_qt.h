#pragma once
// The dialogs' widgets drawn from the headless views' control state, and the model's Windows-1252
// texts at the widget.

#include <QColor>
#include <QString>

#include <string>
#include <string_view>

#include "common/controles.h"
#include "common/objeto_base.h"

class QComboBox;
class QDialog;
class QPushButton;
class QRect;
class QLineEdit;
class QListWidget;
class QWidget;

// Model bytes (Windows-1252) and the widget's text.
QString TextoQt(std::string_view cp1252);
std::string TextoModelo(const QString& texto);

// A provenance colour (0x00BBGGRR) as the colour of a widget's text.
QColor ColorQt(PropiedadColor color);
void ColorearTexto(QWidget& control, PropiedadColor color);

// The list's items, ticks (when `conMarcas`) and current item, without emitting its signals.
void Dibujar(QListWidget& control, const ListaMarcas& lista, bool conMarcas);
// The combo's items and selection; an editable one shows the state's text.
void Dibujar(QComboBox& control, const Desplegable& desplegable);
void Dibujar(QLineEdit& control, const CampoTexto& campo);

// The user's choice in a combo, back into its state (an editable one's typed text too).
void Recoger(const QComboBox& control, Desplegable& desplegable);

// A dialog of fixed client size with only the system menu (no minimise or maximise).
void FijarVentana(QDialog& dialogo, int ancho, int alto);
// A push button with its component name, caption and place.
QPushButton* Boton(QWidget& padre, const char* nombre, const QString& texto, const QRect& lugar);
