#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace orvenna {

// The chart of the window: a one-line title over two polylines, the theoretical one red
// (Series1) and the empirical one blue (Series2), on value axes that follow the points.
// All use of Qt Charts stays in this class.
class GraphPanel {
public:
    explicit GraphPanel(QChartView* view);

    void SetTitle(const QString& title);
    // Replaces every point of both series: nothing accumulates from one fill to the next.
    void Show(const QList<QPointF>& theoretical, const QList<QPointF>& empirical);

    QString Title() const;
    QFont TitleFont() const;
    int TitleWidth() const;
    QLineSeries* Theoretical() const { return series1_; }
    QLineSeries* Empirical() const { return series2_; }

private:
    void FitAxes(const QList<QPointF>& theoretical, const QList<QPointF>& empirical);

    QChartView* view_;
    QChart* chart_;
    QLineSeries* series1_;
    QLineSeries* series2_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
};

} // namespace orvenna
