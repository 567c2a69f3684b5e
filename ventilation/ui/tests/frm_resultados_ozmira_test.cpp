// The results form on the stand-in engine's demands: three pages of paired bars, the shared
// monthly scale, and the copy of the page in view.

#include "ventilation/ui/frm_resultados_ozmira.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTabWidget>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include "ventilation/tests/resultados_simulados.h"

using namespace QtCharts;

namespace {

int argc = 1;
char nombre[] = "ventilacion_ui_tests";
char* argv[] = {nombre, nullptr};

class FormResultados : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (QApplication::instance() == nullptr) {
            new QApplication(argc, argv);
        }
    }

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
    ASSERT_EQ(Series(0)[0]->count(), 2);
    EXPECT_DOUBLE_EQ(Series(0)[0]->at(0), 46.75);
    EXPECT_DOUBLE_EQ(Series(0)[1]->at(1), 14.625);
    // Both monthly charts share one scale.
    EXPECT_DOUBLE_EQ(EjeY(1)->max(), 10.5);
    EXPECT_DOUBLE_EQ(EjeY(2)->max(), 10.5);
}

TEST_F(FormResultados, CopiaElGraficoDeLaPaginaEnVista) {
    form_.show();
    form_.PageControl1()->setCurrentIndex(2);
    QApplication::clipboard()->clear();
    form_.Button2Click();
    const QImage imagen = QApplication::clipboard()->image();
    ASSERT_FALSE(imagen.isNull());
    EXPECT_EQ(imagen.size(), form_.Grafico(2)->grab().size());
    form_.Grafico(2)->grab().save("resultados_refrigeracion.png");
}

}  // namespace
