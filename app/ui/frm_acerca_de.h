#pragma once
// The about box: the program's caption and version.

#include <QDialog>

class QLabel;
class QPlainTextEdit;

class TfrmAcercaDe : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmAcercaDe(QWidget* padre = nullptr);

    QLabel* lblVersion() const { return version_; }

  private:
    QLabel* version_;
    QPlainTextEdit* memo_;
};
