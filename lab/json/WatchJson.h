#pragma once

#include "lab/views/ConvergenceView.h"
#include "lab/views/PowerView.h"
#include "lab/views/RepeatView.h"
#include "lab/views/ReplayView.h"

#include <optional>
#include <string>

namespace orvenna {

// The views of the law at work as the page shows them, in the manner of DetailsJson: texts as
// WriteText gives them, charts as points and axes, colours as [red, green, blue].

// "title", the controls' captions ("countLabel", "start", "cancel", "reasonLink"), "status"
// (what it says before a repeat) and "repeat": null, or the "heading", the "rates" ("text",
// "marked"), the "findings", "reasonShown" and the "chart" ("title", "bars" as [low, high,
// height], and the density chart's "curve", "beyond", "marked" (the critical value at a), "x",
// "y").
std::string RepeatViewJson(const std::optional<RepeatView>& view);

// "title", "status" and "convergence": null, or the "heading", the charts "frequencies" and
// "deviation" ("title", "lines" with "name", "points", "dashed", "colour"; "x", "y") and the
// "table".
std::string ConvergenceViewJson(const std::optional<ConvergenceView>& view);

// "restarted" (the replay started again from the first draw of a run newer than the one it
// showed), "title", the captions ("step", "play", "pause", "restart", "speed"), the "speeds"
// ("caption", "intervalMs", "drawsPerTick"), "defaultSpeed", "status" and "replay": null, or the
// "status", "progress", "counts" table, "finished" and the "chart" ("title", "staircase", "path",
// "value" or null, "x", "y").
std::string ReplayViewJson(const std::optional<ReplayView>& view, bool restarted);

// A repeat's progress, {"done", "total", "text"}.
std::string RepeatProgressJson(std::int32_t done, std::int32_t total);

// "title", the controls' captions ("trueMLabel", "countLabel", "start", "cancel"), the
// messages for a refused M' or K ("trueMRefused", "countRefused"), "defaultTrueM" for the M
// given, "status" (what it says before a calculation) and "power": null, or the "heading", the
// "rates" and "findings" texts and the charts "overTrueM" and "overTestCount" as the
// convergence's charts.
std::string PowerViewJson(const std::optional<PowerView>& view, std::int32_t m);

// A power calculation's progress, {"done", "total", "text"}.
std::string PowerProgressJson(std::int64_t done, std::int64_t total);

} // namespace orvenna
