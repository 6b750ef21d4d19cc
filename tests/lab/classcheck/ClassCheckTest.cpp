#include "lab/classcheck/ClassCheck.h"
#include "report/BlankDifference.h"

#include "fuzz/JsonValue.h"
#include "lab/classcheck/ClassTable.h"
#include "report/Fingerprint.h"
#include "tests/lab/classcheck/ClassFixture.h"
#include "tests/report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orvenna {
namespace {

using testing_support::FullReport;
using testing_support::WithLine;

using Kind = ClassRemark::Kind;

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "no " << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string LineOf(const std::string& report, int number) {
    std::size_t start = 0;
    for (int line = 1; line < number; ++line) {
        start = report.find('\n', start) + 1;
    }
    return report.substr(start, report.find("\r\n", start) - start);
}

// A run of nearly the largest N, where a count can only be told from P*(i) by its six decimals.
std::string LargeReport() {
    LabSession session(5);
    session.Run(40, 99000, ",");
    session.CheckHypothesis("0,05");
    return *session.ReportBytes();
}

// The large report with two counts moved by one, n(i) and P*(i) both edited to agree, as a
// student would make a run look closer to the law.
std::string LargeReportWithMovedCounts() {
    const std::string original = LargeReport();
    LabSession session(0);
    session.OpenReport(original);
    AbsFreq counts = session.Counts();
    counts[1] += 1;
    counts[2] -= 1;
    std::string countsLine = "n(i):        | ";
    for (const std::int32_t count : counts) {
        std::string cell = std::to_string(count);
        cell.resize(8, ' ');
        countsLine += cell + " | ";
    }
    LabSession moved(0);
    moved.OpenReport(WithLine(original, 8, countsLine));
    const std::string remade = *moved.ReportBytes();
    return WithLine(WithLine(original, 8, LineOf(remade, 8)), 9, LineOf(remade, 9));
}

// The large run's counts as an edit names them.
std::string LargeCountsText() {
    LabSession session(0);
    session.OpenReport(LargeReport());
    std::string text;
    for (const std::int32_t count : session.Counts()) {
        text += text.empty() ? "" : " ";
        text += std::to_string(count);
    }
    return text;
}

struct EditCase {
    std::string name;
    std::function<std::string()> bytes;
    ClassVerdict verdict;
    int line; // the line the verdict names
    std::optional<std::string> madeWith = std::nullopt;
    int consequence = 0; // for an edit: the first line that follows from it
    std::vector<Kind> remarks = {};
};

std::ostream& operator<<(std::ostream& out, const EditCase& c) {
    return out << c.name;
}

class EditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditTest, NamesTheEditAndTheRemarks) {
    const EditCase& c = GetParam();
    const ClassCheck check = CheckClass({{"report.ORV", c.bytes(), {}}});
    ASSERT_EQ(check.rows.size(), 1u);
    const ClassRow& row = check.rows.front();
    EXPECT_EQ(row.verdict, c.verdict);
    EXPECT_EQ(row.line, c.line);
    if (c.verdict == ClassVerdict::Edited) {
        ASSERT_TRUE(row.opened && row.opened->edit);
        EXPECT_EQ(row.opened->edit->madeWith, c.madeWith);
        EXPECT_EQ(row.opened->edit->consequence.number, c.consequence);
    }
    std::vector<Kind> remarks;
    for (const ClassRemark& remark : row.remarks) {
        remarks.push_back(remark.kind);
    }
    EXPECT_EQ(remarks, c.remarks);
}

const std::string kCounts = "| 68       | 28       |";
const std::string kStars = "| 0,680000 | 0,280000 |";

INSTANTIATE_TEST_SUITE_P(
    Edits, EditTest,
    ::testing::Values(
        EditCase{"Consistent", FullReport, ClassVerdict::Consistent, 0},
        EditCase{"M", [] { return Replaced(FullReport(), "count: 7 of", "count: 9 of"); },
                 ClassVerdict::Edited, 2, "7", 10},
        EditCase{"MInALargeRun",
                 [] { return Replaced(LargeReport(), "count: 40 of", "count: 41 of"); },
                 ClassVerdict::Edited, 2, "40", 10},
        EditCase{"NInALargeRun",
                 [] { return Replaced(LargeReport(), "tests: 99000;", "tests: 99100;"); },
                 ClassVerdict::Edited, 3, "99000", 9},
        EditCase{"N", [] { return Replaced(FullReport(), "tests: 100;", "tests: 120;"); },
                 ClassVerdict::Edited, 3, "100", 9},
        // P*(i) still tell the counts the rest was made with.
        EditCase{"CountsAlone",
                 [] { return Replaced(FullReport(), kCounts, "| 67       | 29       |"); },
                 ClassVerdict::Edited, 8, "68 28 4 0 0 0", 9},
        // Edited with their frequencies, the counts are told by P(i), |P(i)-P*(i)| and F*(i).
        EditCase{"CountsWithTheirFrequencies",
                 [] {
                     return Replaced(Replaced(FullReport(), kCounts, "| 67       | 29       |"),
                                     kStars, "| 0,670000 | 0,290000 |");
                 },
                 ClassVerdict::Edited, 8, "68 28 4 0 0 0", 11},
        EditCase{"CountsWithTheirFrequenciesInALargeRun", LargeReportWithMovedCounts,
                 ClassVerdict::Edited, 8, LargeCountsText(), 11},
        // One line that differs is the edited line, even where another a would have made the
        // file's decision: the decision alone was edited, a was not.
        EditCase{"TheDecisionAlone",
                 [] { return WithLine(FullReport(), 33, "CONCLUSION: Hypothesis is REJECTED;"); },
                 ClassVerdict::Edited, 33, std::nullopt, 33},
        // With a edited, the decision made with the file's a is the one line that differs.
        EditCase{"RejectText",
                 [] {
                     return WithLine(FullReport(), 29,
                                     "Probability of Rejecting Hypothesis - a = 0,99;");
                 },
                 ClassVerdict::Edited, 33, std::nullopt, 33},
        EditCase{"ALineThatFollowsFromTheOthers",
                 [] {
                     return Replaced(FullReport(), "A = max |P(i)-P*(i)| = 0,0",
                                     "A = max |P(i)-P*(i)| = 1,0");
                 },
                 ClassVerdict::Edited, 25, std::nullopt, 25},
        // Two lines of the check edited by hand: no one line explains the other.
        EditCase{"R0AndTheDecision",
                 [] {
                     return WithLine(
                         WithLine(FullReport(), 33, "CONCLUSION: Hypothesis is REJECTED;"), 31,
                         "Observed Crete Value ---------------- R0 = 12,285409793;");
                 },
                 ClassVerdict::Differs, 31},
        // Two inputs changed: no one line explains the rest, so the first difference is named.
        EditCase{"MAndN",
                 [] {
                     return Replaced(Replaced(FullReport(), "count: 7 of", "count: 9 of"),
                                     "tests: 100;", "tests: 120;");
                 },
                 ClassVerdict::Differs, 9},
        EditCase{"AddedLine", [] { return FullReport() + "PS\r\n"; }, ClassVerdict::Differs, 35},
        EditCase{"TrailingBlankStripped",
                 [] { return Replaced(FullReport(), "of 100; \r\n", "of 100;\r\n"); },
                 ClassVerdict::Edited, 2, std::nullopt, 2},
        EditCase{"WrongRejectText",
                 [] {
                     return WithLine(FullReport(), 29,
                                     "Probability of Rejecting Hypothesis - a = abc;");
                 },
                 ClassVerdict::Consistent,
                 0,
                 std::nullopt,
                 0,
                 {Kind::RejectRefused}},
        EditCase{"ByteOrderMark",
                 [] { return "\xEF\xBB\xBF" + FullReport(); },
                 ClassVerdict::Consistent,
                 0,
                 std::nullopt,
                 0,
                 {Kind::ByteOrderMark}},
        EditCase{"WhatEditorsDoAllAtOnce",
                 [] {
                     std::string lf = FullReport();
                     for (std::size_t at = lf.find("\r\n"); at != std::string::npos;
                          at = lf.find("\r\n", at)) {
                         lf.erase(at, 1);
                     }
                     return "\xEF\xBB\xBF" + lf.substr(0, lf.size() - 1);
                 },
                 ClassVerdict::Consistent,
                 0,
                 std::nullopt,
                 0,
                 {Kind::ByteOrderMark, Kind::LfLineEnds, Kind::FinalLineEndMissing}},
        EditCase{"Cut", [] { return FullReport().substr(0, 300); }, ClassVerdict::NotAReport, 8}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

// The edit is named with what the rest of the file would say with the file's own value.
TEST(ClassCheckTest, AnEditShowsWhatItsValueChanges) {
    const std::string edited = Replaced(FullReport(), "count: 7 of", "count: 9 of");
    const ClassCheck check = CheckClass({{"a.ORV", edited, {}}});
    const EditedLine& edit = *check.rows.front().opened->edit;
    EXPECT_EQ(edit.input, ReportLineKind::MCount);
    EXPECT_EQ(edit.found, "  * Win tickets count: 9 of 100; ");
    EXPECT_EQ(edit.consequence.found, LineOf(FullReport(), 10));
    LabSession atNine(0);
    atNine.OpenReport(edited);
    EXPECT_EQ(edit.consequence.expected, LineOf(*atNine.ReportBytes(), 10));
    EXPECT_GT(edit.differingLines, 5);
}

struct BlankCase {
    std::string found;
    std::string expected;
    BlankDifference::Kind kind;
    int count;
};

TEST(ClassCheckTest, BlankDifferencesAreToldApart) {
    using K = BlankDifference::Kind;
    const std::vector<BlankCase> cases = {
        {"x;", "x; ", K::TrailingMissing, 1}, {"x;", "x;   ", K::TrailingMissing, 3},
        {"x;  ", "x; ", K::TrailingExtra, 1}, {"a\tb", "a    b", K::Tabs, 0},
        {"a  b", "a b", K::Blanks, 0},        {"a b", "a c", K::None, 0},
        {"same", "same", K::None, 0},
    };
    for (const BlankCase& c : cases) {
        const BlankDifference difference = BlankDifferenceOf(c.found, c.expected);
        EXPECT_EQ(difference.kind, c.kind) << c.found << " / " << c.expected;
        EXPECT_EQ(difference.count, c.count) << c.found << " / " << c.expected;
    }
}

std::vector<std::string> RemarkTexts(const ClassRow& row, Kind kind) {
    std::vector<std::string> texts;
    for (const ClassRemark& remark : row.remarks) {
        if (remark.kind == kind) {
            texts.push_back(remark.text);
        }
    }
    return texts;
}

// Two students with one experiment between them: each report names another with it, whatever
// else differs in the files.
TEST(ClassCheckTest, TheSameExperimentTwiceIsNamed) {
    const std::string full = FullReport();
    const ClassCheck check =
        CheckClass({{"anna.ORV", full, {}},
                    {"boris.ORV", LargeReport(), {}},
                    {"vera.ORV", "\xEF\xBB\xBF" + full, {}},
                    {"gleb.ORV", Replaced(full, "a = 0,1;", "a = 0,05;"), {}}});
    EXPECT_EQ(RemarkTexts(check.rows[0], Kind::SameAs), std::vector<std::string>{"vera.ORV"});
    EXPECT_TRUE(RemarkTexts(check.rows[1], Kind::SameAs).empty());
    EXPECT_EQ(RemarkTexts(check.rows[2], Kind::SameAs), std::vector<std::string>{"anna.ORV"});
    EXPECT_EQ(RemarkTexts(check.rows[3], Kind::SameAs), std::vector<std::string>{"anna.ORV"});
}

TEST(ClassCheckTest, ReportsAreComparedWithTheAssignmentList) {
    const std::vector<Assignment> list = {{"anna", 7, 100, 2},
                                          {"Boris.orv", 7, 200, 3},
                                          {"vera", 8, std::nullopt, 4},
                                          {"gleb", 5, std::nullopt, 5}};
    const ClassCheck check = CheckClass({{"class/anna.ORV", FullReport(), {}},
                                         {"class/boris.ORV", FullReport(), {}},
                                         {"vera.ORV", FullReport(), {}},
                                         {"dmitri.ORV", FullReport(), {}},
                                         {"cut.ORV", std::nullopt, "No such file"}},
                                        list);
    ASSERT_EQ(check.rows.size(), 6u);
    const auto kinds = [&check](std::size_t i) {
        std::vector<Kind> kinds;
        for (const ClassRemark& remark : check.rows[i].remarks) {
            if (remark.kind != Kind::SameAs) {
                kinds.push_back(remark.kind);
            }
        }
        return kinds;
    };
    EXPECT_EQ(kinds(0), std::vector<Kind>{});
    EXPECT_EQ(check.rows[0].verdict, ClassVerdict::Consistent);
    // Another N or M than listed, in a report consistent with itself, is its own verdict.
    EXPECT_EQ(check.rows[1].verdict, ClassVerdict::WrongVariant);
    EXPECT_EQ(check.rows[1].assigned, list[1]);
    EXPECT_EQ(kinds(1), std::vector<Kind>{});
    EXPECT_EQ(check.rows[2].verdict, ClassVerdict::WrongVariant);
    EXPECT_EQ(kinds(3), std::vector<Kind>{Kind::NotOnList});
    EXPECT_EQ(kinds(4), std::vector<Kind>{Kind::NotOnList});
    EXPECT_EQ(check.rows[4].verdict, ClassVerdict::Unreadable);
    EXPECT_EQ(check.rows[5].file, "gleb");
    EXPECT_EQ(check.rows[5].verdict, ClassVerdict::Missing);
    EXPECT_EQ(kinds(5), std::vector<Kind>{Kind::NotHandedIn});
    EXPECT_EQ(check.rows[5].remarks.front().line, 5);

    const ClassSummary expected{5, 2, 0, 1, 7, 1, 2, 0};
    EXPECT_EQ(check.summary, expected);
    EXPECT_EQ(ClassStatus(check), 2);
}

// A fault is never a remark alone: another variant than listed is the verdict of a report that
// is otherwise consistent, and a remark beside the verdict of an edited one.
TEST(ClassCheckTest, AnotherVariantIsAVerdictOrARemarkBesideAWorseOne) {
    const std::string edited = Replaced(FullReport(), "count: 7 of", "count: 9 of");
    const ClassCheck check = CheckClass(
        {{"anna.ORV", FullReport(), {}}, {"boris.ORV", edited, {}}},
        std::vector<Assignment>{{"anna", 40, std::nullopt, 2}, {"boris", 40, std::nullopt, 3}});
    ASSERT_EQ(check.rows.size(), 2u);
    EXPECT_EQ(check.rows[0].verdict, ClassVerdict::WrongVariant);
    EXPECT_EQ(check.rows[1].verdict, ClassVerdict::Edited);
    ASSERT_EQ(check.rows[1].remarks.size(), 1u);
    EXPECT_EQ(check.rows[1].remarks[0].kind, Kind::MNotAssigned);
    EXPECT_EQ(check.rows[1].remarks[0].given, 40);
    EXPECT_EQ(check.rows[1].remarks[0].found, 9);
    EXPECT_EQ(ClassStatus(CheckClass({{"anna.ORV", FullReport(), {}}},
                                     std::vector<Assignment>{{"anna", 40, std::nullopt, 2}})),
              1);
}

// Counts raised above N by hand make an edited report, with the line that cannot be and the M
// and N it says, not a file that is no report.
TEST(ClassCheckTest, CountsAboveNAreAnEditedLine) {
    const ClassCheck check =
        CheckClass({{"raised.ORV", Replaced(FullReport(), "| 68       |", "| 80       |"), {}}});
    ASSERT_EQ(check.rows.size(), 1u);
    const ClassRow& row = check.rows.front();
    EXPECT_EQ(row.verdict, ClassVerdict::Edited);
    EXPECT_EQ(row.line, 8);
    ASSERT_TRUE(row.read.has_value());
    EXPECT_EQ(row.read->mCount, 7);
    EXPECT_EQ(row.read->testCount, 100);
    EXPECT_EQ(ClassStatus(check), 1);
}

// The table keeps the file's decision, and the one made again beside it where they differ.
TEST(ClassCheckTest, TheFilesDecisionAndTheOneMadeAgain) {
    const ClassCheck check = CheckClass(
        {{"same.ORV", FullReport(), {}},
         {"flipped.ORV", WithLine(FullReport(), 33, "CONCLUSION: Hypothesis is REJECTED;"), {}}});
    ASSERT_EQ(check.rows.size(), 2u);
    EXPECT_EQ(check.rows[0].fileAccepted, std::optional<bool>(true));
    EXPECT_EQ(check.rows[0].accepted, std::optional<bool>(true));
    EXPECT_EQ(check.rows[1].fileAccepted, std::optional<bool>(false));
    EXPECT_EQ(check.rows[1].accepted, std::optional<bool>(true));
}

TEST(ClassCheckTest, TheStatusIsTheWorstVerdict) {
    const std::string full = FullReport();
    const std::string edited = Replaced(full, "count: 7 of", "count: 9 of");
    EXPECT_EQ(ClassStatus(CheckClass({{"a", full, {}}})), 0);
    EXPECT_EQ(ClassStatus(CheckClass({{"a", full, {}}, {"b", edited, {}}})), 1);
    EXPECT_EQ(ClassStatus(CheckClass({{"a", "", {}}, {"b", edited, {}}})), 2);
    EXPECT_EQ(ClassStatus(CheckClass({})), 0);
}

// A class made for the test: reports from their seeds after 1, 3 and 20 presses, counts typed
// in by hand, another seed, another M, another N, an edited decision, a raised count, names in
// Cyrillic in another letter case and decomposed, a note and a missing report. Each gets the
// verdict and line written down for it, and the class the worst status.
TEST(ClassCheckTest, AClassOfEveryVerdict) {
    using testing_support::ExpectedFor;
    const std::vector<testing_support::ExpectedVerdict> expected = testing_support::ClassVerdicts();
    const ClassCheck check =
        CheckClass(testing_support::ClassReports(), testing_support::ClassList());
    ASSERT_EQ(check.rows.size(), expected.size());
    for (const ClassRow& row : check.rows) {
        SCOPED_TRACE(row.file);
        const testing_support::ExpectedVerdict* verdict = ExpectedFor(expected, row.file);
        ASSERT_NE(verdict, nullptr);
        EXPECT_EQ(ClassKindName(row.verdict), verdict->kind);
        EXPECT_EQ(row.line, verdict->line);
        const bool fromSeed = row.seed && row.seed->after;
        EXPECT_EQ(fromSeed, verdict->first.has_value());
        if (fromSeed) {
            const long long first = *row.seed->after + 1;
            EXPECT_TRUE(testing_support::IsTheRunsWindow(*verdict, first,
                                                         *row.seed->after + row.read->testCount))
                << first;
        }
    }
    EXPECT_EQ(ClassStatus(check), 2) << "notes.ORV is no report";
}

// Every file read has the fingerprint of its bytes, whatever they hold, so that a teacher can
// match it with the lab sheet handed in beside it: in the table's last column, the TSV's last
// field and the JSON's key "fingerprint". A name without a report, or a file that could not be
// read, has none.
TEST(ClassCheckTest, EveryFileReadHasItsFingerprint) {
    const std::vector<HandedIn> reports = {
        {"worked.ORV", FullReport(), {}},
        {"edited.ORV", WithLine(FullReport(), 33, "CONCLUSION: Hypothesis is REJECTED;"), {}},
        {"notes.ORV", "no report at all\r\n", {}},
        {"lost.ORV", std::nullopt, "Permission denied"},
    };
    const auto list = ReadAssignmentList("file,M\nworked,7\nedited,7\nzoya,5\n");
    const ClassCheck check = CheckClass(reports, std::get<std::vector<Assignment>>(list));
    const auto render = [](const LabText& text) { return SourceText(text); };
    EXPECT_EQ(ClassColumns().back().key, "fingerprint");
    const std::string tsv = ClassTableTsv(check, render);
    EXPECT_TRUE(tsv.starts_with("file\tverdict\tline\tM\tN\ta\tR0\tP0\tdecision\tremarks\t"
                                "fingerprint\n"))
        << tsv.substr(0, 100);
    const auto json = fuzzing::ParseJson(ClassTableJson(check, render));
    ASSERT_TRUE(json.has_value());
    const auto& rows = (*json)["reports"].AsArray();
    ASSERT_EQ(rows.size(), check.rows.size());
    int read = 0;
    int missing = 0;
    for (std::size_t i = 0; i < check.rows.size(); ++i) {
        const ClassRow& row = check.rows[i];
        SCOPED_TRACE(row.file);
        const HandedIn* handed = nullptr;
        for (const HandedIn& report : reports) {
            handed = report.name == row.file ? &report : handed;
        }
        const ClassCell cell = ClassRowCells(row).back();
        if (handed != nullptr && handed->bytes) {
            ++read;
            EXPECT_EQ(row.fingerprint, Sha256Hex(*handed->bytes).substr(0, kFingerprintDigits));
            ASSERT_EQ(cell.texts.size(), 1u);
            EXPECT_EQ(cell.texts[0].plain, row.fingerprint);
            EXPECT_EQ(std::get<std::string>(rows[i]["fingerprint"].value), row.fingerprint);
        } else {
            ++missing;
            EXPECT_TRUE(row.fingerprint.empty());
            EXPECT_TRUE(cell.texts.empty());
            EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(rows[i]["fingerprint"].value));
        }
    }
    EXPECT_EQ(read, 3);
    EXPECT_EQ(missing, 2) << "the unreadable file and a name on the list without a report";
}

} // namespace
} // namespace orvenna
