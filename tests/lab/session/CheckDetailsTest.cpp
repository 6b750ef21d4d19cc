#include "lab/session/CheckDetails.h"
#include "lab/session/LabSession.h"
#include "lab/views/DetailsView.h"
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

std::string AllText(const std::vector<LabText>& texts) {
    std::string all;
    for (const LabText& text : texts) {
        all += SourceText(text) + "\n";
    }
    return all;
}

// For M < 5 the lab's P(i) stay above 0 beyond M, its C(M, i) being 1/i! there: by hand, P(2..5)
// at M = 1 are 1/960, 1.07e-5, 5.5e-8 and 1.1e-10, 0.00105246 together, which the grid's points
// hardly ever reach. At N = 99999 they expect 105.246 draws and add just that to R0, the whole of
// its excess.
TEST(CheckDetailsTest, ClassesBeyondMAreNamedWithTheirShareOfR0) {
    const struct {
        std::int32_t m;
        std::int32_t n;
        AbsFreq counts;
        std::vector<int> beyond;
        double excess; // the P(i) beyond M together
    } cases[] = {
        {1, 99999, {95000, 4999, 0, 0, 0, 0}, {2, 3, 4, 5}, 0.0010524604},
        {1, 1000, {950, 50, 0, 0, 0, 0}, {2, 3, 4, 5}, 0.0010524604},
        {3, 37, {32, 5, 0, 0, 0, 0}, {4, 5}, 5.379377618e-8},
        {4, 500, {400, 90, 10, 0, 0, 0}, {5}, 1.106867823e-10},
        {5, 500, {380, 110, 10, 0, 0, 0}, {}, 0},
        {50, 3000, {94, 446, 958, 982, 430, 90}, {}, 0},
    };
    for (const auto& c : cases) {
        const CheckDetails details = DetailsOf(Check(c.m, c.n, c.counts));
        const std::string where = "M = " + std::to_string(c.m) + ", N = " + std::to_string(c.n);
        EXPECT_EQ(details.beyondM, c.beyond) << where;
        EXPECT_NEAR(details.probabilitySum - 1, c.excess, 1e-9) << where;
        double contribution = 0;
        for (const int y : c.beyond) {
            contribution += details.classes[static_cast<std::size_t>(y)].contribution;
        }
        EXPECT_NEAR(details.beyondMContribution, contribution, 1e-9 * (1 + contribution)) << where;
        // With no draw there, each class adds its E(i) = N P(i).
        EXPECT_NEAR(details.beyondMExpected, c.excess * c.n, 1e-6 * (1 + c.n)) << where;
        const std::string findings = AllText(ViewOf(details, ",").findings);
        EXPECT_EQ(findings.find("i > M") != std::string::npos, !c.beyond.empty()) << where << "\n"
                                                                                  << findings;
    }
    const std::string large =
        AllText(ViewOf(DetailsOf(Check(1, 99999, cases[0].counts)), ",").findings);
    EXPECT_NE(large.find("y = 2, 3, 4, 5"), std::string::npos) << large;
    EXPECT_NE(large.find("105,2"), std::string::npos) << large;
}

// Where the table's test and the merged test part, the details say why and which result to
// report. M = 3, N = 37, counts 27 and 10 by hand: E = 31.672, 5.108, 0.217, 0.002, ...; R0 = 5.59
// with five degrees of freedom (table P0 0.354, accepted at 0.05), while the merged classes {0}
// and {1..5} give R0' = 4.786 with one degree, P0' = 0.029: rejected. C(42, 5) = 850668 outcomes
// are few enough to enumerate.
TEST(CheckDetailsTest, DisagreementNamesItsCauseAndTheResultToReport) {
    const CheckedRun run = Check(3, 37, {27, 10, 0, 0, 0, 0}, "0,05");
    const CheckDetails plain = DetailsOf(run);
    EXPECT_TRUE(plain.accepted);
    ASSERT_TRUE(plain.merged);
    EXPECT_FALSE(plain.merged->accepted);
    EXPECT_NEAR(plain.merged->p0, 0.029, 0.002);
    EXPECT_TRUE(TableAndMergedDisagree(plain));
    EXPECT_FALSE(TableAndExactDisagree(plain));
    // Without the enumeration the merged test is the one to report: its classes expect 5.
    EXPECT_EQ(ReportedTestOf(plain), ReportedTest::Merged);

    const CheckDetails full = WithOtherTests(plain, run.state, run.counts);
    ASSERT_TRUE(full.others);
    ASSERT_TRUE(full.others->exactP);
    EXPECT_EQ(full.others->outcomes, 850668);
    EXPECT_EQ(ReportedTestOf(full), ReportedTest::Enumerated);
    const DetailsView view = ViewOf(full, ",");
    const std::string causes = AllText(view.causes);
    EXPECT_NE(causes.find("меньше 5"), std::string::npos) << causes;
    EXPECT_NE(causes.find("y = 2, 3, 4, 5"), std::string::npos) << causes;
    EXPECT_NE(causes.find("Сообщайте точное P-значение"), std::string::npos) << causes;
    EXPECT_EQ(view.otherTests.size(), 4u); // G, residuals, w, the enumeration
    // The count of outcomes is a whole number, with no separator after it.
    const std::string others = AllText(view.otherTests);
    EXPECT_NE(others.find("всех 850668 исходов"), std::string::npos) << others;
}

// Tests that agree leave nothing to explain; which result to report follows the rule: the
// enumeration where it runs, else the merged test where classes expect fewer than 5, else the
// exact P0.
TEST(CheckDetailsTest, ReportedResultFollowsWhatHolds) {
    const struct {
        const char* name;
        std::int32_t m;
        std::int32_t n;
        AbsFreq counts;
        ReportedTest reported;
    } cases[] = {
        {"Enumerated", 7, 20, {14, 5, 1, 0, 0, 0}, ReportedTest::Enumerated},
        {"Sparse", 7, 100, {68, 28, 4, 0, 0, 0}, ReportedTest::Merged},
        {"NoneSparse", 50, 3000, {94, 446, 958, 982, 430, 90}, ReportedTest::ExactP0},
    };
    for (const auto& c : cases) {
        const CheckedRun run = Check(c.m, c.n, c.counts);
        const CheckDetails full = WithOtherTests(DetailsOf(run), run.state, run.counts);
        EXPECT_EQ(ReportedTestOf(full), c.reported) << c.name;
        EXPECT_TRUE(ViewOf(full, ",").causes.empty()) << c.name;
        // Monte-Carlo in place of the enumeration beyond 10^6 outcomes.
        EXPECT_EQ(full.others->exactP.has_value(), !full.others->monteCarlo.has_value()) << c.name;
    }
}

} // namespace
} // namespace orvenna
