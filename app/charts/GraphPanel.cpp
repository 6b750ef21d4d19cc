#include "app/charts/GraphPanel.h"

#include "app/charts/LabAxis.h"
#include "app/charts/LabChartStyle.h"
#include "app/controls/TextFit.h"
#include "app/startup/WindowFonts.h"
#include "lab/qt/ShownText.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>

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
    QFont font(TitleFontFamily());
    font.setPointSize(8);
    font.setBold(true);
    font.setUnderline(true);
    return font;
}

QFont AxisFont() {
    QFont font(WindowFontFamily());
    font.setPointSize(7);
    return font;
}

} // namespace

// The panel draws on the chart the view was made with: replacing it would build a second chart
// at every start-up.
GraphPanel::GraphPanel(QChartView* view)
    : view_(view), chart_(view->chart()),
      series1_(MakeSeries("Series1", Colour(kTheoreticalColour))),
      series2_(MakeSeries("Series2", Colour(kEmpiricalColour))), axisX_(new QValueAxis),
      axisY_(new QCategoryAxis) {
    chart_->setTitleBrush(Colour(kTitleColour));
    chart_->legend()->hide();
    chart_->setMargins(QMargins(0, 0, 4, 0));
    chart_->layout()->setContentsMargins(2, 2, 2, 2);
    chart_->setBackgroundRoundness(0);
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->addSeries(series1_);
    chart_->addSeries(series2_);
    for (QValueAxis* axis : {static_cast<QValueAxis*>(axisX_), static_cast<QValueAxis*>(axisY_)}) {
        axis->setLabelsFont(AxisFont());
        // The axes have no titles. Left with no font of their own, the chart's theme would give
        // them a bold copy of the labels' font, a font the window loads for nothing else.
        axis->setTitleFont(AxisFont());
        axis->setGridLineColor(QColor(0xE0, 0xE0, 0xE0));
    }
    // The x labels are whole numbers, as the lab gives them; the y labels are the lab's own
    // texts, with the decimal separator of every other number in the window.
    axisX_->setLabelFormat(QStringLiteral("%d"));
    axisY_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    for (QLineSeries* series : {series1_, series2_}) {
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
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

void GraphPanel::Show(const ChartDrawing& drawing) {
    SetTitle(Shown(drawing.title));
    const auto points = [](const std::vector<ChartPoint>& from) {
        QList<QPointF> list;
        list.reserve(static_cast<qsizetype>(from.size()));
        for (const ChartPoint& point : from) {
            list.append({point.x, point.y});
        }
        return list;
    };
    series1_->replace(points(drawing.theoretical));
    series2_->replace(points(drawing.empirical));
    SetLabAxes(axisX_, axisY_, drawing.x, drawing.y);
}

} // namespace orvenna
