#pragma once

#include "lab/json/Json.h"
#include "lab/session/ChartDrawing.h"
#include "lab/texts/LabText.h"
#include "lab/views/DetailsView.h"
#include "model/chisquare/HypothesisCheck.h"
#include "model/experiment/ExperimentRun.h"

#include <string>
#include <string_view>

namespace orvenna {

// The session's results as JSON with named members, for a face across a language boundary (the
// page's script) that must not count fields at fixed places.

// A text to show: a plain one as a string, a translatable one as {"source", "arguments"}.
void WriteText(JsonWriter& json, const LabText& text);

// The parts of the objects below, for the lab's other views.
void WriteTexts(JsonWriter& json, std::string_view name, const std::vector<LabText>& texts);
void WriteAxis(JsonWriter& json, std::string_view name, const ChartAxis& axis);
void WritePoints(JsonWriter& json, std::string_view name, const std::vector<ChartPoint>& points);
// "headings", "rows" and "marked".
void WriteTable(JsonWriter& json, std::string_view name, const TextTable& table);

// What a face needs before the first run: the limits of M, N and the seed, what the window
// holds at start, the headings of the three grids, and the default text of a.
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

// The check in detail as the page shows it: null before a check, else the "classes" and
// "merged" tables ("headings", "rows", "marked"), the "findings" and "mergedFindings" texts,
// and the density "chart" ("title", "curve", "beyond", "marked", "x", "y"). The "help" with
// its "title" and "paragraphs", and the view's "title", come with it either way.
std::string DetailsJson(const std::optional<DetailsView>& view);

} // namespace orvenna
