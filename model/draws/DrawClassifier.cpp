#include "model/draws/DrawClassifier.h"

namespace orvenna {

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

} // namespace orvenna
