#pragma once

#include "lab/session/ChartDrawing.h"
#include "lab/session/RepeatedExperiment.h"
#include "lab/texts/LabText.h"
#include "lab/views/DetailsView.h"

#include <optional>
#include <string_view>
#include <vector>

namespace orvenna {

// A repeat as the window and the page show it: every text, bar and point made here once.

// One bar of a histogram, from `low` to `high`, as tall as the density it stands for, so that a
// density curve can be drawn over the bars on the same axes.
struct HistogramBar {
    double low = 0;
    double high = 0;
    double height = 0;

    bool operator==(const HistogramBar&) const = default;
};

// The K values of R0 as a histogram under the density of chi^2(5), the region beyond the
// critical value at a shaded (where a true hypothesis is rejected with probability a) and that
// value marked: the details' density chart with bars beneath.
struct RepeatChart {
    DensityChart density; // marked: the critical value at a
    std::vector<HistogramBar> bars;
};

// How often one test rejected the hypothesis, beside a; marked when far more often than a.
struct RejectionRate {
    LabText text;
    bool marked = false;
};

struct RepeatView {
    LabText heading;                  // how many runs of which experiment
    std::vector<RejectionRate> rates; // the table's P0, the exact P0, the merged classes
    std::vector<LabText> findings;    // the runs beyond the chart, untested ones, the reason
    bool reasonShown = false;         // the table's check rejects far more often than a
    RepeatChart chart;
};

RepeatView ViewOf(const RepeatSummary& summary, std::string_view separator);

std::string_view RepeatTitle();
// What the view says before its first repeat.
LabText NoRepeatYet();
LabText RepeatProgress(std::int32_t done, std::int32_t total);
// The captions of the view's controls.
std::string_view RepeatCountCaption();
std::string_view RepeatStartCaption();
std::string_view RepeatCancelCaption();
std::string_view ReasonLinkCaption();

// A whole number typed into a field, from low to high, blanks around it allowed.
std::optional<std::int32_t> ReadWholeField(std::string_view text, std::int32_t low,
                                           std::int32_t high);
// K as typed in the view's field: a whole number from 1 to 10000, blanks around it allowed.
std::optional<std::int32_t> ReadRepeatCount(std::string_view text);
// The message for a K refused, in the style of the window's own messages.
LabText RepeatCountRefused();

} // namespace orvenna
