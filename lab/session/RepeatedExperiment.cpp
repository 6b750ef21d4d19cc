#include "lab/session/RepeatedExperiment.h"

#include "lab/session/CheckDetails.h"

#include <utility>

namespace orvenna {

RepeatedExperiment::RepeatedExperiment(const LabSession& session, RepeatRequest request)
    : session_(session), request_(std::move(request)) {
    summary_.m = request_.press.m;
    summary_.n = request_.press.n;
    summary_.r0.reserve(static_cast<std::size_t>(request_.runs));
}

void RepeatedExperiment::Count(const CheckDetails& details) {
    summary_.a = details.a;
    summary_.r0.push_back(details.r0);
    summary_.rejectedTable += details.accepted ? 0 : 1;
    // The exact P0 decides as the table's does: accepted only above a.
    summary_.rejectedExact += details.p0Exact > details.a ? 0 : 1;
    if (!details.merged) {
        ++summary_.mergedUntested;
    } else if (!details.merged->accepted) {
        ++summary_.rejectedMerged;
    }
    ++summary_.runs;
}

bool RepeatedExperiment::Advance(std::int32_t runs) {
    for (std::int32_t i = 0; i < runs && summary_.runs < request_.runs; ++i) {
        lastRunStart_ = session_.SavedGenerator();
        // Every run is checked for the counts; without auto-check the presses leave the session
        // unchecked, so the check is made on a copy.
        if (session_.PressRun(request_.press) != nullptr) {
            Count(*session_.Details());
        } else {
            LabSession checked = session_;
            checked.CheckHypothesis(request_.press.rejectText);
            Count(*checked.Details());
        }
    }
    return summary_.runs == request_.runs;
}

void TakeLastRun(LabSession& session, const BulkMt19937::SavedState& lastRunStart,
                 const RepeatRequest& request) {
    session.RestoreGenerator(lastRunStart);
    session.PressRun(request.press);
}

} // namespace orvenna
