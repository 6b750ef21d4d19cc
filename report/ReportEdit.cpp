#include "report/ReportEdit.h"

#include "model/experiment/ExperimentLimits.h"
#include "model/experiment/ExperimentState.h"
#include "model/experiment/Hypergeometric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace orvenna {
namespace {

constexpr int kCells = 6;
using Cells = std::array<std::int64_t, kCells>;

// P*(i), P(i) and |P(i)-P*(i)| are written with six decimals, F*(i) with four.
constexpr int kProbabilityDecimals = 6;
constexpr std::int64_t kMillion = 1000000;
constexpr int kDistributionDecimals = 4;
constexpr std::int64_t kTenThousand = 10000;

// The cells of a table row after its label, the blanks around them taken off.
std::vector<std::string_view> CellsOf(std::string_view text, const ReportLineLayout& layout) {
    std::vector<std::string_view> cells;
    if (!text.starts_with(layout.label)) {
        return cells;
    }
    text.remove_prefix(layout.label.size());
    while (!text.empty()) {
        const std::size_t bar = text.find('|');
        std::string_view cell = text.substr(0, bar);
        const std::size_t first = cell.find_first_not_of(' ');
        if (first != std::string_view::npos) {
            cells.push_back(cell.substr(first, cell.find_last_not_of(' ') - first + 1));
        }
        if (bar == std::string_view::npos) {
            break;
        }
        text.remove_prefix(bar + 1);
    }
    return cells;
}

// "0,123456" with exactly `decimals` digits after the separator, as a whole number of units of
// its last digit; a whole part of a few digits at most, as a probability has.
std::optional<std::int64_t> Scaled(std::string_view cell, std::string_view separator,
                                   int decimals) {
    const std::size_t at = cell.find(separator);
    if (at == std::string_view::npos || at == 0 || at > 3 ||
        cell.size() != at + separator.size() + static_cast<std::size_t>(decimals)) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const std::string digits =
        std::string(cell.substr(0, at)) + std::string(cell.substr(at + separator.size()));
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// A row of six probabilities in millionths.
std::optional<Cells> ProbabilityRow(std::string_view text, const ReportLineLayout& layout,
                                    std::string_view separator) {
    const std::vector<std::string_view> cells = CellsOf(text, layout);
    if (cells.size() != kCells) {
        return std::nullopt;
    }
    Cells row{};
    for (int i = 0; i < kCells; ++i) {
        const auto value = Scaled(cells[i], separator, kProbabilityDecimals);
        if (!value) {
            return std::nullopt;
        }
        row[i] = *value;
    }
    return row;
}

// The whole number nearest to millionths * n / 10^6: a count whose frequency out of n tests was
// written with six decimals. With n at most 100000 the written frequency is within 0.05 of a
// test of the count, so the nearest is the count.
std::int64_t CountOf(std::int64_t millionths, std::int64_t n) {
    return (millionths * n + kMillion / 2) / kMillion;
}

struct Candidate {
    ReportContents contents;
    ReportLineKind input;
    std::string madeWith;
    // The lines (from 1) the edit itself may have changed; all others must be the report's.
    std::vector<int> editedLines;
};

constexpr int LineNumber(ReportLineKind kind) {
    return LineOf(kind).number;
}

// Every M whose P(i) are the six the file shows: P(i) depend on M alone.
void MCandidates(const std::vector<FileLine>& lines, const ReportContents& contents,
                 std::vector<Candidate>& candidates) {
    const auto shown = ProbabilityRow(lines[LineNumber(ReportLineKind::Probabilities) - 1].text,
                                      LineOf(ReportLineKind::Probabilities), contents.separator);
    if (!shown) {
        return;
    }
    ExperimentState state;
    for (std::int32_t m = kMinMCount; m <= kMaxMCount; ++m) {
        state.MCount = m;
        bool fits = m != contents.mCount;
        for (int i = 0; i < kCells && fits; ++i) {
            fits = std::abs(TheorProb(state, i) * kMillion - static_cast<double>((*shown)[i])) <=
                   0.5 + 1e-6;
        }
        if (fits) {
            ReportContents other = contents;
            other.mCount = m;
            candidates.push_back({std::move(other),
                                  ReportLineKind::MCount,
                                  std::to_string(m),
                                  {LineNumber(ReportLineKind::MCount)}});
        }
    }
}

// Every N that turns the largest count into the P* the file shows for it.
void NCandidates(const std::vector<FileLine>& lines, const ReportContents& contents,
                 std::vector<Candidate>& candidates) {
    const auto shown = ProbabilityRow(lines[LineNumber(ReportLineKind::Frequencies) - 1].text,
                                      LineOf(ReportLineKind::Frequencies), contents.separator);
    if (!shown) {
        return;
    }
    const auto largest = std::max_element(contents.counts.begin(), contents.counts.end());
    const std::int64_t count = *largest;
    const std::int64_t star = (*shown)[largest - contents.counts.begin()];
    if (count == 0 || star == 0) {
        return;
    }
    std::int64_t sum = 0;
    for (const std::int32_t c : contents.counts) {
        sum += c;
    }
    // count / N rounds to star millionths: N lies between count / (star ± 1/2) millionths.
    const auto low = std::max<std::int64_t>(sum, (2 * count * kMillion) / (2 * star + 1));
    const auto high = std::min<std::int64_t>(
        kMaxTestCount, (2 * count * kMillion) / std::max<std::int64_t>(2 * star - 1, 1) + 1);
    constexpr std::int64_t kMostTried = 64;
    for (std::int64_t n = low; n <= high && n < low + kMostTried; ++n) {
        if (n != contents.testCount) {
            ReportContents other = contents;
            other.testCount = static_cast<std::int32_t>(n);
            candidates.push_back({std::move(other),
                                  ReportLineKind::TestCount,
                                  std::to_string(n),
                                  {LineNumber(ReportLineKind::TestCount)}});
        }
    }
}

void AddCounts(const Cells& counts, const ReportContents& contents,
               std::vector<Candidate>& candidates) {
    ReportContents other = contents;
    std::int64_t sum = 0;
    std::string written;
    for (int i = 0; i < kCells; ++i) {
        if (counts[i] < 0) {
            return;
        }
        other.counts[i] = static_cast<std::int32_t>(counts[i]);
        sum += counts[i];
        written += i == 0 ? "" : " ";
        written += std::to_string(counts[i]);
    }
    if (sum > contents.testCount || other.counts == contents.counts) {
        return;
    }
    const bool known = std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& c) {
        return c.input == ReportLineKind::Counts && c.contents.counts == other.counts;
    });
    if (!known) {
        candidates.push_back(
            {std::move(other),
             ReportLineKind::Counts,
             std::move(written),
             {LineNumber(ReportLineKind::Counts), LineNumber(ReportLineKind::Frequencies)}});
    }
}

// The counts the file's other lines were made with. When only n(i) was changed, P*(i) still
// tell them; when P*(i) were changed with them, P(i) and |P(i)-P*(i)| do up to the sign of
// each difference, which F*(i), the running sums, settle.
void CountCandidates(const std::vector<FileLine>& lines, const ReportContents& contents,
                     std::vector<Candidate>& candidates) {
    const std::string_view separator = contents.separator;
    const std::int64_t n = contents.testCount;
    const auto row = [&](ReportLineKind kind) {
        return ProbabilityRow(lines[LineNumber(kind) - 1].text, LineOf(kind), separator);
    };
    if (const auto stars = row(ReportLineKind::Frequencies)) {
        Cells counts{};
        for (int i = 0; i < kCells; ++i) {
            counts[i] = CountOf((*stars)[i], n);
        }
        AddCounts(counts, contents, candidates);
    }
    const auto probabilities = row(ReportLineKind::Probabilities);
    const auto deviations = row(ReportLineKind::FrequencyDeviations);
    const std::vector<std::string_view> sums =
        CellsOf(lines[LineNumber(ReportLineKind::EmpiricalDistribution) - 1].text,
                LineOf(ReportLineKind::EmpiricalDistribution));
    if (!probabilities || !deviations || sums.size() != kCells + 1 || n == 0) {
        return;
    }
    // F*(i) in ten-thousandths: the share of draws below each interval's upper end.
    std::array<std::int64_t, kCells + 1> below{};
    for (int i = 0; i <= kCells; ++i) {
        const auto value = Scaled(sums[i], separator, kDistributionDecimals);
        if (!value) {
            return;
        }
        below[i] = *value;
    }
    // Each cell has two readings; a running sum that F*(i) cannot show ends the branch, so
    // few of the 64 are followed far.
    Cells counts{};
    const auto follow = [&](const auto& self, int i, std::int64_t sum) -> void {
        if (i == kCells) {
            AddCounts(counts, contents, candidates);
            return;
        }
        for (const int sign : {1, -1}) {
            const std::int64_t star = (*probabilities)[i] + sign * (*deviations)[i];
            if (star < 0 || (sign == -1 && (*deviations)[i] == 0)) {
                continue;
            }
            counts[i] = CountOf(star, n);
            const std::int64_t running = sum + counts[i];
            // |running / n - F*| within half a ten-thousandth, and a little for its rounding.
            if (std::abs(running * kTenThousand - below[i + 1] * n) * 10 <= 6 * n) {
                self(self, i + 1, running);
            }
        }
    };
    follow(follow, 0, 0);
}

// The lines of `report` where a file of as many lines has text of its own; the lines in
// `allowed` are not looked at.
bool SameBut(const std::vector<FileLine>& found, std::string_view report,
             const std::vector<int>& allowed) {
    const std::vector<FileLine> made = SplitFileLines(report);
    if (made.size() != found.size()) {
        return false;
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (made[i].text != found[i].text &&
            std::find(allowed.begin(), allowed.end(), number) == allowed.end()) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<EditedLine> FindEditedLine(std::string_view fileBytes, std::string_view report,
                                         const ReportContents& contents,
                                         const ReportMaker& reportOf) {
    const std::vector<FileLine> found = SplitFileLines(fileBytes);
    const std::vector<FileLine> expected = SplitFileLines(report);
    // Lines added or taken away are edits of their own.
    if (found.size() != expected.size() ||
        found.size() <
            static_cast<std::size_t>(LineNumber(ReportLineKind::EmpiricalDistribution))) {
        return std::nullopt;
    }
    std::vector<int> differing;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i].text != expected[i].text) {
            differing.push_back(static_cast<int>(i) + 1);
        }
    }
    if (differing.empty()) {
        return std::nullopt;
    }
    // An input line is named only when every line that differs follows from its value.
    const auto edited = [&](ReportLineKind input, std::optional<std::string> madeWith) {
        const int line = LineNumber(input);
        const int first = differing.front();
        return EditedLine{
            input,
            line,
            std::string(found[line - 1].text),
            std::move(madeWith),
            {first, std::string(found[first - 1].text), std::string(expected[first - 1].text)},
            static_cast<int>(differing.size())};
    };
    // A line that alone differs is the line that was edited, whatever the other lines would
    // say of it: even a decision that another a would have made was edited there, not at a.
    if (differing.size() == 1) {
        const int line = differing.front();
        return EditedLine{
            KindOfLine(line),
            line,
            std::string(found[line - 1].text),
            std::nullopt,
            {line, std::string(found[line - 1].text), std::string(expected[line - 1].text)},
            1};
    }
    std::vector<Candidate> candidates;
    MCandidates(found, contents, candidates);
    NCandidates(found, contents, candidates);
    CountCandidates(found, contents, candidates);
    for (const Candidate& candidate : candidates) {
        if (SameBut(found, reportOf(candidate.contents), candidate.editedLines)) {
            return edited(candidate.input, candidate.madeWith);
        }
    }
    return std::nullopt;
}

} // namespace orvenna
