/*
 * Draws a density curve, its shaded tail, a marker line and optional histogram bars over one pair
 * of axes. The constructor creates the series and attaches them once; Show then replaces their
 * points, the title and the axis settings. The two filled areas follow the line series that bound
 * them, so Show and Clear touch only lines. Clear leaves the axes at their last ranges.
 */
#include "app/charts/DensityChartView.h"

#include "app/charts/LabAxis.h"
#include "app/charts/LabChartStyle.h"
#include "lab/qt/ShownText.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

namespace orvenna {
namespace {

const QColor kBlue = Colour(kEmpiricalColour);
const QColor kRed = Colour(kTheoreticalColour);

QColor Translucent(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

QList<QPointF> Points(const std::vector<ChartPoint>& from) {
    QList<QPointF> points;
    for (const ChartPoint& point : from) {
        points.append({point.x, point.y});
    }
    return points;
}

} // namespace

// Members are initialised in the order the header declares them, so barsTop_ must stay declared
// before bars_, and both boundary lines before beyond_.
DensityChartView::DensityChartView(QWidget* parent)
    // An area series does not own the lines that bound it: the view does.
    : QChartView(parent), barsTop_(new QLineSeries(this)), bars_(new QAreaSeries(barsTop_)),
      curve_(new QLineSeries), beyondTop_(new QLineSeries(this)),
      beyondBottom_(new QLineSeries(this)), beyond_(new QAreaSeries(beyondTop_, beyondBottom_)),
      marker_(new QLineSeries), axisX_(new QValueAxis), axisY_(new QCategoryAxis) {
    chart()->legend()->hide();
    StyleLabChart(this);
    bars_->setPen(QPen(kBlue, 1));
    bars_->setBrush(Translucent(kBlue, 0x30));
    beyond_->setPen(Qt::NoPen);
    beyond_->setBrush(Translucent(kRed, 0x50));
    curve_->setPen(QPen(kBlue, 2));
    marker_->setPen(QPen(kRed, 2));
    AddOverLabAxes(this, {bars_, beyond_, curve_, marker_}, axisX_, axisY_);
}

void DensityChartView::Show(const DensityChart& density, const std::vector<HistogramBar>& bars) {
    // Each bar's outline, up its left side and down its right, along the bottom between.
    QList<QPointF> skyline;
    for (const HistogramBar& bar : bars) {
        // Bars 0 to 1 of height 0.2 and 1 to 2 of height 0.1 give (0,0) (0,0.2) (1,0.2) (1,0),
        // then (1,0) (1,0.1) (2,0.1) (2,0).
        skyline.append(
            {{bar.low, 0}, {bar.low, bar.height}, {bar.high, bar.height}, {bar.high, 0}});
    }
    // With no bars, the default, the empty list removes the previous histogram.
    barsTop_->replace(skyline);
    chart()->setTitle(Shown(density.title));
    setAccessibleDescription(chart()->title());
    curve_->replace(Points(density.curve));
    beyondTop_->replace(Points(density.beyond));
    // The lower boundary repeats each x of the tail at height 0, so the shading reaches from the
    // curve straight down to the zero line.
    QList<QPointF> bottom;
    for (const ChartPoint& point : density.beyond) {
        bottom.append({point.x, 0});
    }
    beyondBottom_->replace(bottom);
    // Two points with the same x make a vertical line from zero to the lab's top value.
    marker_->replace({{density.marked, 0}, {density.marked, density.y.high}});
    SetLabAxes(axisX_, axisY_, density.x, density.y);
    // This must follow SetLabAxes, which sets the range to end exactly at the top label and would
    // undo the extra room.
    LeaveRoomAbove(axisY_, density.y);
}

void DensityChartView::Clear() {
    chart()->setTitle(QString());
    for (QLineSeries* series : {barsTop_, curve_, beyondTop_, beyondBottom_, marker_}) {
        series->clear();
    }
}

} // namespace orvenna
