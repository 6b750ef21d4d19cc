/*
 * Maps a path to its table of loops, with compile-time checks for most paths and a processor check
 * for AVX2.
 */
#include "model/draws/LaneKernels.h"

#include "model/draws/LaneKernelsLoops.h"

namespace orvenna {
namespace {

bool ProcessorHasAvx2() {
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
    __builtin_cpu_init(); // in case this runs before the library's own start-up has
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

} // namespace

const LaneKernels* LaneKernelsFor(SimdPath path) {
    switch (path) {
    case SimdPath::kScalar:
        // Unconditional and never null: KernelsOrScalar falls back to this entry and dereferences
        // it unchecked.
        return &kLoopsOn<ScalarLanes>;
    case SimdPath::kSse2:
#if defined(__SSE2__)
        return &kLoopsOn<Sse2Lanes>;
#else
        return nullptr;
#endif
    case SimdPath::kAvx2: {
        // The processor is asked first, once, because even Avx2LaneKernels is compiled with AVX2
        // enabled; later calls reuse the answer, null included.
        static const LaneKernels* const avx2 = ProcessorHasAvx2() ? Avx2LaneKernels() : nullptr;
        return avx2;
    }
    case SimdPath::kNeon:
#if defined(__ARM_NEON)
        return &kLoopsOn<NeonLanes>;
#else
        return nullptr;
#endif
    case SimdPath::kSimd128:
#if defined(__wasm_simd128__)
        return &kLoopsOn<Simd128Lanes>;
#else
        return nullptr;
#endif
    }
    // Reached only by a value that no case names.
    return nullptr;
}

} // namespace orvenna
