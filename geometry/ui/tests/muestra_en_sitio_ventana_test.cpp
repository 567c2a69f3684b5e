// The shipped sample drawn in site coordinates (its outlines moved to an easting near 440,000 m
// and a northing near 4,474,000 m, the building turned 23 degrees) against its twin turned alike
// at the origin: the window shows the building in the same place of the view after the plan view
// and after "r", a double click at the same point offers the element drawn there and much the
// same others, and the readout gives building coordinates. The building's box matches to the
// pixel, but a window drawn in its wall's plane wins or loses the depth test and the pick by a
// hair at these magnitudes, so the pixel count and the menus are compared coarsely; a view that
// cannot draw the building shows nothing there, or other things. A building a few dozen or a few
// hundred metres from the origin is framed as its twin too, not drawn beside the ground plane.

#include <QImage>
#include <QMenu>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/coordenadas.h"
#include "data/tests/muestra_movida.h"
#include "geometry/ui/tests/prueba_ventana.h"
#include "model/planta.h"

namespace {

constexpr double kEste = 440012.37;
constexpr double kNorte = 4474012.37;
constexpr double kGiro = 23.0;

// Where the building lies in a frame: the box and the number of the pixels that are neither the
// background nor the ground plane.
struct Huella {
    int izquierda = 0;
    int derecha = -1;
    int abajo = 0;
    int arriba = -1;
    int pixeles = 0;
};

constexpr QRgb kFondo = 0xFFFFFFU;

// The frame's most common colour besides the background: the ground plane, which fills most of
// what the building does not.
QRgb ColorDelPlano(const QImage& imagen) {
    std::map<QRgb, int> cuenta;
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            const QRgb c = imagen.pixel(x, y) & 0xFFFFFFU;
            if (c != kFondo) {
                ++cuenta[c];
            }
        }
    }
    const auto mayor =
        std::max_element(cuenta.begin(), cuenta.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return mayor == cuenta.end() ? kFondo : mayor->first;
}

Huella HuellaDelEdificio(const QImage& imagen, QRgb plano) {
    Huella h{imagen.width(), -1, imagen.height(), -1, 0};
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            const QRgb c = imagen.pixel(x, y) & 0xFFFFFFU;
            if (c == kFondo || c == plano) {
                continue;
            }
            ++h.pixeles;
            h.izquierda = std::min(h.izquierda, x);
            h.derecha = std::max(h.derecha, x);
            h.abajo = std::min(h.abajo, y);
            h.arriba = std::max(h.arriba, y);
        }
    }
    return h;
}

void ExpectMismoSitio(const Huella& lejos, const Huella& gemela, const char* cuando) {
    constexpr int kPixeles = 3;
    EXPECT_GT(gemela.pixeles, 100) << cuando;
    EXPECT_NEAR(lejos.izquierda, gemela.izquierda, kPixeles) << cuando;
    EXPECT_NEAR(lejos.derecha, gemela.derecha, kPixeles) << cuando;
    EXPECT_NEAR(lejos.abajo, gemela.abajo, kPixeles) << cuando;
    EXPECT_NEAR(lejos.arriba, gemela.arriba, kPixeles) << cuando;
    EXPECT_NEAR(lejos.pixeles, gemela.pixeles, gemela.pixeles / 20) << cuando;
}

// A point of the view and the element whose drawing's middle it is, as the menu names it.
struct PuntoElegido {
    QPoint punto;
    std::string elemento;
};

// What one window shows of its project.
struct Vistazo {
    QImage enPlanta;    // after the opening's plan view
    QImage reiniciada;  // after "r"
    // The captions of the 3-D menu at each point, in its order.
    std::vector<std::vector<std::string>> menus;
    double lecturaX = 0.0;
    double lecturaY = 0.0;
    Vec3d primerPunto;  // of the first floor's outline, in building coordinates
};

double Lectura(const QString& texto) {
    QString punto = texto;
    return punto.replace(',', '.').toDouble();
}

class MuestraEnSitio : public PruebaVentana {
  protected:
    // The frames of the opened window: as it opened, then after "r".
    void Fotografiar(Vistazo& v) {
        VistaVTK* vista = ventana_->VentanaVisualizacion();
        v.enPlanta = vista->grabFramebuffer();
        QTest::keyClick(vista, 'r');
        Esperar();
        v.reiniciada = vista->grabFramebuffer();
    }

    // Opens the text and takes its frames only.
    Vistazo Fotografiar(const std::string& texto) {
        Vistazo v;
        AbrirProyecto(LeerBDL::CrearDeTexto(texto, OpcionesLectorAerovia()));
        if (ventana_ != nullptr) {
            Fotografiar(v);
        }
        return v;
    }

    // Opens the text and looks at the view. Without points, the middles of the drawings shown
    // once "r" fitted the view are taken as the points to double click, and given back.
    Vistazo Mirar(const std::string& texto, std::vector<PuntoElegido>& puntos) {
        Vistazo v;
        AbrirProyecto(LeerBDL::CrearDeTexto(texto, OpcionesLectorAerovia()));
        if (ventana_ == nullptr) {
            return v;
        }
        const auto* planta = dynamic_cast<const Planta*>(ElEdificio().ObtenerHijo(0));
        if (planta == nullptr) {
            ADD_FAILURE() << "no first floor";
            return v;
        }
        v.primerPunto = planta->ObtenerContorno().Punto(0);
        Fotografiar(v);
        VistaVTK* vista = ventana_->VentanaVisualizacion();

        if (puntos.empty()) {
            for (const poligono& r : ventana_->Escena().Registros()) {
                const QPoint p = PuntoDe(r.idDibujo);
                const bool nuevo = std::none_of(puntos.begin(), puntos.end(),
                                                [&](const auto& otro) { return otro.punto == p; });
                if (r.estado == 1 && vista->rect().contains(p) && nuevo) {
                    puntos.push_back({p, plataforma::Utf8DesdeCp1252(r.nombreElemento)});
                }
            }
        }
        for (const PuntoElegido& p : puntos) {
            QTest::mouseDClick(vista, Qt::LeftButton, {}, p.punto);
            Esperar();
            std::vector<std::string> titulos;
            for (const QAction* accion : ventana_->PopupMenu2()->actions()) {
                titulos.push_back(accion->text().toStdString());
            }
            ventana_->PopupMenu2()->hide();
            v.menus.push_back(titulos);
        }
        if (!puntos.empty()) {
            ventana_->VentanaVisualizacionMouseMove(puntos.front().punto);
            v.lecturaX = Lectura(ventana_->Lectura(0));
            v.lecturaY = Lectura(ventana_->Lectura(1));
        }
        return v;
    }
};

TEST_F(MuestraEnSitio, ElEdificioSeVeYSeEligeComoSuGemeloEnElOrigen) {
    std::vector<PuntoElegido> puntos;
    const Vistazo gemela = Mirar(muestra::Movida(0.0, 0.0, kGiro), puntos);
    ASSERT_FALSE(puntos.empty());
    TearDown();
    SetUp();
    const Vistazo lejos = Mirar(muestra::Movida(kEste, kNorte, kGiro), puntos);

    // The moved building stands millions of metres from the origin, turned.
    EXPECT_GT(lejos.primerPunto.x - gemela.primerPunto.x, 1e5);
    EXPECT_GT(lejos.primerPunto.y - gemela.primerPunto.y, 1e6);

    const QRgb plano = ColorDelPlano(gemela.enPlanta);
    ExpectMismoSitio(HuellaDelEdificio(lejos.enPlanta, plano),
                     HuellaDelEdificio(gemela.enPlanta, plano), "plan view");
    ExpectMismoSitio(HuellaDelEdificio(lejos.reiniciada, plano),
                     HuellaDelEdificio(gemela.reiniciada, plano), "after r");

    ASSERT_EQ(lejos.menus.size(), puntos.size());
    ASSERT_EQ(gemela.menus.size(), puntos.size());
    EXPECT_GE(puntos.size(), 10U);
    for (std::size_t i = 0; i < puntos.size(); ++i) {
        const std::set<std::string> a(gemela.menus[i].begin(), gemela.menus[i].end());
        const std::set<std::string> b(lejos.menus[i].begin(), lejos.menus[i].end());
        EXPECT_TRUE(a.contains(puntos[i].elemento)) << puntos[i].elemento;
        EXPECT_TRUE(b.contains(puntos[i].elemento)) << puntos[i].elemento;
        std::vector<std::string> comunes;
        std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(comunes));
        EXPECT_GE(comunes.size() * 3, std::max(a.size(), b.size()) * 2) << puntos[i].elemento;
    }

    EXPECT_NEAR(lejos.lecturaX - gemela.lecturaX, lejos.primerPunto.x - gemela.primerPunto.x, 0.02);
    EXPECT_NEAR(lejos.lecturaY - gemela.lecturaY, lejos.primerPunto.y - gemela.primerPunto.y, 0.02);
}

TEST_F(MuestraEnSitio, UnEdificioAUnosCientosDeMetrosSeVeComoSuGemeloEnElOrigen) {
    const Vistazo gemela = Fotografiar(muestra::Movida(0.0, 0.0, kGiro));
    const QRgb plano = ColorDelPlano(gemela.enPlanta);
    const Huella enPlanta = HuellaDelEdificio(gemela.enPlanta, plano);
    const Huella reiniciada = HuellaDelEdificio(gemela.reiniciada, plano);
    struct Sitio {
        double este;
        double norte;
    };
    for (const Sitio& sitio : {Sitio{50.0, 0.0}, Sitio{300.0, 0.0}, Sitio{-212.5, 999.0}}) {
        SCOPED_TRACE(testing::Message() << "at (" << sitio.este << ", " << sitio.norte << ")");
        TearDown();
        SetUp();
        const Vistazo lejos = Fotografiar(muestra::Movida(sitio.este, sitio.norte, kGiro));
        ExpectMismoSitio(HuellaDelEdificio(lejos.enPlanta, plano), enPlanta, "plan view");
        ExpectMismoSitio(HuellaDelEdificio(lejos.reiniciada, plano), reiniciada, "after r");
    }
}

}  // namespace
