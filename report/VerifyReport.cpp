/*
 * Checks a report against itself: what ReadReport takes from the bytes goes through
 * RecomputeReport, which runs the model again, and the bytes this gives are compared with the
 * file's line by line. The first mismatch ends the comparison and settles whether the file is cut
 * short or differs. Bytes that do not read as a report are turned away before anything is
 * recomputed.
 */
#include "VerifyReport.h"

#include "FormatReport.h"
#include "ReportOfRun.h"

#include <algorithm>

namespace orvenna {

RecomputedReport RecomputeReport(const ReportContents& contents) {
    RecomputedReport report;
    // The steps share report.state, so their order matters: the tabulation works on the state
    // StartRun has set up, and the check on what the tabulation leaves.
    StartRun(report.state, contents.mCount, contents.testCount);
    report.run = TabulateRun(report.state, contents.counts, contents.separator);
    if (contents.rejectText) {
        report.check = CheckHypothesis(report.state, *contents.rejectText, contents.separator);
    }
    // Without a check the box's text is not part of the report, so any text does here.
    report.bytes = FormatReport(
        report.state, ReportOfRun(report.run, report.check, contents.rejectText.value_or("")));
    return report;
}

ReportVerdict VerifyReport(std::string_view bytes) {
    auto read = ReadReport(bytes);
    if (const auto* notReport = std::get_if<NotAReport>(&read)) {
        return *notReport;
    }
    VerifiedReport verified;
    verified.contents = std::move(std::get<ReportContents>(read));
    verified.recomputed = RecomputeReport(verified.contents);

    const std::vector<FileLine> found = SplitFileLines(bytes);
    const std::vector<FileLine> expected = SplitFileLines(verified.recomputed.bytes);
    verified.lfLineEnds = std::any_of(found.begin(), found.end(), [](const FileLine& line) {
        return line.terminated && !line.crlf;
    });

    const std::size_t common = std::min(found.size(), expected.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Equal text is not enough: a last line without its line end falls through and then counts
        // as cut short.
        if (found[i].text == expected[i].text && found[i].terminated) {
            continue;
        }
        // The file's last bytes, cut short in the middle of a line: it was truncated there.
        const bool cutShort = !found[i].terminated && expected[i].text.starts_with(found[i].text);
        if (cutShort) {
            return NotAReport{NotReportReason::Truncated, static_cast<int>(i) + 1, {}};
        }
        verified.difference = LineDifference{static_cast<int>(i) + 1, std::string(found[i].text),
                                             std::string(expected[i].text)};
        return verified;
    }
    if (found.size() < expected.size()) {
        return NotAReport{NotReportReason::Truncated, static_cast<int>(found.size()) + 1, {}};
    }
    if (found.size() > expected.size()) {
        verified.difference = LineDifference{static_cast<int>(common) + 1,
                                             std::string(found[common].text), std::nullopt};
    }
    return verified;
}

} // namespace orvenna
