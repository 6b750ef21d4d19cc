#pragma once

#include "lab/json/Json.h"
#include "lab/session/ChartColours.h"
#include "lab/session/ChartDrawing.h"
#include "lab/session/LabSession.h"
#include "lab/session/PageAddress.h"
#include "lab/texts/LabText.h"
#include "lab/views/DetailsView.h"
#include "model/chisquare/HypothesisCheck.h"
#include "model/experiment/ExperimentRun.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvenna {

// The session's results as JSON with named members, for a face across a language boundary (the
// page's script) that must not count fields at fixed places.

// A text to show: a plain one as a string, a translatable one as {"source", "arguments"}.
void WriteText(JsonWriter& json, const LabText& text);

// The parts of the objects below, for the lab's other views.
void WriteTexts(JsonWriter& json, const std::vector<LabText>& texts);
void WriteTexts(JsonWriter& json, std::string_view name, const std::vector<LabText>& texts);
void WriteAxis(JsonWriter& json, std::string_view name, const ChartAxis& axis);
void WritePoints(JsonWriter& json, std::string_view name, const std::vector<ChartPoint>& points);
// "headings", "rows" and "marked".
void WriteTable(JsonWriter& json, std::string_view name, const TextTable& table);
// [red, green, blue].
void WriteColour(JsonWriter& json, const ChartColour& colour);
// The members of a density chart: "title", "curve", "beyond", "marked", "x" and "y".
void WriteDensityChart(JsonWriter& json, const DensityChart& chart);
void WriteRun(JsonWriter& json, const RunTexts& texts);
void WriteCheck(JsonWriter& json, const CheckOutcome* outcome);
void WriteChart(JsonWriter& json, const ChartDrawing& drawing, ChartMode mode);

// What a face needs before the first run: the limits of M, N and the seed, what the window
// holds at start, the headings of the three grids, the default text of a, and the "colours"
// the charts, the decision and the gauge are drawn in ("theoretical", "empirical", "title",
// "accepted", "rejected", "gauge").
std::string SetupJson(std::string_view separator);

// The texts of every result cell: "expRes" (4 rows of 6), "distrRes" (3 rows of 7), "statVals"
// (6), "maxFreqDif" and "maxDistrDif".
std::string RunJson(const RunTexts& texts);

// A check: "r0Text", "p0Text", "message" (a text or null), "gauge", "accepted" and the
// "decision" caption; null when no check was made.
std::string CheckJson(const CheckOutcome* outcome);

// A chart: its "title", the "legend" of its two lines, the axes "x" and "y" ("low", "high",
// "labels") and the points of "theoretical" and "empirical" as [x, y] pairs.
std::string ChartJson(const ChartDrawing& drawing, ChartMode mode);

// The page as its address opened it (see SessionAt): the "setup" as SetupJson gives it, the
// "address" with what the controls are set to ("mCount", "testCount", "rejectText", "mode" 0 or
// 1, "autoCheck"; each null where not asked) and the student's "name" (or null), and the
// "press" of the run the link asked for, as PressJson gives it in the asked mode (null when no
// run was asked for).
std::string PageOpeningJson(const PageAddress& address, const LabSession& session,
                            std::string_view separator);

// A press of the run button as a face shows it: the "run", its "check" (null without one) and
// the "chart" in `mode` (null without a mode).
std::string PressJson(const LabSession& session, std::optional<ChartMode> mode);

// The check in detail as the page shows it: null before a check, else the "classes" and
// "merged" tables ("headings", "rows", "marked"), the "findings", "mergedFindings",
// "otherTests" and "causes" texts,
// and the density "chart" ("title", "curve", "beyond", "marked", "x", "y"). The "help" with
// its "title" and "paragraphs", and the view's "title", come with it either way.
std::string DetailsJson(const std::optional<DetailsView>& view);

} // namespace orvenna
