/*
 * Reads finished reports back with ReadReport and compares the recovered experiment with the
 * values that the report was made from. It also checks how SplitFileLines records the ending of
 * each line.
 */
#include "report/ReadReport.h"

#include "tests/report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

namespace orvenna {
namespace {

using testing_support::FullReport;
using testing_support::ReadFixture;
using testing_support::WithLine;

TEST(ReadReportTest, WorkedReportGivesItsExperiment) {
    const auto read = ReadReport(FullReport());
    // ReadReport returns a variant, and std::get would throw if it held the other alternative, so
    // the test stops here first.
    ASSERT_TRUE(std::holds_alternative<ReportContents>(read));
    ReportContents expected;
    expected.mCount = 7;
    expected.testCount = 100;
    expected.counts = {68, 28, 4, 0, 0, 0};
    expected.separator = ",";
    expected.rejectText = "0,1";
    EXPECT_EQ(std::get<ReportContents>(read), expected);

    const auto shortRead = ReadReport(ReadFixture("worked_report_short.ORV"));
    ASSERT_TRUE(std::holds_alternative<ReportContents>(shortRead));
    // The short report has no hypothesis test section, so the field must be an empty optional, not
    // an empty string.
    expected.rejectText.reset();
    EXPECT_EQ(std::get<ReportContents>(shortRead), expected);
}

TEST(ReadReportTest, RejectTextKeepsItsOwnSemicolons) {
    // WithLine counts lines from one: this is the line that the formatter's tests find at index
    // 28. Only the closing semicolon belongs to the line's form.
    const auto read = ReadReport(WithLine(
        FullReport(), 29, std::string("Probability of Rejecting Hypothesis - a = 0;5 x;")));
    ASSERT_TRUE(std::holds_alternative<ReportContents>(read));
    EXPECT_EQ(std::get<ReportContents>(read).rejectText, std::optional<std::string>("0;5 x"));
}

TEST(ReadReportTest, SplitLinesKeepsHowEachLineEnded) {
    const auto lines = SplitFileLines("a\r\nb\nc\r");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "a");
    EXPECT_TRUE(lines[0].crlf && lines[0].terminated);
    EXPECT_EQ(lines[1].text, "b");
    EXPECT_TRUE(!lines[1].crlf && lines[1].terminated);
    EXPECT_EQ(lines[2].text, "c");
    // The flags are independent: crlf says that a CR ended the text, terminated that an LF
    // followed. Here the input stops after the CR.
    EXPECT_TRUE(lines[2].crlf && !lines[2].terminated);
}

} // namespace
} // namespace orvenna
