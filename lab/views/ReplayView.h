#pragma once

#include "lab/session/ChartDrawing.h"
#include "lab/session/DrawReplay.h"
#include "lab/texts/LabText.h"
#include "lab/views/DetailsView.h"

#include <optional>
#include <string_view>
#include <vector>

namespace orvenna {

class LabSession;

// One draw at a time as the window and the page show it.

// The staircase of F over y = -1..6 (the chart's distribution functions, with the same axes),
// and the draw's way through it: a line at height x from the left to the step it meets, then
// down to the y it gives. A draw in no interval runs along the bottom and is marked by none.
struct ReplayChart {
    LabText title;
    std::vector<ChartPoint> staircase;
    std::vector<ChartPoint> path;
    std::optional<int> value; // the y reached
    ChartAxis x;
    ChartAxis y;
};

struct ReplayView {
    LabText status;   // the last draw, or how to start
    LabText progress; // draws replayed of N
    TextTable counts; // y, n(i) so far, n(i) of the run; the last draw's y marked
    ReplayChart chart;
    bool finished = false;
};

// The replay as it stands, after the draw it made last (none before the first).
ReplayView ReplayViewOf(const LabSession& session, const DrawReplay& replay);

// How fast the replay plays: a face makes `drawsPerTick` draws every `intervalMs`.
struct ReplaySpeed {
    LabText caption;
    int intervalMs;
    std::int32_t drawsPerTick;
};
const std::vector<ReplaySpeed>& ReplaySpeeds();
inline constexpr std::size_t kDefaultReplaySpeed = 1;

std::string_view ReplayTitle();
LabText NoReplayYet();
std::string_view ReplayStepCaption();
std::string_view ReplayPlayCaption();
std::string_view ReplayPauseCaption();
std::string_view ReplayRestartCaption();
std::string_view ReplaySpeedCaption();

} // namespace orvenna
