/*
 * Keeps one experiment's state, counts, texts and check in step as runs, checks and opened reports
 * change them. A drawn run goes through Run, which continues the generator; a report goes through
 * TakeIn, which tabulates the counts it was given and draws nothing. Both drop the previous check,
 * so check_ belongs to the counts now held. ReportBytes turns that shared state into a file's
 * bytes, and OpenReport uses it to remake a report and compare it with the one read.
 */
#include "lab/session/LabSession.h"

#include "lab/texts/LabCaptions.h"
#include "report/FormatReport.h"

#include <utility>

namespace orvenna {

LabSession::LabSession(std::uint32_t seed, std::int32_t m, std::int32_t n,
                       std::string_view separator)
    : seed_(seed), generator_(seed), separator_(separator) {
    state_.MCount = m;
    state_.TestCount = n;
}

const RunTexts& LabSession::Run(std::int32_t m, std::int32_t n, std::string_view separator) {
    separator_ = std::string(separator);
    check_.reset();
    // The copy comes before any draw: RunExperiment moves generator_ on, and the place where this
    // run began could not be read from it afterwards.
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
    // The qualified name reaches the free function; without it the member of the same name would
    // hide it.
    std::optional<CheckOutcome> outcome = orvenna::CheckHypothesis(state_, rejectText, separator_);
    if (!outcome) {
        return nullptr;
    }
    check_ = std::move(outcome);
    return &*check_;
}

const CheckOutcome* LabSession::PressRun(const RunPress& press) {
    Run(press.m, press.n, press.separator);
    return press.autoCheck ? CheckHypothesis(press.rejectText) : nullptr;
}

std::optional<CheckDetails> LabSession::Details() const {
    if (!check_) {
        return std::nullopt;
    }
    return DetailsOf(state_, counts_, *check_);
}

std::optional<CheckDetails> LabSession::FullDetails() const {
    std::optional<CheckDetails> details = Details();
    if (details) {
        details = WithOtherTests(std::move(*details), state_, counts_);
    }
    return details;
}

ChartDrawing LabSession::Chart(ChartMode mode) const {
    return DrawingOf(state_, mode, separator_);
}

std::optional<std::string> LabSession::ReportBytes() const {
    if (!state_.ExpDone) {
        return std::nullopt;
    }
    // The report copies what the window shows: the run's cells, and the check's a, R0, P0 and
    // gauge. Without a check the run has left R0 and P0 empty and the gauge at 0, and a is not
    // part of the report.
    ReportTexts texts;
    texts.run = texts_;
    if (check_) {
        texts.rejectProb = check_->rejectText;
        texts.expR0 = check_->r0Text;
        texts.probRecv = check_->p0Text;
        texts.gaugeProgress = check_->gauge;
    }
    return FormatReport(state_, texts);
}

void LabSession::TakeIn(const ReportContents& contents) {
    separator_ = contents.separator;
    // Only the remembered start is dropped. The generator stays where it was, so a run made after
    // opening a report continues the earlier draws.
    runStart_.reset();
    StartRun(state_, contents.mCount, contents.testCount);
    Tabulate(contents.counts);
    if (contents.rejectText) {
        CheckHypothesis(*contents.rejectText);
    }
}

ReportVerdict LabSession::OpenReport(std::string_view bytes) {
    // Some editors begin a UTF-8 file with the character U+FEFF; it is no part of the text.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const bool byteOrderMark = bytes.starts_with(kByteOrderMark);
    if (byteOrderMark) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    auto read = ReadReport(bytes);
    if (const auto* notReport = std::get_if<NotAReport>(&read)) {
        return *notReport;
    }
    OpenedReport opened;
    opened.contents = std::move(std::get<ReportContents>(read));
    opened.byteOrderMark = byteOrderMark;
    const ReportContents& contents = opened.contents;

    // Made on a copy: a file found cut short after all changes nothing.
    LabSession made = *this;
    made.TakeIn(contents);
    const std::string report = *made.ReportBytes();
    // The byte-order mark is gone from bytes by now, so it is told by its own flag and does not
    // count as a difference.
    const ReportComparison comparison = CompareWithReport(bytes, report);
    if (comparison.truncatedBefore) {
        return NotAReport{NotReportReason::Truncated, *comparison.truncatedBefore, {}};
    }
    opened.difference = comparison.difference;
    opened.lfLineEnds = comparison.lfLineEnds;
    opened.finalLineEndMissing = comparison.finalLineEndMissing;
    if (opened.difference) {
        const LabSession& base = made;
        opened.edit = FindEditedLine(bytes, report, contents, [&base](const ReportContents& other) {
            // Each trial starts from a fresh copy, so trials do not build on one another and the
            // session made from the file stays intact.
            LabSession remade = base;
            remade.TakeIn(other);
            return *remade.ReportBytes();
        });
    }
    if (made.check_ && !made.check_->message.empty()) {
        opened.rejectUsed = DefaultRejectText(contents.separator);
    }
    *this = std::move(made);
    return opened;
}

} // namespace orvenna
