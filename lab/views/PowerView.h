#pragma once

#include "lab/power/PowerExperiment.h"
#include "lab/texts/LabText.h"
#include "lab/views/ConvergenceView.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orvenna {

// The test's power as the window and the page show it: every text and point made here once.

struct PowerView {
    LabText heading;               // K runs of N at M', tested at M, at a
    std::vector<LabText> rates;    // each test's rejections, share and 95 % interval
    std::vector<LabText> findings; // what the share is: the error at M' = M, else the power
    LogChart overTrueM;            // the three tests' rates against M', with a dashed at a
    LogChart overTestCount;        // the same against N on a logarithmic axis
};

PowerView PowerViewOf(const PowerStudyResult& result, std::string_view separator);

std::string_view PowerTitle();
// What the view says before its first calculation.
LabText NoPowerYet();
LabText PowerProgress(std::int64_t done, std::int64_t total);
std::string_view TrueMCaption();
std::string_view PowerStartCaption();

// M' when the view opens: M + 1, or M - 1 at the top of the range.
std::int32_t DefaultTrueM(std::int32_t m);
// M' as typed: a whole number in the lab's range of M, blanks around it allowed.
std::optional<std::int32_t> ReadTrueM(std::string_view text);
LabText TrueMRefused();

} // namespace orvenna
