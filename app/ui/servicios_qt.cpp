/*
 * Puts message boxes, file dialogs and the event turns of long work on top of Qt. Long work calls
 * ProcesarMensajesPendientes again and again; a cadence limits how often that really turns the
 * event loop. A flag set by DescartarEntrada chooses between leaving user input in the queue and
 * throwing it away. Clearing the flag makes one last dropping turn, so input made during the work
 * does not act after it. The boxes and dialogs are modal and return only when the user has
 * answered.
 */
#include "app/ui/servicios_qt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {

using plataforma::Botones;
using plataforma::Respuesta;

QMessageBox::Icon IconoQt(plataforma::Icono icono) {
    switch (icono) {
        case plataforma::Icono::Informacion:
            return QMessageBox::Information;
        case plataforma::Icono::Error:
            return QMessageBox::Critical;
        case plataforma::Icono::Aviso:
            return QMessageBox::Warning;
        case plataforma::Icono::Ninguno:
            break;
    }
    return QMessageBox::NoIcon;
}

// Key presses can also arrive as shortcut events, so those are listed too. Mouse moves are not,
// and are delivered as usual.
bool EsEntradaDelUsuario(QEvent::Type tipo) {
    switch (tipo) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
    }
}

class Descarte : public QObject {
  public:
    bool eventFilter(QObject* destino, QEvent* evento) override {
        // Returning true ends the event here, before its target sees it.
        return EsEntradaDelUsuario(evento->type()) || QObject::eventFilter(destino, evento);
    }
};

// A turn that delivers everything waiting except the user's input, which is dropped. Input is
// never held back here: input held by a turn without it might only be delivered much later.
void GiroSinEntrada() {
    Descarte descarte;
    // A filter on the application object sees the events of all widgets, so one is enough. It is
    // installed for this turn only.
    QApplication::instance()->installEventFilter(&descarte);
    QApplication::processEvents(QEventLoop::AllEvents);
    QApplication::instance()->removeEventFilter(&descarte);
}

}  // namespace

Respuesta MensajesQt::Mostrar(const std::string& texto, const std::string& titulo, Botones botones,
                              plataforma::Icono icono) {
    // With no active window the box simply has no parent.
    QMessageBox caja(IconoQt(icono), QString::fromStdString(titulo), QString::fromStdString(texto),
                     QMessageBox::NoButton, QApplication::activeWindow());
    struct Boton {
        const char* texto;
        QMessageBox::ButtonRole papel;
        Respuesta respuesta;
    };
    std::vector<Boton> lista;
    switch (botones) {
        case Botones::Aceptar:
            lista = {{"Aceptar", QMessageBox::AcceptRole, Respuesta::Aceptar}};
            break;
        case Botones::AceptarCancelar:
            lista = {{"Aceptar", QMessageBox::AcceptRole, Respuesta::Aceptar},
                     {"Cancelar", QMessageBox::RejectRole, Respuesta::Cancelar}};
            break;
        case Botones::SiNo:
        case Botones::SiNoPorDefectoNo:
            lista = {{"S\xC3\xAD", QMessageBox::YesRole, Respuesta::Si},
                     {"No", QMessageBox::NoRole, Respuesta::No}};
            break;
        case Botones::SiNoCancelar:
            lista = {{"S\xC3\xAD", QMessageBox::YesRole, Respuesta::Si},
                     {"No", QMessageBox::NoRole, Respuesta::No},
                     {"Cancelar", QMessageBox::RejectRole, Respuesta::Cancelar}};
            break;
    }
    // Runs parallel to lista: creados[i] is the button made from lista[i]. Qt may arrange the
    // buttons in another order on screen, but this order does not change.
    std::vector<QAbstractButton*> creados;
    for (const Boton& boton : lista) {
        creados.push_back(caja.addButton(QString::fromUtf8(boton.texto), boton.papel));
    }
    // Here the last button is No, so both Enter and Escape answer No unless the user moves to the
    // other button.
    if (botones == Botones::SiNoPorDefectoNo) {
        caja.setDefaultButton(qobject_cast<QPushButton*>(creados.back()));
        caja.setEscapeButton(creados.back());
    }
    caja.exec();
    // The position of the clicked button gives the answer: with AceptarCancelar, a click on the
    // second button matches at i = 1 and returns Cancelar.
    for (std::size_t i = 0; i < creados.size(); ++i) {
        if (caja.clickedButton() == creados[i]) {
            return lista[i].respuesta;
        }
    }
    // Closed with Escape or the close box: the last button's answer (cancel, no or accept).
    return lista.back().respuesta;
}

ServiciosUIQt::ServiciosUIQt(Cadencia::Reloj reloj) : giros_(kEntreGiros, std::move(reloj)) {}

void ServiciosUIQt::ProcesarMensajesPendientes() {
    // Work can call this at every step at little cost: with calls a millisecond apart, the loop
    // turns about once in forty.
    if (!giros_.Toca()) {
        return;
    }
    if (descartar_) {
        GiroSinEntrada();
    } else {
        // Excluded input is not lost; it stays queued until a later turn of the loop accepts it.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void ServiciosUIQt::DescartarEntrada(bool descartar) {
    // Only the change from dropping to not dropping makes this turn, and it does not wait for the
    // cadence. The flag is no counter: one call with false ends the dropping, however many calls
    // with true came before.
    if (descartar_ && !descartar) {
        GiroSinEntrada();
    }
    // Set after the turn, so a handler that asks for pending messages during it still finds
    // dropping in force.
    descartar_ = descartar;
}

std::optional<std::string> ServiciosUIQt::PedirFicheroGuardar(const DialogoGuardar& dialogo) {
    QString filtro = QString::fromStdString(dialogo.filtro);
    // "Descripción (*.ext)|*.EXT": Qt takes the part before the bar.
    filtro = filtro.section('|', 0, 0);
    QFileDialog caja(QApplication::activeWindow(), QString::fromStdString(dialogo.titulo),
                     QString::fromStdString(dialogo.carpetaInicial.string()), filtro);
    caja.setAcceptMode(QFileDialog::AcceptSave);
    // Qt does not ask before an existing file is chosen, so the caller may receive the path of one
    // and has to deal with that itself.
    caja.setOption(QFileDialog::DontConfirmOverwrite);
    // The dots are taken out, so ".xml" becomes "xml"; Qt adds it to a name typed without an
    // extension.
    caja.setDefaultSuffix(QString::fromStdString(dialogo.extension).remove('.'));
    caja.selectFile(QString::fromStdString(dialogo.nombreFichero));
    // Cancelling gives nullopt, never an empty path.
    if (caja.exec() != QDialog::Accepted || caja.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return caja.selectedFiles().front().toStdString();
}

std::optional<std::string> ServiciosUIQt::PedirFicheroAbrir(const DialogoAbrir& dialogo) {
    // As in the save dialog, only the filter's part before the bar is passed; a filter without a
    // bar passes whole.
    QFileDialog caja(QApplication::activeWindow(), QString::fromStdString(dialogo.titulo),
                     QString::fromStdString(dialogo.carpetaInicial.string()),
                     QString::fromStdString(dialogo.filtro).section('|', 0, 0));
    caja.setAcceptMode(QFileDialog::AcceptOpen);
    // Accepts a single file, which must already exist.
    caja.setFileMode(QFileDialog::ExistingFile);
    if (caja.exec() != QDialog::Accepted || caja.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return caja.selectedFiles().front().toStdString();
}
