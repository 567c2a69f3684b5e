#pragma once
// The orientation panel's needle: a dial with a compass needle painted at the building's angle.

#include <QWidget>

class AgujaPintada : public QWidget {
    Q_OBJECT

  public:
    explicit AgujaPintada(QWidget* padre = nullptr);

    // Turns the needle; it is painted again only when the angle changes.
    void PonerAngulo(double grados);
    double Angulo() const { return grados_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    double grados_ = 0.0;
};
