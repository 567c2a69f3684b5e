// The orientation panel's needle in the window: it is painted at the building's "Ángulo" and
// painted again, turned, when the orientation field changes the angle.

#include <QFrame>
#include <QImage>
#include <QLineEdit>

#include <cmath>

#include "geometry/principal/aguja_orientacion.h"
#include "geometry/principal/tests/invariantes_modelo.h"
#include "geometry/ui/aguja_pintada.h"
#include "geometry/ui/arbol_geometria.h"
#include "geometry/ui/tests/prueba_ventana.h"

namespace {

// Counts the paint events of the object it is installed on. Returning false passes each event on,
// so the needle still paints while it is counted.
class ContadorPintadas : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* evento) override {
        pintadas += evento->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int pintadas = 0;
};

class Aguja : public PruebaVentana {
  protected:
    void SetUp() override {
        PruebaVentana::SetUp();
        AbrirMuestra();
        aguja_ = ventana_->adshAguja();
        // The panel is hidden in the window; shown here so that its needle paints.
        ventana_->findChild<QFrame*>("Panel3")->show();
        aguja_->installEventFilter(&contador_);
        Esperar();
    }

    // Enters an angle as a user leaving the field would. The counter is cleared first, so it holds
    // only the paints that this entry causes, and the wait is needed because update() merely
    // schedules a paint.
    void Escribir(const char* texto) {
        contador_.pintadas = 0;
        ventana_->edOrientacionEdi()->setText(texto);
        ventana_->edOrientacionEdiExit();
        Esperar();
    }

    float AnguloEdificio() {
        float angulo = -1.0F;
        ElEdificio().ObtenerReal("Ángulo", angulo);
        return angulo;
    }

    // The needle's colour at a fraction of its tip's reach, along the direction of that angle.
    QColor ColorHacia(const QImage& imagen, double grados) {
        // The same radius as the needle's paintEvent uses, shortened to 70 % so that the sampled
        // point falls inside the painted half and not on its sharp tip.
        const double radio = std::min(aguja_->width(), aguja_->height()) / 2.0 - 3.0;
        const PuntoAguja punta = GeometriaAguja(grados, radio * 0.7).punta;
        // The grabbed image is measured in device pixels: at a ratio of 2, the widget's point 30
        // is pixel 60.
        const double escala = imagen.devicePixelRatioF();
        return imagen.pixelColor(static_cast<int>((aguja_->width() / 2.0 + punta.x) * escala),
                                 static_cast<int>((aguja_->height() / 2.0 + punta.y) * escala));
    }

    // Accepts the needle's (160, 0, 0) with some room for smoothing. The grey half and the white
    // dial have as much red or more, but fail on green and blue.
    static bool Roja(const QColor& c) { return c.red() > 120 && c.green() < 60 && c.blue() < 60; }

    AgujaPintada* aguja_ = nullptr;
    ContadorPintadas contador_;
};

TEST_F(Aguja, ItShowsTheBuildingsAngleOnceTheWindowIsShown) {
    EXPECT_DOUBLE_EQ(aguja_->Angulo(), AnguloEdificio());
}

TEST_F(Aguja, ANewAngleTurnsItAndPaintsItAgain) {
    struct Caso {
        const char* texto;
        double angulo;
    };
    // Whole turns are taken off, 725 - 2 * 360 = 5, while -135 keeps its sign and does not become
    // 225.
    for (const Caso& caso : {Caso{"90", 90.0}, Caso{"725", 5.0}, Caso{"-135", -135.0}}) {
        Escribir(caso.texto);
        EXPECT_FLOAT_EQ(AnguloEdificio(), static_cast<float>(caso.angulo)) << caso.texto;
        EXPECT_DOUBLE_EQ(aguja_->Angulo(), caso.angulo) << caso.texto;
        EXPECT_GT(contador_.pintadas, 0) << caso.texto;
        const QImage imagen = aguja_->grab().toImage();
        EXPECT_TRUE(Roja(ColorHacia(imagen, caso.angulo))) << caso.texto;
        // The opposite direction meets the grey half, and a quarter turn away the red half must
        // not reach, so a needle left at its old angle or painted backwards fails.
        EXPECT_FALSE(Roja(ColorHacia(imagen, caso.angulo + 180.0))) << caso.texto;
        EXPECT_FALSE(Roja(ColorHacia(imagen, caso.angulo + 90.0))) << caso.texto;
    }
}

TEST_F(Aguja, ARefusedOrUnchangedAngleLeavesItAsItWas) {
    Escribir("30");
    ASSERT_DOUBLE_EQ(aguja_->Angulo(), 30.0);
    Responder(plataforma::Respuesta::Aceptar);
    for (const char* texto : {"1001", "norte", "30"}) {
        Escribir(texto);
        EXPECT_DOUBLE_EQ(aguja_->Angulo(), 30.0) << texto;
        EXPECT_EQ(contador_.pintadas, 0) << texto;
    }
    // One message each for "1001" and "norte". The repeated "30" is valid and gives none, and
    // PonerAngulo returns before asking for a paint.
    EXPECT_EQ(Mensajes().size(), 2U);
    EXPECT_TRUE(invariantes::ComprobarArbol(ventana_->Estado()));
}

}  // namespace
