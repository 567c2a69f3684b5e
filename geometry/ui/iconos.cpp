/*
 * Draws small icons from shapes and letters in code instead of loading image files. Figura looks
 * an index up in the table of the given list, and IconoElemento draws the figure found and keeps
 * the icon for later calls. IconoBarra draws its strokes afresh at each call. Both kinds start
 * from the transparent square that Lienzo returns.
 */
#include "geometry/ui/iconos.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <map>

namespace {

constexpr int kLado = 16;

const QColor kPlanta(150, 150, 150);
const QColor kEspacio(120, 170, 230);
const QColor kEdificio(200, 120, 60);
const QColor kVentilado(Qt::green);

// The tables are built at the first call and live until the program ends, so the returned
// reference stays valid. An entry whose last value is {} has an invalid QColor, which Dibujar
// takes as no dot.
const std::map<int, FiguraIcono>& Figuras(ListaImagenes lista) {
    static const std::map<int, FiguraIcono> arbol = {
        {0, {'P', kPlanta, {}}},
        {1, {'E', kEspacio, {}}},
        {6, {'B', kEdificio, {}}},
        {15, {'R', QColor(80, 80, 160), {}}},
        {21, {'B', kEdificio, kVentilado}},
        {22, {'P', kPlanta, kVentilado}},
        {23, {'E', kEspacio, kVentilado}},
        {24, {'E', kEspacio, Qt::magenta}},
    };
    static const std::map<int, FiguraIcono> menu = {
        {0, {'P', kPlanta, {}}},
        {1, {'E', kEspacio, {}}},
        {2, {'V', QColor(90, 200, 230), {}}},
        {3, {'F', QColor(230, 200, 120), {}}},
        {4, {'I', QColor(210, 180, 140), {}}},
        {21, {'T', QColor(140, 100, 60), {}}},
        {35, {'C', QColor(190, 60, 60), {}}},
    };
    return lista == ListaImagenes::Arbol ? arbol : menu;
}

QPixmap Lienzo() {
    QPixmap pixmap(kLado, kLado);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QIcon Dibujar(const FiguraIcono& d) {
    QPixmap pixmap = Lienzo();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(d.fondo.darker(150));
    p.setBrush(d.fondo);
    // The half-pixel offset centres the one-pixel outline on whole pixels: it runs from 0.5 to
    // 15.5, so the stroke covers pixels 0 and 15 and is not cut at the edge.
    p.drawRoundedRect(QRectF(0.5, 0.5, kLado - 1, kLado - 1), 3, 3);
    QFont letra = p.font();
    // Sized in pixels, not points, so the letter fits the 16-pixel square whatever the screen's
    // resolution.
    letra.setPixelSize(11);
    letra.setBold(true);
    p.setFont(letra);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, kLado, kLado), Qt::AlignCenter, QString(QChar(d.letra)));
    if (d.marca.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(d.marca);
        // The dot spans x 10 to 15 and y 1 to 6, the top right corner, and is drawn last so that
        // it lies over the letter.
        p.drawEllipse(QRectF(kLado - 6, 1, 5, 5));
    }
    return QIcon(pixmap);
}

}  // namespace

std::optional<FiguraIcono> Figura(ListaImagenes lista, int indice) {
    const auto& figuras = Figuras(lista);
    const auto it = figuras.find(indice);
    if (it == figuras.end()) {
        return std::nullopt;
    }
    return it->second;
}

QIcon IconoElemento(ListaImagenes lista, int indice) {
    // The key holds the list as well as the index, because 21 is a different figure in each list.
    static std::map<std::pair<ListaImagenes, int>, QIcon> hechos;
    const std::optional<FiguraIcono> figura = Figura(lista, indice);
    // Unknown indices leave before the map is touched, so it holds no empty icons.
    if (!figura) {
        return {};
    }
    auto [it, nuevo] = hechos.try_emplace({lista, indice});
    if (nuevo) {
        it->second = Dibujar(*figura);
    }
    return it->second;
}

QIcon IconoBarra(IconoHerramienta herramienta) {
    QPixmap pixmap = Lienzo();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    // There is no default case: an enumerator added without its drawing gives a fully transparent
    // icon.
    switch (herramienta) {
        case IconoHerramienta::Desplazar:  // four arrows
            p.drawLine(8, 1, 8, 15);
            p.drawLine(1, 8, 15, 8);
            p.drawPolyline(QPolygon({{5, 4}, {8, 1}, {11, 4}}));
            p.drawPolyline(QPolygon({{5, 12}, {8, 15}, {11, 12}}));
            p.drawPolyline(QPolygon({{4, 5}, {1, 8}, {4, 11}}));
            p.drawPolyline(QPolygon({{12, 5}, {15, 8}, {12, 11}}));
            break;
        case IconoHerramienta::Zoom:  // a magnifier
            p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
            p.drawLine(9, 9, 15, 15);
            break;
        case IconoHerramienta::Trackball:  // a ball with its meridian
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            p.drawEllipse(QRectF(5, 1.5, 6, 13));
            break;
        case IconoHerramienta::VistaPlanta:  // a plan with a room
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            p.drawLine(8, 2, 8, 9);
            p.drawLine(2, 9, 14, 9);
            break;
        case IconoHerramienta::Transparente:  // two overlapping squares
            // The fill is partly transparent, so the first square shows through the second where
            // they overlap, from 5.5 to 10.5.
            p.setBrush(QColor(120, 170, 230, 140));
            p.drawRect(QRectF(1.5, 1.5, 9, 9));
            p.drawRect(QRectF(5.5, 5.5, 9, 9));
            break;
        case IconoHerramienta::Arbol:  // a tree of nodes
            p.drawLine(3, 3, 3, 13);
            p.drawLine(3, 8, 9, 8);
            p.drawLine(3, 13, 9, 13);
            p.setBrush(Qt::black);
            p.drawRect(QRectF(1, 1, 4, 4));
            p.drawRect(QRectF(9, 6, 4, 4));
            p.drawRect(QRectF(9, 11, 4, 4));
            break;
    }
    p.end();
    return QIcon(pixmap);
}
