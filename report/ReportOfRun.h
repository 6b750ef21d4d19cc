#pragma once

#include "ExperimentRun.h"
#include "FormatReport.h"
#include "HypothesisCheck.h"

#include <optional>
#include <string_view>

namespace orvenna {

// The texts a report copies from the window right after a run and, when one followed it, the
// check: the result cells of the run, the rejection-probability box as typed, and the check's
// R0, P0 and gauge. Without a check the run has left R0 and P0 empty and the gauge at 0.
ReportTexts ReportOfRun(const RunTexts& run, const std::optional<CheckOutcome>& check,
                        std::string_view rejectText);

} // namespace orvenna
