#include "model/draws/ActiveSimdPath.h"
#include "model/draws/DrawClassifier.h"
#include "model/draws/LotteryGenerator.h"
#include "model/experiment/ExperimentRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

using orvenna::SimdPath;

constexpr std::int32_t kExperiments = 100000;
constexpr std::uint32_t kSeed = 20040301u;

// Draws per second, and the time per draw (shown in seconds with an SI prefix: 1.2n is 1.2 ns).
void CountDraws(benchmark::State& bench) {
    bench.SetItemsProcessed(bench.iterations() * kExperiments);
    bench.counters["per_draw"] = benchmark::Counter(
        kExperiments, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One whole run as the run button makes it, on `path`: model, draws, counts and every text.
void RunExperiments(benchmark::State& bench, SimdPath path, std::int32_t m) {
    if (!orvenna::SetActiveSimdPath(path)) {
        bench.SkipWithError("path not available");
        return;
    }
    orvenna::ExperimentState state;
    orvenna::LotteryGenerator generator(kSeed);
    for (auto _ : bench) {
        orvenna::RunTexts texts = orvenna::RunExperiment(state, m, kExperiments, generator, ",");
        benchmark::DoNotOptimize(texts);
    }
    CountDraws(bench);
}

// The plain loop the run is measured against: std::mt19937, the shift, %, seven comparisons and
// one increment per draw.
orvenna::AbsFreq PlainCounts(std::mt19937& engine, const orvenna::DrawClassifier& classifier) {
    std::array<std::int32_t, orvenna::DrawClassifier::kBinCount> bins{};
    for (std::int32_t t = 0; t < kExperiments; ++t) {
        const auto draw = static_cast<std::uint32_t>(engine() >> 1);
        ++bins[static_cast<std::size_t>(classifier.Bin(draw % orvenna::kGridSize))];
    }
    orvenna::AbsFreq counts{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        counts[i] = bins[i + 1];
    }
    return counts;
}

// The same whole run with the plain loop in place of the bulk draws and counting.
void PlainRun(benchmark::State& bench, std::int32_t m) {
    orvenna::ExperimentState state;
    std::mt19937 engine(kSeed);
    for (auto _ : bench) {
        orvenna::StartRun(state, m, kExperiments);
        const orvenna::DrawClassifier classifier(state.DistrTheor);
        orvenna::RunTexts texts = orvenna::TabulateRun(state, PlainCounts(engine, classifier), ",");
        benchmark::DoNotOptimize(texts);
    }
    CountDraws(bench);
}

// The plain loop alone, without the model and the texts around it.
void PlainLoop(benchmark::State& bench, std::int32_t m) {
    orvenna::ExperimentState state;
    orvenna::StartRun(state, m, kExperiments);
    const orvenna::DrawClassifier classifier(state.DistrTheor);
    std::mt19937 engine(kSeed);
    for (auto _ : bench) {
        orvenna::AbsFreq counts = PlainCounts(engine, classifier);
        benchmark::DoNotOptimize(counts);
    }
    CountDraws(bench);
}

// The draws alone on `path`, a block at a time as a run takes them.
void BulkDraws(benchmark::State& bench, SimdPath path) {
    if (!orvenna::SetActiveSimdPath(path)) {
        bench.SkipWithError("path not available");
        return;
    }
    orvenna::LotteryGenerator generator(kSeed);
    std::array<std::uint32_t, orvenna::kDrawBlock> block;
    for (auto _ : bench) {
        for (std::int32_t done = 0; done < kExperiments;) {
            const auto size = std::min<std::size_t>(kExperiments - done, block.size());
            generator.Fill(std::span(block.data(), size));
            benchmark::DoNotOptimize(block.data());
            done += static_cast<std::int32_t>(size);
        }
    }
    CountDraws(bench);
}

// The same number of draws from the generator one call at a time.
void Draws(benchmark::State& bench) {
    orvenna::LotteryGenerator generator(kSeed);
    for (auto _ : bench) {
        std::uint32_t sum = 0;
        for (std::int32_t t = 0; t < kExperiments; ++t) {
            sum += generator();
        }
        benchmark::DoNotOptimize(sum);
    }
    CountDraws(bench);
}

// The runs on each path this machine has, named after it (BM_Run_M7_N100000/avx2), beside the
// plain loop's.
[[maybe_unused]] const bool kRegistered = [] {
    const auto micro = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMicrosecond); };
    for (const SimdPath path : orvenna::AvailableSimdPaths()) {
        const std::string name(orvenna::NameOf(path));
        micro(benchmark::RegisterBenchmark(("BM_Run_M7_N100000/" + name).c_str(), RunExperiments,
                                           path, 7));
        micro(benchmark::RegisterBenchmark(("BM_Run_M50_N100000/" + name).c_str(), RunExperiments,
                                           path, 50));
        micro(benchmark::RegisterBenchmark(("BM_BulkDraws_N100000/" + name).c_str(), BulkDraws,
                                           path));
    }
    micro(benchmark::RegisterBenchmark("BM_PlainRun_M7_N100000", PlainRun, 7));
    micro(benchmark::RegisterBenchmark("BM_PlainRun_M50_N100000", PlainRun, 50));
    micro(benchmark::RegisterBenchmark("BM_PlainLoop_M7_N100000", PlainLoop, 7));
    micro(benchmark::RegisterBenchmark("BM_Draws_N100000", Draws));
    return true;
}();

} // namespace
