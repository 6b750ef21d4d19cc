#pragma once

// The few operations on lanes of 32-bit words that the generator's regeneration and tempering
// and the draws' reduction and counting are written in (LaneKernelsLoops.h), once per instruction
// set, side by side. Each set is compiled only where the compiler targets it; the AVX2 one
// only in LaneKernelsAvx2.cpp, which is built with AVX2 enabled.
//
// Everything here is internal to the file that includes it: the AVX2 file compiles the same
// templates with AVX2 instructions, and a copy shared between files could be the one that runs
// on a processor without them.

#include "model/draws/GridDivision.h"

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__) || defined(__AVX2__)
#include <immintrin.h>
#endif
#if defined(__ARM_NEON)
#include <arm_neon.h>
#endif
#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace orvenna {
namespace {

// q * 100001 = (q * 3125) * 32 + q, for the paths whose cheapest multiply takes 16-bit factors.
constexpr std::uint32_t kGridSizeOver32 = 3125;
static_assert(kGridSizeOver32 * 32 + 1 == kGridSize);

struct ScalarLanes {
    using Vec = std::uint32_t;
    static constexpr std::size_t kWidth = 1;

    static Vec Load(const std::uint32_t* words) { return *words; }
    static void Store(std::uint32_t* words, Vec v) { *words = v; }
    static Vec Splat(std::uint32_t word) { return word; }
    static Vec And(Vec a, Vec b) { return a & b; }
    static Vec Or(Vec a, Vec b) { return a | b; }
    static Vec Xor(Vec a, Vec b) { return a ^ b; }
    static Vec Sub(Vec a, Vec b) { return a - b; }
    template <int kBits> static Vec ShiftRight(Vec a) { return a >> kBits; }
    template <int kBits> static Vec ShiftLeft(Vec a) { return a << kBits; }

    static Vec GridRemainder(Vec draw) {
        const auto quotient =
            static_cast<std::uint32_t>((std::uint64_t{draw} * kGridReciprocal) >> kGridShift);
        return draw - quotient * kGridSize;
    }

    // All ones where r >= threshold.
    static Vec Threshold(std::uint32_t threshold) { return threshold; }
    static Vec AtLeast(Vec r, Vec threshold) { return r >= threshold ? ~Vec{0} : Vec{0}; }
};

#if defined(__SSE2__)
struct Sse2Lanes {
    using Vec = __m128i;
    static constexpr std::size_t kWidth = 4;

    static Vec Load(const std::uint32_t* words) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(words));
    }
    static void Store(std::uint32_t* words, Vec v) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(words), v);
    }
    static Vec Splat(std::uint32_t word) { return _mm_set1_epi32(static_cast<int>(word)); }
    static Vec And(Vec a, Vec b) { return _mm_and_si128(a, b); }
    static Vec Or(Vec a, Vec b) { return _mm_or_si128(a, b); }
    static Vec Xor(Vec a, Vec b) { return _mm_xor_si128(a, b); }
    static Vec Sub(Vec a, Vec b) { return _mm_sub_epi32(a, b); }
    template <int kBits> static Vec ShiftRight(Vec a) { return _mm_srli_epi32(a, kBits); }
    template <int kBits> static Vec ShiftLeft(Vec a) { return _mm_slli_epi32(a, kBits); }

    static Vec GridRemainder(Vec draws) {
        // The only 32 x 32 -> 64-bit multiply takes lanes 0 and 2; lanes 1 and 3 are shifted
        // down to be multiplied, and their quotients shifted back up into place.
        const Vec reciprocal = Splat(kGridReciprocal);
        const Vec evenProducts = _mm_mul_epu32(draws, reciprocal);
        const Vec oddProducts = _mm_mul_epu32(_mm_srli_epi64(draws, 32), reciprocal);
        const Vec evenQuotients = _mm_srli_epi64(evenProducts, kGridShift);
        const Vec oddQuotients = _mm_and_si128(_mm_srli_epi64(oddProducts, kGridShift - 32),
                                               _mm_set_epi32(-1, 0, -1, 0));
        const Vec quotients = _mm_or_si128(evenQuotients, oddQuotients);
        // The quotient fills the low 16 bits of its lane, so one 16-bit multiply-add gives
        // quotient * 3125 whole.
        const Vec times3125 = _mm_madd_epi16(quotients, Splat(kGridSizeOver32));
        return _mm_sub_epi32(_mm_sub_epi32(draws, quotients), _mm_slli_epi32(times3125, 5));
    }

    // Only signed comparisons exist; remainders and thresholds are below 2^31, so r >= t is
    // r > t - 1, and t = 0 becomes -1, below every remainder.
    static Vec Threshold(std::uint32_t threshold) { return Splat(threshold - 1); }
    static Vec AtLeast(Vec r, Vec thresholdLessOne) { return _mm_cmpgt_epi32(r, thresholdLessOne); }
};
#endif

#if defined(__AVX2__)
// SSE2's lanes twice over.
struct Avx2Lanes {
    using Vec = __m256i;
    static constexpr std::size_t kWidth = 8;

    static Vec Load(const std::uint32_t* words) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words));
    }
    static void Store(std::uint32_t* words, Vec v) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(words), v);
    }
    static Vec Splat(std::uint32_t word) { return _mm256_set1_epi32(static_cast<int>(word)); }
    static Vec And(Vec a, Vec b) { return _mm256_and_si256(a, b); }
    static Vec Or(Vec a, Vec b) { return _mm256_or_si256(a, b); }
    static Vec Xor(Vec a, Vec b) { return _mm256_xor_si256(a, b); }
    static Vec Sub(Vec a, Vec b) { return _mm256_sub_epi32(a, b); }
    template <int kBits> static Vec ShiftRight(Vec a) { return _mm256_srli_epi32(a, kBits); }
    template <int kBits> static Vec ShiftLeft(Vec a) { return _mm256_slli_epi32(a, kBits); }

    static Vec GridRemainder(Vec draws) {
        const Vec reciprocal = Splat(kGridReciprocal);
        const Vec evenProducts = _mm256_mul_epu32(draws, reciprocal);
        const Vec oddProducts = _mm256_mul_epu32(_mm256_srli_epi64(draws, 32), reciprocal);
        const Vec evenQuotients = _mm256_srli_epi64(evenProducts, kGridShift);
        const Vec oddQuotients = _mm256_and_si256(_mm256_srli_epi64(oddProducts, kGridShift - 32),
                                                  _mm256_set_epi32(-1, 0, -1, 0, -1, 0, -1, 0));
        const Vec quotients = _mm256_or_si256(evenQuotients, oddQuotients);
        const Vec times3125 = _mm256_madd_epi16(quotients, Splat(kGridSizeOver32));
        return _mm256_sub_epi32(_mm256_sub_epi32(draws, quotients),
                                _mm256_slli_epi32(times3125, 5));
    }

    static Vec Threshold(std::uint32_t threshold) { return Splat(threshold - 1); }
    static Vec AtLeast(Vec r, Vec thresholdLessOne) {
        return _mm256_cmpgt_epi32(r, thresholdLessOne);
    }
};
#endif

#if defined(__ARM_NEON)
struct NeonLanes {
    using Vec = uint32x4_t;
    static constexpr std::size_t kWidth = 4;

    static Vec Load(const std::uint32_t* words) { return vld1q_u32(words); }
    static void Store(std::uint32_t* words, Vec v) { vst1q_u32(words, v); }
    static Vec Splat(std::uint32_t word) { return vdupq_n_u32(word); }
    static Vec And(Vec a, Vec b) { return vandq_u32(a, b); }
    static Vec Or(Vec a, Vec b) { return vorrq_u32(a, b); }
    static Vec Xor(Vec a, Vec b) { return veorq_u32(a, b); }
    static Vec Sub(Vec a, Vec b) { return vsubq_u32(a, b); }
    template <int kBits> static Vec ShiftRight(Vec a) { return vshrq_n_u32(a, kBits); }
    template <int kBits> static Vec ShiftLeft(Vec a) { return vshlq_n_u32(a, kBits); }

    static Vec GridRemainder(Vec draws) {
        // The signed doubling multiply returns (2 * d * R) >> 32 = (d * R) >> 31; both factors
        // are below 2^31, so it never saturates.
        const int32_t reciprocal = static_cast<int32_t>(kGridReciprocal);
        const int32x4_t high = vqdmulhq_s32(vreinterpretq_s32_u32(draws), vdupq_n_s32(reciprocal));
        const Vec quotients = vshrq_n_u32(vreinterpretq_u32_s32(high), kGridShift - 31);
        return vmlsq_u32(draws, quotients, vdupq_n_u32(kGridSize));
    }

    static Vec Threshold(std::uint32_t threshold) { return vdupq_n_u32(threshold); }
    static Vec AtLeast(Vec r, Vec threshold) { return vcgeq_u32(r, threshold); }
};
#endif

#if defined(__wasm_simd128__)
struct Simd128Lanes {
    using Vec = v128_t;
    static constexpr std::size_t kWidth = 4;

    static Vec Load(const std::uint32_t* words) { return wasm_v128_load(words); }
    static void Store(std::uint32_t* words, Vec v) { wasm_v128_store(words, v); }
    static Vec Splat(std::uint32_t word) { return wasm_u32x4_splat(word); }
    static Vec And(Vec a, Vec b) { return wasm_v128_and(a, b); }
    static Vec Or(Vec a, Vec b) { return wasm_v128_or(a, b); }
    static Vec Xor(Vec a, Vec b) { return wasm_v128_xor(a, b); }
    static Vec Sub(Vec a, Vec b) { return wasm_i32x4_sub(a, b); }
    template <int kBits> static Vec ShiftRight(Vec a) { return wasm_u32x4_shr(a, kBits); }
    template <int kBits> static Vec ShiftLeft(Vec a) { return wasm_i32x4_shl(a, kBits); }

    static inline volatile Vec kReciprocalLanes = wasm_u32x4_const_splat(kGridReciprocal);

    static Vec GridRemainder(Vec draws) {
        // Lanes 0 and 1, then 2 and 3, widened to 64-bit products; the quotients are the low
        // halves of the products shifted down. Given a constant, or a word known to fill every
        // lane, the compiler widens the reciprocal instead and multiplies in full 64 bits, which
        // the engines build out of several instructions. Read from a volatile vector, the
        // reciprocal is neither known nor taken out of the loop, so the widening stays with the
        // multiply. (An empty statement over the vector did the same, but clang 19 stops on a
        // vector in a statement's register.)
        const Vec reciprocal = kReciprocalLanes;
        const Vec low = wasm_u64x2_shr(wasm_u64x2_extmul_low_u32x4(draws, reciprocal), kGridShift);
        const Vec high =
            wasm_u64x2_shr(wasm_u64x2_extmul_high_u32x4(draws, reciprocal), kGridShift);
        const Vec quotients = wasm_i32x4_shuffle(low, high, 0, 2, 4, 6);
        return wasm_i32x4_sub(draws, wasm_i32x4_mul(quotients, Splat(kGridSize)));
    }

    // Signed, as SSE2's: the engines compare signed lanes in one instruction and unsigned ones
    // in two or three. Remainders and thresholds are below 2^31, so r >= t is r > t - 1, and
    // t = 0 becomes -1, below every remainder.
    static Vec Threshold(std::uint32_t threshold) { return Splat(threshold - 1); }
    static Vec AtLeast(Vec r, Vec thresholdLessOne) { return wasm_i32x4_gt(r, thresholdLessOne); }
};
#endif

} // namespace
} // namespace orvenna
