#include "lab/session/LabSession.h"

#include "tests/report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orvenna {
namespace {

using testing_support::ReadFixture;
using testing_support::SplitLines;

// Seed 33 draws the worked run: M = 7, N = 100 with the counts 68, 28, 4, 0, 0, 0.
constexpr std::uint32_t kWorkedSeed = 33;

// What the window shows after the worked run, checked or not, with `typed` read by the check.
struct ShownCase {
    const char* name;
    const char* typed;
    bool checked;
    const char* r0;
    const char* p0;
    int gauge;
};

void PrintTo(const ShownCase& c, std::ostream* os) {
    *os << c.name;
}

class ReportBytesTest : public testing::TestWithParam<ShownCase> {};

// The report copies the texts the window shows: the run's cells, and the check's a as it was
// typed, R0, P0 and gauge.
TEST_P(ReportBytesTest, CopyWhatTheWindowShows) {
    const ShownCase& c = GetParam();
    LabSession session(kWorkedSeed);
    session.Run(7, 100, ",");
    if (c.checked) {
        session.CheckHypothesis(c.typed);
    }
    const std::vector<std::string> lines = SplitLines(*session.ReportBytes());
    ASSERT_EQ(lines.size(), c.checked ? 34u : 27u);
    EXPECT_EQ(lines[24], "A = max |P(i)-P*(i)| = 0,0103040902397;");
    EXPECT_EQ(lines[25], "B = max |F(y)-F*(y)| = 0,0103040902397;");
    if (c.checked) {
        EXPECT_EQ(lines[28],
                  std::string("Probability of Rejecting Hypothesis - a = ") + c.typed + ";");
        EXPECT_EQ(lines[30],
                  std::string("Observed Crete Value ---------------- R0 = ") + c.r0 + ";");
        EXPECT_EQ(lines[31], std::string("Hypothesis Recive Probability ------- P0 = ") + c.p0 +
                                 " (" + std::to_string(c.gauge) + "%);");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportBytesTest,
    testing::Values(ShownCase{"RunAndCheck", "0,1", true, "0,285409793", "0,985073075", 98},
                    // A run empties R0 and P0; without a check the box of a is not written.
                    ShownCase{"RunWithoutCheck", "0,1", false, "", "", 0},
                    // The check fell back to 0.1, and the report keeps what was typed.
                    ShownCase{"CheckOfAnUnreadableA", "abc", true, "0,285409793", "0,985073075",
                              98},
                    ShownCase{"UncheckedUnreadableA", "abc", false, "", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportBytesFileTest, WorkedRunGivesTheWorkedReports) {
    LabSession session(kWorkedSeed);
    EXPECT_FALSE(session.ReportBytes().has_value()) << "no report before the first run";
    session.Run(7, 100, ",");
    EXPECT_EQ(session.ReportBytes(), ReadFixture("worked_report_short.ORV"));
    session.CheckHypothesis("0,1");
    EXPECT_EQ(session.ReportBytes(), ReadFixture("worked_report_full.ORV"));
}

// A report whose a is not the one its decision was made with would contradict itself: the report
// carries the a of the last check, whatever was typed since, and so reads back as consistent.
TEST(ReportBytesFileTest, TheAOfTheCheckStandsAboveItsDecision) {
    LabSession session(kWorkedSeed);
    session.Run(7, 100, ",");
    session.CheckHypothesis("0,1");
    const std::string checked = *session.ReportBytes();
    EXPECT_EQ(SplitLines(checked)[28], "Probability of Rejecting Hypothesis - a = 0,1;");

    // At a = 0,99 the same run would be rejected; nothing typed is checked until the check runs.
    session.CheckHypothesis("0,99");
    const std::string rejected = *session.ReportBytes();
    EXPECT_EQ(SplitLines(rejected)[28], "Probability of Rejecting Hypothesis - a = 0,99;");
    EXPECT_EQ(SplitLines(rejected)[32], "CONCLUSION: Hypothesis is REJECTED;");

    for (const std::string& report : {checked, rejected}) {
        LabSession reader(0);
        const ReportVerdict verdict = reader.OpenReport(report);
        const auto* opened = std::get_if<OpenedReport>(&verdict);
        ASSERT_NE(opened, nullptr);
        EXPECT_FALSE(opened->difference.has_value()) << report;
    }
}

// A new run clears the check: its report has no check section until the next check.
TEST(ReportBytesFileTest, ARunAfterACheckLeavesTheCheckOut) {
    LabSession session(kWorkedSeed);
    session.Run(7, 100, ",");
    session.CheckHypothesis("0,1");
    session.Run(7, 100, ",");
    EXPECT_FALSE(session.Check().has_value());
    EXPECT_EQ(SplitLines(*session.ReportBytes()).size(), 27u);
}

} // namespace
} // namespace orvenna
