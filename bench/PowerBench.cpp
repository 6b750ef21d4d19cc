// The test's power and the tests beside Pearson's at their largest: a power curve of 21 points
// over M' at K = 1000 runs of N = 1000, and the exact P-value's enumeration at its limit of
// 10^6 outcomes (N = 38), beside the Monte-Carlo P-value that replaces it beyond.

#include "lab/power/PowerExperiment.h"
#include "lab/session/LabSession.h"
#include "model/chisquare/FitTests.h"
#include "model/experiment/ExperimentRun.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr std::uint32_t kSeed = 20040301u;

void BM_PowerCurve_21Points_K1000_N1000(benchmark::State& bench) {
    const orvenna::BulkMt19937 start = orvenna::PowerStart(orvenna::LabSession(kSeed));
    constexpr std::int32_t kM = 20;
    for (auto _ : bench) {
        std::int32_t rejected = 0;
        for (const std::int32_t trueM : orvenna::TrueMValues(kM)) {
            orvenna::PowerExperiment point(start, {kM, trueM, 1000, 1000, "0,1", ","});
            point.Advance(1000);
            rejected += point.Counts().rejectedTable;
        }
        benchmark::DoNotOptimize(rejected);
    }
}
BENCHMARK(BM_PowerCurve_21Points_K1000_N1000)->Unit(benchmark::kMillisecond);

struct Observed {
    orvenna::ExperimentState state;
    orvenna::ClassCounts counts;
};

// A run of N at M = 7 from the seed, as the check sees it.
Observed RunOf(std::int32_t n) {
    orvenna::LabSession session(kSeed);
    session.Run(7, n, ",");
    return {session.State(), session.Counts()};
}

void BM_ExactPValue_N38(benchmark::State& bench) {
    const Observed run = RunOf(38);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(orvenna::ExactPValue(run.state.ProbTheor, run.counts, 38));
    }
}
BENCHMARK(BM_ExactPValue_N38)->Unit(benchmark::kMillisecond);

void BM_MonteCarloPValue(benchmark::State& bench) {
    const auto n = static_cast<std::int32_t>(bench.range(0));
    const Observed run = RunOf(n);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(orvenna::MonteCarloPValue(run.state.ProbTheor, run.counts, n,
                                                           orvenna::MonteCarloRunsFor(n)));
    }
}
BENCHMARK(BM_MonteCarloPValue)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
