/*
 * Turns a finished experiment and the typed text of a into one CheckOutcome: R0 comes from the
 * state, P0 from R0, and the decision from P0 and a.
 */
#include "model/chisquare/HypothesisCheck.h"

#include "model/chisquare/ChiSquare.h"
#include "model/chisquare/RejectProb.h"
#include "model/text/FixedText.h"

#include <utility>

namespace orvenna {
namespace {

constexpr int kCheckPrecision = 10, kCheckDigits = 9;

} // namespace

std::optional<CheckOutcome> CheckHypothesis(ExperimentState& state, std::string_view rejectText,
                                            std::string_view separator) {
    if (!state.ExpDone) {
        return std::nullopt;
    }
    state.ChkDone = true;
    const double r0 = CalcChiR0(state);
    state.ProbP0 = LookupProbP0(r0);

    CheckOutcome outcome;
    outcome.rejectText = std::string(rejectText);
    outcome.r0Text = FixedText(r0, kCheckPrecision, kCheckDigits, separator);
    outcome.p0Text = FixedText(state.ProbP0, kCheckPrecision, kCheckDigits, separator);
    // A text that cannot be used does not stop the check: "abc" gives a = 0.1 with a message, so
    // P0 = 0.25 is still accepted.
    RejectProb reject = ReadRejectProb(rejectText, separator);
    outcome.a = reject.a;
    outcome.message = reject.message;
    // Gauge and decision both use the unrounded P0, not its text.
    outcome.gauge = GaugeProgress(state.ProbP0);
    // P0 equal to a rejects: the hypothesis needs a probability strictly above a.
    outcome.accepted = state.ProbP0 > outcome.a;
    state.HypReceived = outcome.accepted;
    return outcome;
}

} // namespace orvenna
