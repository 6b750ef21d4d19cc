#include "model/draws/DrawCounting.h"

#include "model/draws/LaneKernels.h"

#include <algorithm>

namespace orvenna {
namespace {

static_assert(kThresholdCount == kIntervalCount);

// The path's loops, or the scalar ones if the path is not available.
const LaneKernels& KernelsOrScalar(SimdPath& path) {
    if (const LaneKernels* kernels = LaneKernelsFor(path)) {
        return *kernels;
    }
    path = SimdPath::kScalar;
    return *LaneKernelsFor(path);
}

// The lanes' 32-bit tallies stay exact for any slice this long.
constexpr std::size_t kLongestSlice = std::size_t{1} << 31;

} // namespace

void ReduceDraws(std::span<std::uint32_t> draws, SimdPath path) {
    KernelsOrScalar(path).reduceToGrid(draws.data(), draws.size());
}

DrawTally::DrawTally(const DrawClassifier& classifier, SimdPath path)
    : ascending_(classifier.Thresholds()), path_(path), kernels_(&KernelsOrScalar(path_)) {
    std::sort(ascending_.begin(), ascending_.end());
}

void DrawTally::Add(std::span<const std::uint32_t> draws) {
    while (!draws.empty()) {
        const std::span<const std::uint32_t> slice =
            draws.first(std::min(draws.size(), kLongestSlice));
        kernels_->countAtOrAbove(slice.data(), slice.size(), ascending_.data(), atOrAbove_.data());
        total_ += slice.size();
        draws = draws.subspan(slice.size());
    }
}

DrawTally::Bins DrawTally::Counts() const {
    // With ascending thresholds t, a draw's bin is b exactly when t[b-1] <= r < t[b].
    Bins bins{};
    bins.front() = total_ - atOrAbove_.front();
    for (std::size_t b = 1; b < kIntervalCount; ++b) {
        bins[b] = atOrAbove_[b - 1] - atOrAbove_[b];
    }
    bins.back() = atOrAbove_.back();
    return bins;
}

} // namespace orvenna
