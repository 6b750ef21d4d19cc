// Repeating the experiment at the largest sizes: K = 1000 runs of N = 100000 purchases, each
// run checked three ways (the table's P0, the exact P0 and merged classes), as the lab's repeat
// makes them for the window, the page's worker and orvenna-report --repeat.

#include "lab/session/LabSession.h"
#include "lab/session/RepeatedExperiment.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

void RepeatOf(benchmark::State& bench, std::int32_t m) {
    const std::int32_t runs = static_cast<std::int32_t>(bench.range(0));
    for (auto _ : bench) {
        orvenna::LabSession session(20040301u);
        orvenna::RepeatedExperiment repeat(session, {runs, m, 100000, "0,1", ",", true});
        repeat.Advance(runs);
        std::int32_t rejected = repeat.Summary().rejectedTable;
        benchmark::DoNotOptimize(rejected);
    }
    bench.counters["runs"] = benchmark::Counter(static_cast<double>(runs),
                                                benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Repeat_M10_N100000(benchmark::State& bench) {
    RepeatOf(bench, 10);
}
void BM_Repeat_M50_N100000(benchmark::State& bench) {
    RepeatOf(bench, 50);
}
BENCHMARK(BM_Repeat_M10_N100000)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Repeat_M50_N100000)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
