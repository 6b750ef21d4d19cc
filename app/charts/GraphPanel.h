#pragma once

#include "lab/session/ChartDrawing.h"

#include <QFont>
#include <QString>

class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace orvenna {

// The chart of the window: a one-line title over two polylines, the theoretical one red
// (Series1) and the empirical one blue (Series2), on the axes the lab chose for the points,
// labelled with the lab's own texts. All use of Qt Charts stays in this class.
class GraphPanel {
public:
    explicit GraphPanel(QChartView* view);

    // Replaces the title, every point of both series and the axes: nothing accumulates from
    // one fill to the next.
    void Show(const ChartDrawing& drawing);

    QString Title() const;
    QFont TitleFont() const;
    int TitleWidth() const;
    QLineSeries* Theoretical() const { return series1_; }
    QLineSeries* Empirical() const { return series2_; }

private:
    void SetTitle(const QString& title);

    QChartView* view_;
    QChart* chart_;
    QLineSeries* series1_;
    QLineSeries* series2_;
    QValueAxis* axisX_;
    QCategoryAxis* axisY_;
};

} // namespace orvenna
