#pragma once

#include "model/experiment/ExperimentRun.h"
#include "model/experiment/ExperimentState.h"

#include <string>

namespace orvenna {

// The texts the window shows at the moment of saving, copied character for character.
struct ReportTexts {
    RunTexts run;           // the three result grids and the boxes A and B
    std::string rejectProb; // edRejectProb, as the user typed it
    std::string expR0;      // edExpR0
    std::string probRecv;   // edProbRecv
    int gaugeProgress = 0;  // cGaugeP0's progress, 0..100
};

// The report file's bytes: 27 lines, or 34 when a test followed the last run (ChkDone), each
// ended by CR LF. Only MCount, TestCount, ChkDone and HypReceived are read from the state;
// every number besides M, N and the gauge is a copied text, written unchanged.
std::string FormatReport(const ExperimentState& state, const ReportTexts& texts);

} // namespace orvenna
