/*
 * Follows a chi-square check from R0 through the table value P0 to the gauge, the texts and the
 * accept flag. One suite feeds CheckHypothesis a hand-built state whose R0 is known exactly; the
 * other uses states set up by StartRun and, where counts are given, TabulateRun. The single tests
 * cover a check before any run, repeated checks on one state, the tie P0 = a and the reading of a.
 * CheckHypothesis returns an outcome and also writes into the state passed to it, so several tests
 * compare both. ExpDone has to be set first, or no outcome comes back.
 */
#include "model/chisquare/HypothesisCheck.h"
#include "model/chisquare/ChiSquare.h"
#include "model/experiment/ExperimentRun.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace orvenna {
namespace {

// Compared byte for byte with the outcome's message, so a rewording has to be made here too. The
// default is written with a point whatever separator the input uses.
constexpr const char* kNotANumberMessage = "Вероятность отвержения гипотезы введена неверно! "
                                           "Принято значение по умолчанию - 0.1";

// A state after a run whose R0 is exactly `r0`, for any multiple of 0.001: the check divides by
// every P(i) and needs nothing else of them, so one value deviates from its "probability" 1000
// by exactly 1 and the others not at all, which makes R0 = N / 1000.
ExperimentState StateWithR0(double r0) {
    ExperimentState state;
    // Without this flag CheckHypothesis returns no outcome.
    state.ExpDone = true;
    // The filler must not be 0, since each P(i) is a divisor. Equal pairs of 1 add (1 - 1)^2 / 1 =
    // 0 to the sum.
    state.ProbTheor.fill(1.0);
    state.ProbExp.fill(1.0);
    state.ProbTheor[0] = 1000;
    state.ProbExp[0] = 1001;
    // Rounding instead of truncating keeps N right when the product falls just under a whole
    // number. For r0 = 9.5, N = 9500 and R0 = 9500 * (1001 - 1000)^2 / 1000 = 9.5.
    state.TestCount = static_cast<std::int32_t>(std::lround(r0 * 1000));
    return state;
}

// P0 along the table, shown with a comma, the gauge, and the decision at the layout's a.
struct TableCase {
    const char* name;
    double r0;
    const char* r0Text;
    double p0; // to 10 decimals
    const char* p0Text;
    // P0 in percent with the fraction cut off, not rounded: 0.9477 gives 94 and 0.0998999998 gives
    // 9.
    int gauge;
    bool accepted;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TableCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

class ProbP0TableTest : public testing::TestWithParam<TableCase> {};

// Takes each row first through LookupProbP0 and GaugeProgress alone, then through a whole check,
// so a failure shows whether the lookup or the check around it went wrong.
TEST_P(ProbP0TableTest, LookupTextGaugeAndDecision) {
    const TableCase& c = GetParam();
    // The tolerance is half a unit of the tenth decimal, the precision to which p0 is written in
    // the table.
    EXPECT_NEAR(LookupProbP0(c.r0), c.p0, 5e-11);
    EXPECT_EQ(GaugeProgress(LookupProbP0(c.r0)), c.gauge);

    ExperimentState state = StateWithR0(c.r0);
    const std::optional<CheckOutcome> outcome = CheckHypothesis(state, "0,1", ",");
    ASSERT_TRUE(outcome.has_value());
    // An exact match is needed: the lines below assume that P0 was looked up at c.r0 itself and
    // not at a neighbouring double.
    ASSERT_EQ(state.ChiR0, c.r0);
    EXPECT_EQ(state.ProbP0, LookupProbP0(c.r0));
    EXPECT_EQ(outcome->r0Text, c.r0Text);
    EXPECT_EQ(outcome->p0Text, c.p0Text);
    EXPECT_EQ(outcome->gauge, c.gauge);
    EXPECT_EQ(outcome->accepted, c.accepted);
    EXPECT_EQ(state.HypReceived, c.accepted);
    EXPECT_EQ(outcome->message, "");
    EXPECT_EQ(outcome->a, 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProbP0TableTest,
    testing::Values(
        TableCase{"Zero", 0, "0,000000000", 1, "1,000000000", 100, true},
        // Just above 0 the gauge already drops below 100.
        TableCase{"OneThousandth", 0.001, "0,001000000", 0.9999477000, "0,999947700", 99, true},
        TableCase{"Half", 0.5, "0,500000000", 0.9738500118, "0,973850012", 97, true},
        TableCase{"FirstRow", 1, "1,000000000", 0.9477000237, "0,947700024", 94, true},
        TableCase{"BetweenFirstAndSecond", 1.5, "1,500000000", 0.8877000213, "0,887700021", 88,
                  true},
        TableCase{"SecondRow", 2, "2,000000000", 0.8277000189, "0,827700019", 82, true},
        TableCase{"BetweenSecondAndThird", 2.5, "2,500000000", 0.7555000186, "0,755500019", 75,
                  true},
        // The text rounds to 0,099900000 but the value compared with a is 0.0998999998.
        TableCase{"NineAndAHalf", 9.5, "9,500000000", 0.0998999998, "0,099900000", 9, false},
        TableCase{"Eleven", 11, "11,000000000", 0.0611000024, "0,061100002", 6, false},
        TableCase{"LastRow", 30, "30,000000000", 0, "0,000000000", 0, false},
        TableCase{"AboveLastRow", 40, "40,000000000", 0, "0,000000000", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Whole checks after a run; a = 0.1 as the layout's "0,1".
struct ExampleCase {
    const char* name;
    int m;
    int n;
    std::optional<AbsFreq> counts;               // a run that counted these
    std::array<double, kValueCount> frequencies; // else these frequencies
    const char* r0Text;
    const char* p0Text;
    int gauge;
    bool accepted;
};

void PrintTo(const ExampleCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckExampleTest : public testing::TestWithParam<ExampleCase> {};

TEST_P(CheckExampleTest, ShowsRZeroPZeroGaugeAndDecision) {
    const ExampleCase& c = GetParam();
    ExperimentState state;
    // Has to come first: it prepares the theoretical probabilities for M that the check divides
    // by, and both branches build on the state it leaves.
    StartRun(state, c.m, c.n);
    if (c.counts) {
        TabulateRun(state, *c.counts, ",");
    } else {
        // Frequencies set by hand skip the tabulation, so here StartRun alone has to leave the
        // state ready for a check.
        state.ProbExp = c.frequencies;
    }
    const std::optional<CheckOutcome> outcome = CheckHypothesis(state, "0,1", ",");
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->r0Text, c.r0Text);
    EXPECT_EQ(outcome->p0Text, c.p0Text);
    EXPECT_EQ(outcome->gauge, c.gauge);
    EXPECT_EQ(outcome->accepted, c.accepted);
    EXPECT_EQ(outcome->message, "");
    // The check marks itself done and must leave the run's own flag set, so that it can be
    // repeated.
    EXPECT_TRUE(state.ExpDone);
    EXPECT_TRUE(state.ChkDone);
    EXPECT_EQ(state.HypReceived, c.accepted);
}

// For fixed frequencies R0 grows in proportion to N: the two M = 1 cases differ only in N, and
// 1.052460399 at N = 1000 becomes 105.2460399 at N = 100000. The first falls between two rows,
// 0.9477 - 0.052460399 * (0.9477 - 0.8277) = 0.9414048; the second lies beyond the last row, so P0
// is 0. With N = 0, R0 is 0 and P0 is 1, so a run without draws is accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckExampleTest,
    testing::Values(ExampleCase{"M7Counts68_27_5",
                                7,
                                100,
                                AbsFreq{68, 27, 5, 0, 0, 0},
                                {},
                                "0,745869389",
                                "0,960991049",
                                96,
                                true},
                    // The first row's P enters as the float 0.947700023651..., not as the decimal
                    // 0.9477, which would give 0,985073068.
                    ExampleCase{"M7Counts68_28_4",
                                7,
                                100,
                                AbsFreq{68, 28, 4, 0, 0, 0},
                                {},
                                "0,285409793",
                                "0,985073075",
                                98,
                                true},
                    ExampleCase{
                        "NoDraws", 7, 0, AbsFreq{}, {}, "0,000000000", "1,000000000", 100, true},
                    ExampleCase{"M1N1000",
                                1,
                                1000,
                                std::nullopt,
                                {0.95, 0.05, 0, 0, 0, 0},
                                "1,052460399",
                                "0,941404776",
                                94,
                                true},
                    ExampleCase{"M1N100000",
                                1,
                                100000,
                                std::nullopt,
                                {0.95, 0.05, 0, 0, 0, 0},
                                "105,246039900",
                                "0,000000000",
                                0,
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckHypothesisTest, DoesNothingBeforeTheFirstRun) {
    ExperimentState state;
    // Usable probabilities and a nonzero N make sure that the refusal comes from ExpDone and not
    // from the numbers.
    state.ProbTheor.fill(0.5);
    state.TestCount = 100;
    // Marker values that a check would overwrite, so a write made before the refusal shows up
    // below.
    state.ChiR0 = 3.25;
    state.ProbP0 = 0.75;
    state.HypReceived = true;
    // A wrong text of a is refused just like a good one: there is no outcome, hence no message
    // either.
    for (const char* text : {"0,1", "abc", "0"}) {
        EXPECT_FALSE(CheckHypothesis(state, text, ",").has_value()) << text;
        EXPECT_FALSE(state.ExpDone);
        EXPECT_FALSE(state.ChkDone);
        EXPECT_TRUE(state.HypReceived);
        EXPECT_EQ(state.ChiR0, 3.25);
        EXPECT_EQ(state.ProbP0, 0.75);
    }
}

TEST(CheckHypothesisTest, OnlyANewAChangesTheDecisionOfRepeatedChecks) {
    // One state goes through all four steps. R0 and P0 come out the same each time, and the
    // decision follows the a of that call alone, so going back to 0,1 rejects again.
    ExperimentState state = StateWithR0(11);
    struct Step {
        const char* rejectText;
        bool accepted;
    };
    // At R0 = 11, P0 = 0.0611: above 0.05, below 0.1.
    for (const Step step :
         {Step{"0,1", false}, Step{"0,05", true}, Step{"0,1", false}, Step{"0,05", true}}) {
        const std::optional<CheckOutcome> outcome = CheckHypothesis(state, step.rejectText, ",");
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->r0Text, "11,000000000") << step.rejectText;
        EXPECT_EQ(outcome->p0Text, "0,061100002") << step.rejectText;
        EXPECT_EQ(state.ChiR0, 11.0);
        EXPECT_EQ(state.ProbP0, LookupProbP0(11.0));
        EXPECT_EQ(outcome->accepted, step.accepted) << step.rejectText;
        EXPECT_EQ(state.HypReceived, step.accepted) << step.rejectText;
        EXPECT_TRUE(state.ChkDone);
    }
}

TEST(CheckHypothesisTest, PZeroEqualToARejects) {
    // At R0 = 1, P0 is the first row's float 0.947700023651123046875 exactly.
    ExperimentState state = StateWithR0(1);
    // The text spells out the float's exact value, so reading it yields the very double held in
    // ProbP0 and the comparison is a true tie. Accepting needs P0 > a, so the tie rejects.
    const std::optional<CheckOutcome> equal =
        CheckHypothesis(state, "0,947700023651123046875", ",");
    ASSERT_TRUE(equal.has_value());
    EXPECT_EQ(equal->a, state.ProbP0);
    EXPECT_FALSE(equal->accepted);
    EXPECT_FALSE(state.HypReceived);

    // The decimal 0.9477 lies just below the float.
    const std::optional<CheckOutcome> below = CheckHypothesis(state, "0,9477", ",");
    ASSERT_TRUE(below.has_value());
    EXPECT_TRUE(below->accepted);
    EXPECT_TRUE(state.HypReceived);
}

TEST(CheckHypothesisTest, FrequenciesEqualToProbabilitiesAcceptAtEveryValidA) {
    ExperimentState state;
    StartRun(state, 7, 100);
    // Equal arrays make each difference exactly 0, so R0 = 0 and P0 = 1. That exceeds every a in
    // the open interval (0,1), even 0,999999.
    state.ProbExp = state.ProbTheor;
    for (const char* text : {"0,05", "0,5", "0,999999"}) {
        const std::optional<CheckOutcome> outcome = CheckHypothesis(state, text, ",");
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(outcome->r0Text, "0,000000000") << text;
        EXPECT_EQ(outcome->p0Text, "1,000000000") << text;
        EXPECT_EQ(outcome->gauge, 100) << text;
        EXPECT_TRUE(outcome->accepted) << text;
    }
}

TEST(CheckHypothesisTest, WrongTextOfAGivesItsMessageAndTheCheckGoesOn) {
    // R0 = 9.5 gives P0 = 0.0998999998, between 0.05 and 0.1, so the decision itself shows which a
    // was used.
    ExperimentState state = StateWithR0(9.5);
    const std::optional<CheckOutcome> outcome = CheckHypothesis(state, "0.05", ",");
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->message, kNotANumberMessage);
    EXPECT_EQ(outcome->a, 0.1);
    EXPECT_EQ(outcome->r0Text, "9,500000000");
    // At a = 0.05 it would be accepted; the default 0.1 rejects.
    EXPECT_FALSE(outcome->accepted);
    EXPECT_TRUE(state.ChkDone);
    EXPECT_FALSE(state.HypReceived);
}

TEST(CheckHypothesisTest, TextsUseTheGivenSeparator) {
    // The one separator argument governs both directions: the reading of a and the writing of R0
    // and P0.
    ExperimentState state = StateWithR0(0.5);
    const std::optional<CheckOutcome> outcome = CheckHypothesis(state, "0.1", ".");
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->r0Text, "0.500000000");
    EXPECT_EQ(outcome->p0Text, "0.973850012");
    EXPECT_EQ(outcome->message, "");
}

} // namespace
} // namespace orvenna
