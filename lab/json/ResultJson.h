#pragma once

#include "lab/power/PowerExperiment.h"
#include "lab/session/LabSession.h"
#include "lab/session/RepeatedExperiment.h"

#include <string>
#include <string_view>

namespace orvenna {

// The last run of a session, and its check taken apart when one was made, as one JSON object
// for scripts (orvenna-report --json): documented keys, numbers as the nearest double in
// the shortest form that reads back as it. `rejectText` is the text of a as typed.
// With `power`, its "power" object too (PowerJson.h).
std::string ResultJson(const LabSession& session, std::string_view rejectText,
                       const PowerStudyResult* power = nullptr);

// A repeat: "runs", the "a" the checks used, every "r0", how many runs each test rejected
// ("rejected_table", "rejected_exact", "rejected_merged"), how many could not be tested with
// merged classes ("merged_untested"), and the K-th run as ResultJson gives one ("last").
std::string RepeatJson(const RepeatSummary& summary, const LabSession& last,
                       std::string_view rejectText, const PowerStudyResult* power = nullptr);

// The same object written into a JSON being built, for bigger objects that hold a run.
class JsonWriter;
void WriteResult(JsonWriter& json, const LabSession& session, std::string_view rejectText,
                 const PowerStudyResult* power = nullptr);

} // namespace orvenna
