/*
 * Carries the lab's ranges and tick labels over to Qt axes. A category axis receives the label
 * texts themselves, a value axis only a range and a tick count. LeaveRoomAbove widens the range
 * that SetLabAxis sets, so it has to be called after it.
 */
#include "app/charts/LabAxis.h"

#include "lab/qt/ShownText.h"

#include <QCategoryAxis>
#include <QValueAxis>

#include <algorithm>

namespace orvenna {

void SetLabAxis(QCategoryAxis* axis, const ChartAxis& lab) {
    // QCategoryAxis ignores a label it already has and a value not above the last one, so old
    // categories must go first.
    for (const QString& label : axis->categoriesLabels()) {
        axis->remove(label);
    }
    axis->setStartValue(lab.low);
    // The lab spreads its ticks evenly from low to high.
    const auto steps = static_cast<double>(std::max<std::size_t>(lab.labels.size(), 2) - 1);
    for (std::size_t i = 0; i < lab.labels.size(); ++i) {
        axis->append(Utf8(lab.labels[i]),
                     lab.low + (lab.high - lab.low) * static_cast<double>(i) / steps);
    }
    axis->setRange(lab.low, lab.high);
}

void LeaveRoomAbove(QCategoryAxis* axis, const ChartAxis& lab) {
    constexpr double kRoom = 0.25;
    const auto steps = static_cast<double>(std::max<std::size_t>(lab.labels.size(), 2) - 1);
    // Five labels from 0 to 1 give a top of 1.0625.
    axis->setRange(lab.low, lab.high + (lab.high - lab.low) / steps * kRoom);
}

void SetLabAxes(QValueAxis* x, QCategoryAxis* y, const ChartAxis& labX, const ChartAxis& labY) {
    x->setRange(labX.low, labX.high);
    x->setTickCount(static_cast<int>(labX.labels.size()));
    SetLabAxis(y, labY);
}

} // namespace orvenna
