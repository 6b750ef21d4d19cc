#include "VerdictText.h"

#include "CommandValues.h"
#include "ExperimentLimits.h"

namespace orvenna {
namespace {

std::string Line(int number) {
    return "line " + std::to_string(number);
}

std::string LineContents(const std::optional<ReportLineKind>& line) {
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

} // namespace

std::string VerdictText(const ReportVerdict& verdict) {
    if (const auto* fault = std::get_if<NotAReport>(&verdict)) {
        return "not a report: " + NotAReportText(*fault);
    }
    const auto& verified = std::get<OpenedReport>(verdict);
    std::string text;
    if (const auto& difference = verified.difference) {
        text = Line(difference->number) + " differs: the file says " + Quoted(difference->found);
        text += difference->expected ? ", it should say " + Quoted(*difference->expected)
                                     : ", after the end of the report";
    } else {
        text = "consistent";
    }
    if (verified.lfLineEnds) {
        text += " (lines end in LF alone, not CR LF)";
    }
    return text;
}

std::string UnreadableText(const std::string& reason) {
    return "cannot be read: " + reason;
}

int VerdictStatus(const ReportVerdict& verdict) {
    if (std::holds_alternative<NotAReport>(verdict)) {
        return 2;
    }
    return std::get<OpenedReport>(verdict).difference ? 1 : 0;
}

} // namespace orvenna
