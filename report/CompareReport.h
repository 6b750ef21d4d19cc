#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvenna {

// The first line where a file and the report it should be part ways, without line ends. The
// report may have ended there: the file has bytes after its end.
struct LineDifference {
    int number = 0;                      // from 1
    std::string found;                   // what the file says
    std::optional<std::string> expected; // empty: the report ends before this line

    bool operator==(const LineDifference&) const = default;
};

// A file compared line by line with the report its own numbers make.
struct ReportComparison {
    std::optional<LineDifference> difference; // empty: the same to the last byte
    bool lfLineEnds = false;                  // some lines end in LF alone; no edit
    // The file is the whole report but for line ends at its very end, which an editor may drop
    // on saving: no edit either.
    bool finalLineEndMissing = false;
    // The file stops (or is cut off in the middle of a line) before this line of the report:
    // a proper beginning of the report is a truncated one, not an edited one.
    std::optional<int> truncatedBefore;
};

ReportComparison CompareWithReport(std::string_view fileBytes, std::string_view reportBytes);

} // namespace orvenna
