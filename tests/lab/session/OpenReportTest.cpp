/*
 * Feeds a worked report, whole or edited in one place, to a session and checks the verdict and
 * what the session holds afterwards. Each case pairs a function that makes the file's bytes with
 * the verdict it should get: not a report, or opened with or without a first differing line.
 * Opening takes M, N, the counts and the text of a from the file and works the other values out
 * again, so an edit to an input shows up in a later line that depends on it. The last tests look
 * at the session itself: an opened report replaces its experiment, a refused one leaves it alone,
 * and the generator does not move.
 */
#include "lab/session/LabSession.h"

#include "tests/report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

namespace orvenna {
namespace {

using testing_support::FullReport;
using testing_support::ReadFixture;
using testing_support::WithLine;

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, since an empty text is found at every position and the
// loop would not end. Where nothing matches, the text comes back unchanged, so an edit must quote
// the report exactly, down to the padding inside the cells.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The report with every decimal comma, the one between digits, replaced by `separator`.
std::string WithSeparator(const std::string& report, const std::string& separator) {
    // Neighbours are looked up in the report and not in the result, so separators already written
    // cannot affect the test. The separator may be longer than one byte, as the two-byte Arabic
    // one is, which is why the result is built up and not edited in place.
    std::string result;
    for (std::size_t i = 0; i < report.size(); ++i) {
        // The bound makes a comma in the last position count as not decimal instead of reading
        // past the end.
        const auto digitAt = [&report](std::size_t at) {
            return at < report.size() && report[at] >= '0' && report[at] <= '9';
        };
        const bool decimal = report[i] == ',' && i > 0 && digitAt(i - 1) && digitAt(i + 1);
        result += decimal ? separator : std::string(1, report[i]);
    }
    return result;
}

// What a verdict should be, in a form that prints well when a case fails.
struct ExpectedVerdict {
    // Decides which other fields count: when set, the test compares `line` and `what` and stops;
    // when empty, it compares `lfLineEnds` and the difference.
    std::optional<NotReportReason> notReport;
    int line = 0; // the differing line, or the line a not-a-report verdict names (0: none)
    std::string found;
    std::optional<std::string> expected;
    bool lfLineEnds = false;
    std::optional<ReportLineKind> what; // the line a file cannot be read by
};

struct VerdictCase {
    std::string name;
    // A function and not the bytes themselves, so the fixture is read and edited when the case
    // runs, not when the list of cases is built.
    std::function<std::string()> bytes;
    ExpectedVerdict verdict;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its name. It has to
// stay in the namespace of VerdictCase to be found.
std::ostream& operator<<(std::ostream& out, const VerdictCase& c) {
    return out << c.name;
}

ExpectedVerdict Consistent(bool lf = false) {
    return {std::nullopt, 0, {}, std::nullopt, lf, std::nullopt};
}
// Expects no bare line feeds, so the files of these cases must keep their carriage returns.
ExpectedVerdict Differs(int line, std::string found, std::optional<std::string> expected) {
    return {std::nullopt, line, std::move(found), std::move(expected), false, std::nullopt};
}
// The line stays 0 for verdicts about the file as a whole, such as Empty, TooLarge and Binary.
// `what` is given just for Unreadable, where the kind of line that could not be read is part of
// the verdict.
ExpectedVerdict NotReport(NotReportReason reason, int line = 0,
                          std::optional<ReportLineKind> what = std::nullopt) {
    return {reason, line, {}, std::nullopt, false, what};
}

class VerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTest, GivesItsVerdict) {
    const VerdictCase& c = GetParam();
    LabSession session(1);
    const ReportVerdict verdict = session.OpenReport(c.bytes());
    // The fields for a difference mean nothing for a refused file, so this branch returns before
    // they are read.
    if (c.verdict.notReport) {
        ASSERT_TRUE(std::holds_alternative<NotAReport>(verdict));
        const auto& notReport = std::get<NotAReport>(verdict);
        EXPECT_EQ(notReport.reason, *c.verdict.notReport);
        EXPECT_EQ(notReport.line, c.verdict.line);
        EXPECT_EQ(notReport.what, c.verdict.what);
        return;
    }
    // The streamed text is evaluated only when the assertion fails, and then the variant holds a
    // NotAReport. Moved out of the assertion, these std::get calls would throw for each report
    // that opens.
    ASSERT_TRUE(std::holds_alternative<OpenedReport>(verdict))
        << "not a report, reason " << int(std::get<NotAReport>(verdict).reason) << " at line "
        << std::get<NotAReport>(verdict).line;
    const auto& verified = std::get<OpenedReport>(verdict);
    EXPECT_EQ(verified.lfLineEnds, c.verdict.lfLineEnds);
    // The number in the message is likewise read only on failure, which here means that a
    // difference exists.
    if (c.verdict.line == 0) {
        EXPECT_FALSE(verified.difference.has_value()) << "line " << verified.difference->number;
        return;
    }
    ASSERT_TRUE(verified.difference.has_value());
    EXPECT_EQ(verified.difference->number, c.verdict.line);
    EXPECT_EQ(verified.difference->found, c.verdict.found);
    EXPECT_EQ(verified.difference->expected, c.verdict.expected);
}

// The frequencies of the counts 68, 28 and 4 out of N = 100. Lines are compared whole, so the
// blank after the last bar belongs to the row.
const std::string kWorkedStarRow =
    "P*(i):       | 0,680000 | 0,280000 | 0,040000 | 0,000000 | 0,000000 | 0,000000 | ";

INSTANTIATE_TEST_SUITE_P(
    Edits, VerdictTest,
    ::testing::Values(
        VerdictCase{"WorkedReport", FullReport, Consistent()},
        VerdictCase{"WorkedReportWithoutCheck",
                    [] { return ReadFixture("worked_report_short.ORV"); }, Consistent()},
        VerdictCase{"PointSeparator", [] { return WithSeparator(FullReport(), "."); },
                    Consistent()},
        VerdictCase{
            "ArabicSeparator",
            [] { return WithSeparator(FullReport(), "\xd9\xab"); },
            Consistent(),
        },
        // A text that is no number is kept as typed; the check took the default 0.1.
        VerdictCase{"WrongRejectText",
                    [] {
                        // The check still comes out the same, as P0 = 0,985073075 is above the
                        // default 0.1 that stands in for the unreadable text.
                        return WithLine(FullReport(), 29,
                                        "Probability of Rejecting Hypothesis - a = abc;");
                    },
                    Consistent()},
        // P0 = 0.985 is not above a = 0.99.
        VerdictCase{"RejectTextThatRejects",
                    [] {
                        return WithLine(FullReport(), 29,
                                        "Probability of Rejecting Hypothesis - a = 0,99;");
                    },
                    Differs(33, "CONCLUSION: Hypothesis is RECEIVED;",
                            "CONCLUSION: Hypothesis is REJECTED;")},
        VerdictCase{"ChangedFrequency",
                    [] { return ReplaceAll(FullReport(), "| 0,680000 |", "| 0,690000 |"); },
                    Differs(9,
                            "P*(i):       | 0,690000 | 0,280000 | 0,040000 | 0,000000 | "
                            "0,000000 | 0,000000 | ",
                            kWorkedStarRow)},
        VerdictCase{"ChangedDecision",
                    [] { return ReplaceAll(FullReport(), "RECEIVED", "REJECTED"); },
                    Differs(33, "CONCLUSION: Hypothesis is REJECTED;",
                            "CONCLUSION: Hypothesis is RECEIVED;")},
        VerdictCase{"ChangedGauge", [] { return ReplaceAll(FullReport(), "(98%)", "(99%)"); },
                    Differs(32, "Hypothesis Recive Probability ------- P0 = 0,985073075 (99%);",
                            "Hypothesis Recive Probability ------- P0 = 0,985073075 (98%);")},
        // 8 draws then fell in no interval: the count row itself reads right, its
        // frequencies do not.
        VerdictCase{"ChangedCountWithinN",
                    [] { return ReplaceAll(FullReport(), "| 68       |", "| 60       |"); },
                    Differs(9, kWorkedStarRow,
                            "P*(i):       | 0,600000 | 0,280000 | 0,040000 | 0,000000 | "
                            "0,000000 | 0,000000 | ")},
        VerdictCase{"ChangedCountAboveN",
                    [] { return ReplaceAll(FullReport(), "| 68       |", "| 69       |"); },
                    NotReport(NotReportReason::CountsAboveN, 8)},
        VerdictCase{"RemovedLine", [] { return WithLine(FullReport(), 4, std::nullopt); },
                    Differs(4, "Table of Random Value Probabilities:", "")},
        VerdictCase{"RemovedFrequencyRow", [] { return WithLine(FullReport(), 9, std::nullopt); },
                    Differs(9,
                            "P(i):        | 0,690304 | 0,271468 | 0,036196 | 0,001989 | "
                            "0,000043 | 0,000000 | ",
                            kWorkedStarRow)},
        VerdictCase{"LfLineEnds", [] { return ReplaceAll(FullReport(), "\r\n", "\n"); },
                    Consistent(true)},
        VerdictCase{
            "OneLfLineEnd",
            [] { return ReplaceAll(FullReport(), "r = 5;\r\n", "r = 5;\n"); },
            Consistent(true),
        },
        VerdictCase{"ExtraLine", [] { return FullReport() + "extra\r\n"; },
                    Differs(35, "extra", std::nullopt)},
        VerdictCase{"ExtraBytesWithoutLineEnd", [] { return FullReport() + "x"; },
                    Differs(35, "x", std::nullopt)},
        VerdictCase{"ExtraBlankLine", [] { return FullReport() + "\r\n"; },
                    Differs(35, "", std::nullopt)},
        VerdictCase{"Empty", [] { return std::string(); }, NotReport(NotReportReason::Empty)},
        VerdictCase{"TooLarge", [] { return FullReport() + std::string(kMaxReportBytes, ' '); },
                    NotReport(NotReportReason::TooLarge)},
        VerdictCase{"NulByte", [] { return FullReport() + std::string(1, '\0'); },
                    NotReport(NotReportReason::Binary)},
        VerdictCase{"NotUtf8", [] { return ReplaceAll(FullReport(), "0,1;", "0,\xff;"); },
                    NotReport(NotReportReason::Binary)},
        VerdictCase{"LoneCarriageReturn",
                    [] { return ReplaceAll(FullReport(), "r = 5;", "r =\r5;"); },
                    NotReport(NotReportReason::Binary)},
        // Cut in line 7: the counts' line 8 is missing.
        VerdictCase{"TruncatedBeforeTheCounts", [] { return FullReport().substr(0, 300); },
                    NotReport(NotReportReason::Truncated, 8)},
        VerdictCase{"TruncatedInTheMoments", [] { return FullReport().substr(0, 1300); },
                    NotReport(NotReportReason::Truncated, 24)},
        VerdictCase{"TruncatedInTheCheck",
                    [] {
                        const std::string full = FullReport();
                        // Keeps the first ten characters of the text searched for, so the file
                        // ends inside a line of the check that has begun but is not whole.
                        return full.substr(0, full.find("Number of Freedom") + 10);
                    },
                    NotReport(NotReportReason::Truncated, 30)},
        // An editor may drop the line ends after the last text: the report is all there.
        VerdictCase{"WithoutLastLineEnd",
                    [] {
                        const std::string full = FullReport();
                        // The report ends with the conclusion's line end and one blank line, four
                        // bytes in all. Taking one byte off leaves a carriage return with no line
                        // feed at the very end, which is accepted there though the same byte
                        // inside a line makes the file Binary.
                        return full.substr(0, full.size() - 1);
                    },
                    Consistent()},
        VerdictCase{"WithoutLastLine",
                    [] {
                        const std::string full = FullReport();
                        return full.substr(0, full.size() - 2);
                    },
                    Consistent()},
        VerdictCase{"WithoutAnyLineEndAfterTheConclusion",
                    [] {
                        const std::string full = FullReport();
                        // Takes off all four bytes, so the file ends with the conclusion's
                        // semicolon.
                        return full.substr(0, full.size() - 4);
                    },
                    Consistent()},
        VerdictCase{"CutInTheConclusion",
                    [] {
                        const std::string full = FullReport();
                        // Two bytes more than the line ends: the conclusion now stops at
                        // "RECEIVE". A last line that is the start of the due one counts as cut
                        // short, not as a difference.
                        return full.substr(0, full.size() - 6);
                    },
                    NotReport(NotReportReason::Truncated, 33)},
        VerdictCase{"CheckHeadingOnly",
                    [] {
                        const std::string full = FullReport();
                        return full.substr(0, full.find("Probability of Rejecting"));
                    },
                    NotReport(NotReportReason::Truncated, 29)},
        VerdictCase{"CheckWithoutItsRejectLine",
                    [] { return WithLine(FullReport(), 29, "a was here"); },
                    NotReport(NotReportReason::Unreadable, 29, ReportLineKind::RejectProb)},
        VerdictCase{"MAboveRange",
                    [] { return ReplaceAll(FullReport(), "count: 7 of", "count: 96 of"); },
                    NotReport(NotReportReason::MOutOfRange, 2)},
        VerdictCase{
            "MZero",
            [] { return ReplaceAll(FullReport(), "count: 7 of", "count: 0 of"); },
            NotReport(NotReportReason::MOutOfRange, 2),
        },
        // Lines are named where the file has them, not where a report would.
        VerdictCase{"NAboveRangeAfterAnInsertedLine",
                    [] {
                        return ReplaceAll(FullReport(), "  * A Number of tests: 100; ",
                                          "inserted\r\n  * A Number of tests: 100001; ");
                    },
                    NotReport(NotReportReason::NOutOfRange, 4)},
        VerdictCase{"NAboveRange",
                    [] { return ReplaceAll(FullReport(), "tests: 100;", "tests: 100001;"); },
                    NotReport(NotReportReason::NOutOfRange, 3)},
        VerdictCase{"NNegative",
                    [] { return ReplaceAll(FullReport(), "tests: 100;", "tests: -1;"); },
                    NotReport(NotReportReason::NOutOfRange, 3)},
        VerdictCase{"NHuge",
                    [] {
                        // More digits than a 64-bit integer can hold. The verdict must still be
                        // out of range, not unreadable, so the reading has to cope with overflow.
                        return ReplaceAll(FullReport(), "tests: 100;",
                                          "tests: 99999999999999999999999;");
                    },
                    NotReport(NotReportReason::NOutOfRange, 3)},
        VerdictCase{"CountNotANumber",
                    [] { return ReplaceAll(FullReport(), "| 28       |", "| 2x       |"); },
                    NotReport(NotReportReason::Unreadable, 8, ReportLineKind::Counts)},
        VerdictCase{"NegativeCount",
                    [] { return ReplaceAll(FullReport(), "| 28       |", "| -28      |"); },
                    NotReport(NotReportReason::Unreadable, 8, ReportLineKind::Counts)},
        VerdictCase{"NoCountRow", [] { return WithLine(FullReport(), 8, "n(i) gone"); },
                    NotReport(NotReportReason::Unreadable, 8, ReportLineKind::Counts)},
        VerdictCase{"ProbabilityWithoutSeparator",
                    [] { return ReplaceAll(FullReport(), "| 0,690304 |", "| 00690304 |"); },
                    NotReport(NotReportReason::Unreadable, 10, ReportLineKind::Probabilities)},
        VerdictCase{"ShortProbabilityCell",
                    [] { return ReplaceAll(FullReport(), "| 0,690304 |", "| 0,69 |"); },
                    NotReport(NotReportReason::Unreadable, 10, ReportLineKind::Probabilities)},
        VerdictCase{"ProbabilityWithTwoCharacterSeparator",
                    [] { return ReplaceAll(FullReport(), "| 0,690304 |", "| 0,,690304 |"); },
                    NotReport(NotReportReason::Unreadable, 10, ReportLineKind::Probabilities)},
        VerdictCase{"SomeOtherText", [] { return std::string("hello\r\nworld\r\n"); },
                    NotReport(NotReportReason::Unreadable, 1, ReportLineKind::Heading)},
        VerdictCase{
            "FirstLineOnly",
            [] { return std::string("Task and Experemental Parametrs:\n"); },
            NotReport(NotReportReason::Truncated, 2),
        },
        VerdictCase{"LongOtherText",
                    [] {
                        std::string text = "Task and Experemental Parametrs:\r\n";
                        for (int i = 0; i < 40; ++i) {
                            text += "a line of some other file\r\n";
                        }
                        return text;
                    },
                    NotReport(NotReportReason::Unreadable, 2, ReportLineKind::MCount)}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return info.param.name; });

// Counts that reach N exactly leave no draw outside the intervals; fewer leave the rest there.
TEST(OpenReportTest, DrawsOutsideTheIntervalsAreNMinusTheCounts) {
    // The counts become 60 + 28 + 4 = 92 of N = 100, so 8 draws lie in no interval. The edited
    // file no longer agrees with its own frequencies, but it still opens: a difference is part of
    // the verdict and does not refuse the file.
    std::string report =
        ReplaceAll(ReadFixture("worked_report_short.ORV"), "| 68       |", "| 60       |");
    LabSession session(1);
    const ReportVerdict verdict = session.OpenReport(report);
    ASSERT_TRUE(std::holds_alternative<OpenedReport>(verdict));
    // Worked out from the edited count as 60 / 100.
    EXPECT_EQ(session.Texts().expRes[1][0], "0,600000");
    // The last level of the empirical distribution is 92 / 100 and does not reach 1, because the 8
    // draws outside are in no count.
    EXPECT_EQ(session.Texts().distrRes[1][6], "0,9200");
    // The short fixture holds no check, so opening it makes none.
    EXPECT_FALSE(session.Check().has_value());
    EXPECT_FALSE(session.State().ChkDone);
    EXPECT_TRUE(session.State().ExpDone);
}

// An opened report is the session's experiment from then on: its separator, its check at its
// own a, and its report bytes; the generator goes on as if nothing was opened.
TEST(OpenReportTest, TheReportBecomesTheSessionsExperiment) {
    // Both sessions start from the same seed, and just one opens a report, so the second shows
    // what the generator would have given otherwise.
    LabSession opened(20040301u);
    LabSession untouched(20040301u);
    const std::string report = WithSeparator(FullReport(), ".");
    ASSERT_TRUE(std::holds_alternative<OpenedReport>(opened.OpenReport(report)));
    EXPECT_EQ(opened.Separator(), ".");
    EXPECT_EQ(opened.State().MCount, 7);
    ASSERT_TRUE(opened.Check().has_value());
    EXPECT_EQ(opened.Check()->r0Text, "0.285409793");
    // Byte for byte the file that was opened, which also proves that the point separator was kept
    // for writing.
    EXPECT_EQ(opened.ReportBytes(), report);

    // Holds only if opening takes no draw from the generator and does not seed it again.
    EXPECT_EQ(opened.Run(50, 1000, ","), untouched.Run(50, 1000, ","));
}

// A file that is no report, or one found cut short only when compared, leaves everything as
// it was: the last run, its check and the separator.
TEST(OpenReportTest, AFileThatIsNoReportChangesNothing) {
    // M = 50, the point separator and a = 0.05 all differ from the worked report's 7, comma and
    // 0,1, so anything taken over from a refused file would show.
    LabSession session(33);
    session.Run(50, 1000, ".");
    session.CheckHypothesis("0.05");
    const std::string before = *session.ReportBytes();
    // The second file loses the four bytes of line ends and six characters, and so stops at "REC"
    // in the conclusion. Its inputs can all be read and the cut is found when lines are compared,
    // so the session must not be changed before the comparison is done.
    for (const std::string& bytes :
         {std::string("hello\r\n"), FullReport().substr(0, FullReport().size() - 10)}) {
        EXPECT_TRUE(std::holds_alternative<NotAReport>(session.OpenReport(bytes)));
        EXPECT_EQ(session.ReportBytes(), before);
        EXPECT_EQ(session.Separator(), ".");
        EXPECT_EQ(session.State().MCount, 50);
    }
}

} // namespace
} // namespace orvenna
