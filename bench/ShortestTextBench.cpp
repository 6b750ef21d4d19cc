#include "model/text/ShortestText.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cstddef>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kValues = 4096;

// The texts of a fixed set of values, one value per iteration.
void WriteTexts(benchmark::State& bench, const std::vector<double>& values) {
    std::size_t next = 0;
    for (auto _ : bench) {
        std::string text = orvenna::ShortestText(values[next]);
        benchmark::DoNotOptimize(text);
        next = (next + 1) % values.size();
    }
    bench.SetItemsProcessed(bench.iterations());
}

// Probabilities and their sums, as the program's numbers are.
void BM_ShortestText_UnitInterval(benchmark::State& bench) {
    std::mt19937_64 random(7u);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> values(kValues);
    for (double& value : values) {
        value = unit(random);
    }
    WriteTexts(bench, values);
}

// Any finite double alike: most have exponents far from zero and need the widest integers.
void BM_ShortestText_AnyBits(benchmark::State& bench) {
    std::mt19937_64 random(11u);
    std::vector<double> values;
    while (values.size() < kValues) {
        const auto value = std::bit_cast<double>(random());
        if (value - value == 0) { // finite
            values.push_back(value);
        }
    }
    WriteTexts(bench, values);
}

// The slowest: 17 digits from the widest integers.
void BM_ShortestText_Extremes(benchmark::State& bench) {
    WriteTexts(bench, {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                       std::numeric_limits<double>::denorm_min(), 2.225073858507201e-308});
}

BENCHMARK(BM_ShortestText_UnitInterval);
BENCHMARK(BM_ShortestText_AnyBits);
BENCHMARK(BM_ShortestText_Extremes);

} // namespace
