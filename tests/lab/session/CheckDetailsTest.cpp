#include "lab/session/CheckDetails.h"
#include "lab/session/LabSession.h"
#include "model/chisquare/ChiSquare.h"
#include "model/text/FixedText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace orvenna {
namespace {

// A run with chosen counts and the check at a, as the window makes them.
struct CheckedRun {
    ExperimentState state;
    AbsFreq counts{};
    CheckOutcome check;
};

CheckedRun Check(std::int32_t m, std::int32_t n, const AbsFreq& counts,
                 std::string_view a = "0,1") {
    CheckedRun run;
    run.counts = counts;
    StartRun(run.state, m, n);
    TabulateRun(run.state, counts, ",");
    run.check = *CheckHypothesis(run.state, a, ",");
    return run;
}

CheckDetails DetailsOf(const CheckedRun& run) {
    return orvenna::DetailsOf(run.state, run.counts, run.check);
}

struct MergeCase {
    const char* name;
    std::int32_t m;
    std::int32_t n;
    AbsFreq counts;
    std::vector<std::vector<int>> classes; // empty: no test is left
    std::vector<std::int64_t> observed;
};

void PrintTo(const MergeCase& c, std::ostream* os) {
    *os << c.name;
}

class MergeTest : public testing::TestWithParam<MergeCase> {};

// The expected counts by hand, N P(i): M = 1 gives 950, 50, 1.04, 0.01, ...; M = 95 gives
// 0.000, 0.006, 0.59, 18.4, 211, 770; M = 50 none below 28.
TEST_P(MergeTest, SparseClassesGoIntoTheirNeighbours) {
    const MergeCase& c = GetParam();
    const CheckDetails details = DetailsOf(Check(c.m, c.n, c.counts));
    if (c.classes.empty()) {
        EXPECT_FALSE(details.merged.has_value());
        return;
    }
    ASSERT_TRUE(details.merged.has_value());
    std::vector<std::vector<int>> classes;
    std::vector<std::int64_t> observed;
    for (const MergedClass& merged : details.merged->classes) {
        classes.push_back(merged.values);
        observed.push_back(merged.observed);
    }
    EXPECT_EQ(classes, c.classes);
    EXPECT_EQ(observed, c.observed);
    EXPECT_EQ(details.merged->r, static_cast<int>(c.classes.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeTest,
    testing::Values(
        // The classes above M have tiny P(i): they all go into y = 1.
        MergeCase{
            "OneWinningTicket", 1, 1000, {945, 55, 0, 0, 0, 0}, {{0}, {1, 2, 3, 4, 5}}, {945, 55}},
        MergeCase{"TwoWinningTickets",
                  2,
                  1000,
                  {893, 104, 3, 0, 0, 0},
                  {{0}, {1, 2, 3, 4, 5}},
                  {893, 107}},
        // The low tail is merged upwards.
        MergeCase{"NinetyFiveWinningTickets",
                  95,
                  1000,
                  {0, 0, 0, 21, 219, 760},
                  {{0, 1, 2, 3}, {4}, {5}},
                  {21, 219, 760}},
        MergeCase{"WorkedRun", 7, 100, {68, 28, 4, 0, 0, 0}, {{0}, {1, 2, 3, 4, 5}}, {68, 32}},
        MergeCase{"NothingMerges",
                  50,
                  1000,
                  {32, 157, 300, 306, 173, 32},
                  {{0}, {1}, {2}, {3}, {4}, {5}},
                  {32, 157, 300, 306, 173, 32}},
        // Fewer than 5 expected in all: one class is left, and no test.
        MergeCase{"NoDraws", 7, 0, {0, 0, 0, 0, 0, 0}, {}, {}},
        MergeCase{"ThreeDraws", 7, 3, {2, 1, 0, 0, 0, 0}, {}, {}},
        // N P(i) adds up to a hair below 5 for M = 7: still one class.
        MergeCase{"FiveDraws", 7, 5, {3, 2, 0, 0, 0, 0}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The worked run by hand: classes {0} and {1..5} with n 68 and 32 and E 69.0304 and 30.9696
// give R0' = 1.0304^2/69.0304 + 1.0304^2/30.9696 = 0.0153808 + 0.0342834 = 0.0496642 with one
// degree of freedom, P0' = erfc(sqrt(R0'/2)) = 0.823649.
TEST(CheckDetailsTest, WorkedRunTakenApart) {
    const CheckDetails details = DetailsOf(Check(7, 100, {68, 28, 4, 0, 0, 0}));
    EXPECT_NEAR(details.classes[0].expected, 69.03040902, 1e-8);
    EXPECT_NEAR(details.classes[0].deviation, -1.03040902, 1e-8);
    EXPECT_NEAR(details.classes[3].contribution, 0.19887758, 1e-8); // n = 0 adds N P(i)
    EXPECT_EQ(details.sparse, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_NEAR(details.r0, 0.285409793, 1e-9);
    EXPECT_NEAR(details.p0Table, 0.985073075, 1e-9);
    EXPECT_NEAR(details.p0Exact, 0.9979085, 1e-6);
    EXPECT_FALSE(details.aRefused);
    EXPECT_EQ(details.a, 0.1);
    ASSERT_TRUE(details.merged.has_value());
    EXPECT_NEAR(details.merged->classes[1].expected, 30.96959098, 1e-8);
    EXPECT_NEAR(details.merged->r0, 0.0496642, 1e-7);
    EXPECT_NEAR(details.merged->p0, 0.823649, 1e-6);
    EXPECT_TRUE(details.merged->accepted);
}

// chi^2(5) at 0.90, 0.95 and 0.99 as every table prints it; the check's a is its own level.
TEST(CheckDetailsTest, CriticalValuesAtTheLevelsAndAtA) {
    const CheckDetails details = DetailsOf(Check(7, 100, {68, 28, 4, 0, 0, 0}, "0,05"));
    EXPECT_NEAR(details.critical[0], 9.236357, 1e-6);
    EXPECT_NEAR(details.critical[1], 11.070498, 1e-6);
    EXPECT_NEAR(details.critical[2], 15.086272, 1e-6);
    EXPECT_EQ(details.criticalAtA, details.critical[1]);
}

// A text of a that the check refused: it used 0.1, and the details say so.
TEST(CheckDetailsTest, RefusedTextOfAIsNamed) {
    const CheckDetails details = DetailsOf(Check(7, 100, {68, 28, 4, 0, 0, 0}, "abc"));
    EXPECT_TRUE(details.aRefused);
    EXPECT_EQ(details.a, 0.1);
}

// For M = 10, P(5) = 3.3e-6 is below the grid's step: only r = 100000 lands in y = 5, and of
// the 2^31 draws the 21474 whose remainder by 100001 is 100000 (2^31 = 21474 * 100001 + 62174,
// and 100000 is not below 62174).
TEST(CheckDetailsTest, GridProbabilityCountsTheDrawsOfEachClass) {
    const CheckDetails details = DetailsOf(Check(10, 1000, {583, 340, 70, 7, 0, 0}));
    EXPECT_EQ(details.classes[5].gridProbability, 21474.0 / 2147483648.0);
    EXPECT_NEAR(details.classes[5].probability, 3.3e-6, 1e-7);
    double total = 0;
    for (const ClassDetail& c : details.classes) {
        total += c.gridProbability;
    }
    // Only r = 0 is in no class: its 21475 draws are missing from the total.
    EXPECT_EQ(total, 1 - 21475.0 / 2147483648.0);
}

// The contributions, added in order as R0 adds its terms, give R0 as it is shown, and to the
// last bit but where two roundings meet at a tie, then one unit in the last place away.
TEST(CheckDetailsTest, ContributionsAddUpToR0AsItIsAdded) {
    int exact = 0;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        LabSession session(seed);
        const std::int32_t m = 1 + static_cast<std::int32_t>(seed * 7 % 95);
        const std::int32_t n = static_cast<std::int32_t>(seed * 331 % 3000);
        session.Run(m, n, ",");
        session.CheckHypothesis("0,1");
        const CheckDetails details = *session.Details();
        std::vector<double> contributions;
        for (const ClassDetail& c : details.classes) {
            contributions.push_back(c.contribution);
        }
        const double sum = SumAsR0(contributions);
        EXPECT_EQ(FixedText(sum, 10, 9, ","), session.Check()->r0Text) << "M " << m << " N " << n;
        EXPECT_LE(std::fabs(sum - details.r0), std::nextafter(details.r0, HUGE_VAL) - details.r0)
            << "M " << m << " N " << n;
        exact += sum == details.r0 ? 1 : 0;
        EXPECT_EQ(details.r0, session.State().ChiR0);
    }
    EXPECT_GE(exact, 270) << "ties are the exception";
}

} // namespace
} // namespace orvenna
