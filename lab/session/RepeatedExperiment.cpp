#include "lab/session/RepeatedExperiment.h"

#include "lab/session/CheckDetails.h"

#include <utility>

namespace orvenna {

RepeatedExperiment::RepeatedExperiment(const LabSession& session, RepeatRequest request)
    : session_(session), request_(std::move(request)) {
    summary_.m = request_.m;
    summary_.n = request_.n;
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
        session_.Run(request_.m, request_.n, request_.separator);
        // Every run is checked for the counts; the session keeps the check only for the last,
        // and only with auto-check, as the presses would.
        LabSession checked = session_;
        checked.CheckHypothesis(request_.rejectText);
        Count(*checked.Details());
        const bool last = summary_.runs == request_.runs;
        if (last && request_.autoCheck) {
            session_ = std::move(checked);
        }
    }
    return summary_.runs == request_.runs;
}

void TakeLastRun(LabSession& session, const BulkMt19937::SavedState& lastRunStart,
                 const RepeatRequest& request) {
    session.RestoreGenerator(lastRunStart);
    session.Run(request.m, request.n, request.separator);
    if (request.autoCheck) {
        session.CheckHypothesis(request.rejectText);
    }
}

} // namespace orvenna
