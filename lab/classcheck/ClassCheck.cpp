/*
 * Checks a class's reports in passes over one vector of rows. Each file is first judged alone, in
 * a session of its own; then the rows are compared with each other, and last with the assignment
 * list, if there is one. The order matters: the list can turn only a consistent verdict into a
 * worse one, and its entries without a report are appended after the reports. The summary is
 * counted from the finished rows, and the exit status follows from the summary alone.
 */
#include "lab/classcheck/ClassCheck.h"

#include "lab/classcheck/SeedSearch.h"
#include "model/extended/Extended.h"
#include "model/extended/ExtendedMath.h"
#include "report/Fingerprint.h"
#include "report/ReportLayout.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace orvenna {
namespace {

using Kind = ClassRemark::Kind;

// For the kinds that need at most a text; those that carry numbers or a list line are pushed
// directly.
void Remark(ClassRow& row, Kind kind, std::string text = {}) {
    row.remarks.push_back({kind, std::move(text), 0, 0, 0});
}

// The decision line as the file states it: RECEIVED or REJECTED, nothing else.
std::optional<bool> FileDecision(std::string_view bytes) {
    // The line sought is put together from the report's own layout and must match whole, so a
    // single extra space makes the decision unreadable.
    constexpr const ReportLineLayout& layout = LineOf(ReportLineKind::Conclusion);
    // Lines are the outer loop, so if a file states both decisions, the one that stands first
    // counts.
    for (const FileLine& line : SplitFileLines(bytes)) {
        for (const bool accepted : {true, false}) {
            std::string stated(layout.label);
            stated.append(accepted ? kReceived : kRejected).append(layout.ending);
            if (line.text == stated) {
                return accepted;
            }
        }
    }
    return std::nullopt;
}

// A report whose counts add up to more than its N was edited there: no run makes such counts.
void RowOfRaisedCounts(ClassRow& row, const NotAReport& fault) {
    // The field opened stays empty, which keeps the row out of the search for same experiments,
    // while read still lets its M and N be compared with the list.
    row.verdict = ClassVerdict::Edited;
    row.line = fault.line;
    row.read = fault.raised;
    row.notReport = fault;
}

// The verdict starts as Consistent and changes only where a fault is found. The early returns
// leave the check's fields empty.
ClassRow RowOf(const HandedIn& report) {
    ClassRow row;
    row.file = report.name;
    if (!report.bytes) {
        row.verdict = ClassVerdict::Unreadable;
        row.unreadable = report.unreadable;
        return row;
    }
    // Taken before the file is opened, so that a file that proves to be no report has a
    // fingerprint too.
    row.fingerprint = ReportFingerprint(*report.bytes);
    LabSession session(0);
    ReportVerdict verdict = session.OpenReport(*report.bytes);
    if (auto* fault = std::get_if<NotAReport>(&verdict)) {
        // Without the contents in raised there is nothing to compare with the list, and the row
        // stays NotAReport.
        if (fault->reason == NotReportReason::CountsAboveN && fault->raised) {
            RowOfRaisedCounts(row, *fault);
            return row;
        }
        row.verdict = ClassVerdict::NotAReport;
        row.line = fault->line;
        row.notReport = *fault;
        return row;
    }
    OpenedReport& opened = std::get<OpenedReport>(verdict);
    // The edit is tested first: where both are set, the row names the line that explains the
    // differences, not the first that differs.
    if (opened.edit) {
        row.verdict = ClassVerdict::Edited;
        row.line = opened.edit->line;
    } else if (opened.difference) {
        row.verdict = ClassVerdict::Differs;
        row.line = opened.difference->number;
    }
    // These values come from the check made again in the session; only fileAccepted is what the
    // file says.
    if (const auto& check = session.Check()) {
        row.a = check->a;
        row.r0Text = check->r0Text;
        row.p0Text = check->p0Text;
        row.r0 = session.State().ChiR0;
        row.p0 = session.State().ProbP0;
        row.accepted = check->accepted;
        row.fileAccepted = FileDecision(*report.bytes);
    }
    if (opened.rejectUsed) {
        Remark(row, Kind::RejectRefused, *opened.rejectUsed);
    }
    if (opened.byteOrderMark) {
        Remark(row, Kind::ByteOrderMark);
    }
    if (opened.lfLineEnds) {
        Remark(row, Kind::LfLineEnds);
    }
    if (opened.finalLineEndMissing) {
        Remark(row, Kind::FinalLineEndMissing);
    }
    // The contents must be copied before opened is moved from on the next line.
    row.read = opened.contents;
    row.opened = std::move(opened);
    return row;
}

// Two students with the same M, N and counts handed in one experiment between them.
void RemarkSameExperiments(std::vector<ClassRow>& rows) {
    using Experiment = std::tuple<std::int32_t, std::int32_t, AbsFreq>;
    // Indices go in by rising row number, so the front of each group is its earliest report. With
    // rows 2, 5 and 7 alike, 2 names 5, and both 5 and 7 name 2.
    std::map<Experiment, std::vector<std::size_t>> byExperiment;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].opened) {
            const ReportContents& c = rows[i].opened->contents;
            byExperiment[{c.mCount, c.testCount, c.counts}].push_back(i);
        }
    }
    for (const auto& [experiment, same] : byExperiment) {
        if (same.size() < 2) {
            continue;
        }
        for (const std::size_t i : same) {
            // Each names the first other one, so that the first names the second.
            const std::size_t other = same.front() == i ? same[1] : same.front();
            Remark(rows[i], Kind::SameAs, rows[other].file);
        }
    }
}

// Another M or N than listed: the verdict of a report that is otherwise consistent, a remark
// beside a worse one, so that the fault is said either way.
void CompareWithAssignment(ClassRow& row) {
    // The caller has set assigned and tested read; both are dereferenced here unchecked.
    const Assignment& entry = *row.assigned;
    const ReportContents& c = *row.read;
    const bool otherM = c.mCount != entry.mCount;
    // A list without N accepts any N.
    const bool otherN = entry.testCount && c.testCount != *entry.testCount;
    if (!otherM && !otherN) {
        return;
    }
    // The new verdict itself tells of the other variant, so no remark is added. An edited report
    // with both M and N wrong keeps its verdict and gets two remarks.
    if (row.verdict == ClassVerdict::Consistent) {
        row.verdict = ClassVerdict::WrongVariant;
        return;
    }
    if (otherM) {
        row.remarks.push_back({Kind::MNotAssigned, {}, entry.mCount, c.mCount, entry.line});
    }
    if (otherN) {
        row.remarks.push_back({Kind::NNotAssigned, {}, *entry.testCount, c.testCount, entry.line});
    }
}

// 1 - e^-expected: the chance that at least one of the windows searched matched by accident.
double ChanceOfAMatch(double expected) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(expected > 0)) {
        return 0;
    }
    using Math = ExtendedMath<Extended>;
    // An expected count of 1 gives about 0.632. For a small one the two terms nearly cancel, which
    // costs leading digits, hence the extended type.
    return ToDouble(Extended(1) - Math::Exp(-Extended(expected)));
}

// A report consistent with itself and with its variant, whose list entry gives a seed: its
// counts must be N consecutive draws of that seed at its M.
void CompareWithSeed(ClassRow& row) {
    const ReportContents& c = *row.read;
    const SeedSearchResult search =
        SearchSeed(*row.assigned->seed, c.mCount, c.testCount, c.counts);
    // Stored whether or not the counts were found: on a failure after stays empty and chance 0,
    // but searched still tells how far the search went.
    SeedMatch match;
    match.searched = search.lastDraw;
    if (search.found) {
        match.after = search.offset;
        match.chance = ChanceOfAMatch(search.expectedChanceMatches);
    } else {
        row.verdict = ClassVerdict::NotFromSeed;
    }
    row.seed = match;
}

void CompareWithList(std::vector<ClassRow>& rows, const std::vector<Assignment>& list) {
    std::vector<bool> handedIn(list.size(), false);
    const std::size_t reports = rows.size();
    for (std::size_t r = 0; r < reports; ++r) {
        ClassRow& row = rows[r];
        // The first entry that fits is taken. Two files can share one, as A.ORV and A.txt do for
        // the entry A; both are then compared with it.
        const auto entry = std::find_if(list.begin(), list.end(),
                                        [&row](const Assignment& a) { return Names(a, row.file); });
        if (entry == list.end()) {
            Remark(row, Kind::NotOnList);
            continue;
        }
        // Marked even for an unreadable file, so that its student is not listed as missing too.
        handedIn[static_cast<std::size_t>(entry - list.begin())] = true;
        row.assigned = *entry;
        if (row.read) {
            CompareWithAssignment(row);
        }
        // Tested after the comparison above, which may just have made the verdict WrongVariant;
        // such a report is not searched for. A verdict still Consistent also means that read is
        // set.
        if (row.verdict == ClassVerdict::Consistent && entry->seed) {
            CompareWithSeed(row);
        }
    }
    // Runs after the loop over the reports, so the rows added here are never looked up in the list
    // themselves.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!handedIn[i]) {
            ClassRow missing;
            missing.file = list[i].file;
            missing.verdict = ClassVerdict::Missing;
            missing.assigned = list[i];
            missing.remarks.push_back({Kind::NotHandedIn, {}, 0, 0, list[i].line});
            rows.push_back(std::move(missing));
        }
    }
}

ClassSummary SummaryOf(const std::vector<ClassRow>& rows) {
    ClassSummary summary;
    for (const ClassRow& row : rows) {
        // Counted before the switch, so the remarks of missing rows are included.
        summary.remarks += static_cast<int>(row.remarks.size());
        switch (row.verdict) {
        case ClassVerdict::Consistent:
            ++summary.consistent;
            break;
        case ClassVerdict::WrongVariant:
            ++summary.wrongVariant;
            break;
        case ClassVerdict::NotFromSeed:
            ++summary.notFromSeed;
            break;
        case ClassVerdict::Edited:
        case ClassVerdict::Differs:
            ++summary.differing;
            break;
        case ClassVerdict::NotAReport:
        case ClassVerdict::Unreadable:
            ++summary.notReports;
            break;
        case ClassVerdict::Missing:
            ++summary.missing;
            // This continues the loop over the rows and skips the count of files below: three
            // consistent reports, one edited and one missing make four files.
            continue;
        }
        ++summary.files;
    }
    return summary;
}

} // namespace

ClassCheck CheckClass(const std::vector<HandedIn>& reports,
                      const std::optional<std::vector<Assignment>>& list) {
    ClassCheck check;
    check.rows.reserve(reports.size());
    for (const HandedIn& report : reports) {
        check.rows.push_back(RowOf(report));
    }
    RemarkSameExperiments(check.rows);
    // Tests whether a list was given, not whether it has entries: with an empty one each report is
    // remarked as not on it.
    if (list) {
        CompareWithList(check.rows, *list);
    }
    check.summary = SummaryOf(check.rows);
    return check;
}

// Files that are no reports outweigh the rest: one unreadable among five edited gives 2. Missing
// reports and remarks do not count, so a class with only those gives 0.
int ClassStatus(const ClassCheck& check) {
    const ClassSummary& s = check.summary;
    if (s.notReports > 0) {
        return 2;
    }
    return s.differing + s.wrongVariant + s.notFromSeed > 0 ? 1 : 0;
}

} // namespace orvenna
