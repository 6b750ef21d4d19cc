#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvenna {

// One axis of the chart: its range and the labels of its ticks, spread evenly from low to high.
struct ChartAxis {
    double low = 0;
    double high = 0;
    std::vector<std::string> labels;
};

struct ChartAxes {
    ChartAxis x;
    ChartAxis y;
};

struct ChartPoint {
    double x;
    double y;
};

// Axes that follow the points drawn: x over the whole numbers the points span, one tick each;
// y from 0 (or the lowest value, if below) to the highest, widened to round steps for about
// six ticks. With no points the empty chart's axes: x 0 to 5, y 0 to 1.
ChartAxes AxesFor(const std::vector<ChartPoint>& points, std::string_view separator);

} // namespace orvenna
