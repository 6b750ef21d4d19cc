// The chi-square law's functions exported from a WebAssembly module for
// chi_square_bits.mjs. Doubles cross as their 64 bits (a JavaScript BigInt), so that
// not even a NaN's payload depends on the engine.

#include "model/chisquare/ChiSquareLaw.h"

#include <cstdint>
#include <cstring>

#define ORV_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

double FromBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::uint64_t BitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

ORV_EXPORT(chi_square_survival) std::uint64_t ChiSquareSurvivalBits(int r, std::uint64_t x) {
    return BitsOf(orvenna::ChiSquareSurvival(r, FromBits(x)));
}

ORV_EXPORT(chi_square_density) std::uint64_t ChiSquareDensityBits(int r, std::uint64_t x) {
    return BitsOf(orvenna::ChiSquareDensity(r, FromBits(x)));
}

ORV_EXPORT(chi_square_critical) std::uint64_t ChiSquareCriticalBits(int r, std::uint64_t alpha) {
    return BitsOf(orvenna::ChiSquareCritical(r, FromBits(alpha)));
}
