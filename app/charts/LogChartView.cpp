/*
 * Draws as many lines as the lab supplies, so Show discards the old series and builds new ones,
 * while the two axes are made once and kept. Points are plotted at the coordinates given: no
 * logarithm is taken here, and the scale shows only in the labels placed on the category axes.
 */
#include "app/charts/LogChartView.h"

#include "app/charts/LabAxis.h"
#include "app/charts/LabChartStyle.h"
#include "lab/qt/ShownText.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPen>

namespace orvenna {

LogChartView::LogChartView(QWidget* parent)
    : QChartView(parent), axisX_(new QCategoryAxis), axisY_(new QCategoryAxis) {
    StyleLabChart(this);
    QChart* chart = this->chart();
    chart->legend()->setAlignment(Qt::AlignBottom);
    for (QCategoryAxis* axis : {axisX_, axisY_}) {
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    }
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
}

void LogChartView::Show(const LogChart& lab) {
    QChart* chart = this->chart();
    chart->setTitle(Shown(lab.title));
    setAccessibleDescription(chart->title());
    // This also deletes the series, so no pointer to one may be kept between calls. The axes stay
    // in the chart.
    chart->removeAllSeries();
    for (const ChartLine& line : lab.lines) {
        auto* series = new QLineSeries;
        series->setName(Shown(line.name));
        QPen pen(Colour(line.colour), 2);
        if (line.dashed) {
            pen.setStyle(Qt::DashLine);
            // Dashed lines are also thinner, 1.5 against 2.
            pen.setWidthF(1.5);
        }
        series->setPen(pen);
        for (const ChartPoint& point : line.points) {
            series->append(point.x, point.y);
        }
        // The series must be in the chart before it can be attached to the axes.
        chart->addSeries(series);
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
    SetLabAxis(axisX_, lab.x);
    SetLabAxis(axisY_, lab.y);
    // Comes last because SetLabAxis resets the range to the top label.
    LeaveRoomAbove(axisY_, lab.y);
}

void LogChartView::Clear() {
    chart()->setTitle(QString());
    chart()->removeAllSeries();
}

} // namespace orvenna
