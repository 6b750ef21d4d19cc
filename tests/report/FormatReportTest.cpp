/*
 * Compares the text that FormatReport builds from an experiment state and its ready-made texts
 * with two stored reports, then with single expected lines. Each test starts from a fresh
 * MakeWorkedCase, changes one or a few fields, formats the report and looks at the lines those
 * fields should reach. Line numbers in the checks are zero-based indexes into the result of
 * SplitLines, so they all shift if the report gains or loses a line above them. The checks on the
 * hypothesis test's lines also need ChkDone to be set, because without it those lines are absent.
 */
#include "report/FormatReport.h"

#include "tests/report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace orvenna {
namespace {

using testing_support::ReadFixture;
using testing_support::SplitLines;

// The worked case: M = 7, N = 100 with the counts 68, 28, 4, 0, 0, 0, shown with a comma,
// followed by a test that accepted the hypothesis.
struct WorkedCase {
    ExperimentState state;
    ReportTexts texts;
};

// The grid texts come from TabulateRun and not from literals, so the byte-for-byte tests cover
// tabulating and formatting together. The three texts of the hypothesis test and the gauge value
// are set by hand.
WorkedCase MakeWorkedCase() {
    WorkedCase worked;
    StartRun(worked.state, 7, 100);
    // StartRun must come first, as the table is computed from the state it sets up. The counts add
    // up to N: 68 + 28 + 4 = 100.
    worked.texts.run = TabulateRun(worked.state, AbsFreq{68, 28, 4, 0, 0, 0}, ",");
    worked.texts.rejectProb = "0,1";
    worked.texts.expR0 = "0,285409793";
    worked.texts.probRecv = "0,985073075";
    worked.texts.gaugeProgress = 98;
    worked.state.ChkDone = true;
    worked.state.HypReceived = true;
    return worked;
}

TEST(FormatReportTest, WorkedRunAndTestByteForByte) {
    const WorkedCase worked = MakeWorkedCase();
    const std::string expected = ReadFixture("worked_report_full.ORV");
    // The size is checked first to catch a damaged fixture: if its CR LF pairs were turned into
    // LF, it would lose one byte for each line, and the comparison below would blame the
    // formatter.
    ASSERT_EQ(expected.size(), 1769u);
    EXPECT_EQ(FormatReport(worked.state, worked.texts), expected);
}

TEST(FormatReportTest, WithoutTestSinceTheRunEndsAfterTheDeviations) {
    WorkedCase worked = MakeWorkedCase();
    worked.state.ChkDone = false; // a run clears it; the test's texts must then be left out
    const std::string expected = ReadFixture("worked_report_short.ORV");
    ASSERT_EQ(expected.size(), 1439u);
    EXPECT_EQ(FormatReport(worked.state, worked.texts), expected);
}

TEST(FormatReportTest, EveryLineEndsWithCrLfAndTheCountFollowsTheTestFlag) {
    WorkedCase worked = MakeWorkedCase();
    for (const bool checked : {false, true}) {
        worked.state.ChkDone = checked;
        const std::string report = FormatReport(worked.state, worked.texts);
        // Without this, a report shorter than four bytes would make size() - 4 wrap around and
        // substr throw.
        ASSERT_GE(report.size(), 4u);
        EXPECT_EQ(report.substr(report.size() - 4), "\r\n\r\n") << "ends with an empty line";
        const std::vector<std::string> lines = SplitLines(report);
        // The hypothesis test adds seven lines. SplitLines yields no extra element after the final
        // CR LF, so the last element here is the report's own empty line.
        EXPECT_EQ(lines.size(), checked ? 34u : 27u);
        EXPECT_EQ(lines.back(), "");
    }
}

struct ParameterCase {
    const char* name;
    std::int32_t m;
    std::int32_t n;
    const char* winLine;
    const char* testsLine;
};

// GoogleTest finds this overload through the type's namespace and then prints the case's name in
// place of the struct's raw bytes.
void PrintTo(const ParameterCase& c, std::ostream* os) {
    *os << c.name;
}

class ParameterLinesTest : public testing::TestWithParam<ParameterCase> {};

// Only the state is changed while the tables stay those of 7 and 100, so the two lines must take
// their numbers from MCount and TestCount. The value 100000 has to appear without a grouping mark
// or exponent.
TEST_P(ParameterLinesTest, MAndNInPlainDecimal) {
    WorkedCase worked = MakeWorkedCase();
    worked.state.MCount = GetParam().m;
    worked.state.TestCount = GetParam().n;
    const std::vector<std::string> lines = SplitLines(FormatReport(worked.state, worked.texts));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], GetParam().winLine);
    EXPECT_EQ(lines[2], GetParam().testsLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterLinesTest,
    testing::Values(ParameterCase{"Smallest", 1, 0, "  * Win tickets count: 1 of 100; ",
                                  "  * A Number of tests: 0; "},
                    ParameterCase{"Largest", 95, 100000, "  * Win tickets count: 95 of 100; ",
                                  "  * A Number of tests: 100000; "}),
    [](const auto& info) { return std::string(info.param.name); });

struct CountCellCase {
    const char* name;
    const char* text;
    const char* line; // line 8 with the text in column y = 0, the worked counts elsewhere
};

void PrintTo(const CountCellCase& c, std::ostream* os) {
    *os << c.name;
}

class CountPaddingTest : public testing::TestWithParam<CountCellCase> {};

// A cell is filled with blanks on the right up to eight characters: "4" gets seven and "12345678"
// none. Nine characters are kept whole, which pushes the rest of the line one place to the right.
TEST_P(CountPaddingTest, CountCellFilledUpToEightNeverCut) {
    WorkedCase worked = MakeWorkedCase();
    // Row 0 of expRes holds the counts and the second index is the column y.
    worked.texts.run.expRes[0][0] = GetParam().text;
    const std::vector<std::string> lines = SplitLines(FormatReport(worked.state, worked.texts));
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[7], GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountPaddingTest,
    testing::Values(
        CountCellCase{
            "OneCharacter", "4",
            "n(i):        | 4        | 28       | 4        | 0        | 0        | 0        | "},
        CountCellCase{
            "TwoCharacters", "28",
            "n(i):        | 28       | 28       | 4        | 0        | 0        | 0        | "},
        CountCellCase{
            "SixCharacters", "100000",
            "n(i):        | 100000   | 28       | 4        | 0        | 0        | 0        | "},
        CountCellCase{
            "Empty", "",
            "n(i):        |          | 28       | 4        | 0        | 0        | 0        | "},
        CountCellCase{
            "EightCharacters", "12345678",
            "n(i):        | 12345678 | 28       | 4        | 0        | 0        | 0        | "},
        CountCellCase{
            "NineCharacters", "123456789",
            "n(i):        | 123456789 | 28       | 4        | 0        | 0        | 0        | "}),
    [](const auto& info) { return std::string(info.param.name); });

// The fill to eight belongs to the count row alone. An empty text elsewhere leaves just the fixed
// characters around it, so the columns of that line no longer align.
TEST(FormatReportTest, EmptyTextsOutsideTheCountRowAreNotFilled) {
    WorkedCase worked = MakeWorkedCase();
    worked.texts.run.expRes[1][0] = "";
    // The distribution rows have seven cells against six in expRes, so index 6 is the last one.
    worked.texts.run.distrRes[2][6] = "";
    worked.texts.run.statVals[2] = "";
    worked.texts.run.maxDistrDif = "";
    const std::vector<std::string> lines = SplitLines(FormatReport(worked.state, worked.texts));
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[8],
              "P*(i):       |  | 0,280000 | 0,040000 | 0,000000 | 0,000000 | 0,000000 | ");
    EXPECT_EQ(lines[17],
              "|F(y)-F*(y)|:| 0,0000 | 0,0103 | 0,0018 | 0,0020 | 0,0000 | 0,0000 |  | ");
    // The five blanks in the third cell are fixed text of the line. The neighbours follow from the
    // counts: 0,3600000 is (28 * 1 + 4 * 2) / 100, and 0,3104000 is (28 * 1 + 4 * 4) / 100 - 0.36
    // * 0.36.
    EXPECT_EQ(lines[22], "0,3500000 | 0,3600000 |     | 0,3123485 | 0,3104000 | 0,0019485    |");
    EXPECT_EQ(lines[25], "B = max |F(y)-F*(y)| = ;");
}

// Copied texts reach the file as their bytes: a "%" is not a format and a UTF-8 text is not
// recoded.
using CopiedTextField = std::string ReportTexts::*;

// The pointer to member names the text to replace, which lets one test body serve several fields
// of ReportTexts.
struct CopiedTextCase {
    const char* name;
    CopiedTextField field;
    const char* text;
    std::size_t lineIndex;
    const char* line;
};

void PrintTo(const CopiedTextCase& c, std::ostream* os) {
    *os << c.name;
}

class CopiedTextTest : public testing::TestWithParam<CopiedTextCase> {};

TEST_P(CopiedTextTest, WrittenUnchanged) {
    WorkedCase worked = MakeWorkedCase();
    // The member access on GetParam() binds tighter than the pointer-to-member operator, so no
    // parentheses are needed around it.
    worked.texts.*GetParam().field = GetParam().text;
    const std::vector<std::string> lines = SplitLines(FormatReport(worked.state, worked.texts));
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[GetParam().lineIndex], GetParam().line);
}

// If a text were used as a printf format, "%s" and "%n" would read arguments that were never
// passed, and "%%" would shrink to one sign. The last case ends in a two-byte UTF-8 character, and
// both bytes must come out as they went in.
INSTANTIATE_TEST_SUITE_P(
    Cases, CopiedTextTest,
    testing::Values(CopiedTextCase{"PercentInRejectProb", &ReportTexts::rejectProb, "50%", 28,
                                   "Probability of Rejecting Hypothesis - a = 50%;"},
                    CopiedTextCase{"FormatDirectivesInRejectProb", &ReportTexts::rejectProb,
                                   "%d%s%n", 28,
                                   "Probability of Rejecting Hypothesis - a = %d%s%n;"},
                    CopiedTextCase{"FormatDirectivesInR0", &ReportTexts::expR0, "%s%%", 30,
                                   "Observed Crete Value ---------------- R0 = %s%%;"},
                    CopiedTextCase{"FormatDirectivesInP0", &ReportTexts::probRecv, "%n%x", 31,
                                   "Hypothesis Recive Probability ------- P0 = %n%x (98%);"},
                    CopiedTextCase{"Utf8InRejectProb", &ReportTexts::rejectProb, "0,1\xD0\xB6", 28,
                                   "Probability of Rejecting Hypothesis - a = 0,1\xD0\xB6;"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatReportTest, PercentInGridTextsPassesThrough) {
    WorkedCase worked = MakeWorkedCase();
    // This cell is in the count row, so the two characters are still filled up with six blanks.
    worked.texts.run.expRes[0][5] = "%n";
    worked.texts.run.maxFreqDif = "%s%d";
    const std::vector<std::string> lines = SplitLines(FormatReport(worked.state, worked.texts));
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[7],
              "n(i):        | 68       | 28       | 4        | 0        | 0        | %n       | ");
    EXPECT_EQ(lines[24], "A = max |P(i)-P*(i)| = %s%d;");
}

struct GaugeCase {
    const char* name;
    int progress;
    const char* line;
};

void PrintTo(const GaugeCase& c, std::ostream* os) {
    *os << c.name;
}

class GaugeLineTest : public testing::TestWithParam<GaugeCase> {};

// The percentage is taken from gaugeProgress and not worked out from the probability text: with
// progress 0 the line still says 0,985073075, followed by (0%).
TEST_P(GaugeLineTest, ProgressInPlainDecimal) {
    WorkedCase worked = MakeWorkedCase();
    worked.texts.gaugeProgress = GetParam().progress;
    const std::vector<std::string> lines = SplitLines(FormatReport(worked.state, worked.texts));
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[31], GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GaugeLineTest,
    testing::Values(GaugeCase{"Zero", 0,
                              "Hypothesis Recive Probability ------- P0 = 0,985073075 (0%);"},
                    GaugeCase{"Hundred", 100,
                              "Hypothesis Recive Probability ------- P0 = 0,985073075 (100%);"}),
    [](const auto& info) { return std::string(info.param.name); });

// HypReceived alone picks the wording. The other texts stay the same in both rounds, so the
// formatter does not decide again from R0 or the probability.
TEST(FormatReportTest, ConclusionFollowsTheDecision) {
    WorkedCase worked = MakeWorkedCase();
    for (const bool received : {true, false}) {
        worked.state.HypReceived = received;
        const std::vector<std::string> lines = SplitLines(FormatReport(worked.state, worked.texts));
        ASSERT_EQ(lines.size(), 34u);
        EXPECT_EQ(lines[32], received ? "CONCLUSION: Hypothesis is RECEIVED;"
                                      : "CONCLUSION: Hypothesis is REJECTED;");
        EXPECT_EQ(lines[33], "");
    }
}

} // namespace
} // namespace orvenna
