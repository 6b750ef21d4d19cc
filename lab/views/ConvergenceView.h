#pragma once

#include "lab/session/ChartColours.h"
#include "lab/session/ChartDrawing.h"
#include "lab/texts/LabText.h"
#include "lab/views/DetailsView.h"

#include <optional>
#include <string_view>
#include <vector>

namespace orvenna {

class LabSession;

// Convergence within the last run as the window and the page show it.

// A line of a chart with its legend; `dashed` for a reference the others are held against.
struct ChartLine {
    LabText name;
    std::vector<ChartPoint> points;
    ChartColour colour;
    bool dashed = false;
};

// A chart over n on a logarithmic axis: x is log10(n), labelled 1, 10, 100, ...
struct LogChart {
    LabText title;
    std::vector<ChartLine> lines;
    ChartAxis x;
    ChartAxis y;
};

struct ConvergenceView {
    LabText heading;
    LogChart frequencies; // P*(i) against n, with P(i) as level lines, line i in colour i
    LogChart deviation;   // B against n, with 1/sqrt(n)
    TextTable table;      // n, the six P*(i), B and 1/sqrt(n) at every checkpoint
};

// Nothing before a run, for N = 0, or for an opened report.
std::optional<ConvergenceView> ConvergenceViewOf(const LabSession& session);

std::string_view ConvergenceTitle();
LabText NoConvergenceYet();

// log10(n) from IEEE's basic operations only, so that every platform places the points alike.
double ChartLog10(double n);

} // namespace orvenna
