#pragma once

#include "model/draws/GridDivision.h"
#include "model/experiment/ExperimentState.h"

#include <array>
#include <cstdint>

namespace orvenna {

// A draw is one of the 2^31 values 0..2147483647.
inline constexpr std::int64_t kDrawValues = std::int64_t{1} << 31;

// A draw stands for the grid point of its remainder r (GridDivision.h), one draw at a time.
inline std::uint32_t ReducedDraw(std::uint32_t draw) {
    return draw % kGridSize;
}

// x = r * 10^-5 with the constant rounded to extended and the product kept in extended;
// r = 100000 gives exactly 1.
Extended GridPoint(std::uint32_t r);

// The interval rule itself: the first y with F[y] < x <= F[y+1], or -1 when x lies in none
// (always so for x = 0, and for x = 1 when F[6] ends just below 1).
int IntervalOf(const std::array<Extended, kIntervalCount>& distr, Extended x);

// The same rule answered by a few integer comparisons. Because x grows with r and F never
// falls, "x > F[l]" holds exactly for r from some threshold on; the thresholds are found once
// per run with the rule itself, so every count stays identical to it.
class DrawClassifier {
public:
    // Bin 0: at or below F[0]; bin l (1..6): y = l - 1; bin 7: above F[6].
    static constexpr int kBinCount = kIntervalCount + 1;

    explicit DrawClassifier(const std::array<Extended, kIntervalCount>& distr);

    int Bin(std::uint32_t r) const {
        int bin = 0;
        for (const std::uint32_t threshold : thresholds_) {
            bin += r >= threshold ? 1 : 0;
        }
        return bin;
    }

    // How many of the 2^31 draws fall in `bin`: the share of a run's draws it gets, as the grid
    // and not P(i) has it.
    std::int64_t GridDraws(int bin) const;

    // thresholds_[l]: the smallest r whose x exceeds F[l], kGridSize if none does.
    const std::array<std::uint32_t, kIntervalCount>& Thresholds() const { return thresholds_; }

    // y for r, or -1 when r is not counted.
    int ValueOf(std::uint32_t r) const {
        const int bin = Bin(r);
        return bin >= 1 && bin <= kValueCount ? bin - 1 : -1;
    }

private:
    std::array<std::uint32_t, kIntervalCount> thresholds_{};
};

} // namespace orvenna
