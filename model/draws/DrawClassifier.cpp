#include "model/draws/DrawClassifier.h"

#include <algorithm>

namespace orvenna {
namespace {

// How many of the 2^31 draws have a remainder r with low <= r < high: every r below the
// remainder of 2^31 by kGridSize comes once more often than the others.
std::int64_t GridDrawsIn(std::uint32_t low, std::uint32_t high) {
    constexpr std::int64_t kFullCycles = kDrawValues / kGridSize;
    constexpr std::int64_t kRemainder = kDrawValues % kGridSize;
    const std::int64_t inLastCycle =
        std::max<std::int64_t>(0, std::min<std::int64_t>(high, kRemainder) - low);
    return kFullCycles * (std::int64_t{high} - low) + inLastCycle;
}

} // namespace

Extended GridPoint(std::uint32_t r) {
    // 10^-5 rounded to extended, given by its bits so that no compiler's or library's reading
    // of the decimal is involved.
    static const Extended kStep = ExtendedFromBits(0x3fee, 0xa7c5ac471b478423);
    return static_cast<Extended>(r) * kStep;
}

int IntervalOf(const std::array<Extended, kIntervalCount>& distr, Extended x) {
    for (int l = 1; l < kIntervalCount; ++l) {
        if (distr[static_cast<std::size_t>(l - 1)] < x && x <= distr[static_cast<std::size_t>(l)]) {
            return l - 1;
        }
    }
    return -1;
}

DrawClassifier::DrawClassifier(const std::array<Extended, kIntervalCount>& distr) {
    for (std::size_t l = 0; l < thresholds_.size(); ++l) {
        std::uint32_t low = 0;
        std::uint32_t high = kGridSize; // answer in [low, high]
        while (low < high) {
            const std::uint32_t middle = low + (high - low) / 2;
            if (GridPoint(middle) > distr[l]) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        thresholds_[l] = low;
    }
}

std::int64_t DrawClassifier::GridDraws(int bin) const {
    // A draw's bin is the number of thresholds it reaches, whatever their order; with them
    // sorted, bin b holds the r from the b-th smallest threshold up to the next.
    std::array<std::uint32_t, kIntervalCount> ascending = thresholds_;
    std::sort(ascending.begin(), ascending.end());
    const auto b = static_cast<std::size_t>(bin);
    const std::uint32_t low = b == 0 ? 0 : ascending[b - 1];
    const std::uint32_t high = b == ascending.size() ? kGridSize : ascending[b];
    return GridDrawsIn(low, high);
}

} // namespace orvenna
