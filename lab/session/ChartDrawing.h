#pragma once

#include "lab/session/ChartMode.h"
#include "model/experiment/ExperimentState.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvenna {

// One axis of a chart: its range and the labels of its ticks, spread evenly from low to high.
struct ChartAxis {
    double low = 0;
    double high = 0;
    std::vector<std::string> labels;

    bool operator==(const ChartAxis&) const = default;
};

struct ChartPoint {
    double x;
    double y;

    bool operator==(const ChartPoint&) const = default;
};

// Everything the chart shows in one mode: its title, the red (theoretical) and blue
// (empirical) polylines through their points in order, and the axes.
struct ChartDrawing {
    std::string_view title; // source text, scope "Lab"
    std::vector<ChartPoint> theoretical;
    std::vector<ChartPoint> empirical;
    ChartAxis x;
    ChartAxis y;
};

// The chart of an experiment in a mode: polygons through (i, P(i)) and (i, P*(i)), or
// staircases of F and F* from x = -1 to 6, where interval k is the level from k - 1 to k.
// Before the first run the polylines are empty and the axes those of the empty chart.
ChartDrawing DrawingOf(const ExperimentState& state, ChartMode mode, std::string_view separator);

// Axes that follow the points drawn: x over the whole numbers the points span, one tick each;
// y from 0 (or the lowest value, if below) to the highest, widened to round steps for about
// six ticks. With no points the empty chart's axes: x 0 to 5, y 0 to 1. Only arithmetic that
// IEEE fixes to the last bit is used, so every platform draws the same axes.
struct ChartAxes {
    ChartAxis x;
    ChartAxis y;
};
ChartAxes AxesFor(const std::vector<ChartPoint>& points, std::string_view separator);

} // namespace orvenna
