/*
 * Runs whole experiments on chosen or seeded draws and compares the formatted texts and the state
 * left behind. RunExperiment takes the state, M, N, a draw source and a decimal separator; two
 * tests call StartRun directly, one of them passing its own counts to TabulateRun. The last part
 * feeds the same draws to a bulk source and a single-draw source, which must yield equal texts on
 * each available SIMD path.
 */
#include "model/experiment/ExperimentRun.h"
#include "model/draws/LotteryGenerator.h"
#include "tests/model/draws/FedDraws.h"

#include "tests/model/draws/SimdPathsUnderTest.h"

#include <gtest/gtest.h>

#include <random>

namespace orvenna {
namespace {

using testing_support::FedBulkDraws;
using testing_support::FedDraws;
using Row6 = std::array<std::string, 6>;
using Row7 = std::array<std::string, 7>;

TEST(ExperimentRunTest, OneDrawForYZeroAtSeven) {
    ExperimentState state;
    FedDraws draws({1}); // r = 1: x = 0.00001 lies in (F[0], F[1]]
    const RunTexts texts = RunExperiment(state, 7, 1, draws, ".");

    EXPECT_EQ(texts.expRes[0], (Row6{"1", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(texts.expRes[1],
              (Row6{"1.000000", "0.000000", "0.000000", "0.000000", "0.000000", "0.000000"}));
    EXPECT_EQ(texts.expRes[2],
              (Row6{"0.690304", "0.271468", "0.036196", "0.001989", "0.000043", "0.000000"}));
    EXPECT_EQ(texts.expRes[3],
              (Row6{"0.309696", "0.271468", "0.036196", "0.001989", "0.000043", "0.000000"}));
    EXPECT_EQ(texts.distrRes[0],
              (Row7{"0.0000", "0.6903", "0.9618", "0.9980", "1.0000", "1.0000", "1.0000"}));
    EXPECT_EQ(texts.distrRes[1],
              (Row7{"0.0000", "1.0000", "1.0000", "1.0000", "1.0000", "1.0000", "1.0000"}));
    EXPECT_EQ(texts.distrRes[2],
              (Row7{"0.0000", "0.3097", "0.0382", "0.0020", "0.0000", "0.0000", "0.0000"}));
    // The one draw makes the observed frequency of y = 0 equal to 1, so the largest deviation is 1
    // - 0.690304 = 0.309696. The distributions differ most at the same place, hence the equal
    // maxima.
    EXPECT_EQ(texts.maxFreqDif, "0.3096959097603");
    EXPECT_EQ(texts.maxDistrDif, "0.3096959097603");
    // The order is mean, then variance, each as theory, sample and absolute difference. A single y
    // = 0 has mean and variance 0, so the differences equal the theoretical values, with the mean
    // 5 * 7 / 100 = 0.35.
    EXPECT_EQ(texts.statVals,
              (Row6{"0.3500000", "0.0000000", "0.3500000", "0.3123485", "0.0000000", "0.3123485"}));
    EXPECT_EQ(draws.used(), 1u);
}

struct MomentCase {
    const char* name;
    int m;
    const char* mean;
    const char* variance;
};

class TheoreticalMomentsTest : public testing::TestWithParam<MomentCase> {};

TEST_P(TheoreticalMomentsTest, MeanAndVarianceTexts) {
    ExperimentState state;
    FedDraws none({});
    // With N = 0 no draw is taken, so the empty source does not throw, and the theoretical moments
    // depend on M alone.
    const RunTexts texts = RunExperiment(state, GetParam().m, 0, none, ",");
    EXPECT_EQ(texts.statVals[0], GetParam().mean);
    EXPECT_EQ(texts.statVals[3], GetParam().variance);
}

// M1 exceeds the plain mean 5 * 1 / 100 = 0.05 because the terms for y = 2 to 5 are small but not
// zero: 0.05 + 2 * 0.0010416667 + 3 * 0.0000107388 and so on give 0.0521158.
INSTANTIATE_TEST_SUITE_P(Cases, TheoreticalMomentsTest,
                         testing::Values(MomentCase{"M7", 7, "0,3500000", "0,3123485"},
                                         MomentCase{"M50", 50, "2,5000000", "1,1994949"},
                                         MomentCase{"M95", 95, "4,7500000", "0,2279040"},
                                         MomentCase{"M1", 1, "0,0521158", "0,0515510"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExperimentRunTest, SmallMShowsDistributionAboveOne) {
    ExperimentState state;
    FedDraws none({});
    const RunTexts texts = RunExperiment(state, 1, 0, none, ".");
    // At M = 1 the sums run 0.95, 1.00, then 1.0010 and 1.0011, as y = 2 and above still add
    // positive terms. Nothing clamps the distribution at one.
    EXPECT_EQ(texts.distrRes[0],
              (Row7{"0.0000", "0.9500", "1.0000", "1.0010", "1.0011", "1.0011", "1.0011"}));
    EXPECT_LT(state.DistrTheor[2], Extended(1));
    EXPECT_GT(state.DistrTheor[3], Extended(1));
}

TEST(ExperimentRunTest, TheoreticalSumJustBelowOneOnlyWhereExpected) {
    ExperimentState state;
    StartRun(state, 7, 0);
    EXPECT_LT(state.DistrTheor[6], Extended(1));
    // Subtract before converting: 3.9e-17 is less than half the spacing of doubles just below one
    // (about 1.1e-16), so converting the sum first would round it to 1 and hide the shortfall.
    EXPECT_NEAR(ToDouble(1 - state.DistrTheor[6]), 3.9e-17, 0.1e-17);
    StartRun(state, 50, 0);
    EXPECT_GE(state.DistrTheor[6], Extended(1));
}

TEST(ExperimentRunTest, UncountedDrawsStillCountInN) {
    ExperimentState state;
    std::vector<std::uint32_t> values(99, 1);
    values.push_back(100001); // r = 0: in no interval
    FedDraws draws(values);
    const RunTexts texts = RunExperiment(state, 7, 100, draws, ".");
    // The hundredth draw adds to no count, yet the divisor stays N: 99 / 100 = 0.99. The sample's
    // distribution therefore ends at 0.9900, not at 1.
    EXPECT_EQ(texts.expRes[0][0], "99");
    EXPECT_EQ(texts.expRes[1][0], "0.990000");
    EXPECT_EQ(texts.distrRes[1][6], "0.9900");
    EXPECT_EQ(state.ProbExp[0], 0.99);
}

TEST(ExperimentRunTest, ZeroExperimentsDrawNothingAndShowZeroFrequencies) {
    ExperimentState state;
    FedDraws none({});
    const RunTexts texts = RunExperiment(state, 7, 0, none, ",");
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(texts.expRes[0][i], "0");
        EXPECT_EQ(texts.expRes[1][i], "0,000000");
        EXPECT_EQ(state.ProbExp[i], 0.0);
    }
    EXPECT_EQ(texts.distrRes[1][6], "0,0000");
    EXPECT_EQ(texts.statVals[1], "0,0000000");
    EXPECT_EQ(texts.statVals[4], "0,0000000");
    // The sample's distribution is zero throughout, so the largest gap is the theoretical total,
    // which is 1 to thirteen places.
    EXPECT_EQ(texts.maxDistrDif, "1,0000000000000");
    EXPECT_EQ(state.TestCount, 0);
}

TEST(ExperimentRunTest, FlagsFollowTheRunAndKeepTheLastDecision) {
    ExperimentState state;
    EXPECT_FALSE(state.ExpDone);
    EXPECT_FALSE(state.ChkDone);
    EXPECT_FALSE(state.HypReceived);

    FedDraws first({1, 2, 3});
    RunExperiment(state, 7, 3, first, ".");
    EXPECT_TRUE(state.ExpDone);
    EXPECT_FALSE(state.ChkDone);

    state.ChkDone = true; // as a test would leave them
    state.HypReceived = true;
    state.ChiR0 = 1.5;
    FedDraws second({1});
    RunExperiment(state, 50, 1, second, ".");
    EXPECT_TRUE(state.ExpDone);
    // A new run clears ChkDone but leaves HypReceived and ChiR0 from the last check, so ChkDone
    // tells whether those two belong to the current sample.
    EXPECT_FALSE(state.ChkDone);
    EXPECT_TRUE(state.HypReceived);
    EXPECT_EQ(state.ChiR0, 1.5);
    EXPECT_EQ(state.MCount, 50);
    EXPECT_EQ(state.TestCount, 1);
}

TEST(ExperimentRunTest, EqualDeviationsDoNotReplaceTheMaximumButLargerOnesDo) {
    // Counts 68, 28, 4 at M = 7, N = 100: A comes from y = 0, B from the interval (0, 1].
    ExperimentState state;
    StartRun(state, 7, 100);
    // The frequency deviations are 0.68 - 0.6903 = -0.0103, 0.28 - 0.2715 = 0.0085 and 0.04 -
    // 0.0362 = 0.0038, so the first one, by absolute value, has to survive the later ones.
    const RunTexts texts = TabulateRun(state, AbsFreq{68, 28, 4, 0, 0, 0}, ",");
    EXPECT_EQ(texts.maxFreqDif, "0,0103040902397");
    EXPECT_EQ(texts.maxDistrDif, "0,0103040902397");
    // The sample mean is (28 * 1 + 4 * 2) / 100 = 0.36, and its variance is (28 * 1 + 4 * 4) / 100
    // - 0.36 * 0.36 = 0.3104.
    EXPECT_EQ(texts.statVals,
              (Row6{"0,3500000", "0,3600000", "0,0100000", "0,3123485", "0,3104000", "0,0019485"}));
    EXPECT_EQ(texts.distrRes[1],
              (Row7{"0,0000", "0,6800", "0,9600", "1,0000", "1,0000", "1,0000", "1,0000"}));
    EXPECT_EQ(texts.distrRes[2],
              (Row7{"0,0000", "0,0103", "0,0018", "0,0020", "0,0000", "0,0000", "0,0000"}));
}

TEST(ExperimentRunTest, SameTheoryDifferentSamples) {
    ExperimentState state;
    LotteryGenerator generator(12345u);
    const RunTexts first = RunExperiment(state, 7, 1000, generator, ".");
    const RunTexts second = RunExperiment(state, 7, 1000, generator, ".");
    EXPECT_EQ(first.expRes[2], second.expRes[2]);
    EXPECT_EQ(first.distrRes[0], second.distrRes[0]);
    // The second run continues the same generator. That its counts differ is a property of this
    // seed, not a guarantee for any seed.
    EXPECT_NE(first.expRes[0], second.expRes[0]);
}

static_assert(BulkDrawSource<LotteryGenerator>);
static_assert(BulkDrawSource<FedBulkDraws>);
// The plain source must stay outside the concept, or the paired runs below would no longer set
// bulk counting against single draws.
static_assert(!BulkDrawSource<FedDraws>);

// Draws one at a time straight from the standard's engine: what a bulk run must count alike.
class StdDraws {
public:
    explicit StdDraws(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t operator()() { return engine_() >> 1; }

private:
    std::mt19937 engine_;
};

void ExpectSameTexts(const RunTexts& actual, const RunTexts& expected) {
    EXPECT_EQ(actual.expRes, expected.expRes);
    EXPECT_EQ(actual.distrRes, expected.distrRes);
    EXPECT_EQ(actual.statVals, expected.statVals);
    EXPECT_EQ(actual.maxFreqDif, expected.maxFreqDif);
    EXPECT_EQ(actual.maxDistrDif, expected.maxDistrDif);
}

class BulkRunTest : public testing::TestWithParam<SimdPath> {};

TEST_P(BulkRunTest, CountsAsOneDrawAtATimeFromTheStandardEngine) {
    // Must come before the generator is built, since new engines take the path active at that
    // moment.
    const testing_support::ScopedActivePath use(GetParam());
    struct Case {
        const char* name;
        std::int32_t m;
        std::int32_t n;
        std::uint32_t seed;
    };
    // N on both sides of a block's end, and the largest N.
    const Case cases[] = {
        {"NoDraws", 7, 0, 1u},
        {"OneDraw", 50, 1, 5u},
        {"BlockLessOne", 7, 4095, 12u},
        {"WholeBlock", 13, 4096, 99u},
        {"BlockAndOne", 50, 4097, 7u},
        {"ManyBlocks", 95, 20000, 42u},
        {"Largest", 1, 100000, 4294967295u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExperimentState bulkState;
        ExperimentState oneState;
        LotteryGenerator bulk(c.seed);
        StdDraws one(c.seed);
        ExpectSameTexts(RunExperiment(bulkState, c.m, c.n, bulk, ","),
                        RunExperiment(oneState, c.m, c.n, one, ","));
        EXPECT_EQ(bulkState.ProbExp, oneState.ProbExp);
        // Each run takes exactly N draws, so the next run continues alike.
        ExpectSameTexts(RunExperiment(bulkState, 7, 3000, bulk, ","),
                        RunExperiment(oneState, 7, 3000, one, ","));
        // Equal values here show that both sources stand at the same place after n + 3000 draws,
        // and that a single call continues correctly after bulk runs.
        EXPECT_EQ(bulk(), one());
    }
}

TEST_P(BulkRunTest, ChosenDrawsCountAsOneAtATime) {
    const testing_support::ScopedActivePath use(GetParam());
    // M = 7's first interval ends between r = 69030 and 69031; r = 0 and r = 100000 count in no
    // interval there. Then enough draws for a second block.
    std::vector<std::uint32_t> values = {0u,
                                         1u,
                                         69030u,
                                         69031u,
                                         100000u,
                                         100001u,
                                         2147483647u,
                                         21474u * kGridSize - 1,
                                         21474u * kGridSize};
    // At the top of the range, 2147483647 = 21474 * 100001 + 62173 falls in the first interval,
    // while the last two chosen values leave the remainders 100000 and 0.
    std::mt19937 engine(5u);
    while (values.size() < kDrawBlock + 7) {
        values.push_back(engine() >> 1);
    }
    const auto n = static_cast<std::int32_t>(values.size());
    ExperimentState bulkState;
    ExperimentState oneState;
    FedBulkDraws bulk(values);
    FedDraws one(values);
    ExpectSameTexts(RunExperiment(bulkState, 7, n, bulk, "."),
                    RunExperiment(oneState, 7, n, one, "."));
    // Asking for too many draws throws, so this catches a run that takes too few.
    EXPECT_EQ(bulk.used(), values.size());
}

INSTANTIATE_TEST_SUITE_P(Paths, BulkRunTest, testing::ValuesIn(AvailableSimdPaths()),
                         testing_support::PathName);

} // namespace
} // namespace orvenna
