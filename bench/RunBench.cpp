#include "ExperimentRun.h"
#include "LotteryGenerator.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::int32_t kExperiments = 100000;

// One whole run as the run button makes it: model, draws, counts and every text.
void RunExperiments(benchmark::State& bench, std::int32_t m) {
    orvenna::ExperimentState state;
    orvenna::LotteryGenerator generator(20040301u);
    for (auto _ : bench) {
        orvenna::RunTexts texts = orvenna::RunExperiment(state, m, kExperiments, generator, ",");
        benchmark::DoNotOptimize(texts);
    }
    bench.SetItemsProcessed(bench.iterations() * kExperiments);
}

void BM_Run_M7_N100000(benchmark::State& bench) {
    RunExperiments(bench, 7);
}
void BM_Run_M50_N100000(benchmark::State& bench) {
    RunExperiments(bench, 50);
}

// The floor no run can beat: the same number of draws from the same generator, nothing else.
void BM_Draws_N100000(benchmark::State& bench) {
    orvenna::LotteryGenerator generator(20040301u);
    for (auto _ : bench) {
        std::uint32_t sum = 0;
        for (std::int32_t t = 0; t < kExperiments; ++t) {
            sum += generator();
        }
        benchmark::DoNotOptimize(sum);
    }
    bench.SetItemsProcessed(bench.iterations() * kExperiments);
}

BENCHMARK(BM_Run_M7_N100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Run_M50_N100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Draws_N100000)->Unit(benchmark::kMicrosecond);

} // namespace
