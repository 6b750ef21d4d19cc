/*
 * Splits the file and the report into lines and walks them in step to the first place where they
 * part, which becomes a missing final line end, a truncation or a difference. LF-only line ends
 * are noted before the walk, so that flag is set whatever the outcome.
 */
#include "report/CompareReport.h"

#include "report/ReadReport.h"

#include <algorithm>
#include <vector>

namespace orvenna {
namespace {

// The report's last lines are blank: a file that stops where only their line ends are left
// has every character of the report.
bool OnlyLineEndsAfter(const std::vector<FileLine>& lines, std::size_t first) {
    // `first` may equal the number of lines; the empty range then counts as true.
    return std::all_of(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end(),
                       [](const FileLine& line) { return line.text.empty(); });
}

} // namespace

ReportComparison CompareWithReport(std::string_view fileBytes, std::string_view reportBytes) {
    ReportComparison comparison;
    const std::vector<FileLine> found = SplitFileLines(fileBytes);
    const std::vector<FileLine> expected = SplitFileLines(reportBytes);
    comparison.lfLineEnds = std::any_of(found.begin(), found.end(), [](const FileLine& line) {
        return line.terminated && !line.crlf;
    });

    const std::size_t common = std::min(found.size(), expected.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Only a file's last line can be unterminated, so equal text is not enough there: the
        // tests below tell a lost line end from a cut.
        if (found[i].text == expected[i].text && found[i].terminated) {
            continue;
        }
        if (!found[i].terminated && found[i].text == expected[i].text &&
            OnlyLineEndsAfter(expected, i + 1)) {
            comparison.finalLineEndMissing = true;
            return comparison;
        }
        // The file's last bytes, cut short in the middle of a line: it was truncated there.
        if (!found[i].terminated && expected[i].text.starts_with(found[i].text)) {
            comparison.truncatedBefore = static_cast<int>(i) + 1;
            return comparison;
        }
        comparison.difference = LineDifference{static_cast<int>(i) + 1, std::string(found[i].text),
                                               std::string(expected[i].text)};
        return comparison;
    }
    // Here all common lines matched and were terminated, so only the line counts are left to
    // judge: 20 lines of a 34-line report give truncatedBefore 21.
    if (found.size() < expected.size() && OnlyLineEndsAfter(expected, found.size())) {
        comparison.finalLineEndMissing = true;
    } else if (found.size() < expected.size()) {
        comparison.truncatedBefore = static_cast<int>(found.size()) + 1;
    } else if (found.size() > expected.size()) {
        comparison.difference = LineDifference{static_cast<int>(common) + 1,
                                               std::string(found[common].text), std::nullopt};
    }
    return comparison;
}

} // namespace orvenna
