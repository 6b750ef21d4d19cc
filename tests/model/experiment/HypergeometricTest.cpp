/*
 * Checks the theoretical distribution from the bottom up: the product of a range of integers, the
 * binomial coefficient, and the probability C(M, i) * C(100 - M, 5 - i) / C(100, 5). Results for
 * arguments outside the usual range are pinned down as firmly as ordinary ones, because small M
 * depends on them: they make the six probabilities add up to more than one.
 */
#include "model/experiment/Hypergeometric.h"

#include <gtest/gtest.h>

#include <numeric>

namespace orvenna {
namespace {

struct ProductCase {
    const char* name;
    int a, b;
    double expected;
};

class RangeProductTest : public testing::TestWithParam<ProductCase> {};

TEST_P(RangeProductTest, GivesProductOrGuardedOne) {
    // Exact comparison is sound here: even 96 * 97 * 98 * 99 * 100 = 9034502400 is far below 2^53,
    // so a double holds it and its partial products without rounding.
    EXPECT_EQ(RangeProduct(GetParam().a, GetParam().b), GetParam().expected);
}

// Both bounds are included. An upper bound below the lower one, or a lower bound of zero or less,
// gives 1; the plain product of 0 to 4 would be 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangeProductTest,
    testing::Values(ProductCase{"OneToFive", 1, 5, 120},
                    ProductCase{"TopFive", 96, 100, 9034502400.0}, ProductCase{"Single", 7, 7, 7},
                    ProductCase{"UpperBelowLower", 5, 3, 1}, ProductCase{"LowerZero", 0, 4, 1},
                    ProductCase{"UpperZero", 3, 0, 1}, ProductCase{"LowerNegative", -2, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct CombinationCase {
    const char* name;
    int n, k;
    double expected;
};

class CombinationsTest : public testing::TestWithParam<CombinationCase> {};

TEST_P(CombinationsTest, GivesCoefficientOrGuardedValue) {
    EXPECT_EQ(Combinations(GetParam().n, GetParam().k), GetParam().expected);
}

// For k above n the result is 1 / k! and not zero: the numerator's range then starts at zero or
// below and counts as 1, so C(1, 2) = 1 / 2! = 0.5. A negative n or k gives 1 outright.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombinationsTest,
    testing::Values(CombinationCase{"HundredChooseFive", 100, 5, 75287520},
                    CombinationCase{"NinetyThreeChooseFive", 93, 5, 51971283},
                    CombinationCase{"SevenChooseZero", 7, 0, 1},
                    CombinationCase{"ZeroChooseZero", 0, 0, 1},
                    CombinationCase{"OneChooseTwoIsHalf", 1, 2, 0.5},
                    CombinationCase{"TwoChooseThreeIsSixth", 2, 3, 1.0 / 6},
                    CombinationCase{"ThreeChooseFourIsTwentyFourth", 3, 4, 1.0 / 24},
                    CombinationCase{"ThreeChooseFiveIs120th", 3, 5, 1.0 / 120},
                    CombinationCase{"ZeroChooseFiveIs120th", 0, 5, 1.0 / 120},
                    CombinationCase{"NegativeN", -1, 2, 1}, CombinationCase{"NegativeK", 4, -1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

ExperimentState StateWithM(int m) {
    ExperimentState state;
    state.MCount = m;
    return state;
}

TEST(TheorProbTest, OutsideZeroToFiveIsMinusOne) {
    const ExperimentState state = StateWithM(7);
    // A probability cannot be negative, so -1 stays distinct from a true zero.
    EXPECT_EQ(TheorProb(state, -1), -1.0);
    EXPECT_EQ(TheorProb(state, 6), -1.0);
}

struct DistributionCase {
    const char* name;
    int m;
    std::array<double, 6> expected; // to ten decimals, or the exact quotient
    // The 5e-11 used below is half a unit in the tenth decimal, the most that rounding the
    // expected values can take away.
    double tolerance;
};

class TheorProbTest : public testing::TestWithParam<DistributionCase> {};

TEST_P(TheorProbTest, MatchesHandComputedProbabilities) {
    const ExperimentState state = StateWithM(GetParam().m);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(TheorProb(state, i), GetParam().expected[static_cast<std::size_t>(i)],
                    GetParam().tolerance)
            << "i = " << i;
    }
}

// M50 reads the same from both ends because 50 and 100 - 50 are equal. In M1, i = 2 takes the
// guarded C(1, 2) = 0.5: 0.5 * 156849 / 75287520 = 0.0010416667.
INSTANTIATE_TEST_SUITE_P(
    Cases, TheorProbTest,
    testing::Values(DistributionCase{"M7",
                                     7,
                                     {0.6903040902, 0.2714679007, 0.0361957201, 0.0019887758,
                                      0.0000432343, 0.0000002789},
                                     5e-11},
                    DistributionCase{"M50",
                                     50,
                                     {0.0281422472, 0.1529469957, 0.3189107571, 0.3189107571,
                                      0.1529469957, 0.0281422472},
                                     5e-11},
                    DistributionCase{"M95",
                                     95,
                                     {0.0000000133, 0.0000063091, 0.0005930598, 0.0183848532,
                                      0.2114258113, 0.7695899533},
                                     5e-11},
                    DistributionCase{"M1GuardedValuesStayPositive",
                                     1,
                                     {0.95, 0.05, 0.0010416667, 0.0000107388, 5.479e-8, 1.107e-10},
                                     5e-11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TheorProbTest, SevenIsTheExactQuotientRoundedToDouble) {
    const ExperimentState state = StateWithM(7);
    // Each numerator is C(7, i) * C(93, 5 - i), for example 35 * 93 = 3255 at i = 4.
    const double numerators[] = {51971283, 20438145, 2725086, 149730, 3255, 21};
    for (int i = 0; i < 6; ++i) {
        // The quotient is formed in extended precision and rounded to double at the end; the exact
        // comparison then fails on a difference of a single last bit.
        const double expected = ToDouble(Extended(numerators[i]) / 75287520);
        EXPECT_EQ(TheorProb(state, i), expected) << "i = " << i;
    }
}

TEST(TheorProbTest, SmallMSumsExceedOneByTheGuardedTerms) {
    // At M = 1, 0.95 + 0.05 already makes one, and i = 2 to 5 add 0.0010416667 + 0.0000107388 +
    // 0.0000000548 + 0.0000000001 = 0.0010524604. At M = 5 and 50 no i exceeds M, so nothing is
    // left over.
    const struct {
        int m;
        double excess;
        double tolerance;
    } cases[] = {{1, 0.0010524604, 5e-11}, {2, 1.06e-5, 5e-8}, {3, 5.4e-8, 5e-10},
                 {4, 1.1e-10, 5e-12},      {5, 0, 1e-15},      {50, 0, 1e-15}};
    for (const auto& c : cases) {
        const ExperimentState state = StateWithM(c.m);
        Extended sum = 0;
        for (int i = 0; i < 6; ++i) {
            EXPECT_GT(TheorProb(state, i), 0.0) << "M = " << c.m << ", i = " << i;
            sum += TheorProb(state, i);
        }
        EXPECT_NEAR(ToDouble(sum - 1), c.excess, c.tolerance) << "M = " << c.m;
    }
}

} // namespace
} // namespace orvenna
