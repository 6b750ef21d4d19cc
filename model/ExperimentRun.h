#pragma once

#include "DrawClassifier.h"
#include "ExperimentState.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvenna {

// n(i): how many draws fell on y = i in one run.
using AbsFreq = std::array<std::int32_t, kValueCount>;

// The text of every result cell a run fills, in the window's own (column, row) terms.
struct RunTexts {
    // strgExpRes rows 1..4 (n(i), P*(i), P(i), |P(i)-P*(i)|), columns 1..6
    std::array<std::array<std::string, kValueCount>, 4> expRes;
    // strgDistrRes rows 1..3 (F, F*, |F-F*|), columns 1..7
    std::array<std::array<std::string, kIntervalCount>, 3> distrRes;
    // strgStatVals row 1, columns 0..5: M, M*, |M-M*|, D, D*, |D-D*|
    std::array<std::string, 6> statVals;
    std::string maxFreqDif;  // A
    std::string maxDistrDif; // B

    bool operator==(const RunTexts&) const = default;
};

// Stores M and N, resets A and B, raises ExpDone, clears ChkDone and computes P(i) and F.
void StartRun(ExperimentState& state, std::int32_t m, std::int32_t n);

// Derives P*(i), F*, A, B and the moments from the counts of a started run, and their texts.
RunTexts TabulateRun(ExperimentState& state, const AbsFreq& counts, std::string_view separator);

// One whole run: N draws of `draw` (each a uniform integer in 0..2147483647), counted by the
// interval of y their grid point falls in. A draw in no interval still counts among the N.
template <typename DrawSource>
RunTexts RunExperiment(ExperimentState& state, std::int32_t m, std::int32_t n, DrawSource&& draw,
                       std::string_view separator) {
    StartRun(state, m, n);
    const DrawClassifier classifier(state.DistrTheor);
    std::array<std::int32_t, DrawClassifier::kBinCount> bins{};
    for (std::int32_t t = 0; t < n; ++t) {
        ++bins[static_cast<std::size_t>(classifier.Bin(ReducedDraw(draw())))];
    }
    AbsFreq counts{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        counts[i] = bins[i + 1];
    }
    return TabulateRun(state, counts, separator);
}

} // namespace orvenna
