#include "LabSession.h"

#include "FormatReport.h"

#include <utility>

namespace orvenna {

LabSession::LabSession(std::uint32_t seed, std::int32_t m, std::int32_t n)
    : seed_(seed), generator_(seed) {
    state_.MCount = m;
    state_.TestCount = n;
}

const RunTexts& LabSession::Run(std::int32_t m, std::int32_t n, std::string_view separator) {
    separator_ = std::string(separator);
    check_.reset();
    runStart_ = generator_;
    texts_ = RunExperiment(state_, m, n, generator_, separator_, &counts_);
    return texts_;
}

void LabSession::Tabulate(const AbsFreq& counts) {
    check_.reset();
    counts_ = counts;
    texts_ = TabulateRun(state_, counts, separator_);
}

const CheckOutcome* LabSession::CheckHypothesis(std::string_view rejectText) {
    std::optional<CheckOutcome> outcome = orvenna::CheckHypothesis(state_, rejectText, separator_);
    if (!outcome) {
        return nullptr;
    }
    check_ = std::move(outcome);
    return &*check_;
}

std::optional<CheckDetails> LabSession::Details() const {
    if (!check_) {
        return std::nullopt;
    }
    return DetailsOf(state_, counts_, *check_);
}

ChartDrawing LabSession::Chart(ChartMode mode) const {
    return DrawingOf(state_, mode, separator_);
}

std::optional<std::string> LabSession::ReportBytes(std::string_view rejectText) const {
    if (!state_.ExpDone) {
        return std::nullopt;
    }
    // The report copies what the window shows: the run's cells, the box of a as it stands now,
    // and the check's R0, P0 and gauge. Without a check the run has left R0 and P0 empty and
    // the gauge at 0, and the box is not part of the report.
    ReportTexts texts;
    texts.run = texts_;
    texts.rejectProb = std::string(rejectText);
    if (check_) {
        texts.expR0 = check_->r0Text;
        texts.probRecv = check_->p0Text;
        texts.gaugeProgress = check_->gauge;
    }
    return FormatReport(state_, texts);
}

ReportVerdict LabSession::OpenReport(std::string_view bytes) {
    auto read = ReadReport(bytes);
    if (const auto* notReport = std::get_if<NotAReport>(&read)) {
        return *notReport;
    }
    OpenedReport opened{std::move(std::get<ReportContents>(read)), {}, false};
    const ReportContents& contents = opened.contents;

    // Made on a copy: a file found cut short after all changes nothing.
    LabSession made = *this;
    made.separator_ = contents.separator;
    made.runStart_.reset();
    StartRun(made.state_, contents.mCount, contents.testCount);
    made.Tabulate(contents.counts);
    if (contents.rejectText) {
        made.CheckHypothesis(*contents.rejectText);
    }
    const ReportComparison comparison =
        CompareWithReport(bytes, *made.ReportBytes(contents.rejectText.value_or("")));
    if (comparison.truncatedBefore) {
        return NotAReport{NotReportReason::Truncated, *comparison.truncatedBefore, {}};
    }
    *this = std::move(made);
    opened.difference = comparison.difference;
    opened.lfLineEnds = comparison.lfLineEnds;
    return opened;
}

} // namespace orvenna
