#include "lab/session/Convergence.h"
#include "lab/session/DrawReplay.h"
#include "lab/session/RepeatedExperiment.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace orvenna {
namespace {

RepeatRequest Request(std::int32_t runs, std::int32_t m, std::int32_t n, bool autoCheck = true) {
    return {runs, {m, n, "0,1", ",", autoCheck}};
}

// A repeat of K is K presses of the run button: the same R0s in order, and the K-th run's report
// as the K-th press leaves it, checked or not.
TEST(RepeatTest, IsKPressesOfTheRunButton) {
    for (const bool autoCheck : {true, false}) {
        LabSession presses(4242);
        std::vector<double> r0;
        for (int press = 0; press < 25; ++press) {
            presses.Run(13, 700, ",");
            LabSession checked = presses;
            checked.CheckHypothesis("0,1");
            r0.push_back(checked.State().ChiR0);
            if (autoCheck) {
                presses = checked;
            }
        }
        RepeatedExperiment repeat(LabSession(4242), Request(25, 13, 700, autoCheck));
        EXPECT_TRUE(repeat.Advance(25));
        EXPECT_EQ(repeat.Summary().r0, r0);
        EXPECT_EQ(repeat.Finished().ReportBytes(), presses.ReportBytes());
        // And the generator goes on as after the presses.
        LabSession after = repeat.Finished();
        EXPECT_EQ(after.Run(7, 100, ","), presses.Run(7, 100, ","));
    }
}

// Done a few at a time, as a face does to show its progress, or all at once: the same.
TEST(RepeatTest, InSlicesTheSameAsAtOnce) {
    RepeatedExperiment atOnce(LabSession(1), Request(40, 50, 300));
    atOnce.Advance(40);
    RepeatedExperiment inSlices(LabSession(1), Request(40, 50, 300));
    int slices = 0;
    while (!inSlices.Advance(7)) {
        ++slices;
        EXPECT_EQ(inSlices.Done(), 7 * slices);
    }
    EXPECT_EQ(inSlices.Summary().r0, atOnce.Summary().r0);
    EXPECT_EQ(inSlices.Summary().rejectedTable, atOnce.Summary().rejectedTable);
    EXPECT_EQ(inSlices.Finished().ReportBytes(), atOnce.Finished().ReportBytes());
}

// A repeat given up halfway leaves the session as it was: its next run is a fresh one's.
TEST(RepeatTest, GivenUpItChangesNothing) {
    LabSession session(99);
    session.Run(7, 100, ",");
    const LabSession before = session;
    {
        RepeatedExperiment repeat(session, Request(1000, 7, 100000));
        repeat.Advance(3);
    }
    EXPECT_EQ(session.ReportBytes(), before.ReportBytes());
    LabSession untouched = before;
    EXPECT_EQ(session.Run(40, 1000, ","), untouched.Run(40, 1000, ","));
}

// The counts of each test, by hand: R0 rejects where P0 <= a, the exact P0 likewise, and the
// merged test where it can be made.
TEST(RepeatTest, CountsEachTestsRejections) {
    RepeatedExperiment repeat(LabSession(3), Request(60, 7, 3));
    repeat.Advance(60);
    const RepeatSummary& summary = repeat.Summary();
    EXPECT_EQ(summary.runs, 60);
    EXPECT_EQ(summary.a, 0.1);
    // Three draws never leave two classes with 5 expected.
    EXPECT_EQ(summary.mergedUntested, 60);
    EXPECT_EQ(summary.rejectedMerged, 0);
    int rejected = 0;
    LabSession replay(3);
    for (int run = 0; run < 60; ++run) {
        replay.Run(7, 3, ",");
        rejected += replay.CheckHypothesis("0,1")->accepted ? 0 : 1;
    }
    EXPECT_EQ(summary.rejectedTable, rejected);
}

// The page makes its repeat in a worker with a core of its own and takes in the last run from
// where it began: the same session as a repeat made here.
TEST(RepeatTest, LastRunTakenFromElsewhereIsTheSame) {
    RepeatedExperiment repeat(LabSession(77), Request(9, 20, 2000));
    repeat.Advance(9);
    LabSession page(77);
    TakeLastRun(page, repeat.LastRunStart(), Request(9, 20, 2000));
    EXPECT_EQ(page.ReportBytes(), repeat.Finished().ReportBytes());
    EXPECT_EQ(page.Run(7, 100, ","), LabSession(repeat.Finished()).Run(7, 100, ","));
}

TEST(ConvergenceTest, CheckpointsAreOneTwoFiveTimesPowersOfTenAndN) {
    EXPECT_EQ(Checkpoints(0), std::vector<std::int32_t>{});
    EXPECT_EQ(Checkpoints(1), std::vector<std::int32_t>{1});
    EXPECT_EQ(Checkpoints(7), (std::vector<std::int32_t>{1, 2, 5, 7}));
    EXPECT_EQ(Checkpoints(100), (std::vector<std::int32_t>{1, 2, 5, 10, 20, 50, 100}));
    EXPECT_EQ(Checkpoints(100000).size(), 16u);
}

// At n = N the run's own P* and B, to the last bit; before, the first n draws alone.
TEST(ConvergenceTest, EndsAtTheRunsOwnNumbers) {
    LabSession session(33);
    session.Run(7, 100, ",");
    const std::vector<ConvergencePoint> points = ConvergenceOf(session);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.back().n, 100);
    EXPECT_EQ(points.back().pStar, session.State().ProbExp);
    EXPECT_EQ(points.back().b, ToDouble(session.State().MaxDistrDif));
    // After one draw one frequency is 1 (or none, for a draw in no interval).
    double sum = 0;
    for (const double p : points.front().pStar) {
        sum += p;
    }
    EXPECT_TRUE(sum == 1 || sum == 0);

    LabSession opened(1);
    LabSession saver(33);
    saver.Run(7, 100, ",");
    opened.OpenReport(*saver.ReportBytes());
    EXPECT_TRUE(ConvergenceOf(opened).empty()) << "a report's draws are unknown";
}

// The replay draws the run again: its counts at the end are the run's, and the session's
// generator has not moved.
TEST(DrawReplayTest, DrawsTheRunAgainAndLeavesTheGenerator) {
    LabSession session(5);
    session.Run(1, 5000, ",");
    std::optional<DrawReplay> replay = DrawReplay::OfLastRun(session);
    ASSERT_TRUE(replay.has_value());
    int uncounted = 0;
    while (const std::optional<ReplayedDraw> draw = replay->Next()) {
        EXPECT_EQ(draw->r, draw->draw % 100001u);
        EXPECT_EQ(draw->x, draw->r / 100000.0);
        uncounted += draw->y < 0 ? 1 : 0;
    }
    EXPECT_EQ(replay->Done(), 5000);
    EXPECT_EQ(replay->Counts(), session.Counts());
    EXPECT_EQ(5000 - uncounted, session.Counts()[0] + session.Counts()[1] + session.Counts()[2] +
                                    session.Counts()[3] + session.Counts()[4] +
                                    session.Counts()[5]);
    LabSession fresh(5);
    fresh.Run(1, 5000, ",");
    EXPECT_EQ(session.Run(7, 10, ","), fresh.Run(7, 10, ","));
}

// "t r x y", tab-separated; y empty for a draw in no interval (r = 0 is in none).
TEST(DrawReplayTest, LinesOfTheFirstDraws) {
    LabSession session(33);
    session.Run(7, 100, ",");
    std::istringstream lines(DrawLines(session, 3));
    std::optional<DrawReplay> replay = DrawReplay::OfLastRun(session);
    for (int t = 1; t <= 3; ++t) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line));
        const ReplayedDraw draw = *replay->Next();
        std::string x = std::to_string(draw.r / 100000.0).substr(0, 7);
        x[1] = ',';
        EXPECT_EQ(line, std::to_string(t) + "\t" + std::to_string(draw.r) + "\t" + x + "\t" +
                            (draw.y < 0 ? "" : std::to_string(draw.y)));
    }
    std::string rest;
    EXPECT_FALSE(std::getline(lines, rest));
    EXPECT_EQ(DrawLines(session, 0), "");
}

} // namespace
} // namespace orvenna
