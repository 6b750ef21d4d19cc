#pragma once

#include "lab/power/PowerExperiment.h"

namespace orvenna {

class JsonWriter;

// The power as orvenna-report --json --true-mcount writes it, the "power" object: "m",
// "true_m", "n", "runs", "a"; how many runs each test rejected ("rejected_table",
// "rejected_exact", "rejected_merged") and could not test ("merged_untested"); each rate as
// "power_table", "power_exact", "power_merged" with its 95 % Wilson interval "interval_table",
// "interval_exact", "interval_merged" ([low, high]); and the curves "curve_true_m" and
// "curve_n", each with its "true_m" or "n" values and the counts above for every point.
void WritePower(JsonWriter& json, const PowerStudyResult& power);

} // namespace orvenna
