#pragma once
// A view pairs one model object with one dialog form: it fills the form from the object, shows it
// modally and writes the accepted values back. The edit views of the building, floors, spaces and
// walls, the general-data view and the application controller (which has no form) derive from it.
// It is declared here, below every folder that implements it.
//
// Protocol between a view and its dialog:
// - "Aceptar" asks Aceptar() (AceptarDialogo below): true keeps the dialog open with what the
//   user typed, false closes it and records the change.
// - The cancel button and the window's close box close the dialog without asking the view and
//   record nothing; what the dialog's own command buttons wrote stays written.
// - Controls that others depend on call Actualizar(), or an operation of the concrete view.
// A view lives only while its dialog is shown: its creator makes it on the model object, calls
// Mostrar() and destroys it.

#include <functional>
#include <memory>

class Vista {
  public:
    virtual ~Vista() = default;

    virtual void NotificarCambio() {}
    // Validates the dialog and writes it into the model object. True when something was refused
    // and the dialog must stay open (what was stored before the refusal stays stored).
    virtual bool Aceptar() { return true; }
    // Refreshes the controls that depend on the one the user changed.
    virtual void Actualizar() {}
    // Fills the dialog, shows it modally and returns its modal result once it has closed.
    virtual int Mostrar() = 0;
    // The general-data view only: shows the dialog and answers whether it was accepted.
    virtual bool MostrarModal() { return true; }
    // Fills the dialog's controls from the model object.
    virtual void Rellenar() = 0;
};

// The form a headless view shows. The desktop program shows a Qt dialog drawn from the view's
// form state, whose handlers call the view; tests play the user's part.
class DialogoVista {
  public:
    virtual ~DialogoVista() = default;
    // Shows the form until it closes; its modal result.
    virtual int MostrarModal() = 0;
};

// How a view of kind V makes its dialog; the dialog keeps the view to call it back.
template <typename V>
using FabricaDialogo = std::function<std::unique_ptr<DialogoVista>(V&)>;

// Which change trackers an accepted dialog marks: the project's `Cambios` alone, or also the main
// window's `Cambios2`.
enum class CambiosDialogo { Proyecto, ProyectoEInterfaz };

// The dialog's "Aceptar": asks the view and, when it accepts, sets the flag "Cambios" of the
// trackers. True when the dialog must close.
bool AceptarDialogo(Vista& vista, CambiosDialogo cambios);
