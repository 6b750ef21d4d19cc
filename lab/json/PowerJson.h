#pragma once

#include "lab/json/Json.h"
#include "lab/power/PowerExperiment.h"

namespace orvenna {

// The power as orvenna-report --json --true-mcount writes it, the "power" object: "m",
// "true_m", "n", "runs", "a"; how many runs each test rejected ("rejected_table",
// "rejected_exact", "rejected_merged") and could not test ("merged_untested"); each rate as
// "power_table", "power_exact", "power_merged" with its 95 % Wilson interval "interval_table",
// "interval_exact", "interval_merged" ([low, high]); and the curves "curve_true_m" and
// "curve_n", each with its "true_m" or "n" values and the counts above for every point.
void WritePower(JsonWriter& json, const PowerStudyResult& power);

// How many runs each test rejected and how many the merged test could not test, in the same
// keys for a repeat and a power.
template <typename Counts> void WriteRejections(JsonWriter& json, const Counts& counts) {
    json.Key("rejected_table").Integer(counts.rejectedTable);
    json.Key("rejected_exact").Integer(counts.rejectedExact);
    json.Key("rejected_merged").Integer(counts.rejectedMerged);
    json.Key("merged_untested").Integer(counts.mergedUntested);
}

} // namespace orvenna
