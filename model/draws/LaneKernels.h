#pragma once

#include "model/draws/SimdPath.h"

#include <cstddef>
#include <cstdint>

namespace orvenna {

// A run's draws are counted against this many thresholds (DrawClassifier).
inline constexpr std::size_t kThresholdCount = 7;

// The loops one path runs, each written once over that path's lanes (LaneKernelsLoops.h), behind
// function pointers so that a path is chosen once, by whoever makes a generator or a tally.
struct LaneKernels {
    // Regenerates the generator's 624 state words in place, as std::mt19937 does.
    void (*twist)(std::uint32_t* state);
    // out[i] = the tempered state[i], for i < count.
    void (*temper)(const std::uint32_t* state, std::uint32_t* out, std::size_t count);
    // Each 31-bit draw replaced by its remainder modulo 100001.
    void (*reduceToGrid)(std::uint32_t* draws, std::size_t count);
    // atOrAbove[l] += how many of the 31-bit draws have a remainder at or above thresholds[l],
    // for each of the kThresholdCount thresholds; count is below 2^32.
    void (*countAtOrAbove)(const std::uint32_t* draws, std::size_t count,
                           const std::uint32_t* thresholds, std::uint64_t* atOrAbove);
};

// The loops of `path`, or null when this program or processor cannot run it.
const LaneKernels* LaneKernelsFor(SimdPath path);

// The AVX2 loops, compiled apart with AVX2 enabled (LaneKernelsAvx2.cpp); null when this build
// has none. Whether the processor can run them is for the caller to ask.
const LaneKernels* Avx2LaneKernels();

} // namespace orvenna
