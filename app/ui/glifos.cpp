/*
 * Draws the tool bar pictures in code, so no image files are needed. Both public functions work
 * alike: they take a transparent square canvas, set a pen for outlines and draw the chosen picture
 * in fixed pixel coordinates. Those coordinates fit only the canvas sizes used here, 75 for glyphs
 * and 81 for the larger pictures, and y grows downwards.
 */
#include "app/ui/glifos.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kTinta(0x1F, 0x4E, 0x79);
const QColor kAcento(0xE3, 0x86, 0x00);

// A new QPixmap has undefined contents, so it is cleared before anything is drawn on it.
QPixmap Lienzo(int lado) {
    QPixmap lienzo(lado, lado);
    lienzo.fill(Qt::transparent);
    return lienzo;
}

// Having no brush keeps rectangles and ellipses hollow; solid areas are made with fillRect, which
// ignores the pen. A second call in the middle of a picture changes the colour for what follows.
void Pincel(QPainter& p, const QColor& color, qreal grosor = 4.0) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

}  // namespace

QPixmap DibujarGlifo(Glifo glifo) {
    QPixmap lienzo = Lienzo(75);
    QPainter p(&lienzo);
    Pincel(p, kTinta);
    switch (glifo) {
        case Glifo::Guardar:  // a diskette
            p.drawRoundedRect(14, 14, 47, 47, 4, 4);
            p.drawRect(24, 14, 27, 15);
            p.fillRect(24, 42, 27, 19, kAcento);
            break;
        case Glifo::Definir:  // a house in plan and elevation
            p.drawPolyline(QPolygon({{12, 36}, {37, 14}, {62, 36}}));
            p.drawRect(19, 36, 36, 26);
            p.fillRect(33, 46, 9, 16, kAcento);
            break;
        case Glifo::Calcular: {  // air through a grille
            for (int y : {22, 37, 52}) {
                QPainterPath onda;
                onda.moveTo(12, y);
                // The control points lie 8 above and 8 below the line, so each wave rises first,
                // then dips, and ends at the height where it began.
                onda.cubicTo(25, y - 8, 35, y + 8, 48, y);
                p.drawPath(onda);
            }
            Pincel(p, kAcento);
            for (int x : {55, 62}) {
                p.drawLine(x, 14, x, 60);
            }
            break;
        }
        case Glifo::Resultados:  // paired bars
            // Both bars of a pair stand on y = 62, the second 6 shorter. For i = 0 the heights are
            // 18 and 12, with tops at 44 and 50; for i = 2 they are 42 and 36, with tops at 20 and
            // 26.
            for (int i = 0; i < 3; ++i) {
                const int alto = 18 + 12 * i;
                p.fillRect(12 + 18 * i, 62 - alto, 7, alto, QColor(0x00, 0x86, 0xE3));
                p.fillRect(20 + 18 * i, 62 - alto + 6, 7, alto - 6, QColor(0xFF, 0x66, 0x00));
            }
            p.drawLine(10, 63, 66, 63);
            break;
        case Glifo::Ayuda:
            p.drawEllipse(12, 12, 51, 51);
            p.setFont(QFont("Sans", 28, QFont::Bold));
            // The text is centred in the same square that bounds the circle, so the two must be
            // moved together.
            p.drawText(QRect(12, 12, 51, 51), Qt::AlignCenter, "?");
            break;
        case Glifo::AcercaDe:
            p.drawEllipse(12, 12, 51, 51);
            p.setFont(QFont("Serif", 28, QFont::Bold));
            p.drawText(QRect(12, 12, 51, 51), Qt::AlignCenter, "i");
            break;
        case Glifo::Salir:  // a door and an arrow out of it
            p.drawRect(14, 12, 28, 51);
            Pincel(p, kAcento);
            // The shaft starts at x = 32, inside the door that ends at 42, and runs to the arrow's
            // tip at 64.
            p.drawLine(32, 38, 64, 38);
            p.drawPolyline(QPolygon({{54, 28}, {64, 38}, {54, 48}}));
            break;
    }
    return lienzo;
}

QPixmap DibujarImagenBarra(int indice) {
    QPixmap lienzo = Lienzo(81);
    QPainter p(&lienzo);
    Pincel(p, kTinta, 3.0);
    p.setFont(QFont("Sans", 13, QFont::Bold));
    switch (indice) {
        case 0:  // the code's document
            p.drawRect(16, 8, 49, 65);
            p.drawText(QRect(16, 14, 49, 24), Qt::AlignCenter, "CTE");
            p.drawText(QRect(16, 40, 49, 24), Qt::AlignCenter, "HE");
            break;
        case 1:  // a dwelling
            p.drawPolyline(QPolygon({{10, 40}, {40, 12}, {70, 40}}));
            p.drawRect(18, 40, 44, 30);
            break;
        // Any index other than 0 or 1 ends up here, so an index out of range still gives a
        // picture.
        default:  // air flowing through it
            for (int y : {24, 40, 56}) {
                QPainterPath onda;
                onda.moveTo(10, y);
                onda.cubicTo(30, y - 10, 50, y + 10, 70, y);
                p.drawPath(onda);
            }
            break;
    }
    return lienzo;
}
