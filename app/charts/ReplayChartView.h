#pragma once

#include "lab/views/ReplayView.h"

#include <QChartView>

class QCategoryAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace orvenna {

// The staircase of F in the chart's red, and the last draw's way through it in blue: along its
// height x to the step it meets and down to its y, marked there.
class ReplayChartView : public QChartView {
    Q_OBJECT

public:
    explicit ReplayChartView(QWidget* parent = nullptr);

    void Show(const ReplayChart& chart);
    void Clear();

private:
    QLineSeries* staircase_;
    QLineSeries* path_;
    QScatterSeries* value_;
    QValueAxis* axisX_;
    QCategoryAxis* axisY_;
};

} // namespace orvenna
