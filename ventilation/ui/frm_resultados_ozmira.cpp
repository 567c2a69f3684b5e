/*
 * Builds a dialog with three bar charts that set the conventional demand beside the OZMIRA one,
 * and copies the visible chart to the clipboard. The constructor derives the series and a common
 * monthly axis from the results, and one helper builds each chart from a pair of bar sets. The
 * tabs are added in the order of the chart array, which the copy button relies on to find the
 * current chart.
 */
#include "ventilation/ui/frm_resultados_ozmira.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include "platform/numeros_usuario.h"
#include "ventilation/series_resultados.h"

using namespace QtCharts;

namespace {

const QColor kConvencional(0x00, 0x86, 0xE3);  // blue
const QColor kOzmira(0xFF, 0x66, 0x00);        // orange

// Takes an array of any length, so the annual and monthly values share it. The set has no owner
// until it is appended to a series.
template <std::size_t N>
QBarSet* Serie(const char* titulo, const QColor& color, const std::array<float, N>& valores) {
    auto* serie = new QBarSet(QString::fromUtf8(titulo));
    serie->setColor(color);
    serie->setBorderColor(color);
    for (float valor : valores) {
        *serie << static_cast<qreal>(valor);
    }
    return serie;
}

// The charts' numbers with the user's decimal separator, without thousands marks.
QLocale LocaleDeNumeros() {
    QLocale numeros = plataforma::SeparadorDecimal() == ','
                          ? QLocale(QLocale::Spanish, QLocale::Spain)
                          : QLocale::c();
    numeros.setNumberOptions(QLocale::OmitGroupSeparator);
    return numeros;
}

// Without an axis range the scale is fitted to the data. Ownership passes upwards: the series
// takes the sets, the chart the series and axes, and the view the chart.
QChartView* NuevoGrafico(QBarSet* primera, QBarSet* segunda, const QStringList& categorias,
                         const RangoEje* eje) {
    auto* series = new QBarSeries;
    series->append(primera);
    series->append(segunda);
    auto* grafico = new QChart;
    grafico->addSeries(series);
    grafico->setBackgroundBrush(Qt::white);
    // Without this switch the chart would ignore the locale set next.
    grafico->setLocalizeNumbers(true);
    grafico->setLocale(LocaleDeNumeros());
    grafico->legend()->setAlignment(Qt::AlignBottom);
    auto* ejeX = new QBarCategoryAxis;
    ejeX->append(categorias);
    grafico->addAxis(ejeX, Qt::AlignBottom);
    // An axis must belong to the chart before a series can attach to it, hence addAxis first.
    series->attachAxis(ejeX);
    auto* ejeY = new QValueAxis;
    ejeY->setTitleText("Demandas kWh/m2");
    grafico->addAxis(ejeY, Qt::AlignLeft);
    series->attachAxis(ejeY);
    if (eje != nullptr) {
        ejeY->setRange(eje->minimo, eje->maximo);
        const MarcasEje marcas = MarcasMensuales(*eje);
        ejeY->setTickType(QValueAxis::TicksDynamic);
        // Ticks are counted from zero in both directions, so a range that spans zero has a tick
        // there: a step of 5 over -12 to 12 marks -10, -5, 0, 5 and 10.
        ejeY->setTickAnchor(0.0);
        ejeY->setTickInterval(marcas.paso);
        // Builds a printf format from the number of decimals: 1 gives "%.1f".
        ejeY->setLabelFormat(QStringLiteral("%.%1f").arg(marcas.decimales));
    } else {
        // Needs the series already attached, as it rounds the range taken from its values.
        ejeY->applyNiceNumbers();
    }
    auto* vista = new QChartView(grafico);
    vista->setRenderHint(QPainter::Antialiasing);
    return vista;
}

}  // namespace

TfrmResultadosOZMIRA::TfrmResultadosOZMIRA(const ResultadosDemanda& resultados, QWidget* padre)
    : QDialog(padre) {
    setWindowTitle("Resultados Sistema OZMIRA");
    resize(714, 495);
    const SeriesResultados s = CalcularSeries(resultados);
    // One range for both monthly charts, so bar heights can be compared between the two pages.
    const RangoEje eje = EjeMensual(s);
    QStringList meses;
    for (const char* mes : kMeses) {
        meses << mes;
    }

    graficos_[0] = NuevoGrafico(
        Serie("Dem.Convencional", kConvencional, s.anualConvencional),
        Serie("Dem.OZMIRA", kOzmira, s.anualOzmira),
        {QString::fromUtf8("Calefacci\xC3\xB3n"), QString::fromUtf8("Refrigeraci\xC3\xB3n")},
        nullptr);
    graficos_[1] = NuevoGrafico(Serie("Cal.Convencional", kConvencional, s.calefaccionConvencional),
                                Serie("Cal.OZMIRA", kOzmira, s.calefaccionOzmira), meses, &eje);
    graficos_[2] =
        NuevoGrafico(Serie("Ref.Convencional", kConvencional, s.refrigeracionConvencional),
                     Serie("Ref.OZMIRA", kOzmira, s.refrigeracionOzmira), meses, &eje);

    // Tab order must match the indexes of graficos_. The tab widget becomes the parent of each
    // view.
    paginas_ = new QTabWidget;
    paginas_->addTab(graficos_[0], "Resultados Anuales");
    paginas_->addTab(graficos_[1], QString::fromUtf8("Resultados Mensuales Calefacci\xC3\xB3n"));
    paginas_->addTab(graficos_[2], QString::fromUtf8("Resultados Mensuales Refrigeraci\xC3\xB3n"));

    auto* copiar = new QPushButton("Copiar imagen en Portapapeles");
    auto* cerrar = new QPushButton("Cerrar");
    connect(copiar, &QPushButton::clicked, this, &TfrmResultadosOZMIRA::Button2Click);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    auto* botones = new QHBoxLayout;
    botones->addWidget(copiar);
    botones->addStretch();
    botones->addWidget(cerrar);
    // Setting the layout on the dialog makes it the parent of the tabs and buttons, which are then
    // deleted with it.
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(paginas_);
    columna->addLayout(botones);
}

// Grabs the view as currently drawn, so the copied image has its size on screen.
void TfrmResultadosOZMIRA::Button2Click() {
    QApplication::clipboard()->setPixmap(graficos_[paginas_->currentIndex()]->grab());
}
