#include "GraphPanel.h"

#include "TextFit.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace orvenna {
namespace {

QLineSeries* MakeSeries(const char* name, const QColor& colour) {
    auto* series = new QLineSeries;
    series->setObjectName(QString::fromLatin1(name));
    series->setPen(QPen(colour, 2));
    series->setPointsVisible(false);
    series->setPointLabelsVisible(false);
    return series;
}

QFont LayoutTitleFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    font.setBold(true);
    font.setUnderline(true);
    return font;
}

QFont AxisFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(7);
    return font;
}

} // namespace

// The panel draws on the chart the view was made with: replacing it would build a second chart
// at every start-up.
GraphPanel::GraphPanel(QChartView* view)
    : view_(view), chart_(view->chart()), series1_(MakeSeries("Series1", QColor(0xFF, 0, 0))),
      series2_(MakeSeries("Series2", QColor(0, 0, 0xFF))), axisX_(new QValueAxis),
      axisY_(new QValueAxis) {
    chart_->setTitleBrush(QColor(0, 0, 0x80));
    chart_->legend()->hide();
    chart_->setMargins(QMargins(0, 0, 4, 0));
    chart_->layout()->setContentsMargins(2, 2, 2, 2);
    chart_->setBackgroundRoundness(0);
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->addSeries(series1_);
    chart_->addSeries(series2_);
    for (QValueAxis* axis : {axisX_, axisY_}) {
        axis->setLabelsFont(AxisFont());
        axis->setGridLineColor(QColor(0xE0, 0xE0, 0xE0));
    }
    axisX_->setLabelFormat(QStringLiteral("%d"));
    axisY_->setLabelFormat(QStringLiteral("%.2f"));
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    for (QLineSeries* series : {series1_, series2_}) {
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
    FitAxes({}, {});
    view->setRenderHint(QPainter::Antialiasing);
}

void GraphPanel::SetTitle(const QString& title) {
    // A title wider than the chart would be elided: it gets a slightly smaller font instead.
    chart_->setTitleFont(FontThatFits(LayoutTitleFont(), title, TitleWidth()));
    chart_->setTitle(title);
    // Assistive tools read the title as the chart's description.
    view_->setAccessibleDescription(title);
}

int GraphPanel::TitleWidth() const {
    constexpr int kTitleSideRoom = 8;
    return view_->width() - kTitleSideRoom;
}

QString GraphPanel::Title() const {
    return chart_->title();
}

QFont GraphPanel::TitleFont() const {
    return chart_->titleFont();
}

void GraphPanel::Show(const QList<QPointF>& theoretical, const QList<QPointF>& empirical) {
    series1_->replace(theoretical);
    series2_->replace(empirical);
    FitAxes(theoretical, empirical);
}

void GraphPanel::FitAxes(const QList<QPointF>& theoretical, const QList<QPointF>& empirical) {
    QList<QPointF> points = theoretical;
    points.append(empirical);
    if (points.isEmpty()) {
        axisX_->setRange(0, 5);
        axisX_->setTickCount(6);
        axisY_->setRange(0, 1);
        axisY_->setTickCount(6);
        return;
    }
    const auto [minX, maxX] = std::minmax_element(
        points.cbegin(), points.cend(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    const auto [minY, maxY] = std::minmax_element(
        points.cbegin(), points.cend(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    // Whole numbers of y on the x axis, one tick each.
    axisX_->setRange(minX->x(), maxX->x());
    axisX_->setTickCount(static_cast<int>(std::lround(maxX->x() - minX->x())) + 1);
    // The y axis spans the values drawn, from 0 up, with round tick labels.
    const double low = std::min(0.0, minY->y());
    const double high = maxY->y() > low ? maxY->y() : low + 1;
    axisY_->setRange(low, high);
    axisY_->setTickCount(6);
    axisY_->applyNiceNumbers();
}

} // namespace orvenna
