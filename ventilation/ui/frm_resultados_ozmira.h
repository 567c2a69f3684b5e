#pragma once
// The results form of the last calculation: the building's heating and cooling demand in kWh/m2
// of the conventional case and of the ventilation case, as bar charts on three pages (annual
// totals, monthly heating, monthly cooling), and a button that copies the chart of the page in
// view to the clipboard.

#include <QDialog>

#include "ventilation/resultados_motor.h"

class QTabWidget;
namespace QtCharts {
class QChartView;
}

class TfrmResultadosOZMIRA : public QDialog {
    Q_OBJECT

  public:
    TfrmResultadosOZMIRA(const ResultadosDemanda& resultados, QWidget* padre = nullptr);

    QTabWidget* PageControl1() const { return paginas_; }
    // Chart1 (annual), Chart2 (monthly heating), Chart3 (monthly cooling): 0, 1, 2.
    QtCharts::QChartView* Grafico(int pagina) const { return graficos_[pagina]; }

  public slots:
    void Button2Click();

  private:
    QTabWidget* paginas_;
    QtCharts::QChartView* graficos_[3];
};
