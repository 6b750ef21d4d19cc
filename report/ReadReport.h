#pragma once

#include "model/experiment/ExperimentRun.h"
#include "report/ReportLayout.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvenna {

// No report comes near this size: its only free text, the rejection probability, is one line
// of a text box. Anything larger is refused before it is looked at.
inline constexpr std::size_t kMaxReportBytes = 256 * 1024;

// What a report says about its experiment; every other number in it follows from these.
struct ReportContents {
    std::int32_t mCount = 0;
    std::int32_t testCount = 0;
    AbsFreq counts{};
    std::string separator;                 // the decimal separator its numbers are written with
    std::optional<std::string> rejectText; // the text of a, when the report has a check

    bool operator==(const ReportContents&) const = default;
};

// Why some bytes are no report at all.
enum class NotReportReason {
    Empty,
    TooLarge,     // more than kMaxReportBytes
    Binary,       // control bytes or text that is not UTF-8
    Truncated,    // ends before the report does
    Unreadable,   // a line the report needs is missing or not in its form
    MOutOfRange,  // M outside 1..95
    NOutOfRange,  // N outside 0..100000
    CountsAboveN, // the counts add up to more than N
};

struct NotAReport {
    NotReportReason reason;
    int line = 0; // the line concerned (from 1), or 0 where no line is
    // For Unreadable: what that line should hold; nothing for a file that is no text at all.
    std::optional<ReportLineKind> what = {};
    // For CountsAboveN: M, N and the counts as the file says them. Such a file is a report whose
    // counts were raised by hand, and a class's check says so rather than "not a report".
    std::optional<ReportContents> raised = {};

    bool operator==(const NotAReport&) const = default;
};

// One line of a file: its text without the line end, and how it ended.
struct FileLine {
    std::string_view text;
    bool crlf = false;       // ended by CR LF
    bool terminated = false; // ended by LF at all (false only for bytes after the last LF)
};

// The lines of some bytes, split at LF; a CR just before the LF belongs to the line end.
std::vector<FileLine> SplitFileLines(std::string_view bytes);

// Reads M, N, the counts, the separator and, when there is a check, the text of a. The lines
// are found by their labels, so that a line removed elsewhere leaves the file readable and is
// then reported as a difference; the values are read strictly.
std::variant<ReportContents, NotAReport> ReadReport(std::string_view bytes);

} // namespace orvenna
