#pragma once

#include "lab/views/ConvergenceView.h"

#include <QChartView>

class QCategoryAxis;

namespace orvenna {

// A chart over n on a logarithmic axis, each line in the colour the lab gives it, references
// dashed, with a legend beneath.
class LogChartView : public QChartView {
    Q_OBJECT

public:
    explicit LogChartView(QWidget* parent = nullptr);

    void Show(const LogChart& chart);
    void Clear();

private:
    QCategoryAxis* axisX_;
    QCategoryAxis* axisY_;
};

} // namespace orvenna
