#include "geometry/ui/aguja_pintada.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

#include "geometry/principal/aguja_orientacion.h"

AgujaPintada::AgujaPintada(QWidget* padre) : QWidget(padre) {
    setObjectName("adshAguja");
    // Never squeezed away by the orientation field beside it in the narrow panel.
    setMinimumSize(sizeHint());
}

void AgujaPintada::PonerAngulo(double grados) {
    if (grados == grados_) {
        return;
    }
    grados_ = grados;
    update();
}

QSize AgujaPintada::sizeHint() const {
    return {64, 64};
}

void AgujaPintada::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QPointF centro(width() / 2.0, height() / 2.0);
    const double radio = std::max(1.0, std::min(width(), height()) / 2.0 - 3.0);
    pintor.setPen(QPen(Qt::black, 1.0));
    pintor.setBrush(Qt::white);
    pintor.drawEllipse(centro, radio + 2.0, radio + 2.0);

    const FormaAguja forma = GeometriaAguja(grados_, radio);
    const auto punto = [&](const PuntoAguja& p) { return centro + QPointF(p.x, p.y); };
    pintor.setPen(Qt::NoPen);
    // The half that points is dark red, the other grey, as on a compass.
    pintor.setBrush(QColor(160, 0, 0));
    pintor.drawPolygon(
        QPolygonF({punto(forma.punta), punto(forma.derecha), centro, punto(forma.izquierda)}));
    pintor.setBrush(Qt::gray);
    pintor.drawPolygon(
        QPolygonF({punto(forma.cola), punto(forma.izquierda), centro, punto(forma.derecha)}));
}
