// The tests beside Pearson's against tests/model/reference/fit_tests_reference.py: SciPy's
// power_divergence for Pearson's statistic and G, mpmath for G's P-value, the effect size and
// the residuals, an enumeration in exact fractions for the exact P-value, and SciPy's binomtest
// for the Wilson interval.

#include "model/chisquare/FitTests.h"
#include "model/chisquare/ChiSquare.h"
#include "model/experiment/ExperimentRun.h"
#include "tests/model/FixtureTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace orvenna {
namespace {

using testing_support::FixtureRow;
using testing_support::ParseDouble;
using testing_support::ReadFixtureRows;

const std::string kFixtures = ORVENNA_MODEL_FIXTURES;
constexpr double kTolerance = 1e-12;

// Relative to the value, or absolute where it is below 1.
void ExpectNear(double actual, double expected, const std::string& what) {
    EXPECT_LE(std::fabs(actual - expected), kTolerance * std::max(1.0, std::fabs(expected)))
        << what << ": got " << actual << ", reference " << expected;
}

struct Case {
    std::int32_t m = 0;
    std::int32_t n = 0;
    ClassCounts counts{};
    ExperimentState state; // P(i) at M, P*(i) of the counts
    std::string where;
};

Case CaseOf(const FixtureRow& row) {
    Case c;
    c.m = std::stoi(row.fields[0]);
    c.n = std::stoi(row.fields[1]);
    for (std::size_t i = 0; i < c.counts.size(); ++i) {
        c.counts[i] = std::stoi(row.fields[2 + i]);
    }
    StartRun(c.state, c.m, c.n);
    TabulateRun(c.state, c.counts, ",");
    c.where = "line " + std::to_string(row.line) + " (M = " + row.fields[0] +
              ", N = " + row.fields[1] + ")";
    return c;
}

std::vector<FixtureRow> Rows() {
    const std::vector<FixtureRow> rows = ReadFixtureRows(kFixtures + "/fit_tests_reference.tsv");
    EXPECT_GE(rows.size(), 20u);
    return rows;
}

TEST(FitTestsTest, StatisticsAgreeWithTheReference) {
    for (const FixtureRow& row : Rows()) {
        Case c = CaseOf(row);
        ExpectNear(CalcChiR0(c.state), ParseDouble(row.fields[8]), "R0 " + c.where);
        const GTest g = GTestOf(c.state.ProbTheor, c.counts, c.n);
        ExpectNear(g.g, ParseDouble(row.fields[9]), "G " + c.where);
        ExpectNear(g.p, ParseDouble(row.fields[10]), "G's P " + c.where);
        ExpectNear(EffectSize(c.state.ChiR0, c.n), ParseDouble(row.fields[11]), "w " + c.where);
        const auto residuals = StandardizedResiduals(c.state.ProbTheor, c.counts, c.n);
        for (std::size_t i = 0; i < residuals.size(); ++i) {
            ExpectNear(residuals[i], ParseDouble(row.fields[13 + i]),
                       "residual " + std::to_string(i) + " " + c.where);
        }
    }
}

// The enumeration runs up to 10^6 outcomes (N = 38) and agrees with the reference's to 1e-12
// of its value; beyond, there is none.
TEST(FitTestsTest, ExactPValueIsTheEnumerationsWhereItRuns) {
    int enumerated = 0;
    for (const FixtureRow& row : Rows()) {
        const Case c = CaseOf(row);
        const std::optional<double> p = ExactPValue(c.state.ProbTheor, c.counts, c.n);
        if (row.fields[12] == "-") {
            EXPECT_FALSE(p.has_value()) << c.where;
            EXPECT_GT(OutcomeCount(c.n), kMaxEnumeratedOutcomes) << c.where;
            continue;
        }
        ASSERT_TRUE(p.has_value()) << c.where;
        const double expected = ParseDouble(row.fields[12]);
        EXPECT_LE(std::fabs(*p - expected), kTolerance * expected)
            << c.where << ": got " << *p << ", reference " << expected;
        ++enumerated;
    }
    EXPECT_GE(enumerated, 15);
}

// The Monte-Carlo P-value, made where the enumeration gives the exact one, holds it within its
// 95 % interval.
TEST(FitTestsTest, MonteCarloIntervalHoldsTheExactPValue) {
    for (const FixtureRow& row : Rows()) {
        if (row.fields[12] == "-") {
            continue;
        }
        const Case c = CaseOf(row);
        const double exact = ParseDouble(row.fields[12]);
        const Proportion p = MonteCarloPValue(c.state.ProbTheor, c.counts, c.n, kMonteCarloRuns);
        EXPECT_EQ(p.trials, kMonteCarloRuns);
        EXPECT_LE(p.low, exact) << c.where << ": " << p.count << " of " << p.trials;
        EXPECT_GE(p.high, exact) << c.where << ": " << p.count << " of " << p.trials;
    }
}

TEST(FitTestsTest, WilsonIntervalIsScipys) {
    const std::vector<FixtureRow> rows = ReadFixtureRows(kFixtures + "/wilson_reference.tsv");
    ASSERT_GE(rows.size(), 10u);
    for (const FixtureRow& row : rows) {
        const Proportion p = WilsonInterval(std::stoi(row.fields[0]), std::stoi(row.fields[1]));
        const std::string where = row.fields[0] + " of " + row.fields[1];
        ExpectNear(p.low, ParseDouble(row.fields[2]), "low, " + where);
        ExpectNear(p.high, ParseDouble(row.fields[3]), "high, " + where);
        // Never a rounding's width outside: at 0 or all of them the share is the bound.
        EXPECT_LE(p.low, p.share) << where;
        EXPECT_GE(p.high, p.share) << where;
    }
}

// C(N + 5, 5) on both sides of the enumeration's limit, and far beyond, from their factorials
// worked out by hand.
TEST(FitTestsTest, OutcomeCountsAroundTheLimit) {
    EXPECT_EQ(OutcomeCount(0), 1);
    EXPECT_EQ(OutcomeCount(1), 6);
    EXPECT_EQ(OutcomeCount(38), 962598);  // 43! / (5! 38!)
    EXPECT_EQ(OutcomeCount(39), 1086008); // 44! / (5! 39!)
    EXPECT_NEAR(OutcomeCount(100000) / 8.3345834041685416895001e22, 1, 1e-15);
}

// B is 10^4 while B N stays within 10^8 draws, then cut, never below 1000.
TEST(FitTestsTest, MonteCarloRunsForN) {
    const struct {
        std::int32_t n;
        std::int32_t runs;
    } cases[] = {{0, 10000},    {39, 10000},   {10000, 10000},
                 {10001, 9999}, {50000, 2000}, {100000, 1000}};
    for (const auto& c : cases) {
        EXPECT_EQ(MonteCarloRunsFor(c.n), c.runs) << "N = " << c.n;
    }
}

// The simulations are seeded: the same counts give the same P-value, and the share of runs at
// least as far as counts no outcome can exceed is 0.
TEST(FitTestsTest, MonteCarloIsReproducible) {
    ExperimentState state;
    StartRun(state, 7, 200);
    const ClassCounts counts{120, 60, 15, 4, 1, 0};
    const Proportion first = MonteCarloPValue(state.ProbTheor, counts, 200, 2000);
    const Proportion second = MonteCarloPValue(state.ProbTheor, counts, 200, 2000);
    EXPECT_EQ(first.count, second.count);
    const ClassCounts impossible{0, 0, 0, 0, 0, 200};
    EXPECT_EQ(MonteCarloPValue(state.ProbTheor, impossible, 200, 500).count, 0);
}

} // namespace
} // namespace orvenna
