/*
 * Shows how a run settles as its draws add up, by replaying it once and tabulating the counts at
 * growing checkpoints. One replay serves all of them, which works because the checkpoints ascend.
 */
#include "lab/session/Convergence.h"

#include "lab/session/DrawReplay.h"
#include "lab/session/LabSession.h"
#include "model/experiment/ExperimentRun.h"

namespace orvenna {

std::vector<std::int32_t> Checkpoints(std::int32_t n) {
    std::vector<std::int32_t> points;
    // In 64 bits because power goes one step past n: for n near 2^31 it reaches 10^10.
    for (std::int64_t power = 1; power <= n; power *= 10) {
        for (const std::int64_t factor : {1, 2, 5}) {
            if (power * factor <= n) {
                points.push_back(static_cast<std::int32_t>(power * factor));
            }
        }
    }
    // For n = 30 the loop ends at 20 and 30 is added; for n = 20 it is already there.
    if (n > 0 && (points.empty() || points.back() != n)) {
        points.push_back(n);
    }
    return points;
}

std::vector<ConvergencePoint> ConvergenceOf(const LabSession& session) {
    std::vector<ConvergencePoint> points;
    std::optional<DrawReplay> replay = DrawReplay::OfLastRun(session);
    if (!replay) {
        return points;
    }
    const ExperimentState& run = session.State();
    for (const std::int32_t n : Checkpoints(replay->Total())) {
        while (replay->Done() < n) {
            replay->Next();
        }
        // The run's own steps with N = n, so that n = N gives the run's numbers to the bit.
        ExperimentState state;
        StartRun(state, run.MCount, n);
        TabulateRun(state, replay->Counts(), session.Separator());
        points.push_back({n, state.ProbExp, ToDouble(state.MaxDistrDif)});
    }
    return points;
}

} // namespace orvenna
