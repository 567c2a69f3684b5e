// The results form on the stand-in engine's demands: three pages of paired bars, the shared
// monthly scale, and the copy of the page in view.

#include "ventilation/ui/frm_resultados_ozmira.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QTabWidget>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include "common/ui/tests/captura.h"
#include "platform/numeros_usuario.h"
#include "ventilation/tests/resultados_simulados.h"

using namespace QtCharts;

namespace {

// QApplication takes argc by reference and keeps using argv, so both must outlive it; at namespace
// scope they last until the process ends.
int argc = 1;
char nombre[] = "ventilacion_ui_tests";
char* argv[] = {nombre, nullptr};

class FormResultados : public ::testing::Test {
  protected:
    // Runs before the first form_ is built, because a QWidget can't be constructed without a
    // QApplication. An instance that already exists is reused, since Qt allows one at a time, and
    // the one made here is never deleted.
    static void SetUpTestSuite() {
        if (QApplication::instance() == nullptr) {
            new QApplication(argc, argv);
        }
    }

    // Built anew for each test, so a page change in one test doesn't reach the next.
    TfrmResultadosOZMIRA form_{ResultadosDemanda{kCalefaccionObjeto, kRefrigeracionObjeto,
                                                 kCalefaccionVentilacion,
                                                 kRefrigeracionVentilacion}};

    QList<QBarSet*> Series(int pagina) const {
        auto* series = dynamic_cast<QBarSeries*>(form_.Grafico(pagina)->chart()->series().at(0));
        return series->barSets();
    }
    QValueAxis* EjeY(int pagina) const {
        return dynamic_cast<QValueAxis*>(form_.Grafico(pagina)->chart()->axes(Qt::Vertical).at(0));
    }
};

TEST_F(FormResultados, TresPaginasConSusParesDeSeries) {
    EXPECT_EQ(form_.windowTitle(), "Resultados Sistema OZMIRA");
    ASSERT_EQ(form_.PageControl1()->count(), 3);
    EXPECT_EQ(form_.PageControl1()->tabText(0), "Resultados Anuales");
    EXPECT_EQ(form_.PageControl1()->currentIndex(), 0);
    const char* titulos[3][2] = {{"Dem.Convencional", "Dem.OZMIRA"},
                                 {"Cal.Convencional", "Cal.OZMIRA"},
                                 {"Ref.Convencional", "Ref.OZMIRA"}};
    // The pages run demand, heating, cooling; in each, set 0 is the conventional system and set 1
    // OZMIRA, with the same two colours throughout.
    for (int p = 0; p < 3; ++p) {
        ASSERT_EQ(Series(p).size(), 2);
        EXPECT_EQ(Series(p)[0]->label(), titulos[p][0]);
        EXPECT_EQ(Series(p)[1]->label(), titulos[p][1]);
        EXPECT_EQ(Series(p)[0]->color(), QColor(0x00, 0x86, 0xE3));
        EXPECT_EQ(Series(p)[1]->color(), QColor(0xFF, 0x66, 0x00));
        EXPECT_EQ(EjeY(p)->titleText(), "Demandas kWh/m2");
        EXPECT_EQ(form_.Grafico(p)->chart()->legend()->alignment(), Qt::AlignBottom);
    }
}

TEST_F(FormResultados, LosValoresDelMotorConLaCalefaccionHaciaArriba) {
    ASSERT_EQ(Series(1)[0]->count(), 12);
    EXPECT_DOUBLE_EQ(Series(1)[0]->at(0), 10.5);
    EXPECT_DOUBLE_EQ(Series(1)[1]->at(11), 8.75);
    EXPECT_DOUBLE_EQ(Series(2)[0]->at(6), 5.25);
    // The first page has two bars per set where the monthly pages have twelve.
    ASSERT_EQ(Series(0)[0]->count(), 2);
    EXPECT_DOUBLE_EQ(Series(0)[0]->at(0), 46.75);
    EXPECT_DOUBLE_EQ(Series(0)[1]->at(1), 14.625);
    // Both monthly charts share one scale.
    EXPECT_DOUBLE_EQ(EjeY(1)->max(), 10.5);
    // The cooling bar checked above is only 5.25, yet its axis must still reach the 10.5 of the
    // heating page, so bar heights can be compared between pages.
    EXPECT_DOUBLE_EQ(EjeY(2)->max(), 10.5);
}

// Every text the chart draws, its axes' labels among them.
QStringList TextosDibujados(QChartView& vista) {
    vista.grab();  // lays the chart out
    QStringList textos;
    for (QGraphicsItem* item : vista.scene()->items()) {
        // The scene also holds bars, lines and other items; the cast yields null for those and
        // they are skipped.
        if (auto* texto = dynamic_cast<QGraphicsTextItem*>(item)) {
            textos << texto->toPlainText();
        }
    }
    return textos;
}

// The monthly axes tick at round steps up to the fixed maximum and print the user's separator.
TEST_F(FormResultados, LasMarcasMensualesSonRedondasConElSeparadorDelUsuario) {
    struct Caso {
        char separador;
        float escala;  // of the simulated demands, whose largest monthly bar is 10.5
        double paso;
        QStringList presentes;
        QStringList ausentes;
    };
    // At scale 1 the maximum is 10.5 and the step 2, so the ticks are 0, 2, 4, 6, 8 and 10.
    // Splitting the axis into four equal parts would give 2.625, hence "2.6" among the absent
    // texts. At 0.02 the maximum is 0.21 and the step 0.05, so labels need two decimals and the
    // separator shows.
    const Caso casos[] = {
        {',', 1.0F, 2.0, {"0", "2", "4", "10"}, {"2,6", "2.6", "10,5", "10.5"}},
        {'.', 1.0F, 2.0, {"0", "2", "8", "10"}, {"2.6", "5.3", "7.9"}},
        {',', 0.02F, 0.05, {"0,00", "0,05", "0,20"}, {"0.05", "0.20"}},
        {'.', 0.02F, 0.05, {"0.00", "0.05", "0.20"}, {"0,05", "0,20"}},
    };
    for (const Caso& c : casos) {
        plataforma::PonerSeparadorDecimal(c.separador);
        // Each case starts from the unscaled demands, so the scaling below never builds up from
        // one case to the next.
        ResultadosDemanda r{kCalefaccionObjeto, kRefrigeracionObjeto, kCalefaccionVentilacion,
                            kRefrigeracionVentilacion};
        for (auto* serie : {&r.calefaccionObjeto, &r.refrigeracionObjeto, &r.calefaccionVentilacion,
                            &r.refrigeracionVentilacion}) {
            for (float& valor : *serie) {
                valor *= c.escala;
            }
        }
        TfrmResultadosOZMIRA form(r);
        form.resize(714, 495);
        for (int pagina : {1, 2}) {
            auto* eje =
                dynamic_cast<QValueAxis*>(form.Grafico(pagina)->chart()->axes(Qt::Vertical).at(0));
            ASSERT_NE(eje, nullptr);
            // Dynamic ticks start at the anchor and advance by the interval, so the last one can
            // fall short of the maximum: 10 under 10.5.
            EXPECT_EQ(eje->tickType(), QValueAxis::TicksDynamic);
            EXPECT_DOUBLE_EQ(eje->tickAnchor(), 0.0);
            EXPECT_NEAR(eje->tickInterval(), c.paso, 1e-9);
            EXPECT_NEAR(eje->max(), 10.5 * c.escala, 1e-6);  // the maximum stays fixed
            const QStringList textos = TextosDibujados(*form.Grafico(pagina));
            // The list matches whole strings, so a label "10.5" would not satisfy "10".
            for (const QString& t : c.presentes) {
                EXPECT_TRUE(textos.contains(t)) << c.separador << " " << t.toStdString();
            }
            for (const QString& t : c.ausentes) {
                EXPECT_FALSE(textos.contains(t)) << c.separador << " " << t.toStdString();
            }
        }
        if (c.separador == ',' && c.escala < 1.0F) {
            GuardarCaptura(*form.Grafico(1), "resultados_mensuales_coma.png");
        }
    }
    // The separator set in the loop outlives each form, so it is put back for the tests that
    // follow.
    plataforma::RestablecerSeparadorDecimal();
}

TEST_F(FormResultados, CopiaElGraficoDeLaPaginaEnVista) {
    form_.show();
    form_.PageControl1()->setCurrentIndex(2);
    // Emptied first, so an image left by an earlier copy can't satisfy the check below.
    QApplication::clipboard()->clear();
    form_.Button2Click();
    const QImage imagen = QApplication::clipboard()->image();
    ASSERT_FALSE(imagen.isNull());
    EXPECT_EQ(imagen.size(), form_.Grafico(2)->grab().size());
    GuardarCaptura(*form_.Grafico(2), "resultados_refrigeracion.png");
}

}  // namespace
