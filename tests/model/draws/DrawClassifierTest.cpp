/*
 * Checks that DrawClassifier gives a draw r the same value as the plain rule, IntervalOf applied
 * to GridPoint(r). A grid point is x = r * 1e-5, and its value is the i with F[i] < x <= F[i + 1],
 * or -1 if no interval holds it. The tests build on each other: first the grid points themselves,
 * then chosen edges with known values, then the whole grid for several M.
 */
#include "model/draws/DrawClassifier.h"
#include "model/experiment/ExperimentRun.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstring>

namespace orvenna {
namespace {

#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))
// The step's bits are written out in the code; they must be the x87's reading of 1e-5, and
// r = 3 must give the x87's product.
TEST(GridPointTest, StepIsTheX87sTenToTheMinusFive) {
    for (const std::uint32_t r : {1u, 3u, 99999u}) {
        const long double x87 = static_cast<long double>(r) * 1e-5L;
        std::uint64_t significand = 0;
        std::uint16_t signExponent = 0;
        std::memcpy(&significand, &x87, sizeof significand);
        // The 80-bit value has its significand in the first 8 bytes and its sign and exponent in
        // the next 2. The bytes after them are padding and must stay out of the comparison.
        std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&x87) + 8, 2);
        EXPECT_EQ(SignificandOf(GridPoint(r)), significand) << "r = " << r;
        EXPECT_EQ(SignExponentOf(GridPoint(r)), signExponent) << "r = " << r;
    }
}
#endif

std::array<Extended, kIntervalCount> TheoreticalDistribution(int m) {
    ExperimentState state;
    // N = 0 is enough, as only the distribution for M is wanted.
    StartRun(state, m, 0);
    return state.DistrTheor;
}

TEST(GridPointTest, EndsOfTheGrid) {
    EXPECT_EQ(GridPoint(0), Extended(0));
    // The step only approximates 1e-5, yet its product with 100000 has to round to exactly 1; the
    // edge cases at x = 1 rest on this.
    EXPECT_EQ(GridPoint(100000), Extended(1));
    EXPECT_EQ(ReducedDraw(100001), 0u);
    // 21474 * 100001 = 2147421474, which leaves r = 62173.
    EXPECT_EQ(ReducedDraw(2147483647u), 2147483647u % 100001u);
}

struct EdgeCase {
    const char* name;
    int m;
    std::uint32_t r;
    int expectedValue; // -1: not counted
};

class IntervalEdgeTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(IntervalEdgeTest, PlainRuleAndClassifierAgree) {
    const auto distr = TheoreticalDistribution(GetParam().m);
    // Both are held against a written-out value, so they cannot pass by sharing the same mistake.
    EXPECT_EQ(IntervalOf(distr, GridPoint(GetParam().r)), GetParam().expectedValue);
    EXPECT_EQ(DrawClassifier(distr).ValueOf(GetParam().r), GetParam().expectedValue);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntervalEdgeTest,
    testing::Values(EdgeCase{"ZeroNeverCountsM7", 7, 0, -1},
                    EdgeCase{"ZeroNeverCountsM50", 50, 0, -1},
                    EdgeCase{"FirstStepIsYZero", 7, 1, 0},
                    // F[1] = 0.6903040902...: 0.69030 is inside, 0.69031 beyond it
                    EdgeCase{"JustBelowF1", 7, 69030, 0}, EdgeCase{"JustAboveF1", 7, 69031, 1},
                    // F[6] ends just below 1 for M = 5, 7 and 95: x = 1 lies in no interval
                    EdgeCase{"OneNotCountedM7", 7, 100000, -1},
                    EdgeCase{"OneNotCountedM5", 5, 100000, -1},
                    EdgeCase{"OneNotCountedM95", 95, 100000, -1},
                    EdgeCase{"OneCountsForFiveM50", 50, 100000, 5},
                    EdgeCase{"NearOneCountsForFourM7", 7, 99999, 4},
                    // M = 1: F[2] is just below 1, so x = 1 falls in (F[2], F[3]]
                    EdgeCase{"OneCountsForTwoM1", 1, 100000, 2},
                    EdgeCase{"BelowNinetyFiveHundredthsIsYZeroM1", 1, 94999, 0},
                    // P(0) = 0.95 is stored as the double just below 0.95, under x = 0.95
                    EdgeCase{"NinetyFiveHundredthsIsYOneM1", 1, 95000, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawClassifierTest, AgreesWithThePlainRuleOnEveryGridPoint) {
    for (const int m : {1, 2, 4, 5, 7, 33, 50, 94, 95}) {
        const auto distr = TheoreticalDistribution(m);
        const DrawClassifier classifier(distr);
        // Counting gives one failure for each M, with its extent, instead of up to one for each
        // grid point.
        int mismatches = 0;
        for (std::uint32_t r = 0; r < kGridSize; ++r) {
            if (classifier.ValueOf(r) != IntervalOf(distr, GridPoint(r))) {
                ++mismatches;
            }
        }
        EXPECT_EQ(mismatches, 0) << "M = " << m;
    }
}

TEST(DrawClassifierTest, EmptyIntervalsOfAFlatFunctionCountNothing) {
    // Values 1, 2 and 5 have empty intervals such as (0.5, 0.5]. So x = 0.5 at r = 50000 still has
    // value 0, and the next point, 0.50001, jumps straight to 3.
    const std::array<Extended, kIntervalCount> distr{0, 0.5, 0.5, 0.5, 0.75, 1, 1};
    const DrawClassifier classifier(distr);
    for (std::uint32_t r = 0; r < kGridSize; ++r) {
        ASSERT_EQ(classifier.ValueOf(r), IntervalOf(distr, GridPoint(r))) << "r = " << r;
    }
}

} // namespace
} // namespace orvenna
