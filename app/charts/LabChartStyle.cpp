/*
 * Sets the look that several charts share and puts their series over a common pair of axes. The
 * caller creates the series and axes; adding them hands their ownership to the chart.
 */
#include "app/charts/LabChartStyle.h"

#include <QAbstractSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QValueAxis>

namespace orvenna {

void StyleLabChart(QChartView* view) {
    QChart* chart = view->chart();
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitleBrush(Colour(kTitleColour));
    // The title copies the view's font as it is now; a later change of that font does not reach
    // it.
    QFont title = view->font();
    title.setBold(true);
    chart->setTitleFont(title);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::StrongFocus);
}

void AddOverLabAxes(QChartView* view, const QList<QAbstractSeries*>& series, QValueAxis* x,
                    QCategoryAxis* y) {
    QChart* chart = view->chart();
    for (QAbstractSeries* one : series) {
        chart->addSeries(one);
    }
    x->setLabelFormat(QStringLiteral("%d"));
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // A series can be attached only to an axis already in the same chart, hence a second loop
    // after both addAxis calls.
    for (QAbstractSeries* one : series) {
        one->attachAxis(x);
        one->attachAxis(y);
    }
}

} // namespace orvenna
