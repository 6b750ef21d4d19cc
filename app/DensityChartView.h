#pragma once

#include "DetailsView.h"

#include <QChartView>

class QAreaSeries;
class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace orvenna {

// A chi-square density drawn in the window's colours: the curve in blue, the area beyond the
// observed value shaded in red, and that value marked by a red line.
class DensityChartView : public QChartView {
    Q_OBJECT

public:
    explicit DensityChartView(QWidget* parent = nullptr);

    void Show(const DensityChart& chart);
    void Clear();

private:
    QLineSeries* curve_;
    QLineSeries* beyondTop_;
    QLineSeries* beyondBottom_;
    QAreaSeries* beyond_;
    QLineSeries* marker_;
    QValueAxis* axisX_;
    QCategoryAxis* axisY_;
};

} // namespace orvenna
