#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace orvenna {

// What a line of the report holds after its label: the writer fills it in, the reader finds the
// values it needs by the labels.
enum class ReportLineKind {
    Heading,                // the first line, fixed
    Text,                   // any other fixed line: a title, a table heading or rule, a blank
    MCount,                 // M, the number of winning tickets
    TestCount,              // N, the number of tests
    Counts,                 // n(i), each padded to the column's width
    Frequencies,            // P*(i)
    Probabilities,          // P(i), whose first shows the decimal separator
    FrequencyDeviations,    // |P(i)-P*(i)|
    Distribution,           // F
    EmpiricalDistribution,  // F*
    DistributionDeviations, // |F-F*|
    Moments,                // M, M*, |M-M*|, D, D*, |D-D*| with their column separators
    MaxFreqDif,             // A
    MaxDistrDif,            // B, the last value of the run
    CheckHeading,           // the first line of the check
    RejectProb,             // a, as typed
    R0,
    P0,         // P0 and the gauge in percent
    Conclusion, // RECEIVED or REJECTED
};

// One line of the report: its label, what follows it, and what closes it before CR LF.
struct ReportLineLayout {
    int number; // from 1
    ReportLineKind kind;
    std::string_view label;
    std::string_view ending = {};
};

// The lines after a run: every report has them.
inline constexpr std::array<ReportLineLayout, 27> kRunLines{{
    {1, ReportLineKind::Heading, "Task and Experemental Parametrs:"},
    {2, ReportLineKind::MCount, "  * Win tickets count: ", " of 100; "},
    {3, ReportLineKind::TestCount, "  * A Number of tests: ", "; "},
    {4, ReportLineKind::Text, ""},
    {5, ReportLineKind::Text, "Table of Random Value Probabilities:"},
    {6, ReportLineKind::Text,
     "y(i):        |    0     |    1     |    2     |    3     |    4     |    5     |"},
    {7, ReportLineKind::Text,
     "-------------|----------|----------|----------|----------|----------|----------|"},
    {8, ReportLineKind::Counts, "n(i):        | "},
    {9, ReportLineKind::Frequencies, "P*(i):       | "},
    {10, ReportLineKind::Probabilities, "P(i):        | "},
    {11, ReportLineKind::FrequencyDeviations, "|P(i)-P*(i)|:| "},
    {12, ReportLineKind::Text, ""},
    {13, ReportLineKind::Text, "Table of Distribution Functions:"},
    {14, ReportLineKind::Text,
     "(y,y+1]      | (-%,0] | (0, 1] | (1, 2] | (2, 3] | (3, 4] | (4, 5] | (5,+%) |"},
    {15, ReportLineKind::Text,
     "-------------|--------|--------|--------|--------|--------|--------|--------|"},
    {16, ReportLineKind::Distribution, "F(i):        | "},
    {17, ReportLineKind::EmpiricalDistribution, "F*(i):       | "},
    {18, ReportLineKind::DistributionDeviations, "|F(y)-F*(y)|:| "},
    {19, ReportLineKind::Text, ""},
    {20, ReportLineKind::Text, "Table of Mat.Waiting and Dispersion Values:"},
    {21, ReportLineKind::Text,
     "   M(y)   |   M*(y)   | |M(y)-M*(y)| |   D(y)    |   D*(y)   | |D(y)-D*(y)| |"},
    {22, ReportLineKind::Text,
     "----------|-----------|--------------|-----------|-----------|--------------|"},
    {23, ReportLineKind::Moments, ""},
    {24, ReportLineKind::Text, ""},
    {25, ReportLineKind::MaxFreqDif, "A = max |P(i)-P*(i)| = ", ";"},
    {26, ReportLineKind::MaxDistrDif, "B = max |F(y)-F*(y)| = ", ";"},
    {27, ReportLineKind::Text, ""},
}};

// The lines of the check, written only when a check followed the last run.
inline constexpr std::array<ReportLineLayout, 7> kCheckLines{{
    {28, ReportLineKind::CheckHeading,
     "Checking hypothesis about gyper-geometry distribution with Hi-square crete:"},
    {29, ReportLineKind::RejectProb, "Probability of Rejecting Hypothesis - a = ", ";"},
    {30, ReportLineKind::Text, "Number of Freedom Degrees ----------- r = 5;"},
    {31, ReportLineKind::R0, "Observed Crete Value ---------------- R0 = ", ";"},
    {32, ReportLineKind::P0, "Hypothesis Recive Probability ------- P0 = ", "%);"},
    {33, ReportLineKind::Conclusion, "CONCLUSION: Hypothesis is ", ";"},
    {34, ReportLineKind::Text, ""},
}};

// The n(i) cells are padded to the width of the column heading; a longer count pushes the rest
// of the row to the right rather than lose digits.
inline constexpr std::size_t kCountWidth = 8;
// What stands between the cells of a table row, and after the last.
inline constexpr std::string_view kCellEnd = " | ";
// What follows each of the six moments on line 23: wider columns get blanks before their bar.
inline constexpr std::array<std::string_view, 6> kMomentEnds = {" | ", " | ", "    | ",
                                                                " | ", " | ", "    |"};
// Between P0 and the gauge's percent on line 32.
inline constexpr std::string_view kGaugeOpening = " (";
inline constexpr std::string_view kReceived = "RECEIVED";
inline constexpr std::string_view kRejected = "REJECTED";

// The line of a kind that stands once in the report.
constexpr const ReportLineLayout& LineOf(ReportLineKind kind) {
    for (const ReportLineLayout& line : kRunLines) {
        if (line.kind == kind) {
            return line;
        }
    }
    for (const ReportLineLayout& line : kCheckLines) {
        if (line.kind == kind) {
            return line;
        }
    }
    return kRunLines.front();
}

// What the report's line of this number (from 1) holds; any line after the report's end holds
// text of its own.
constexpr ReportLineKind KindOfLine(int number) {
    for (const auto* lines : {kRunLines.data(), kCheckLines.data()}) {
        const std::size_t count = lines == kRunLines.data() ? kRunLines.size() : kCheckLines.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (lines[i].number == number) {
                return lines[i].kind;
            }
        }
    }
    return ReportLineKind::Text;
}

} // namespace orvenna
