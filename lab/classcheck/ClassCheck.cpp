#include "lab/classcheck/ClassCheck.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace orvenna {
namespace {

ClassRow RowOf(const HandedIn& report) {
    ClassRow row;
    row.file = report.name;
    if (!report.bytes) {
        row.verdict = ClassVerdict::Unreadable;
        row.unreadable = report.unreadable;
        return row;
    }
    LabSession session(0);
    ReportVerdict verdict = session.OpenReport(*report.bytes);
    if (auto* fault = std::get_if<NotAReport>(&verdict)) {
        row.verdict = ClassVerdict::NotAReport;
        row.line = fault->line;
        row.notReport = *fault;
        return row;
    }
    OpenedReport& opened = std::get<OpenedReport>(verdict);
    if (opened.edit) {
        row.verdict = ClassVerdict::Edited;
        row.line = opened.edit->line;
    } else if (opened.difference) {
        row.verdict = ClassVerdict::Differs;
        row.line = opened.difference->number;
    }
    if (const auto& check = session.Check()) {
        row.r0Text = check->r0Text;
        row.p0Text = check->p0Text;
        row.accepted = check->accepted;
    }
    using Kind = ClassRemark::Kind;
    const auto remark = [&row](Kind kind, std::string text = {}) {
        row.remarks.push_back({kind, std::move(text), 0, 0, 0});
    };
    if (opened.rejectUsed) {
        remark(Kind::RejectRefused, *opened.rejectUsed);
    }
    if (opened.byteOrderMark) {
        remark(Kind::ByteOrderMark);
    }
    if (opened.lfLineEnds) {
        remark(Kind::LfLineEnds);
    }
    if (opened.finalLineEndMissing) {
        remark(Kind::FinalLineEndMissing);
    }
    row.opened = std::move(opened);
    return row;
}

// Two students with the same M, N and counts handed in one experiment between them.
void RemarkSameExperiments(std::vector<ClassRow>& rows) {
    using Experiment = std::tuple<std::int32_t, std::int32_t, AbsFreq>;
    std::map<Experiment, std::vector<std::size_t>> byExperiment;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (const auto& opened = rows[i].opened) {
            const ReportContents& c = opened->contents;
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
            rows[i].remarks.push_back({ClassRemark::Kind::SameAs, rows[other].file, 0, 0, 0});
        }
    }
}

void CompareWithList(std::vector<ClassRow>& rows, const std::vector<Assignment>& list) {
    using Kind = ClassRemark::Kind;
    std::vector<bool> handedIn(list.size(), false);
    const std::size_t reports = rows.size();
    for (std::size_t r = 0; r < reports; ++r) {
        ClassRow& row = rows[r];
        const auto entry = std::find_if(list.begin(), list.end(),
                                        [&row](const Assignment& a) { return Names(a, row.file); });
        if (entry == list.end()) {
            row.remarks.push_back({Kind::NotOnList, {}, 0, 0, 0});
            continue;
        }
        handedIn[static_cast<std::size_t>(entry - list.begin())] = true;
        if (!row.opened) {
            continue;
        }
        const ReportContents& c = row.opened->contents;
        if (c.mCount != entry->mCount) {
            row.remarks.push_back({Kind::MNotAssigned, {}, entry->mCount, c.mCount, entry->line});
        }
        if (entry->testCount && c.testCount != *entry->testCount) {
            row.remarks.push_back(
                {Kind::NNotAssigned, {}, *entry->testCount, c.testCount, entry->line});
        }
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!handedIn[i]) {
            ClassRow missing;
            missing.file = list[i].file;
            missing.verdict = ClassVerdict::Missing;
            missing.remarks.push_back({Kind::NotHandedIn, {}, 0, 0, list[i].line});
            rows.push_back(std::move(missing));
        }
    }
}

ClassSummary SummaryOf(const std::vector<ClassRow>& rows) {
    ClassSummary summary;
    for (const ClassRow& row : rows) {
        summary.remarks += static_cast<int>(row.remarks.size());
        switch (row.verdict) {
        case ClassVerdict::Consistent:
            ++summary.consistent;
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
    if (list) {
        CompareWithList(check.rows, *list);
    }
    check.summary = SummaryOf(check.rows);
    return check;
}

int ClassStatus(const ClassCheck& check) {
    if (check.summary.notReports > 0) {
        return 2;
    }
    return check.summary.differing > 0 ? 1 : 0;
}

} // namespace orvenna
