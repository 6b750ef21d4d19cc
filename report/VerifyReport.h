#pragma once

#include "ExperimentRun.h"
#include "ExperimentState.h"
#include "HypothesisCheck.h"
#include "ReadReport.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orvenna {

// A report made again from what a file says: the state and texts a run with those counts and,
// when the file has a check, a check at the file's a leave behind, and the report's bytes.
struct RecomputedReport {
    ExperimentState state;
    RunTexts run;
    std::optional<CheckOutcome> check;
    std::string bytes;
};

// Runs the model exactly as the window does after a run with `contents.counts`; the draws that
// fell in no interval are N minus the counts' sum.
RecomputedReport RecomputeReport(const ReportContents& contents);

// The first line where a file and the report it should be part ways, without line ends. The
// report may have ended there: the file has bytes after its end.
struct LineDifference {
    int number = 0;                      // from 1
    std::string found;                   // what the file says
    std::optional<std::string> expected; // empty: the report ends before this line

    bool operator==(const LineDifference&) const = default;
};

// A file that is a report, checked against the report its contents make.
struct VerifiedReport {
    ReportContents contents;
    RecomputedReport recomputed;
    std::optional<LineDifference> difference; // empty: consistent to the last byte
    bool lfLineEnds = false; // some lines end in LF alone; no edit, but worth a word
};

using ReportVerdict = std::variant<VerifiedReport, NotAReport>;

// Reads a file's bytes and compares them line by line with the report made again from them.
// A file that is a proper beginning of that report is a truncated one, not a report.
ReportVerdict VerifyReport(std::string_view bytes);

} // namespace orvenna
