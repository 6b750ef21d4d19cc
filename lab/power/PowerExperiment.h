#pragma once

#include "lab/session/CheckDetails.h"
#include "lab/session/LabSession.h"
#include "model/draws/BulkMt19937.h"
#include "model/draws/DrawClassifier.h"
#include "model/draws/LotteryGenerator.h"
#include "model/experiment/ExperimentState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvenna {

// The test's power: the draws come from a true M' while the check tests M. Each run's N draws
// are classified by the intervals of F at M', as a run at M' would be, and its counts checked
// against M's P(i) exactly as the window checks a run at M: the table's P0, the exact P0 and
// the merged classes, each at the a typed. The runs continue one generator as presses of the
// run button would, so at M' = M the counts are those of a repeat from the same place.

struct PowerRequest {
    std::int32_t m = 0;     // tested
    std::int32_t trueM = 0; // the draws'
    std::int32_t n = 0;
    std::int32_t runs = 1;  // K
    std::string rejectText; // a as typed
    std::string separator = ",";
};

// How many of the K runs each test rejected. A rejection rate at M' != M is the power; at
// M' = M it is the share of true hypotheses rejected, near a.
struct PowerCounts {
    std::int32_t m = 0;
    std::int32_t trueM = 0;
    std::int32_t n = 0;
    std::int32_t runs = 0;
    double a = 0.1;
    std::int32_t rejectedTable = 0;
    std::int32_t rejectedExact = 0;
    std::int32_t rejectedMerged = 0;
    std::int32_t mergedUntested = 0;
};

// Where the power's runs start: where the last run began, so that at M' = M the first run is the
// one the main window shows; before any run, or after an opened report, where the next run
// would begin. For a seed with no run yet that is the seed's first run, as orvenna-report has it.
BulkMt19937 PowerStart(const LabSession& session);

// K runs at (M, M', N), a few at a time.
class PowerExperiment {
public:
    PowerExperiment(const BulkMt19937& start, const PowerRequest& request);

    // Makes up to `runs` more runs; true once all K are made.
    bool Advance(std::int32_t runs);
    std::int32_t Done() const { return counts_.runs; }
    std::int32_t Total() const { return total_; }
    const PowerCounts& Counts() const { return counts_; }

private:
    LotteryGenerator generator_;
    ExperimentState tested_; // P(i) at M, and P*(i) of the last run
    DrawClassifier classifier_;
    MergePlan plan_;
    std::int32_t total_ = 0;
    PowerCounts counts_;
};

// The power as the view shows it: the single point at M', and two curves from the same place of
// the generator, over M' in a window of 21 values around M and over 21 values of N on a
// logarithmic scale from 10 to 100000 at M'.
inline constexpr int kPowerCurvePoints = 21;
inline constexpr std::int32_t kPowerWindowHalf = 10;

// The M' of the curve: 21 neighbours of M within the lab's range, M among them.
std::vector<std::int32_t> TrueMValues(std::int32_t m);
// The N of the curve: 10^(1 + j/5) rounded, j = 0..20.
std::vector<std::int32_t> TestCountValues();

struct PowerStudyResult {
    PowerCounts point;
    std::vector<PowerCounts> overTrueM;
    std::vector<PowerCounts> overTestCount;
};

// The point and both curves, a run at a time across them, so that a face can show progress
// and cancel. Every experiment starts from the same place of the generator.
class PowerStudy {
public:
    PowerStudy(const BulkMt19937& start, const PowerRequest& request);

    bool Advance(std::int32_t runs);
    std::int64_t Done() const { return done_; }
    std::int64_t Total() const { return total_; }
    // Once all are made.
    PowerStudyResult Result() const;

private:
    std::vector<PowerExperiment> experiments_; // the point, then over M', then over N
    std::size_t current_ = 0;
    std::int64_t done_ = 0;
    std::int64_t total_ = 0;
};

} // namespace orvenna
