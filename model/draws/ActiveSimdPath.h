#pragma once

#include "model/draws/SimdPath.h"

#include <vector>

namespace orvenna {

// Built into this program and runnable on this processor.
bool IsAvailable(SimdPath path);

// Every available path, the scalar one first.
std::vector<SimdPath> AvailableSimdPaths();

// The widest available path.
SimdPath BestSimdPath();

// The path new generators and tallies take: the one the environment variable ORVENNA_SIMD
// names (scalar, sse2, avx2, neon or simd128) when it is available, otherwise the best, until
// SetActiveSimdPath chooses another. WebAssembly reads no environment.
SimdPath ActiveSimdPath();

// Makes `path` the active one if it is available; returns whether it did.
bool SetActiveSimdPath(SimdPath path);

} // namespace orvenna
