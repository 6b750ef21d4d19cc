/*
 * Draws a staircase, a dashed path through it and a single marked value over shared axes. The
 * three series are created once and handed to the chart by AddOverLabAxes; Show refills them and
 * then sets the axes to the lab's ranges. Clear removes the points and the title but leaves the
 * axes as they were.
 */
#include "app/charts/ReplayChartView.h"

#include "app/charts/LabAxis.h"
#include "app/charts/LabChartStyle.h"
#include "lab/qt/ShownText.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

namespace orvenna {
ReplayChartView::ReplayChartView(QWidget* parent)
    : QChartView(parent), staircase_(new QLineSeries), path_(new QLineSeries),
      value_(new QScatterSeries), axisX_(new QValueAxis), axisY_(new QCategoryAxis) {
    chart()->legend()->hide();
    StyleLabChart(this);
    staircase_->setPen(QPen(Colour(kTheoreticalColour), 2));
    path_->setPen(QPen(Colour(kEmpiricalColour), 2, Qt::DashLine));
    value_->setColor(Colour(kEmpiricalColour));
    value_->setBorderColor(Colour(kEmpiricalColour));
    value_->setMarkerSize(11);
    AddOverLabAxes(this, {staircase_, path_, value_}, axisX_, axisY_);
}

void ReplayChartView::Show(const ReplayChart& lab) {
    chart()->setTitle(Shown(lab.title));
    setAccessibleDescription(chart()->title());
    QList<QPointF> staircase;
    for (const ChartPoint& point : lab.staircase) {
        staircase.append({point.x, point.y});
    }
    // replace() swaps in the whole list with one update, where appending to the series would
    // signal a change for each point.
    staircase_->replace(staircase);
    QList<QPointF> path;
    for (const ChartPoint& point : lab.path) {
        path.append({point.x, point.y});
    }
    path_->replace(path);
    // Cleared before the test, so a chart without a value does not keep the previous marker. A
    // value of 3 is marked at (3, 0), on the zero line.
    value_->clear();
    if (lab.value) {
        value_->append(*lab.value, 0);
    }
    SetLabAxes(axisX_, axisY_, lab.x, lab.y);
}

void ReplayChartView::Clear() {
    chart()->setTitle(QString());
    // The list needs one element type, and QXYSeries is the common base of line and scatter
    // series.
    for (QXYSeries* series : {static_cast<QXYSeries*>(staircase_), static_cast<QXYSeries*>(path_),
                              static_cast<QXYSeries*>(value_)}) {
        series->clear();
    }
}

} // namespace orvenna
