/*
 * Checks that a link made from a lab session leads back to the same session. LinkOf writes the
 * session's seed and place in the generator together with the shown controls, ReadPageAddress
 * parses the query, and SessionAt builds a new session by drawing again from that seed. The
 * parameterized test compares the report bytes of both sessions. The other tests take the sessions
 * whose run cannot be carried: none made yet, a report opened from bytes, or too many draws before
 * it.
 */
#include "lab/session/ExperimentLink.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orvenna {
namespace {

// The address part of a link the page hands out.
PageAddress AddressIn(const std::string& link) {
    // The question mark stays in the text given to ReadPageAddress; a link without one gives a
    // default address.
    const auto query = link.find('?');
    return query == std::string::npos ? PageAddress{} : ReadPageAddress(link.substr(query));
}

// The automatic check is off here even where a case's run was made with it on, so a check in the
// opened session must come from the student's session and not from this control.
ShownControls Controls(std::int32_t m, std::int32_t n, std::string rejectText) {
    ShownControls controls;
    controls.m = m;
    controls.n = n;
    controls.rejectText = std::move(rejectText);
    controls.chartMode = ChartMode::DistributionFunctions;
    controls.autoCheck = false;
    controls.language = "en";
    return controls;
}

// A student's session: runs pressed one after another, then maybe a check at a text of a typed
// after the last run; the link must bring back the last run with its check as shown.
struct SessionCase {
    const char* name;
    int runsBefore;
    bool autoCheck;
    const char* rejectAtRun;
    const char* checkedAfter; // nullptr: no check pressed after the run
    // The text standing in the controls when the link is made. Where it differs from the a of the
    // check, the check must still come back at its own a.
    const char* typedAfterwards;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SessionCase.
void PrintTo(const SessionCase& c, std::ostream* os) {
    *os << c.name;
}

class ExperimentLinkTest : public testing::TestWithParam<SessionCase> {};

TEST_P(ExperimentLinkTest, OpensToTheSameReportByteForByte) {
    const SessionCase& c = GetParam();
    LabSession student(2024, 30, 1000, ",");
    RunPress press{17, 250, c.rejectAtRun, ",", c.autoCheck};
    for (int run = 0; run < c.runsBefore; ++run) {
        // M and N differ from those of the pressed run, so replaying the wrong run would show.
        // Each of these runs takes 333 draws, one per test: three of them put the last run at draw
        // 999.
        student.PressRun({40, 333, "0,1", ",", true});
    }
    student.PressRun(press);
    if (c.checkedAfter != nullptr) {
        student.CheckHypothesis(c.checkedAfter);
    }

    const ExperimentLink made =
        LinkOf("orvenna.html", student, Controls(17, 250, c.typedAfterwards), true);
    const PageAddress address = AddressIn(made.link);
    EXPECT_TRUE(address.run);
    EXPECT_EQ(address.drawsBefore, 333u * c.runsBefore);
    EXPECT_EQ(address.chartMode, ChartMode::DistributionFunctions);
    EXPECT_EQ(address.language, "en");

    // The 7 differs from the student's seed, so finding 2024 below shows that the seed came from
    // the link.
    const LabSession opened = SessionAt(address, 7, ",");
    EXPECT_EQ(opened.Seed(), 2024u);
    EXPECT_EQ(opened.Counts(), student.Counts());
    EXPECT_EQ(opened.Check().has_value(), student.Check().has_value());
    // Two sessions without a report would compare equal, so the student's must exist first.
    ASSERT_TRUE(student.ReportBytes());
    EXPECT_EQ(opened.ReportBytes(), student.ReportBytes());
    // The opened page goes on drawing where the student's would.
    EXPECT_EQ(opened.Drawn(), student.Drawn());
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, ExperimentLinkTest,
    testing::Values(SessionCase{"TheFirstRunChecked", 0, true, "0,05", nullptr, "0,05"},
                    SessionCase{"AfterThreeRuns", 3, true, "0,01", nullptr, "0,01"},
                    SessionCase{"NotChecked", 1, false, "0,05", nullptr, "0,2"},
                    SessionCase{"CheckedByHandThenATypedAgain", 2, false, "0,3", "0,05", "0,9"},
                    // A wrong a is checked at the default again, its message and all.
                    SessionCase{"AWrongA", 1, true, "abc", nullptr, "abc"}));

TEST(ExperimentLink, BeforeTheFirstRunCarriesTheControlsAndNoRun) {
    LabSession session(99, 30, 1000, ",");
    const ExperimentLink made = LinkOf("p.html", session, Controls(12, 345, "0,2"), false);
    // The whole text is compared, which fixes the names and order of the parameters. M and N are
    // the controls' 12 and 345, not the session's 30 and 1000, and the comma in a is escaped as
    // %2C.
    EXPECT_EQ(made.link, "p.html?seed=99&m=12&n=345&a=0%2C2&mode=functions&auto=0&lang=en&draws=0");
    const LabSession opened = SessionAt(AddressIn(made.link), 7, ",");
    EXPECT_EQ(opened.State().MCount, 12);
    EXPECT_EQ(opened.State().TestCount, 345);
    EXPECT_FALSE(opened.RunStart());
    EXPECT_FALSE(opened.ReportBytes());
}

// The counts on show came from the bytes and not from the teacher's generator, so there is no run
// to replay. The place is the one after the teacher's own 77 draws, whereas a link with a run
// gives the place before that run.
TEST(ExperimentLink, AnOpenedReportCarriesTheGeneratorsPlaceNotItsCounts) {
    LabSession student(5, 30, 1000, ",");
    student.PressRun({30, 1000, "0,1", ",", true});
    const std::string bytes = *student.ReportBytes();

    LabSession teacher(5, 30, 1000, ",");
    teacher.PressRun({20, 77, "0,1", ",", true});
    ASSERT_TRUE(std::holds_alternative<OpenedReport>(teacher.OpenReport(bytes)));
    const PageAddress address =
        AddressIn(LinkOf("p.html", teacher, Controls(30, 1000, "0,1"), true).link);
    EXPECT_FALSE(address.run);
    EXPECT_EQ(address.drawsBefore, 77u);
}

TEST(ExperimentLink, ARunBeyondTheDrawsALinkPassesOverIsLeftOutAndSaysSo) {
    LabSession session(1, 30, 1000, ",");
    // One draw past the limit is the smallest place at which the run has to be dropped; the
    // controls are still carried.
    session.SkipDraws(kMaxDrawsBefore + 1);
    session.PressRun({30, 10, "0,1", ",", true});
    const ExperimentLink made = LinkOf("p.html", session, Controls(30, 10, "0,1"), true);
    const PageAddress address = AddressIn(made.link);
    EXPECT_FALSE(address.run);
    EXPECT_FALSE(address.check);
    EXPECT_FALSE(address.drawsBefore);
    EXPECT_EQ(address.mCount, 30);
    ASSERT_EQ(made.message.arguments.size(), 2u);
    // The link is the second argument of this message, but the first in the two messages of the
    // next test.
    EXPECT_EQ(made.message.arguments[1].plain, made.link);
    EXPECT_NE(SourceText(made.message).find("100000000"), std::string::npos);
}

TEST(ExperimentLink, TheMessageSaysWhetherTheLinkWasCopied) {
    LabSession session(1);
    const ExperimentLink copied = LinkOf("p.html", session, Controls(30, 10, "0,1"), true);
    const ExperimentLink byHand = LinkOf("p.html", session, Controls(30, 10, "0,1"), false);
    EXPECT_NE(copied.message.source, byHand.message.source);
    EXPECT_EQ(copied.message.arguments.at(0).plain, copied.link);
    EXPECT_EQ(byHand.message.arguments.at(0).plain, byHand.link);
}

} // namespace
} // namespace orvenna
