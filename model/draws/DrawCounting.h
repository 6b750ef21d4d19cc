#pragma once

#include "model/draws/ActiveSimdPath.h"
#include "model/draws/DrawClassifier.h"

#include <array>
#include <cstdint>
#include <span>

namespace orvenna {

struct LaneKernels;

// Each 31-bit draw replaced by ReducedDraw(draw), many at a time on the chosen path.
void ReduceDraws(std::span<std::uint32_t> draws, SimdPath path = ActiveSimdPath());

// How many draws fall in each bin of a DrawClassifier, counted a block of draws at a time.
// Instead of an increment per draw it counts, for each threshold, the draws at or above it;
// a draw's bin is the number of thresholds it reaches, whatever their order, so with the
// thresholds sorted the bins are differences of neighbouring counts.
class DrawTally {
public:
    using Bins = std::array<std::uint64_t, DrawClassifier::kBinCount>;

    explicit DrawTally(const DrawClassifier& classifier, SimdPath path = ActiveSimdPath());

    // Counts 31-bit draws (0..2147483647).
    void Add(std::span<const std::uint32_t> draws);

    // Counts()[b]: how many of the draws added so far have DrawClassifier::Bin == b.
    Bins Counts() const;

    SimdPath Path() const { return path_; }

private:
    std::array<std::uint32_t, kIntervalCount> ascending_{};
    std::array<std::uint64_t, kIntervalCount> atOrAbove_{};
    std::uint64_t total_ = 0;
    SimdPath path_ = SimdPath::kScalar;
    const LaneKernels* kernels_ = nullptr;
};

} // namespace orvenna
