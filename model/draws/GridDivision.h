#pragma once

#include <cstdint>

namespace orvenna {

// A draw is reduced to r in 0..100000 and stands for the grid point x = r * 10^-5.
inline constexpr std::uint32_t kGridSize = 100001;

// The quotient d / 100001 of a 31-bit draw d without a division, so that many lanes can form
// it at once: q = (d * kGridReciprocal) >> kGridShift, with kGridReciprocal = ceil(2^47 / D)
// for D = 100001.
//
// Why it is exact for every 0 <= d < 2^31: let e = kGridReciprocal * D - 2^47, so that
// 0 <= e < D (the reciprocal is rounded up), and here e = 5482. Then
//     d * kGridReciprocal / 2^47 = d / D + d * e / (D * 2^47).
// Writing d = q * D + r with 0 <= r <= D - 1 turns this into q + (r + d * e / 2^47) / D.
// Because d < 2^31 and e <= 2^16, d * e < 2^47, so r + d * e / 2^47 < r + 1 <= D: the second
// term lies in [0, 1) and the floor is q. The static_asserts below check the two facts the
// argument needs, e >= 0 and e <= 2^(47 - 31).
//
// The reciprocal is below 2^31, so d times it is below 2^62 and fits an unsigned 64-bit
// product; it is also a positive signed 32-bit number, which lets NEON take the product's
// high half with one signed doubling multiply. The quotient is at most 21474, which fits 15
// bits, so q * D fits 32 bits and SSE2 can form q * 3125 with a 16-bit multiply-add.
inline constexpr int kGridShift = 47;
inline constexpr std::uint32_t kGridReciprocal = 1407360810u;
inline constexpr std::uint32_t kLargestGridQuotient = 2147483647u / kGridSize;

static_assert(kGridReciprocal == ((std::uint64_t{1} << kGridShift) + kGridSize - 1) / kGridSize,
              "the reciprocal is 2^47 / D rounded up");
static_assert(std::uint64_t{kGridReciprocal} * kGridSize - (std::uint64_t{1} << kGridShift) <=
                  (std::uint64_t{1} << (kGridShift - 31)),
              "the rounding error is small enough for every 31-bit draw");
static_assert(kGridReciprocal < (1u << 31), "the reciprocal is a positive 32-bit number");
static_assert(kLargestGridQuotient < (1u << 15), "every quotient fits 15 bits");

} // namespace orvenna
