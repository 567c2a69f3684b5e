/*
 * Lays out the about box in one column, from widgets made without a parent that become the
 * dialog's children, and are deleted with it, once the layouts take them in.
 */
#include "app/ui/frm_acerca_de.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/glifos.h"

// The flags ask for a title bar without a close box, which leaves the button below and Escape as
// the ways out.
TfrmAcercaDe::TfrmAcercaDe(QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QString::fromUtf8("Tramontel: Ventilaci\xC3\xB3n"));
    setFixedSize(618, 463);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));

    auto* imagen = new QLabel;
    imagen->setPixmap(DibujarImagenBarra(2));
    imagen->setAlignment(Qt::AlignCenter);
    version_ = new QLabel("QAL v0.9, julio 2012");
    version_->setObjectName("lblVersion");
    version_->setAlignment(Qt::AlignRight);
    QFont negrita = version_->font();
    negrita.setBold(true);
    version_->setFont(negrita);
    memo_ = new QPlainTextEdit;
    memo_->setReadOnly(true);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setBackgroundRole(QPalette::Button);
    auto* cerrar = new QPushButton("Cerrar");
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(imagen);
    columna->addWidget(version_);
    // The stretch of 1 gives the text area the height that the other rows leave free in the fixed
    // window.
    columna->addWidget(memo_, 1);
    auto* fila = new QHBoxLayout;
    // The stretch before the button pushes it to the right edge.
    fila->addStretch();
    fila->addWidget(cerrar);
    columna->addLayout(fila);
}
