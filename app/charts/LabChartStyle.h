#pragma once

#include "lab/session/ChartColours.h"

#include <QColor>
#include <QList>

class QAbstractSeries;
class QCategoryAxis;
class QChartView;
class QValueAxis;

namespace orvenna {

inline QColor Colour(const ChartColour& colour) {
    return {colour.red, colour.green, colour.blue};
}

// The look the second window's charts share: square, still, a bold navy title, smooth lines,
// and reachable by the keyboard so that a screen reader can read the title.
void StyleLabChart(QChartView* view);

// Adds the series over an x axis of whole numbers and a y axis with the lab's labels at their
// ticks.
void AddOverLabAxes(QChartView* view, const QList<QAbstractSeries*>& series, QValueAxis* x,
                    QCategoryAxis* y);

} // namespace orvenna
