#include "model/draws/DrawCounting.h"
#include "model/draws/LotteryGenerator.h"
#include "model/experiment/ExperimentRun.h"

#include "tests/model/draws/SimdPathsUnderTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace orvenna {
namespace {

class ReduceDrawsTest : public testing::TestWithParam<SimdPath> {};

void ExpectRemaindersAsByDivision(std::vector<std::uint32_t> draws, SimdPath path) {
    const std::vector<std::uint32_t> original = draws;
    ReduceDraws(draws, path);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        ASSERT_EQ(draws[i], original[i] % kGridSize) << "draw " << original[i];
    }
}

// Both ends of the range, multiples of 100001 and their neighbours up to the largest quotient,
// and the remainders 100000 and 0 right where the rounding error of the reciprocal is largest.
TEST_P(ReduceDrawsTest, EdgeValuesAsByDivision) {
    std::vector<std::uint32_t> draws = {0u,          1u,         99999u,  100000u,  65535u,
                                        65536u,      131071u,    131072u, 1u << 30, (1u << 30) - 1,
                                        2147483646u, 2147483647u};
    for (const std::uint32_t multiple : {1u, 2u, 3u, 10u, 3125u, 10000u, 21473u, 21474u}) {
        const std::uint32_t draw = multiple * kGridSize;
        draws.insert(draws.end(), {draw - 1, draw, draw + 1});
    }
    ASSERT_NE(draws.size() % 8, 0u) << "some draws should be left beyond whole lanes";
    ExpectRemaindersAsByDivision(draws, GetParam());
}

// Every draw at the ends of the range and every 997th draw between; the long check
// (bench/DrawChecks.cpp) goes through all 2^31.
TEST_P(ReduceDrawsTest, DenseSampleAsByDivision) {
    std::vector<std::uint32_t> draws;
    constexpr std::uint32_t kEnds = 1u << 20;
    for (std::uint32_t d = 0; d < kEnds; ++d) {
        draws.push_back(d);
        draws.push_back(LotteryGenerator::kMaxDraw - d);
    }
    for (std::uint32_t d = kEnds; d < LotteryGenerator::kMaxDraw - kEnds; d += 997) {
        draws.push_back(d);
    }
    ExpectRemaindersAsByDivision(draws, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Paths, ReduceDrawsTest, testing::ValuesIn(AvailableSimdPaths()),
                         testing_support::PathName);

struct TallyCase {
    const char* name;
    std::array<Extended, kIntervalCount> distr;
};

std::array<Extended, kIntervalCount> TheoreticalDistribution(int m) {
    ExperimentState state;
    StartRun(state, m, 0);
    return state.DistrTheor;
}

std::vector<TallyCase> TallyCases() {
    std::vector<TallyCase> cases = {
        {"M1", TheoreticalDistribution(1)},
        {"M7", TheoreticalDistribution(7)},
        {"M50", TheoreticalDistribution(50)},
        {"M95", TheoreticalDistribution(95)},
        // thresholds 0 (F below 0), equal ones, and 100001 (F at or above 1: never exceeded)
        {"EdgesAndTies", {-1, -0.5, 0.5, 0.5, 0.5, 1, 2}},
        // the bins do not depend on the thresholds' order
        {"Unordered", {0.9, 0.1, 0.5, 0.3, 1.5, -0.5, 0.7}},
        {"AllAtZero", {-1, -1, -1, -1, -1, -1, -1}},
        {"AllAboveOne", {1, 1, 1, 1, 1, 1, 1}},
    };
    std::mt19937 values(31337u);
    std::uniform_real_distribution<double> around(-0.2, 1.2);
    for (const char* name : {"Random1", "Random2", "Random3"}) {
        TallyCase random{name, {}};
        for (Extended& f : random.distr) {
            f = around(values);
        }
        cases.push_back(random);
    }
    return cases;
}

// Random draws, and draws whose remainders lie on and beside each threshold, at the start and
// near the end of the draws' range.
std::vector<std::uint32_t> DrawsFor(const DrawClassifier& classifier) {
    std::vector<std::uint32_t> draws;
    std::mt19937 engine(2718u);
    for (int i = 0; i < 20000; ++i) {
        draws.push_back(engine() >> 1);
    }
    for (const std::uint32_t threshold : classifier.Thresholds()) {
        for (const std::uint32_t multiple : {0u, 1u, 21473u}) {
            for (const std::uint32_t r : {threshold - 1, threshold, threshold + 1}) {
                if (r < kGridSize) {
                    draws.push_back(multiple * kGridSize + r);
                }
            }
        }
    }
    return draws;
}

class DrawTallyTest : public testing::TestWithParam<SimdPath> {};

TEST_P(DrawTallyTest, CountsAsTheClassifierBinsEachDraw) {
    // Slices of these lengths in turn: empty ones, tails shorter than the lanes, and longer ones.
    constexpr std::size_t kSliceSizes[] = {0, 1, 7, 8, 9, 31, 1000, 4093};
    for (const TallyCase& tallyCase : TallyCases()) {
        const DrawClassifier classifier(tallyCase.distr);
        const std::vector<std::uint32_t> draws = DrawsFor(classifier);
        DrawTally::Bins expected{};
        for (const std::uint32_t draw : draws) {
            ++expected[static_cast<std::size_t>(classifier.Bin(ReducedDraw(draw)))];
        }

        DrawTally tally(classifier, GetParam());
        std::span<const std::uint32_t> rest(draws);
        for (std::size_t slice = 0; !rest.empty(); ++slice) {
            const std::size_t size =
                std::min(rest.size(), kSliceSizes[slice % std::size(kSliceSizes)]);
            tally.Add(rest.first(size));
            rest = rest.subspan(size);
        }
        EXPECT_EQ(tally.Counts(), expected) << tallyCase.name;
    }
}

TEST_P(DrawTallyTest, NothingAddedCountsNothing) {
    const DrawTally tally(DrawClassifier(TheoreticalDistribution(7)), GetParam());
    EXPECT_EQ(tally.Counts(), DrawTally::Bins{});
}

INSTANTIATE_TEST_SUITE_P(Paths, DrawTallyTest, testing::ValuesIn(AvailableSimdPaths()),
                         testing_support::PathName);

} // namespace
} // namespace orvenna
