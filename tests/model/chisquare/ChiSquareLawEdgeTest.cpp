// The chi-square law where its definition, not its arithmetic, decides the answer; the check's
// own numbers; and what must hold between its functions on every input.

#include "model/chisquare/ChiSquareLaw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>
#include <string>

namespace orvenna {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

enum class Function { Survival, Density, Critical };

struct EdgeCase {
    const char* name;
    Function function;
    int r;
    double input;
    double expected; // NaN: the result must be NaN
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

double Evaluate(Function function, int r, double input) {
    switch (function) {
    case Function::Survival:
        return ChiSquareSurvival(r, input);
    case Function::Density:
        return ChiSquareDensity(r, input);
    default:
        return ChiSquareCritical(r, input);
    }
}

class ChiSquareLawEdgeTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(ChiSquareLawEdgeTest, GivesTheDefinedValue) {
    const EdgeCase& c = GetParam();
    const double result = Evaluate(c.function, c.r, c.input);
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(result)) << result;
    } else {
        EXPECT_EQ(result, c.expected);
    }
}

constexpr Function S = Function::Survival;
constexpr Function D = Function::Density;
constexpr Function C = Function::Critical;

INSTANTIATE_TEST_SUITE_P(
    Cases, ChiSquareLawEdgeTest,
    testing::Values(
        // chi^2 is never negative: all of the law lies above any x <= 0.
        EdgeCase{"SurvivalAtZero", S, 5, 0.0, 1.0},
        EdgeCase{"SurvivalAtMinusZero", S, 1, -0.0, 1.0},
        EdgeCase{"SurvivalBelowZero", S, 3, -2.5, 1.0},
        EdgeCase{"SurvivalAtMinusInfinity", S, 2, -kInfinity, 1.0},
        EdgeCase{"SurvivalAtInfinity", S, 5, kInfinity, 0.0},
        // e^-(x/2) is below any double long before these.
        EdgeCase{"SurvivalAtAHugeX", S, 5, 1e300, 0.0},
        EdgeCase{"SurvivalAtTheLargestDouble", S, 100, DBL_MAX, 0.0},
        // 1 - 1.8e-162 (r = 1) and 1 - 2.5e-324 (r = 2) round to 1.
        EdgeCase{"SurvivalAtTheSmallestSubnormalOneDegree", S, 1, DBL_TRUE_MIN, 1.0},
        EdgeCase{"SurvivalAtTheSmallestSubnormalTwoDegrees", S, 2, DBL_TRUE_MIN, 1.0},
        EdgeCase{"SurvivalOfNaN", S, 5, kNaN, kNaN},
        // The density at 0 is its limit from the right: x^(r/2 - 1) decides it.
        EdgeCase{"DensityAtZeroOneDegreeIsInfinite", D, 1, 0.0, kInfinity},
        EdgeCase{"DensityAtMinusZeroOneDegree", D, 1, -0.0, kInfinity},
        EdgeCase{"DensityAtZeroTwoDegreesIsOneHalf", D, 2, 0.0, 0.5},
        EdgeCase{"DensityAtZeroThreeDegrees", D, 3, 0.0, 0.0},
        EdgeCase{"DensityBelowZero", D, 1, -1e-300, 0.0},
        EdgeCase{"DensityAtMinusInfinity", D, 4, -kInfinity, 0.0},
        EdgeCase{"DensityAtInfinity", D, 5, kInfinity, 0.0},
        EdgeCase{"DensityAtAHugeX", D, 100, 1e300, 0.0}, EdgeCase{"DensityOfNaN", D, 2, kNaN, kNaN},
        // alpha is a probability: 1 at x = 0, 0 only at infinity.
        EdgeCase{"CriticalForAlphaOne", C, 5, 1.0, 0.0},
        EdgeCase{"CriticalForAlphaZero", C, 5, 0.0, kInfinity},
        EdgeCase{"CriticalForAlphaMinusZero", C, 1, -0.0, kInfinity},
        EdgeCase{"CriticalForANegativeAlpha", C, 5, -0.05, kNaN},
        EdgeCase{"CriticalForAlphaAboveOne", C, 5, 1.05, kNaN},
        EdgeCase{"CriticalForAnInfiniteAlpha", C, 5, kInfinity, kNaN},
        EdgeCase{"CriticalForNaN", C, 5, kNaN, kNaN},
        // Degrees of freedom are 1 to 100.
        EdgeCase{"SurvivalWithNoDegrees", S, 0, 2.0, kNaN},
        EdgeCase{"DensityWithNegativeDegrees", D, -1, 2.0, kNaN},
        EdgeCase{"CriticalWithTooManyDegrees", C, 101, 0.05, kNaN}),
    [](const auto& info) { return std::string(info.param.name); });

// The check's five degrees of freedom: the values a student compares with the table, to
// within a unit in the last place or so (mpmath at 60 digits gives them).
struct KnownValue {
    Function function;
    double input;
    double expected;
};

TEST(ChiSquareLawTest, TheChecksOwnNumbers) {
    const KnownValue values[] = {
        {S, 2.0, 0.849145036084609636226},  {S, 10.0, 0.0752352461465121787221},
        {S, 1.0, 0.962565773247296368957},  {S, 30.0, 1.4748581038443052281e-5},
        {D, 2.0, 0.138369165806864901113},  {C, 0.1, 9.23635689978111830078},
        {C, 0.05, 11.0704976935163540345},  {C, 0.01, 15.0862724693889900622},
        {C, 0.001, 20.5150056524328783845},
    };
    for (const KnownValue& v : values) {
        const double result = Evaluate(v.function, 5, v.input);
        EXPECT_NEAR(result, v.expected, std::fabs(v.expected) * 4e-16)
            << std::setprecision(17) << "function " << static_cast<int>(v.function) << " at "
            << v.input;
    }
}

constexpr int kSomeDegrees[] = {1, 2, 3, 4, 5, 10, 31, 100};

// The tails are summed by different formulas on either side of y = x/2 = r/2 and of y = 3;
// walking the doubles across those borders one by one, the survival must never rise.
TEST(ChiSquareLawTest, SurvivalNeverRisesAcrossTheFormulasBorders) {
    for (const int r : kSomeDegrees) {
        for (const double border : {static_cast<double>(r), 6.0}) {
            double x = border;
            for (int step = 0; step < 100; ++step) {
                x = std::nextafter(x, 0.0);
            }
            double previous = ChiSquareSurvival(r, x);
            for (int step = 0; step < 200; ++step) {
                x = std::nextafter(x, kInfinity);
                const double survival = ChiSquareSurvival(r, x);
                ASSERT_LE(survival, previous)
                    << std::setprecision(17) << "r = " << r << ", x = " << x;
                previous = survival;
            }
        }
    }
}

// Over the whole range, from 1 down through the tail's underflow to 0.
TEST(ChiSquareLawTest, SurvivalFallsFromOneToZeroWithoutRising) {
    for (const int r : {1, 2, 3, 4, 5}) {
        double previous = 1;
        for (int step = 1; step <= 1700 * 8; ++step) {
            const double x = step / 8.0;
            const double survival = ChiSquareSurvival(r, x);
            ASSERT_LE(survival, previous) << "r = " << r << ", x = " << x;
            ASSERT_GE(survival, 0.0) << "r = " << r << ", x = " << x;
            previous = survival;
        }
        EXPECT_EQ(previous, 0.0) << "r = " << r;
    }
}

// The survival at the critical value gives alpha back, up to what rounding the critical value
// to a double can move it (the density times half its last place) and one last place of alpha.
TEST(ChiSquareLawTest, SurvivalAtTheCriticalValueIsAlpha) {
    for (const int r : kSomeDegrees) {
        for (int k = 1; k <= 1074; k += 11) {
            for (const double alpha : {std::ldexp(1.0, -k), 1 - std::ldexp(1.0, -std::min(k, 53)),
                                       std::ldexp(1.0 + 0x1.3p-3, -k)}) {
                if (!(alpha > 0 && alpha < 1)) {
                    continue;
                }
                const double x = ChiSquareCritical(r, alpha);
                const double survival = ChiSquareSurvival(r, x);
                const double allowed =
                    alpha * 0x1p-51 + ChiSquareDensity(r, x) * x * 0x1p-52 + 2 * DBL_TRUE_MIN;
                EXPECT_NEAR(survival, alpha, allowed) << std::setprecision(17) << "r = " << r
                                                      << ", alpha = " << alpha << ", x = " << x;
            }
        }
    }
}

} // namespace
} // namespace orvenna
