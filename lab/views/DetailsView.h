#pragma once

#include "lab/session/ChartDrawing.h"
#include "lab/session/CheckDetails.h"
#include "lab/texts/LabText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvenna {

// The check in detail as the window and the page show it: every text, number and point made
// here once, each face only lays them out.

// A table: its column headings and the texts of its rows; a marked row is one to draw the
// eye to (an expected count below 5).
struct TextTable {
    std::vector<LabText> headings;
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> marked;
};

// The density of chi^2(r) with the observed value marked on it and the area beyond it, the
// probability P0, shaded.
struct DensityChart {
    LabText title;
    std::vector<ChartPoint> curve;
    std::vector<ChartPoint> beyond; // the curve from the observed value on
    double marked = 0;              // the observed value, within the x axis
    ChartAxis x;
    ChartAxis y;
};

struct DetailsView {
    TextTable classes;
    std::vector<LabText> findings; // R0 and P0, the critical values, the warnings
    TextTable merged;              // empty when no test with merged classes is made
    std::vector<LabText> mergedFindings;
    // The tests beside Pearson's, a sentence each on what it tests; empty without them.
    std::vector<LabText> otherTests;
    // Where the tests disagree: which assumption fails and which result to report.
    std::vector<LabText> causes;
    DensityChart chart;
};

// Two findings a lab sheet shows too, in the same words: the table's P0 beside the exact one,
// and the outcome of the test with sparse classes merged (or why there is none).
LabText P0Finding(const CheckDetails& details, std::string_view separator);
LabText MergedOutcome(const CheckDetails& details, std::string_view separator);

// What the view shows before a check: that there is nothing to show yet.
LabText NoCheckYet();

DetailsView ViewOf(const CheckDetails& details, std::string_view separator);

// The view's title and its help: what each number of the lab means, how the lab draws, and
// the keys.
std::string_view DetailsTitle();
std::string_view HelpTitle();
std::vector<LabText> HelpParagraphs();

// A number in the fewest digits that read back as it, with the decimal separator given.
std::string DecimalText(double value, std::string_view separator);

} // namespace orvenna
