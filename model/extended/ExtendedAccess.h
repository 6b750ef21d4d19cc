#pragma once

#include "model/extended/SoftExtended.h"

#include <cfloat>
#include <cstdint>
#include <cstring>

// The x87's long double, where the compiler gives it; the same test as Extended.h's, without
// ORVENNA_SOFT_EXTENDED, so that a build with the software type can still hold the two side by
// side (the fuzz target and the tests compare them bit for bit).
#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__)) &&                           \
    (defined(__GNUC__) || defined(__clang__))
#define ORVENNA_X87_LONG_DOUBLE 1
#else
#define ORVENNA_X87_LONG_DOUBLE 0
#endif

namespace orvenna {

// The bits and the rounding to double of an extended type, under one set of names, for code
// written once for both the x87's long double and SoftExtended.
template <typename Number> struct ExtendedAccess;

template <> struct ExtendedAccess<SoftExtended> {
    static SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        return SoftExtended::FromBits(signExponent, significand);
    }
    static std::uint16_t SignExponentOf(const SoftExtended& value) { return value.SignExponent(); }
    static std::uint64_t SignificandOf(const SoftExtended& value) { return value.Significand(); }
    static double ToDouble(const SoftExtended& value) { return value.ToDouble(); }
};

#if ORVENNA_X87_LONG_DOUBLE

// The ten bytes in memory: the significand, then the sign and the biased exponent.
template <> struct ExtendedAccess<long double> {
    static long double FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        long double value = 0;
        std::memcpy(&value, &significand, sizeof significand);
        std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof significand, &signExponent,
                    sizeof signExponent);
        return value;
    }
    static std::uint16_t SignExponentOf(long double value) {
        std::uint16_t signExponent = 0;
        std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&value) + 8,
                    sizeof signExponent);
        return signExponent;
    }
    static std::uint64_t SignificandOf(long double value) {
        std::uint64_t significand = 0;
        std::memcpy(&significand, &value, sizeof significand);
        return significand;
    }
    static double ToDouble(long double value) { return static_cast<double>(value); }
};

#endif

} // namespace orvenna
