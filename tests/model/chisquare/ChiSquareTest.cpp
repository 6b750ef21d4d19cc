/*
 * Checks the two steps from a run's frequencies to a tabulated probability: CalcChiR0 sums R0, and
 * LookupProbP0 reads a P-value for it from ChiSqTable. The table tests fix its end rows and order,
 * then the lookup at and between the rows. The R0 tests call StartRun first, which sets up the
 * state for M and N, then supply frequencies through TabulateRun or by writing ProbExp, and call
 * CalcChiR0 last.
 */
#include "model/chisquare/ChiSquare.h"
#include "model/experiment/ExperimentRun.h"
#include "model/text/FixedText.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

namespace orvenna {
namespace {

TEST(ChiSqTableTest, HoldsTheFloatsNearestTheDecimals) {
    // 0.9477 as a float is 0.947700023651123046875 exactly; a double would hold 0.9477 itself.
    EXPECT_EQ(static_cast<double>(ChiSqTable.front().p), 0.947700023651123046875);
    EXPECT_NE(static_cast<double>(ChiSqTable.front().p), 0.9477);
    EXPECT_EQ(ChiSqTable.front().x, 1.0f);
    EXPECT_EQ(ChiSqTable.back().x, 30.0f);
    EXPECT_EQ(ChiSqTable.back().p, 0.0f);
    // Starts at the second row, since each row is compared with the one before; equal neighbours
    // fail too.
    for (std::size_t k = 1; k < ChiSqTable.size(); ++k) {
        EXPECT_GT(ChiSqTable[k].x, ChiSqTable[k - 1].x) << "row " << k;
        EXPECT_LT(ChiSqTable[k].p, ChiSqTable[k - 1].p) << "row " << k;
    }
}

// Exact equality is fair here: widening a float to double loses nothing.
TEST(LookupProbP0Test, EachRowsXGivesExactlyItsP) {
    for (const ChiSqRow& row : ChiSqTable) {
        EXPECT_EQ(LookupProbP0(row.x), static_cast<double>(row.p)) << "x = " << row.x;
    }
}

TEST(LookupProbP0Test, FallsFromOneToZeroWithoutRising) {
    double previous = LookupProbP0(0.0);
    EXPECT_EQ(previous, 1.0);
    // Goes from 0.01 to 35.00, past the last row at x = 30, so the final value must be 0.
    for (int step = 1; step <= 3500; ++step) {
        // Dividing afresh avoids the drift of adding 0.01 again and again, so whole values are hit
        // exactly: step 100 gives 1.0.
        const double r0 = step / 100.0;
        const double p0 = LookupProbP0(r0);
        EXPECT_LE(p0, previous) << "R0 = " << r0;
        EXPECT_GE(p0, 0.0) << "R0 = " << r0;
        previous = p0;
    }
    EXPECT_EQ(previous, 0.0);
}

// Runs whose counts are given: R0 as shown with a comma.
struct RunR0Case {
    const char* name;
    int m;
    int n;
    AbsFreq counts;
    const char* r0Text;
};

// GoogleTest finds this by the argument's namespace and prints the name instead of the raw bytes.
void PrintTo(const RunR0Case& c, std::ostream* os) {
    *os << c.name;
}

class CalcChiR0RunTest : public testing::TestWithParam<RunR0Case> {};

TEST_P(CalcChiR0RunTest, SumsTheTermsOfTheLastRun) {
    const RunR0Case& c = GetParam();
    ExperimentState state;
    StartRun(state, c.m, c.n);
    TabulateRun(state, c.counts, ",");
    const double r0 = CalcChiR0(state);
    EXPECT_EQ(FixedText(r0, 10, 9, ","), c.r0Text);
    // The sum is both returned and stored in the state, and the two must be the same double.
    EXPECT_EQ(state.ChiR0, r0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcChiR0RunTest,
    testing::Values(RunR0Case{"M7Counts68_27_5", 7, 100, {68, 27, 5, 0, 0, 0}, "0,745869389"},
                    RunR0Case{"M7Counts68_28_4", 7, 100, {68, 28, 4, 0, 0, 0}, "0,285409793"},
                    // Nothing drawn: every frequency is 0 and every term is multiplied by N = 0.
                    RunR0Case{"NoDraws", 7, 0, {0, 0, 0, 0, 0, 0}, "0,000000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// M = 1 with frequencies exactly 0.95 and 0.05: only the small P(2)..P(5) count, each adding
// P(i) * N, and they sum to about 0.0010525.
struct SmallMCase {
    const char* name;
    int n;
    // Ten significant digits are kept: at N = 100000 three stand before the comma, so only seven
    // decimals are real and two zeros follow.
    const char* r0Text;
};

void PrintTo(const SmallMCase& c, std::ostream* os) {
    *os << c.name;
}

class CalcChiR0SmallMTest : public testing::TestWithParam<SmallMCase> {};

TEST_P(CalcChiR0SmallMTest, ValuesNeverSeenAddTheirProbabilityTimesN) {
    ExperimentState state;
    StartRun(state, 1, GetParam().n);
    // Must come after StartRun, and replaces the frequencies directly so that no counts are
    // needed.
    state.ProbExp = {0.95, 0.05, 0, 0, 0, 0};
    EXPECT_EQ(FixedText(CalcChiR0(state), 10, 9, ","), GetParam().r0Text);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalcChiR0SmallMTest,
                         testing::Values(SmallMCase{"N1000", 1000, "1,052460399"},
                                         SmallMCase{"N100000", 100000, "105,246039900"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalcChiR0Test, FrequenciesEqualToProbabilitiesGiveZero) {
    for (const int m : {1, 7, 50, 95}) {
        ExperimentState state;
        StartRun(state, m, 100000);
        // Copying the probabilities makes each difference exactly 0, so the sum can be compared
        // without a tolerance.
        state.ProbExp = state.ProbTheor;
        // A sum of squares cannot be -1, so a result that was not stored would show.
        state.ChiR0 = -1;
        EXPECT_EQ(CalcChiR0(state), 0.0) << "M = " << m;
        EXPECT_EQ(state.ChiR0, 0.0) << "M = " << m;
    }
}

} // namespace
} // namespace orvenna
