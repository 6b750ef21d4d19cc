#pragma once

#include "lab/session/LabSession.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvenna {

inline constexpr std::int32_t kMinRepeats = 1;
inline constexpr std::int32_t kMaxRepeats = 10000;

// What a repeat is asked for: K presses of the run button, each run checked at the text of a
// as typed for the counts, and the K-th left checked only with auto-check, as its press would.
struct RepeatRequest {
    std::int32_t runs = 1;
    RunPress press;
};

// Over the K runs: every R0, and how many runs each test rejects at the a the check used.
// The merged-classes test cannot be made in some runs (too few expected in all).
struct RepeatSummary {
    std::int32_t m = 0;
    std::int32_t n = 0;
    std::int32_t runs = 0;
    double a = 0.1;
    std::vector<double> r0;
    std::int32_t rejectedTable = 0;
    std::int32_t rejectedExact = 0;
    std::int32_t rejectedMerged = 0;
    std::int32_t mergedUntested = 0;
};

// A repeat under way on a copy of the session, a few runs at a time, so that a face can show
// its progress, keep taking input and cancel it: the session itself changes only when a whole
// repeat is taken in, and then exactly as K presses would have changed it. Only what the views
// need is kept, never the draws.
class RepeatedExperiment {
public:
    RepeatedExperiment(const LabSession& session, RepeatRequest request);

    // Makes up to `runs` more runs; true once all K are made.
    bool Advance(std::int32_t runs);
    std::int32_t Done() const { return summary_.runs; }
    std::int32_t Total() const { return request_.runs; }
    const RepeatSummary& Summary() const { return summary_; }
    // The generator where the K-th run began, once all are made: a core elsewhere (the page's
    // worker) hands it back, and the page's own session makes that run from it.
    BulkMt19937::SavedState LastRunStart() const { return lastRunStart_; }
    // The session after the K runs; only once all are made.
    const LabSession& Finished() const { return session_; }

private:
    void Count(const CheckDetails& details);

    LabSession session_;
    RepeatRequest request_;
    RepeatSummary summary_;
    BulkMt19937::SavedState lastRunStart_{};
};

// The K-th run of a repeat made elsewhere, taken into the session: its generator put where that
// run began, the run made and, with auto-check, checked, as the K-th press would.
void TakeLastRun(LabSession& session, const BulkMt19937::SavedState& lastRunStart,
                 const RepeatRequest& request);

} // namespace orvenna
