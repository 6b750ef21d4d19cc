/*
 * Builds the report's bytes from tables of line layouts: each layout brings a label, an ending and
 * a kind, and the kind selects the value written between them. FormatReport hands the layouts one
 * by one to a single ReportWriter, which gathers the bytes until Take moves them out. The order of
 * the tables is therefore the order of the lines in the file.
 */
#include "report/FormatReport.h"

#include "report/ReportLayout.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace orvenna {
namespace {

// Keeps references to the state and the texts, so both must outlive the writer.
class ReportWriter {
public:
    ReportWriter(const ExperimentState& state, const ReportTexts& texts)
        : state_(state), texts_(texts) {}

    // Every piece is appended as it is: nothing here treats "%" or any other byte specially.
    void Line(const ReportLineLayout& line) {
        // The label has to open the line, because ReadReport finds its lines by what they start
        // with.
        bytes_.append(line.label);
        Value(line.kind);
        bytes_.append(line.ending);
        bytes_.append("\r\n");
    }

    // Moves the buffer out, so it is to be called once, after the last Line.
    std::string Take() { return std::move(bytes_); }

private:
    void Value(ReportLineKind kind) {
        const RunTexts& run = texts_.run;
        // There is no default case: a kind without one of its own would write just its label and
        // ending.
        switch (kind) {
        case ReportLineKind::Heading:
        case ReportLineKind::Text:
        case ReportLineKind::CheckHeading:
            break;
        case ReportLineKind::MCount:
            Whole(state_.MCount);
            break;
        case ReportLineKind::TestCount:
            Whole(state_.TestCount);
            break;
        case ReportLineKind::Counts:
            PaddedCells(run.expRes[0]);
            break;
        case ReportLineKind::Frequencies:
            Cells(run.expRes[1]);
            break;
        case ReportLineKind::Probabilities:
            Cells(run.expRes[2]);
            break;
        case ReportLineKind::FrequencyDeviations:
            Cells(run.expRes[3]);
            break;
        case ReportLineKind::Distribution:
            Cells(run.distrRes[0]);
            break;
        case ReportLineKind::EmpiricalDistribution:
            Cells(run.distrRes[1]);
            break;
        case ReportLineKind::DistributionDeviations:
            Cells(run.distrRes[2]);
            break;
        case ReportLineKind::Moments:
            // Each moment is followed by its own entry of kMomentEnds, which needs at least as
            // many entries as statVals.
            for (std::size_t column = 0; column < run.statVals.size(); ++column) {
                bytes_.append(run.statVals[column]).append(kMomentEnds[column]);
            }
            break;
        case ReportLineKind::MaxFreqDif:
            bytes_.append(run.maxFreqDif);
            break;
        case ReportLineKind::MaxDistrDif:
            bytes_.append(run.maxDistrDif);
            break;
        case ReportLineKind::RejectProb:
            bytes_.append(texts_.rejectProb);
            break;
        case ReportLineKind::R0:
            bytes_.append(texts_.expR0);
            break;
        case ReportLineKind::P0:
            bytes_.append(texts_.probRecv).append(kGaugeOpening);
            Whole(texts_.gaugeProgress);
            break;
        case ReportLineKind::Conclusion:
            bytes_.append(state_.HypReceived ? kReceived : kRejected);
            break;
        }
    }

    // M, N and the gauge in plain decimal: no leading zeros, blanks or grouping.
    void Whole(int value) { bytes_.append(std::to_string(value)); }

    // The last cell gets kCellEnd too, so a row closes with it.
    template <std::size_t Count> void Cells(const std::array<std::string, Count>& cells) {
        for (const std::string& cell : cells) {
            bytes_.append(cell).append(kCellEnd);
        }
    }

    void PaddedCells(const std::array<std::string, kValueCount>& cells) {
        for (const std::string& cell : cells) {
            bytes_.append(cell);
            // The sizes are unsigned, so without this test a cell wider than kCountWidth would
            // make the subtraction wrap to a huge number of blanks. Such a cell is written whole,
            // while one two bytes short gets two blanks.
            if (cell.size() < kCountWidth) {
                bytes_.append(kCountWidth - cell.size(), ' ');
            }
            bytes_.append(kCellEnd);
        }
    }

    const ExperimentState& state_;
    const ReportTexts& texts_;
    std::string bytes_;
};

} // namespace

std::string FormatReport(const ExperimentState& state, const ReportTexts& texts) {
    ReportWriter out(state, texts);
    for (const ReportLineLayout& line : kRunLines) {
        out.Line(line);
    }
    // Without a test after the run, the check's lines stay out even if the texts hold values for
    // them.
    if (state.ChkDone) {
        for (const ReportLineLayout& line : kCheckLines) {
            out.Line(line);
        }
    }
    return out.Take();
}

} // namespace orvenna
