#pragma once

#include "model/draws/DrawClassifier.h"
#include "model/draws/DrawCounting.h"
#include "model/experiment/ExperimentState.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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

// A draw source that can also hand out many draws at once, each the one a call would give.
// (clang-format 14 and 19 lay out a requires expression differently; this is kept as written.)
// clang-format off
template <typename Source>
concept BulkDrawSource = requires(Source& source, std::span<std::uint32_t> draws) {
    source.Fill(draws);
};
// clang-format on

// The draws of a bulk source pass through one block on the stack, so a run's memory is the
// same whatever N.
inline constexpr std::size_t kDrawBlock = 4096;

// N draws of `draw` (each a uniform integer in 0..2147483647), counted by the interval of y
// their grid point falls in; a draw in no interval is counted nowhere. A bulk source is drawn
// from and counted a block at a time; any other one draw at a time. Both count every draw alike.
template <typename DrawSource>
AbsFreq CountDraws(const DrawClassifier& classifier, std::int32_t n, DrawSource&& draw) {
    std::array<std::int32_t, DrawClassifier::kBinCount> bins{};
    if constexpr (BulkDrawSource<std::remove_reference_t<DrawSource>>) {
        DrawTally tally(classifier);
        std::array<std::uint32_t, kDrawBlock> block;
        for (std::int32_t done = 0; done < n;) {
            const auto size = std::min(static_cast<std::size_t>(n - done), block.size());
            const std::span<std::uint32_t> draws(block.data(), size);
            draw.Fill(draws);
            tally.Add(draws);
            done += static_cast<std::int32_t>(size);
        }
        const DrawTally::Bins counted = tally.Counts();
        for (std::size_t b = 0; b < bins.size(); ++b) {
            bins[b] = static_cast<std::int32_t>(counted[b]); // at most N
        }
    } else {
        for (std::int32_t t = 0; t < n; ++t) {
            ++bins[static_cast<std::size_t>(classifier.Bin(ReducedDraw(draw())))];
        }
    }
    AbsFreq counts{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        counts[i] = bins[i + 1];
    }
    return counts;
}

// One whole run: N draws counted as CountDraws counts them, at M. A draw in no interval still
// counts among the N. The counts n(i) are kept in `drawn` when it is given.
template <typename DrawSource>
RunTexts RunExperiment(ExperimentState& state, std::int32_t m, std::int32_t n, DrawSource&& draw,
                       std::string_view separator, AbsFreq* drawn = nullptr) {
    StartRun(state, m, n);
    const DrawClassifier classifier(state.DistrTheor);
    const AbsFreq counts = CountDraws(classifier, n, std::forward<DrawSource>(draw));
    if (drawn != nullptr) {
        *drawn = counts;
    }
    return TabulateRun(state, counts, separator);
}

// P*(i) = n(i) / N as a run stores it: 0 for N = 0 rather than 0/0.
inline double EmpiricalProbability(std::int32_t count, std::int32_t n) {
    return n > 0 ? ToDouble(static_cast<Extended>(count) / n) : 0.0;
}

} // namespace orvenna
