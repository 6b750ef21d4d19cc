#pragma once

#include "lab/views/DetailsView.h"
#include "lab/views/RepeatView.h"

#include <QChartView>

class QAreaSeries;
class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace orvenna {

// A chi-square density drawn in the window's colours: the curve in blue, the area beyond the
// marked value shaded in red, and that value marked by a red line; with a histogram beneath
// it, the bars of observed values in a light blue.
class DensityChartView : public QChartView {
    Q_OBJECT

public:
    explicit DensityChartView(QWidget* parent = nullptr);

    void Show(const DensityChart& chart, const std::vector<HistogramBar>& bars = {});
    void Clear();

private:
    QLineSeries* barsTop_;
    QAreaSeries* bars_;
    QLineSeries* curve_;
    QLineSeries* beyondTop_;
    QLineSeries* beyondBottom_;
    QAreaSeries* beyond_;
    QLineSeries* marker_;
    QValueAxis* axisX_;
    QCategoryAxis* axisY_;
};

} // namespace orvenna
