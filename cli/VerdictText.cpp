/*
 * Puts the results of a class check into English. VerdictText picks the wording by the row's
 * verdict and leaves edits, differences and refusals to helpers, which build their sentences from
 * shared pieces such as Line and Plural. VerdictLine adds the remarks to that verdict, while
 * SummaryText and AssignmentListErrorText stand apart and need no row. The verdict decides which
 * optional parts of a row are read, and they are read without a test, so the two must agree.
 */
#include "cli/VerdictText.h"

#include "lab/session/CommandValues.h"
#include "model/experiment/ExperimentLimits.h"
#include "report/BlankDifference.h"

namespace orvenna {
namespace {

std::string Line(int number) {
    return "line " + std::to_string(number);
}

// Only a count of 1 takes the first form, so 0 gives "0 files". The forms may carry a verb, as in
// "1 blank is" and "2 blanks are".
std::string Plural(int count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string LineContents(const std::optional<ReportLineKind>& line) {
    // An absent kind is treated as Text, which has no case of its own and so ends in the general
    // phrase after the switch.
    switch (line.value_or(ReportLineKind::Text)) {
    case ReportLineKind::Heading:
        return "the report's first line";
    case ReportLineKind::MCount:
        return "the number of winning tickets";
    case ReportLineKind::TestCount:
        return "the number of tests";
    case ReportLineKind::Counts:
        return "the six counts n(i)";
    case ReportLineKind::Probabilities:
        return "the six probabilities P(i)";
    case ReportLineKind::MaxDistrDif:
        return "the value B";
    case ReportLineKind::CheckHeading:
        return "the heading of the check";
    case ReportLineKind::RejectProb:
        return "the rejection probability a";
    default:
        break;
    }
    return "what the report has there";
}

std::string NotAReportText(const NotAReport& fault) {
    switch (fault.reason) {
    case NotReportReason::Empty:
        return "the file is empty";
    case NotReportReason::TooLarge:
        return "the file is larger than " + std::to_string(kMaxReportBytes) + " bytes";
    case NotReportReason::Binary:
        return "the file holds bytes that are not text";
    case NotReportReason::Truncated:
        return "the file ends before " + Line(fault.line) + ", where the report goes on";
    case NotReportReason::Unreadable:
        return Line(fault.line) + " does not hold " + LineContents(fault.what);
    case NotReportReason::MOutOfRange:
        return "M on " + Line(fault.line) + " is outside " + MCountRangeText();
    case NotReportReason::NOutOfRange:
        return "N on " + Line(fault.line) + " is outside " + TestCountRangeText();
    case NotReportReason::CountsAboveN:
        return "the counts on " + Line(fault.line) + " add up to more than N";
    }
    return "the file is not a report";
}

// What no reader would see in two quoted lines.
std::string BlankText(const BlankDifference& difference) {
    using Kind = BlankDifference::Kind;
    // Each phrase ends in a colon and a blank, because DifferenceText sets it directly before "the
    // file says". Where there is nothing to point out, the empty string lets that sentence run on
    // unchanged.
    switch (difference.kind) {
    case Kind::TrailingMissing:
        return Plural(difference.count, "blank is", "blanks are") + " missing at the end: ";
    case Kind::TrailingExtra:
        return Plural(difference.count, "blank is", "blanks are") + " added at the end: ";
    case Kind::Tabs:
        return "tabs stand for blanks: ";
    case Kind::Blanks:
        return "only blanks differ: ";
    case Kind::None:
        break;
    }
    return {};
}

std::string DifferenceText(const LineDifference& difference) {
    // No expected line means that the file goes on after the report's end. This case must return
    // first, since the sentence below dereferences the expected text.
    if (!difference.expected) {
        return Line(difference.number) + " differs: the file says " + Quoted(difference.found) +
               ", after the end of the report";
    }
    return Line(difference.number) +
           " differs: " + BlankText(BlankDifferenceOf(difference.found, *difference.expected)) +
           "the file says " + Quoted(difference.found) + ", it should say " +
           Quoted(*difference.expected);
}

// Names the edited input with the value that the file holds now; MadeWithText gives the value that
// the other lines point to.
std::string InputName(const EditedLine& edit, const ReportContents& contents) {
    switch (edit.input) {
    case ReportLineKind::MCount:
        return "M = " + std::to_string(contents.mCount);
    case ReportLineKind::TestCount:
        return "N = " + std::to_string(contents.testCount);
    case ReportLineKind::Counts: {
        // Each count brings its own leading blank, so counts starting 3, 5 give "the counts 3 5"
        // and so on.
        std::string counts = "the counts";
        for (const std::int32_t count : contents.counts) {
            counts += " " + std::to_string(count);
        }
        return counts;
    }
    default:
        // Any kind but M, N and the counts is worded as a, with nothing after the equals sign if
        // the report holds no such text.
        return "a = " + contents.rejectText.value_or("");
    }
}

// Needs madeWith to be set, which EditText tests before calling. The default here is the counts,
// whereas in InputName it is a.
std::string MadeWithText(const EditedLine& edit) {
    switch (edit.input) {
    case ReportLineKind::MCount:
        return "M = " + *edit.madeWith;
    case ReportLineKind::TestCount:
        return "N = " + *edit.madeWith;
    default:
        return "the counts " + *edit.madeWith;
    }
}

// Builds the sentence in up to four parts: the edited line with its value, the value the other
// lines were made with if it is known, one line that contradicts the file's value, and the number
// of further such lines.
std::string EditText(const EditedLine& edit, const ReportContents& contents) {
    std::string text = Line(edit.line) + " edited (" + InputName(edit, contents) + "): ";
    if (edit.madeWith) {
        text += "the other lines follow from " + MadeWithText(edit) + "; ";
    }
    const LineDifference& consequence = edit.consequence;
    text += "with the file's value, " + Line(consequence.number) + " should say " +
            Quoted(consequence.expected.value_or("")) + ", not " + Quoted(consequence.found);
    // The line quoted above is already one of differingLines, so it is taken off: 3 gives "2 more
    // lines differ", 2 gives "1 more line differs", and 1 adds nothing.
    if (edit.differingLines > 1) {
        text +=
            ", and " + Plural(edit.differingLines - 1, "more line differs", "more lines differ");
    }
    return text;
}

} // namespace

// Edited needs row.opened with its edit, Differs needs row.opened with its difference, and
// NotAReport needs row.notReport. Whoever sets a verdict must fill the matching part, as an empty
// one is dereferenced here.
std::string VerdictText(const ClassRow& row) {
    switch (row.verdict) {
    case ClassVerdict::Consistent:
        return "consistent";
    case ClassVerdict::Edited:
        return EditText(*row.opened->edit, row.opened->contents);
    case ClassVerdict::Differs:
        return DifferenceText(*row.opened->difference);
    case ClassVerdict::NotAReport:
        return "not a report: " + NotAReportText(*row.notReport);
    case ClassVerdict::Unreadable:
        return "cannot be read: " + row.unreadable;
    case ClassVerdict::Missing:
        return "no report";
    }
    return {};
}

std::vector<std::string> RemarkTexts(const ClassRow& row) {
    using Kind = ClassRemark::Kind;
    std::vector<std::string> texts;
    // The texts keep the order of row.remarks, one for each remark of a kind listed here.
    for (const ClassRemark& remark : row.remarks) {
        switch (remark.kind) {
        case Kind::LfLineEnds:
            texts.push_back("lines end in LF alone, not CR LF");
            break;
        case Kind::ByteOrderMark:
            texts.push_back("a byte-order mark before the first line");
            break;
        case Kind::FinalLineEndMissing:
            texts.push_back("the last line end is missing");
            break;
        case Kind::RejectRefused:
            texts.push_back("a is no probability: the check used " + remark.text);
            break;
        case Kind::SameAs:
            texts.push_back("the same M, N and counts as " + remark.text);
            break;
        case Kind::MNotAssigned:
            // The file's number comes first and the list's second: found 12 and given 15 read "M
            // is 12, the list gives 15".
            texts.push_back("M is " + std::to_string(remark.found) + ", the list gives " +
                            std::to_string(remark.given));
            break;
        case Kind::NNotAssigned:
            texts.push_back("N is " + std::to_string(remark.found) + ", the list gives " +
                            std::to_string(remark.given));
            break;
        case Kind::NotOnList:
            texts.push_back("not on the list");
            break;
        case Kind::NotHandedIn:
            // This line number counts in the assignment list, not in a report.
            texts.push_back("on the list's " + Line(remark.line) + ", not handed in");
            break;
        }
    }
    return texts;
}

std::string VerdictLine(const ClassRow& row) {
    std::string line = row.file + ": " + VerdictText(row);
    const std::vector<std::string> remarks = RemarkTexts(row);
    for (std::size_t i = 0; i < remarks.size(); ++i) {
        // The first remark opens the bracket and later ones follow a semicolon; the return closes
        // it only if there was a remark. One remark gives "a.txt: consistent (not on the list)",
        // none gives "a.txt: consistent".
        line += i == 0 ? " (" : "; ";
        line += remarks[i];
    }
    return remarks.empty() ? line : line + ")";
}

std::string SummaryText(const ClassSummary& summary) {
    std::string text = Plural(summary.files, "file", "files") + ": " +
                       std::to_string(summary.consistent) + " consistent, " +
                       std::to_string(summary.differing) + " differing, " +
                       Plural(summary.notReports, "not a report", "not reports") + "; " +
                       Plural(summary.remarks, "remark", "remarks");
    // Names without a report are mentioned only when there are some: 2 adds "; 2 names on the list
    // without a report".
    if (summary.missing > 0) {
        text += "; " + Plural(summary.missing, "name", "names") + " on the list without a report";
    }
    return text;
}

std::string AssignmentListErrorText(const AssignmentListError& error) {
    const std::string at = error.line > 0 ? Line(error.line) + ": " : "";
    switch (error.fault) {
    case AssignmentFault::Empty:
        return "the list is empty";
    case AssignmentFault::TooLarge:
        return "the list is larger than " + std::to_string(kMaxAssignmentListBytes) + " bytes";
    case AssignmentFault::NotText:
        return "the list holds bytes that are not text";
    case AssignmentFault::NoFileColumn:
        return at + "the header names no column 'file'";
    case AssignmentFault::NoMColumn:
        return at + "the header names no column 'M'";
    case AssignmentFault::UnclosedQuote:
        return at + "a quoted field is not closed";
    case AssignmentFault::MissingField:
        return at + "the row has fewer fields than the header";
    case AssignmentFault::NoFileName:
        return at + "the file name is empty";
    case AssignmentFault::MOutOfRange:
        // The range comes from the same function as in NotAReportText, so the messages about lists
        // and reports state the same limits.
        return at + "M is not a whole number from " + MCountRangeText();
    case AssignmentFault::NOutOfRange:
        return at + "N is not a whole number from " + TestCountRangeText();
    case AssignmentFault::FileListedTwice:
        return at + "the file is listed twice";
    }
    // Reached only by a fault that has no case above.
    return "the list cannot be read";
}

} // namespace orvenna
