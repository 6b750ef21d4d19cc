#include "model/draws/ActiveSimdPath.h"

#include "model/draws/LaneKernels.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <optional>

namespace orvenna {
namespace {

// The order in which paths are listed: the scalar one first.
constexpr std::array<SimdPath, 5> kListed{SimdPath::kScalar, SimdPath::kSse2, SimdPath::kAvx2,
                                          SimdPath::kNeon, SimdPath::kSimd128};

// Widest first.
constexpr std::array<SimdPath, 5> kPreference{SimdPath::kAvx2, SimdPath::kNeon, SimdPath::kSimd128,
                                              SimdPath::kSse2, SimdPath::kScalar};

SimdPath InitialPath() {
    // WebAssembly's core has no environment: asking WASI for one would add imports that the
    // page answers with "not supported", and the C library would stop the core at start-up.
#if !defined(__wasm__)
    if (const char* name = std::getenv("ORVENNA_SIMD")) {
        const std::optional<SimdPath> named = SimdPathNamed(name);
        if (named && IsAvailable(*named)) {
            return *named;
        }
    }
#endif
    return BestSimdPath();
}

std::atomic<SimdPath>& Active() {
    static std::atomic<SimdPath> active{InitialPath()};
    return active;
}

} // namespace

bool IsAvailable(SimdPath path) {
    return LaneKernelsFor(path) != nullptr;
}

std::vector<SimdPath> AvailableSimdPaths() {
    std::vector<SimdPath> paths;
    for (const SimdPath path : kListed) {
        if (IsAvailable(path)) {
            paths.push_back(path);
        }
    }
    return paths;
}

SimdPath BestSimdPath() {
    for (const SimdPath path : kPreference) {
        if (IsAvailable(path)) {
            return path;
        }
    }
    return SimdPath::kScalar;
}

SimdPath ActiveSimdPath() {
    return Active().load(std::memory_order_relaxed);
}

bool SetActiveSimdPath(SimdPath path) {
    if (!IsAvailable(path)) {
        return false;
    }
    Active().store(path, std::memory_order_relaxed);
    return true;
}

} // namespace orvenna
