#pragma once

#include <optional>
#include <string_view>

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

} // namespace orvenna
