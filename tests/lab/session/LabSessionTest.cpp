/*
 * Takes a session from its untouched state through runs, a check and the charts, and compares what
 * it hands out with known values. Seeds are fixed, so runs can be compared exactly, against
 * literals or against a second generator given the same seed. A check needs a run before it, and
 * the charts read the state that the last run left.
 */
#include "lab/session/LabSession.h"
#include "lab/texts/LabCaptions.h"

#include <gtest/gtest.h>

namespace orvenna {
namespace {

TEST(LabSessionTest, BeforeTheFirstRunNothingIsChecked) {
    LabSession session(1, 40, 500);
    EXPECT_EQ(session.State().MCount, 40);
    EXPECT_EQ(session.State().TestCount, 500);
    EXPECT_FALSE(session.State().ExpDone);
    EXPECT_EQ(session.CheckHypothesis("0,1"), nullptr);
    EXPECT_FALSE(session.State().ChkDone);
    EXPECT_FALSE(session.Check().has_value());
    EXPECT_FALSE(session.ReportBytes().has_value());

    // A chart can be asked for before a run: it has its title and axis labels but no points.
    const ChartDrawing chart = session.Chart(ChartMode::DistributionFunctions);
    EXPECT_TRUE(chart.theoretical.empty());
    EXPECT_TRUE(chart.empirical.empty());
    EXPECT_EQ(chart.x.labels, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(chart.title, CaptionsOf(ChartMode::DistributionFunctions).title);
}

// Runs continue the one generator seeded at the start; nothing seeds it again.
TEST(LabSessionTest, RunsContinueTheGenerator) {
    // The expected texts come from calling the experiment directly on a generator with the
    // session's seed. Both runs share that generator, so the second pair matches just when the
    // session also carries its generator on from run to run.
    ExperimentState state;
    LotteryGenerator generator(5);
    const RunTexts first = RunExperiment(state, 7, 100, generator, ",");
    const RunTexts second = RunExperiment(state, 50, 1000, generator, ",");

    LabSession session(5);
    EXPECT_EQ(session.Run(7, 100, ","), first);
    EXPECT_EQ(session.Run(50, 1000, ","), second);
    EXPECT_EQ(session.State().MCount, 50);
    EXPECT_EQ(session.State().TestCount, 1000);
}

// The check reads a in the separator of the texts shown and hands its message back as data.
TEST(LabSessionTest, CheckAtTheTypedText) {
    // A text that cannot be read sets a message and leaves a at 0.1, yet the check is still made:
    // "0,1" under the separator "." is such a text.
    const struct {
        const char* separator;
        const char* typed;
        const char* r0;
        bool message;
        double a;
    } kCases[] = {
        {",", "0,1", "0,285409793", false, 0.1},
        {".", "0.05", "0.285409793", false, 0.05},
        {",", "abc", "0,285409793", true, 0.1},
        {".", "0,1", "0.285409793", true, 0.1},
    };
    for (const auto& c : kCases) {
        LabSession session(33);
        session.Run(7, 100, c.separator);
        const CheckOutcome* outcome = session.CheckHypothesis(c.typed);
        ASSERT_NE(outcome, nullptr);
        EXPECT_EQ(outcome->r0Text, c.r0) << c.typed;
        EXPECT_EQ(!outcome->message.empty(), c.message) << c.typed;
        EXPECT_EQ(outcome->a, c.a) << c.typed;
        EXPECT_TRUE(outcome->accepted);
        EXPECT_TRUE(session.State().ChkDone);
        EXPECT_EQ(&*session.Check(), outcome);
    }
}

TEST(LabSessionTest, ChartsOfTheLastRun) {
    LabSession session(33);
    session.Run(7, 100, ",");
    const ExperimentState& state = session.State();

    const ChartDrawing polygons = session.Chart(ChartMode::Polygons);
    ASSERT_EQ(polygons.theoretical.size(), 6u);
    ASSERT_EQ(polygons.empirical.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(polygons.theoretical[i], (ChartPoint{double(i), state.ProbTheor[i]}));
        EXPECT_EQ(polygons.empirical[i], (ChartPoint{double(i), state.ProbExp[i]}));
    }

    // Interval k is the level from x = k - 1 to k: fourteen points from -1 to 6.
    const ChartDrawing staircases = session.Chart(ChartMode::DistributionFunctions);
    ASSERT_EQ(staircases.theoretical.size(), 14u);
    ASSERT_EQ(staircases.empirical.size(), 14u);
    EXPECT_EQ(staircases.empirical.front(), (ChartPoint{-1, 0}));
    // Interval k gives points 2k and 2k + 1, so index 3 is the right end of interval 1, at x = 1.
    // Its level is 0.68.
    EXPECT_EQ(staircases.empirical[3], (ChartPoint{1, 0.68}));
    EXPECT_EQ(staircases.theoretical.back(), (ChartPoint{6, ToDouble(state.DistrTheor[6])}));
    EXPECT_EQ(staircases.x.low, -1);
    EXPECT_EQ(staircases.x.high, 6);
}

} // namespace
} // namespace orvenna
