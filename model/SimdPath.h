#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace orvenna {

// The instruction sets the bulk generator and the draw counting can run on. Every path gives
// the same words and counts; they differ only in speed.
enum class SimdPath {
    kScalar,  // one word at a time, everywhere
    kSse2,    // 4 lanes, x86-64's baseline
    kAvx2,    // 8 lanes, x86-64 processors that have it, found at run time
    kNeon,    // 4 lanes, every aarch64 processor
    kSimd128, // 4 lanes, WebAssembly built with -msimd128
};

std::string_view NameOf(SimdPath path);
std::optional<SimdPath> SimdPathNamed(std::string_view name);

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
