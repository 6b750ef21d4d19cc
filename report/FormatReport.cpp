#include "FormatReport.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace orvenna {
namespace {

// The n(i) cells are padded to the width of the column heading; a longer count pushes the
// rest of the row to the right rather than lose digits.
constexpr std::size_t kCountWidth = 8;

class ReportWriter {
public:
    // Every piece is appended as it is: nothing here treats "%" or any other byte specially.
    ReportWriter& operator<<(std::string_view text) {
        bytes_.append(text);
        return *this;
    }
    // M, N and the gauge in plain decimal: no leading zeros, blanks or grouping.
    ReportWriter& operator<<(int value) {
        bytes_.append(std::to_string(value));
        return *this;
    }

    void EndLine() { bytes_.append("\r\n"); }
    void Line(std::string_view text) {
        *this << text;
        EndLine();
    }

    template <std::size_t Count> void Cells(const std::array<std::string, Count>& cells) {
        for (const std::string& cell : cells) {
            *this << cell << " | ";
        }
    }

    void PaddedCells(const std::array<std::string, kValueCount>& cells) {
        for (const std::string& cell : cells) {
            *this << cell;
            if (cell.size() < kCountWidth) {
                bytes_.append(kCountWidth - cell.size(), ' ');
            }
            *this << " | ";
        }
    }

    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

} // namespace

std::string FormatReport(const ExperimentState& state, const ReportTexts& texts) {
    const RunTexts& run = texts.run;
    ReportWriter out;

    out.Line("Task and Experemental Parametrs:");
    out << "  * Win tickets count: " << state.MCount << " of 100; ";
    out.EndLine();
    out << "  * A Number of tests: " << state.TestCount << "; ";
    out.EndLine();
    out.Line("");

    out.Line("Table of Random Value Probabilities:");
    out.Line("y(i):        |    0     |    1     |    2     |    3     |    4     |    5     |");
    out.Line("-------------|----------|----------|----------|----------|----------|----------|");
    out << "n(i):        | ";
    out.PaddedCells(run.expRes[0]);
    out.EndLine();
    out << "P*(i):       | ";
    out.Cells(run.expRes[1]);
    out.EndLine();
    out << "P(i):        | ";
    out.Cells(run.expRes[2]);
    out.EndLine();
    out << "|P(i)-P*(i)|:| ";
    out.Cells(run.expRes[3]);
    out.EndLine();
    out.Line("");

    out.Line("Table of Distribution Functions:");
    out.Line("(y,y+1]      | (-%,0] | (0, 1] | (1, 2] | (2, 3] | (3, 4] | (4, 5] | (5,+%) |");
    out.Line("-------------|--------|--------|--------|--------|--------|--------|--------|");
    out << "F(i):        | ";
    out.Cells(run.distrRes[0]);
    out.EndLine();
    out << "F*(i):       | ";
    out.Cells(run.distrRes[1]);
    out.EndLine();
    out << "|F(y)-F*(y)|:| ";
    out.Cells(run.distrRes[2]);
    out.EndLine();
    out.Line("");

    out.Line("Table of Mat.Waiting and Dispersion Values:");
    out.Line("   M(y)   |   M*(y)   | |M(y)-M*(y)| |   D(y)    |   D*(y)   | |D(y)-D*(y)| |");
    out.Line("----------|-----------|--------------|-----------|-----------|--------------|");
    const auto& stat = run.statVals;
    out << stat[0] << " | " << stat[1] << " | " << stat[2] << "    | " << stat[3] << " | "
        << stat[4] << " | " << stat[5] << "    |";
    out.EndLine();
    out.Line("");

    out << "A = max |P(i)-P*(i)| = " << run.maxFreqDif << ";";
    out.EndLine();
    out << "B = max |F(y)-F*(y)| = " << run.maxDistrDif << ";";
    out.EndLine();
    out.Line("");

    if (state.ChkDone) {
        out.Line("Checking hypothesis about gyper-geometry distribution with Hi-square crete:");
        out << "Probability of Rejecting Hypothesis - a = " << texts.rejectProb << ";";
        out.EndLine();
        out.Line("Number of Freedom Degrees ----------- r = 5;");
        out << "Observed Crete Value ---------------- R0 = " << texts.expR0 << ";";
        out.EndLine();
        out << "Hypothesis Recive Probability ------- P0 = " << texts.probRecv << " ("
            << texts.gaugeProgress << "%);";
        out.EndLine();
        out.Line(state.HypReceived ? "CONCLUSION: Hypothesis is RECEIVED;"
                                   : "CONCLUSION: Hypothesis is REJECTED;");
        out.Line("");
    }
    return out.Take();
}

} // namespace orvenna
