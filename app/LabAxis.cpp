/*
 * Puts the lab's ranges and tick labels onto a chart's axes, replacing those of the previous call.
 */
#include "LabAxis.h"

#include "ShownText.h"

#include <QCategoryAxis>
#include <QValueAxis>

#include <algorithm>

namespace orvenna {

void SetLabAxes(QValueAxis* x, QCategoryAxis* y, const ChartAxis& labX, const ChartAxis& labY) {
    x->setRange(labX.low, labX.high);
    x->setTickCount(static_cast<int>(labX.labels.size()));
    // The loop walks a returned copy of the labels, so removing them does not disturb it.
    for (const QString& label : y->categoriesLabels()) {
        y->remove(label);
    }
    y->setStartValue(labY.low);
    // The lab spreads its ticks evenly from low to high.
    const auto steps = static_cast<double>(std::max<std::size_t>(labY.labels.size(), 2) - 1);
    // From 0 to 10 with 5 labels, steps is 4 and the labels stand at 0, 2.5, 5, 7.5 and 10; a
    // single label divides by 1, not 0.
    for (std::size_t i = 0; i < labY.labels.size(); ++i) {
        y->append(Utf8(labY.labels[i]),
                  labY.low + (labY.high - labY.low) * static_cast<double>(i) / steps);
    }
    y->setRange(labY.low, labY.high);
}

} // namespace orvenna
