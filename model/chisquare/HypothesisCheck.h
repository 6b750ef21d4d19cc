#pragma once

#include "model/experiment/ExperimentState.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvenna {

// What one check shows: the texts of R0 and P0, the message for the text of a (empty when it
// was read as typed), the gauge's position, the decision and the a it was taken at.
struct CheckOutcome {
    // The text of a the check read, as typed: the report writes it above the decision made
    // with it, whatever the box holds by the time the report is saved.
    std::string rejectText;
    std::string r0Text;
    std::string p0Text;
    std::string_view message; // the source text, as RejectProb gives it
    int gauge;
    bool accepted;
    double a;
};

// The chi-square check of the last run at the rejection probability typed as `rejectText`.
// Before the first run it does nothing at all and returns nothing. Otherwise it stores R0 and
// P0, raises ChkDone and records the decision in HypReceived: accepted only when P0 > a.
std::optional<CheckOutcome> CheckHypothesis(ExperimentState& state, std::string_view rejectText,
                                            std::string_view separator);

} // namespace orvenna
