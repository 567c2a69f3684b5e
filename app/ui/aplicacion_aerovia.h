#pragma once
// The program's application object: an exception that reaches the event loop from a handler is
// shown with its text (caption "Error") and the program goes on, so no unsaved work is lost to a
// recoverable error.

#include <QApplication>

class AplicacionAerovia : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receptor, QEvent* evento) override;
};

// Shows the text of an exception that ended a piece of work (empty for one that is no
// std::exception).
void MostrarExcepcion(const std::string& texto);
