/*
 * Checks the views that let a student watch a run unfold: repeated experiments, convergence over
 * growing N, the replay of single draws, and the text form of the generator's state. Most tests
 * drive a seeded LabSession through a run, build a view from it and compare the view with the
 * session's own results, so a view cannot drift from what the main window shows. The replay tests
 * also depend on order, because each Advance continues from the draw where the previous one
 * stopped.
 */
#include "lab/session/Convergence.h"
#include "lab/session/GeneratorText.h"
#include "lab/session/LabSession.h"
#include "lab/views/ConvergenceView.h"
#include "lab/views/RepeatView.h"
#include "lab/views/ReplayView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace orvenna {
namespace {

// Plays all the runs in one Advance, so the summary is that of a finished series. The request uses
// a decimal comma, so rejectText has to be written with one.
RepeatSummary Repeated(std::uint32_t seed, std::int32_t m, std::int32_t n, std::int32_t runs,
                       const char* rejectText) {
    RepeatRequest request{runs, {m, n, rejectText, ",", true}};
    RepeatedExperiment repeat(LabSession(seed), request);
    repeat.Advance(runs);
    return repeat.Summary();
}

// The student's case: at M = 10 and N = 100000 the window's check rejects the true hypothesis
// far more often than a, and the view says so beside a and points to the reason; at M = 50 the
// classes are full and the shares stay near a.
TEST(RepeatViewTest, MarksRatesFarAboveAAndGivesTheReason) {
    const RepeatSummary sparse = Repeated(1, 10, 100000, 200, "0,1");
    const RepeatView view = ViewOf(sparse, ",");
    ASSERT_EQ(view.rates.size(), 3u);
    // With 200 runs the percentage is half the count, so 60 rejections read as 30,0 %. The fixed
    // ",0" holds only for an even count: 61 would be 30,5 %, so another seed or number of runs may
    // need another expected text.
    EXPECT_EQ(SourceText(view.rates[0].text),
              "По таблице P0 (проверка окна): отвергнуто " + std::to_string(sparse.rejectedTable) +
                  " из 200 — " + std::to_string(sparse.rejectedTable / 2) + ",0 % при a = 0,1");
    EXPECT_TRUE(view.rates[0].marked);
    EXPECT_TRUE(view.reasonShown);
    EXPECT_FALSE(view.rates[2].marked) << "the merged test keeps near a";

    const RepeatView full = ViewOf(Repeated(3, 50, 2000, 200, "0,1"), ",");
    EXPECT_FALSE(full.rates[0].marked);
    EXPECT_FALSE(full.reasonShown);
}

// The bars are a density: their areas add up to the share of runs drawn on the chart, and a
// run beyond its edge is counted in a finding instead.
TEST(RepeatViewTest, HistogramIsADensityOfTheRunsOnTheChart) {
    // Filled by hand to place each run: 0.2 and 0.3 share the first bar, 23.9 falls in the last
    // one, and 1000 lies beyond the edge at 24.
    RepeatSummary summary;
    summary.runs = 4;
    summary.m = 7;
    summary.n = 100;
    summary.r0 = {0.2, 0.3, 23.9, 1000};
    const RepeatView view = ViewOf(summary, ".");
    double area = 0;
    for (const HistogramBar& bar : view.chart.bars) {
        area += (bar.high - bar.low) * bar.height;
    }
    // Three of the four runs are on the chart, hence 3 / 4.
    EXPECT_DOUBLE_EQ(area, 0.75);
    // Two of four runs in a bar 0.5 wide: 2 / (4 * 0.5) = 1.
    EXPECT_DOUBLE_EQ(view.chart.bars.front().height, 2 / (4 * 0.5));
    EXPECT_GT(view.chart.bars.back().height, 0);
    ASSERT_FALSE(view.findings.empty());
    EXPECT_EQ(SourceText(view.findings[0]), "За краем графика, с R0 ≥ 24: прогонов 1.");
    // The shaded region starts at the critical value of chi^2(5) at a = 0.1.
    EXPECT_NEAR(view.chart.density.beyond.front().x, 9.236357, 1e-6);
    EXPECT_NEAR(view.chart.density.marked, 9.236357, 1e-6);
    // The vertical axis has to reach the tallest bar as well as the curve.
    EXPECT_GE(view.chart.density.y.high, view.chart.bars.front().height);
}

TEST(RepeatViewTest, UntestedRunsAndNoShareWithoutATest) {
    // With N = 0 every class expects nothing, so even all of them merged stay below 5 and no run
    // gets a merged test.
    const RepeatSummary summary = Repeated(3, 95, 0, 4, "0,1");
    const RepeatView view = ViewOf(summary, ",");
    // Zero of zero has no percentage; the second dash stands in its place.
    EXPECT_EQ(SourceText(view.rates[2].text),
              "С объединёнными классами: отвергнуто 0 из 0 — \u2014 при a = 0,1");
    ASSERT_EQ(view.findings.size(), 1u);
    EXPECT_EQ(SourceText(view.findings[0]), "Проверка с объединёнными классами невозможна в 4 "
                                            "прогонах из 4: все классы вместе ожидают меньше 5.");
}

TEST(RepeatViewTest, ReadsKAsAWholeNumberFromOneTo10000) {
    // Blanks around the number are dropped, but not inside it. Signs, fractions and exponents are
    // refused, and the last case is too large for 32 bits, so it must be refused rather than
    // wrapped into range.
    const std::vector<std::pair<const char*, std::optional<std::int32_t>>> cases = {
        {"1", 1},
        {"10000", 10000},
        {" 250\t", 250},
        {"0", std::nullopt},
        {"10001", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {"2.5", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"12 3", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ReadRepeatCount(text), expected) << "'" << text << "'";
    }
}

TEST(ConvergenceViewTest, TableAndChartsFollowTheCheckpoints) {
    LabSession session(12);
    session.Run(7, 1000, ",");
    const std::optional<ConvergenceView> view = ConvergenceViewOf(session);
    ASSERT_TRUE(view.has_value());
    const std::vector<ConvergencePoint> points = ConvergenceOf(session);
    ASSERT_EQ(view->table.rows.size(), points.size());
    // The last row is the run at N: the main window's P*(i), to its six decimals.
    const std::vector<std::string>& last = view->table.rows.back();
    EXPECT_EQ(last[0], "1000");
    for (std::size_t i = 0; i < kValueCount; ++i) {
        // Column 0 holds N, so the frequency of value i sits one column to the right.
        EXPECT_EQ(last[1 + i], session.Texts().expRes[1][i]) << "y = " << i;
    }
    EXPECT_EQ(last[8], "0,031623"); // 1/sqrt(1000)
    ASSERT_EQ(view->frequencies.lines.size(), 12u);
    // The x axis is logarithmic: N = 1000 is plotted at 3, while the labels show N itself.
    EXPECT_EQ(view->frequencies.lines[0].points.back(), (ChartPoint{3, points.back().pStar[0]}));
    EXPECT_TRUE(view->frequencies.lines[6].dashed);
    EXPECT_EQ(view->frequencies.lines[6].points.front().y, session.State().ProbTheor[0]);
    EXPECT_EQ(view->frequencies.x.labels, (std::vector<std::string>{"1", "10", "100", "1000"}));
    EXPECT_EQ(view->deviation.lines[0].points.back().y, points.back().b);

    // A run without draws has no checkpoints to show.
    LabSession none(12);
    none.Run(7, 0, ",");
    EXPECT_FALSE(ConvergenceViewOf(none).has_value());
}

TEST(ConvergenceViewTest, LogarithmFromBasicOperations) {
    for (const double n : {1.0, 2.0, 5.0, 7.0, 10.0, 20.0, 99999.0, 100000.0, 1.4999, 1.5}) {
        // The tolerance is absolute because the logarithm of 1 is 0.
        EXPECT_NEAR(ChartLog10(n), std::log10(n), 1e-14) << n;
    }
}

// Seed 78 at M = 10: draw 113 is r = 0, in no interval; the draw before it lands in one.
TEST(ReplayViewTest, PathThroughTheStaircaseOrAlongTheBottom) {
    LabSession session(78);
    session.Run(10, 300, ".");
    std::optional<DrawReplay> replay = DrawReplay::OfLastRun(session);
    ASSERT_TRUE(replay.has_value());
    // Advance returns the last draw it played, here draw 112, so the next single step is draw 113.
    const std::optional<ReplayedDraw> before = replay->Advance(112);
    ASSERT_TRUE(before && before->y >= 0);
    const ReplayView landed = ReplayViewOf(session, *replay);
    ASSERT_EQ(landed.chart.path.size(), 3u);
    EXPECT_EQ(landed.chart.path[2], (ChartPoint{static_cast<double>(before->y), 0}));
    // The line at height x meets the staircase where it climbs past x.
    const ExperimentState& state = session.State();
    // An interval excludes its lower bound and includes its upper one, so an x exactly on a step
    // belongs to the value below it.
    EXPECT_LT(ToDouble(state.DistrTheor[static_cast<std::size_t>(before->y)]), before->x);
    EXPECT_GE(ToDouble(state.DistrTheor[static_cast<std::size_t>(before->y) + 1]), before->x);
    EXPECT_EQ(landed.chart.value, before->y);
    EXPECT_TRUE(landed.counts.marked[static_cast<std::size_t>(before->y)]);

    const std::optional<ReplayedDraw> zero = replay->Advance(1);
    ASSERT_TRUE(zero.has_value());
    EXPECT_EQ(zero->r, 0u);
    const ReplayView nowhere = ReplayViewOf(session, *replay);
    EXPECT_FALSE(nowhere.chart.value.has_value());
    // With no value to drop to, the path ends at the right edge of the axis.
    EXPECT_EQ(nowhere.chart.path.back(), (ChartPoint{nowhere.chart.x.high, 0}));
    EXPECT_EQ(SourceText(nowhere.status).find("Испытание 113 из 300"), 0u);
    EXPECT_NE(SourceText(nowhere.status).find("не попадает ни в один интервал"), std::string::npos);
    for (const bool marked : nowhere.counts.marked) {
        EXPECT_FALSE(marked);
    }
}

TEST(ReplayViewTest, CountsGrowToTheRunsOwn) {
    LabSession session(4);
    session.Run(30, 500, ",");
    std::optional<DrawReplay> replay = DrawReplay::OfLastRun(session);
    // Asking for more draws than remain stops at the run's end and returns draw 500.
    const std::optional<ReplayedDraw> last = replay->Advance(10000);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->t, 500);
    const ReplayView view = ReplayViewOf(session, *replay);
    EXPECT_TRUE(view.finished);
    for (const auto& row : view.counts.rows) {
        // The count replayed so far has caught up with the run's final count.
        EXPECT_EQ(row[1], row[2]);
    }
    EXPECT_EQ(SourceText(view.progress), "Разыграно 500 из 500");
    EXPECT_FALSE(replay->Advance(1).has_value());
}

TEST(GeneratorTextTest, RoundTripsAndRefusesAnythingElse) {
    LabSession session(2024);
    session.Run(7, 777, ",");
    const BulkMt19937::SavedState saved = session.SavedGenerator();
    const std::string text = GeneratorText(saved);
    EXPECT_EQ(ReadGeneratorText(text), saved);
    EXPECT_TRUE(text.ends_with(" 777")) << "the words given out come last";
    const std::string withoutGiven = text.substr(0, text.rfind(' '));
    const std::string words624 = withoutGiven.substr(0, withoutGiven.rfind(' '));
    // Each text breaks one rule: a missing or extra field, a stray blank, a sign, or a number one
    // past its range, 2^32 for a word and 2^64 for the count given out.
    for (const std::string& bad :
         {withoutGiven, text + " 1", text + " ", " " + text, words624 + " 4294967296 777",
          words624 + " -1 777", words624 + " +1 777", words624 + "  1 777",
          withoutGiven + " 18446744073709551616", withoutGiven + " -777", std::string()}) {
        EXPECT_FALSE(ReadGeneratorText(bad).has_value()) << bad.substr(bad.size() - 20);
    }
}

} // namespace
} // namespace orvenna
