/*
 * Estimates by simulation how often the check of M rejects when the draws come from M'. A
 * PowerExperiment makes K runs at one (M, M', N) and counts the rejections of three tests; a
 * PowerStudy holds one for the point and one for each place on the two curves, and works through
 * them in order. Advance may be called with small portions until it returns true, and only then
 * does Result hold complete counts.
 */
#include "lab/power/PowerExperiment.h"

#include "model/chisquare/ChiSquare.h"
#include "model/chisquare/ChiSquareLaw.h"
#include "model/chisquare/RejectProb.h"
#include "model/experiment/ExperimentLimits.h"
#include "model/experiment/ExperimentRun.h"

#include <algorithm>

namespace orvenna {
namespace {

// The counts of the values must add up to N, so one of them is fixed by the others.
constexpr int kDegrees = kValueCount - 1;

ExperimentState StartedAt(std::int32_t m, std::int32_t n) {
    ExperimentState state;
    StartRun(state, m, n);
    return state;
}

} // namespace

BulkMt19937 PowerStart(const LabSession& session) {
    if (session.RunStart()) {
        return session.RunStart()->Engine();
    }
    return BulkMt19937::FromSaved(session.SavedGenerator());
}

// plan_ is built from tested_, so tested_ must stay declared before it in the class. Only the
// classifier sees M'; the merge plan belongs to the tested M and serves all runs.
PowerExperiment::PowerExperiment(const BulkMt19937& start, const PowerRequest& request)
    : generator_(start), tested_(StartedAt(request.m, request.n)),
      classifier_(StartedAt(request.trueM, request.n).DistrTheor), plan_(MergePlanOf(tested_)),
      total_(request.runs) {
    counts_.m = request.m;
    counts_.trueM = request.trueM;
    counts_.n = request.n;
    counts_.a = ReadRejectProb(request.rejectText, request.separator).a;
}

bool PowerExperiment::Advance(std::int32_t runs) {
    for (std::int32_t i = 0; i < runs && counts_.runs < total_; ++i) {
        const AbsFreq counts = CountDraws(classifier_, counts_.n, generator_);
        for (std::size_t y = 0; y < counts.size(); ++y) {
            tested_.ProbExp[y] = EmpiricalProbability(counts[y], counts_.n);
        }
        // R0, the table's P0 and the exact P0 as CheckHypothesis and DetailsOf make them.
        const double r0 = CalcChiR0(tested_);
        // A P0 equal to a rejects: with a = 0.1, a P0 of 0.1 adds 1 and a P0 of 0.11 adds 0.
        counts_.rejectedTable += LookupProbP0(r0) > counts_.a ? 0 : 1;
        counts_.rejectedExact += ChiSquareSurvival(kDegrees, r0) > counts_.a ? 0 : 1;
        // A run without a merged test is counted apart, as neither accepted nor rejected.
        const std::optional<MergedTest> merged = MergedTestOf(plan_, counts, counts_.a);
        if (!merged) {
            ++counts_.mergedUntested;
        } else if (!merged->accepted) {
            ++counts_.rejectedMerged;
        }
        ++counts_.runs;
    }
    return counts_.runs == total_;
}

// Near a limit the window shifts instead of shrinking: for M = kMaxMCount it runs from M - 20 to
// M. Its length, 2 * 10 + 1, must equal kPowerCurvePoints, by which Result cuts the list.
std::vector<std::int32_t> TrueMValues(std::int32_t m) {
    const std::int32_t low =
        std::clamp(m - kPowerWindowHalf, kMinMCount, kMaxMCount - 2 * kPowerWindowHalf);
    std::vector<std::int32_t> values;
    for (std::int32_t value = low; value <= low + 2 * kPowerWindowHalf; ++value) {
        values.push_back(value);
    }
    return values;
}

std::vector<std::int32_t> TestCountValues() {
    // 10^(1 + j/5) rounded to the nearest whole number, written out so that no power function
    // of a library decides them.
    return {10,   16,   25,   40,   63,    100,   158,   251,   398,   631,   1000,
            1585, 2512, 3981, 6310, 10000, 15849, 25119, 39811, 63096, 100000};
}

// Result finds the parts by position, so the order of these additions matters. With 21 values on
// each curve there are 43 experiments, hence 43 * K runs in total.
PowerStudy::PowerStudy(const BulkMt19937& start, const PowerRequest& request) {
    experiments_.emplace_back(start, request);
    for (const std::int32_t trueM : TrueMValues(request.m)) {
        PowerRequest point = request;
        point.trueM = trueM;
        experiments_.emplace_back(start, point);
    }
    for (const std::int32_t n : TestCountValues()) {
        PowerRequest point = request;
        point.n = n;
        experiments_.emplace_back(start, point);
    }
    for (const PowerExperiment& experiment : experiments_) {
        total_ += experiment.Total();
    }
}

bool PowerStudy::Advance(std::int32_t runs) {
    // A portion can span experiments: with 5 runs left in the current one and 8 asked for, 5 are
    // made here and 3 in the next.
    while (runs > 0 && current_ < experiments_.size()) {
        PowerExperiment& experiment = experiments_[current_];
        const std::int32_t before = experiment.Done();
        const bool finished = experiment.Advance(runs);
        const std::int32_t made = experiment.Done() - before;
        done_ += made;
        runs -= made;
        if (finished) {
            ++current_;
        }
    }
    return current_ == experiments_.size();
}

PowerStudyResult PowerStudy::Result() const {
    PowerStudyResult result;
    result.point = experiments_.front().Counts();
    const auto curve = static_cast<std::ptrdiff_t>(kPowerCurvePoints);
    // Index 0 is the point, 1 to 21 the curve over M', and the rest the curve over N.
    for (auto it = experiments_.begin() + 1; it != experiments_.begin() + 1 + curve; ++it) {
        result.overTrueM.push_back(it->Counts());
    }
    for (auto it = experiments_.begin() + 1 + curve; it != experiments_.end(); ++it) {
        result.overTestCount.push_back(it->Counts());
    }
    return result;
}

} // namespace orvenna
