/*
 * Draws one density chart from three series on a shared pair of axes: a shaded area, the curve and
 * a vertical marker. The constructor builds the series and axes once and sets their look; Show
 * then only replaces points, title and axis ranges, so it can be called again for each new check.
 * Clear empties the title and the points but leaves series and axes in place for the next Show.
 */
#include "DensityChartView.h"

#include "LabAxis.h"
#include "ShownText.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

namespace orvenna {
namespace {

const QColor kBlue(0, 0, 0xFF);
const QColor kRed(0xFF, 0, 0);
const QColor kNavy(0, 0, 0x80);

QList<QPointF> Points(const std::vector<ChartPoint>& from) {
    QList<QPointF> points;
    for (const ChartPoint& point : from) {
        points.append({point.x, point.y});
    }
    return points;
}

} // namespace

// The area is made from the two boundary lines, so these must stay declared before it in the
// class: members are initialised in the order of declaration.
DensityChartView::DensityChartView(QWidget* parent)
    : QChartView(parent), curve_(new QLineSeries), beyondTop_(new QLineSeries),
      beyondBottom_(new QLineSeries), beyond_(new QAreaSeries(beyondTop_, beyondBottom_)),
      marker_(new QLineSeries), axisX_(new QValueAxis), axisY_(new QCategoryAxis) {
    QChart* chart = this->chart();
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitleBrush(kNavy);
    QFont title = font();
    title.setBold(true);
    chart->setTitleFont(title);
    beyond_->setPen(Qt::NoPen);
    // An alpha of 0x50 is 80 of 255, about 31 percent, so the grid stays visible through the
    // shading.
    beyond_->setBrush(QColor(0xFF, 0, 0, 0x50));
    curve_->setPen(QPen(kBlue, 2));
    marker_->setPen(QPen(kRed, 2));
    // Series added later are drawn on top, so the curve and the marker lie over the area. The
    // boundary lines are not added: they only shape the area.
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(beyond_), static_cast<QAbstractSeries*>(curve_),
          static_cast<QAbstractSeries*>(marker_)}) {
        chart->addSeries(series);
    }
    axisX_->setLabelFormat(QStringLiteral("%d"));
    axisY_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    // A series can be attached only to axes the chart already has, hence this second loop after
    // addAxis.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
}

void DensityChartView::Show(const DensityChart& density) {
    chart()->setTitle(Shown(density.title));
    setAccessibleDescription(chart()->title());
    curve_->replace(Points(density.curve));
    beyondTop_->replace(Points(density.beyond));
    QList<QPointF> bottom;
    for (const ChartPoint& point : density.beyond) {
        // The lower boundary runs along y = 0 under the same x values as the upper one.
        bottom.append({point.x, 0});
    }
    beyondBottom_->replace(bottom);
    // Two points at the same x make the marker a vertical line from 0 to the top of the y axis.
    marker_->replace({{density.marked, 0}, {density.marked, density.y.high}});
    SetLabAxes(axisX_, axisY_, density.x, density.y);
}

void DensityChartView::Clear() {
    chart()->setTitle(QString());
    for (QLineSeries* series : {curve_, beyondTop_, beyondBottom_, marker_}) {
        series->clear();
    }
}

} // namespace orvenna
