#include "lab/power/PowerExperiment.h"
#include "lab/session/LabSession.h"
#include "lab/session/RepeatedExperiment.h"
#include "model/chisquare/HypothesisCheck.h"
#include "model/experiment/ExperimentRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace orvenna {
namespace {

PowerRequest Request(std::int32_t m, std::int32_t trueM, std::int32_t n, std::int32_t runs,
                     std::string rejectText = "0,1") {
    return {m, trueM, n, runs, std::move(rejectText), ","};
}

PowerCounts Made(const BulkMt19937& start, const PowerRequest& request) {
    PowerExperiment experiment(start, request);
    EXPECT_TRUE(experiment.Advance(request.runs));
    return experiment.Counts();
}

struct RepeatCase {
    const char* name;
    std::int32_t m;
    std::int32_t n;
    std::int32_t runs;
    std::uint32_t seed;
    const char* rejectText;
};

// At M' = M the hypothesis is true and the power is the repeat's rejection rate: the same runs
// from the same place of the generator, each test rejecting the same ones. The cases reach
// sparse classes (M = 1, 95), an untestable merged test (N = 3), N = 0 and a strict a.
TEST(PowerExperimentTest, AtTheTestedMItIsTheRepeat) {
    const RepeatCase cases[] = {
        {"Seven", 7, 100, 200, 4242, "0,1"},
        {"SmallestM", 1, 1000, 50, 1, "0,1"},
        {"LargestM", 95, 300, 80, 77, "0,05"},
        {"ThreeDraws", 7, 3, 60, 3, "0,1"},
        {"NoDraws", 50, 0, 5, 9, "0,1"},
        {"Half", 50, 2000, 40, 2718281828, "0,01"},
        {"SparseTable", 3, 37, 300, 12345, "0,05"},
    };
    for (const RepeatCase& c : cases) {
        RepeatedExperiment repeat(LabSession(c.seed),
                                  {c.runs, {c.m, c.n, c.rejectText, ",", true}});
        ASSERT_TRUE(repeat.Advance(c.runs));
        const RepeatSummary& summary = repeat.Summary();
        const PowerCounts power =
            Made(PowerStart(LabSession(c.seed)), Request(c.m, c.m, c.n, c.runs, c.rejectText));
        EXPECT_EQ(power.runs, summary.runs) << c.name;
        EXPECT_EQ(power.a, summary.a) << c.name;
        EXPECT_EQ(power.rejectedTable, summary.rejectedTable) << c.name;
        EXPECT_EQ(power.rejectedExact, summary.rejectedExact) << c.name;
        EXPECT_EQ(power.rejectedMerged, summary.rejectedMerged) << c.name;
        EXPECT_EQ(power.mergedUntested, summary.mergedUntested) << c.name;
    }
}

// After a run the power starts where that run began, so the first of its runs at M' = M is the
// run the window shows; a run at M' checked at M is what the window's run at M' and a check
// against M's P(i) decide.
TEST(PowerExperimentTest, EachRunIsARunAtTrueMCheckedAtM) {
    const struct {
        std::int32_t m;
        std::int32_t trueM;
        std::int32_t n;
        std::uint32_t seed;
    } cases[] = {{7, 7, 100, 5}, {7, 9, 100, 5},  {7, 8, 40, 11}, {30, 25, 500, 6},
                 {3, 1, 200, 8}, {95, 90, 60, 2}, {1, 2, 1000, 3}};
    for (const auto& c : cases) {
        const std::string where = "M = " + std::to_string(c.m) +
                                  ", M' = " + std::to_string(c.trueM) +
                                  ", N = " + std::to_string(c.n);
        LabSession session(c.seed);
        session.Run(c.m, 10, ","); // an earlier run that the power does not repeat
        LabSession shown = session;
        shown.Run(c.trueM, c.n, ",");
        // The run at M' taken to M's P(i) and checked there.
        ExperimentState atM;
        StartRun(atM, c.m, c.n);
        TabulateRun(atM, shown.Counts(), ",");
        const std::optional<CheckOutcome> check = CheckHypothesis(atM, "0,1", ",");
        ASSERT_TRUE(check) << where;

        // The power after that run begins where the run began.
        const PowerCounts power = Made(PowerStart(shown), Request(c.m, c.trueM, c.n, 1));
        EXPECT_EQ(power.rejectedTable, check->accepted ? 0 : 1) << where;
        EXPECT_EQ(power.runs, 1) << where;
    }
}

// A true M far from the tested one is found by every test in every run, whatever N beyond a few
// hundred; one next to it, at small N, mostly is not.
TEST(PowerExperimentTest, FarFromMEveryRunRejects) {
    const PowerCounts far = Made(PowerStart(LabSession(1)), Request(10, 30, 500, 100));
    EXPECT_EQ(far.rejectedTable, 100);
    EXPECT_EQ(far.rejectedExact, 100);
    EXPECT_EQ(far.rejectedMerged, 100);
    const PowerCounts near = Made(PowerStart(LabSession(1)), Request(50, 51, 30, 100));
    EXPECT_LT(near.rejectedTable, 50);
}

// A refused a is taken as 0.1, as the window's check takes it.
TEST(PowerExperimentTest, RefusedAIsTheDefault) {
    EXPECT_EQ(Made(PowerStart(LabSession(1)), Request(7, 8, 10, 1, "abc")).a, 0.1);
    EXPECT_EQ(Made(PowerStart(LabSession(1)), Request(7, 8, 10, 1, "1,5")).a, 0.1);
    EXPECT_EQ(Made(PowerStart(LabSession(1)), Request(7, 8, 10, 1, "0,05")).a, 0.05);
}

// The curve's M' are 21 neighbours of M within 1..95, M among them, shifted at the edges.
TEST(PowerExperimentTest, TrueMWindowStaysInTheRange) {
    const struct {
        std::int32_t m;
        std::int32_t first;
    } cases[] = {{1, 1}, {5, 1}, {11, 1}, {12, 2}, {50, 40}, {85, 75}, {90, 75}, {95, 75}};
    for (const auto& c : cases) {
        const std::vector<std::int32_t> values = TrueMValues(c.m);
        ASSERT_EQ(values.size(), static_cast<std::size_t>(kPowerCurvePoints)) << c.m;
        EXPECT_EQ(values.front(), c.first) << c.m;
        EXPECT_EQ(values.back(), c.first + kPowerCurvePoints - 1) << c.m;
        EXPECT_NE(std::find(values.begin(), values.end(), c.m), values.end()) << c.m;
    }
}

// The curve's N are 10^(1 + j/5) to the nearest whole number, from 10 to 100000.
TEST(PowerExperimentTest, TestCountsAreLogarithmicallySpaced) {
    const std::vector<std::int32_t> values = TestCountValues();
    ASSERT_EQ(values.size(), static_cast<std::size_t>(kPowerCurvePoints));
    for (std::size_t j = 0; j < values.size(); ++j) {
        EXPECT_EQ(values[j], std::lround(std::pow(10.0, 1.0 + static_cast<double>(j) / 5)))
            << "j = " << j;
    }
}

// The study made a few runs at a time, as a face shows its progress, is the study made at once,
// and each of its points is the experiment made alone from the same start.
TEST(PowerExperimentTest, StudyInSlicesIsEachPointAlone) {
    const BulkMt19937 start = PowerStart(LabSession(31));
    const PowerRequest request = Request(20, 23, 50, 4);
    PowerStudy study(start, request);
    EXPECT_EQ(study.Total(), 4 * (1 + 2 * kPowerCurvePoints));
    std::int64_t before = 0;
    while (!study.Advance(3)) {
        EXPECT_EQ(study.Done(), before + 3);
        before = study.Done();
    }
    EXPECT_EQ(study.Done(), study.Total());
    const PowerStudyResult result = study.Result();
    const auto same = [](const PowerCounts& a, const PowerCounts& b) {
        return a.m == b.m && a.trueM == b.trueM && a.n == b.n && a.runs == b.runs &&
               a.rejectedTable == b.rejectedTable && a.rejectedExact == b.rejectedExact &&
               a.rejectedMerged == b.rejectedMerged && a.mergedUntested == b.mergedUntested;
    };
    EXPECT_TRUE(same(result.point, Made(start, request)));
    ASSERT_EQ(result.overTrueM.size(), static_cast<std::size_t>(kPowerCurvePoints));
    ASSERT_EQ(result.overTestCount.size(), static_cast<std::size_t>(kPowerCurvePoints));
    for (const PowerCounts& point : result.overTrueM) {
        EXPECT_TRUE(same(point, Made(start, Request(20, point.trueM, 50, 4)))) << point.trueM;
    }
    for (const PowerCounts& point : result.overTestCount) {
        EXPECT_TRUE(same(point, Made(start, Request(20, 23, point.n, 4)))) << point.n;
    }
}

} // namespace
} // namespace orvenna
