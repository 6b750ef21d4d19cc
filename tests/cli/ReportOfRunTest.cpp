#include "ReportOfRun.h"

#include "FormatReport.h"
#include "HypothesisCheck.h"

#include "ReportTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

namespace orvenna {
namespace {

using testing_support::ReadFixture;

// The worked run: M = 7, N = 100 with the counts 68, 28, 4, 0, 0, 0, shown with a comma.
struct WorkedRun {
    ExperimentState state;
    RunTexts texts;
};

WorkedRun MakeWorkedRun() {
    WorkedRun run;
    StartRun(run.state, 7, 100);
    run.texts = TabulateRun(run.state, AbsFreq{68, 28, 4, 0, 0, 0}, ",");
    return run;
}

// What the window shows after the worked run, checked or not, with `typed` in the box of a.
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

class ReportOfRunTest : public testing::TestWithParam<ShownCase> {};

TEST_P(ReportOfRunTest, CopiesWhatTheWindowShows) {
    const ShownCase& c = GetParam();
    WorkedRun run = MakeWorkedRun();
    std::optional<CheckOutcome> check;
    if (c.checked) {
        check = CheckHypothesis(run.state, c.typed, ",");
    }
    const ReportTexts texts = ReportOfRun(run.texts, check, c.typed);
    EXPECT_EQ(texts.rejectProb, c.typed);
    EXPECT_EQ(texts.expR0, c.r0);
    EXPECT_EQ(texts.probRecv, c.p0);
    EXPECT_EQ(texts.gaugeProgress, c.gauge);
    EXPECT_EQ(texts.run.expRes, run.texts.expRes);
    EXPECT_EQ(texts.run.distrRes, run.texts.distrRes);
    EXPECT_EQ(texts.run.statVals, run.texts.statVals);
    EXPECT_EQ(texts.run.maxFreqDif, "0,0103040902397");
    EXPECT_EQ(texts.run.maxDistrDif, "0,0103040902397");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportOfRunTest,
    testing::Values(ShownCase{"RunAndCheck", "0,1", true, "0,285409793", "0,985073075", 98},
                    // A run empties R0 and P0 and sets the gauge to 0; the box of a keeps its text.
                    ShownCase{"RunWithoutCheck", "0,1", false, "", "", 0},
                    // The check fell back to 0.1, yet the box still holds what was typed.
                    ShownCase{"CheckOfAnUnreadableA", "abc", true, "0,285409793", "0,985073075",
                              98},
                    ShownCase{"UncheckedUnreadableA", "abc", false, "", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportOfRunFileTest, WorkedRunGivesTheWorkedReports) {
    WorkedRun unchecked = MakeWorkedRun();
    EXPECT_EQ(FormatReport(unchecked.state, ReportOfRun(unchecked.texts, std::nullopt, "0,1")),
              ReadFixture("worked_report_short.ORV"));

    WorkedRun checked = MakeWorkedRun();
    const std::optional<CheckOutcome> check = CheckHypothesis(checked.state, "0,1", ",");
    EXPECT_EQ(FormatReport(checked.state, ReportOfRun(checked.texts, check, "0,1")),
              ReadFixture("worked_report_full.ORV"));
}

} // namespace
} // namespace orvenna
