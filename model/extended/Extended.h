#pragma once

#include "model/extended/SoftExtended.h"

#include <cfloat>
#include <cstdint>

// The 80-bit extended format of the x87 unit: the distribution functions, A and B and every
// intermediate sum are held in it, and which values are rounded to double decides some texts.
// Where long double is that format (x86 and x86-64 with GCC or Clang) the hardware does the
// arithmetic; everywhere else (a 128-bit long double on aarch64 and in WebAssembly, a 64-bit one
// under MSVC and on Apple's processors) SoftExtended gives the same bits, so every text and
// every report is the same on every platform. ORVENNA_SOFT_EXTENDED forces the software type.
#if !defined(ORVENNA_SOFT_EXTENDED) && LDBL_MANT_DIG == 64 &&                                      \
    (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define ORVENNA_HARDWARE_EXTENDED 1
#include <cmath>
#include <cstring>
#else
#define ORVENNA_HARDWARE_EXTENDED 0
#endif

namespace orvenna {

#if ORVENNA_HARDWARE_EXTENDED

using Extended = long double;

// Rounding to double happens only where a value is stored in, or passed as, a double.
inline double ToDouble(Extended value) {
    return static_cast<double>(value);
}
inline Extended Floor(Extended value) {
    return std::floor(value);
}
inline Extended Abs(Extended value) {
    return std::fabs(value);
}
inline bool IsNaN(Extended value) {
    return std::isnan(value);
}
inline bool IsFinite(Extended value) {
    return std::isfinite(value);
}

// The value's ten bytes in memory: the significand, then the sign and the biased exponent.
inline Extended ExtendedFromBits(std::uint16_t signExponent, std::uint64_t significand) {
    Extended value = 0;
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof significand, &signExponent,
                sizeof signExponent);
    return value;
}
inline std::uint16_t SignExponentOf(Extended value) {
    std::uint16_t signExponent = 0;
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&value) + 8,
                sizeof signExponent);
    return signExponent;
}
inline std::uint64_t SignificandOf(Extended value) {
    std::uint64_t significand = 0;
    std::memcpy(&significand, &value, sizeof significand);
    return significand;
}

#else

using Extended = SoftExtended;

inline double ToDouble(const Extended& value) {
    return value.ToDouble();
}
inline bool IsNaN(const Extended& value) {
    return value.IsNaN();
}
inline bool IsFinite(const Extended& value) {
    return value.IsFinite();
}
inline Extended ExtendedFromBits(std::uint16_t signExponent, std::uint64_t significand) {
    return SoftExtended::FromBits(signExponent, significand);
}
inline std::uint16_t SignExponentOf(const Extended& value) {
    return value.SignExponent();
}
inline std::uint64_t SignificandOf(const Extended& value) {
    return value.Significand();
}

#endif

} // namespace orvenna
