#include "model/extended/SoftExtended.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace orvenna {
namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
constexpr std::uint64_t kHalf = kIntegerBit; // one half of the last kept place, below it
constexpr int kInfinityExponent = SoftExtended::kExponentMask;

std::uint16_t SignOf(bool negative) {
    return negative ? SoftExtended::kSignBit : std::uint16_t{0};
}

SoftExtended Infinity(bool negative) {
    return SoftExtended::FromBits(SignOf(negative) | SoftExtended::kExponentMask, kIntegerBit);
}

SoftExtended Zero(bool negative) {
    return SoftExtended::FromBits(SignOf(negative), 0);
}

// What the x87 answers to an invalid operation (inf - inf, 0 * inf, 0 / 0, inf / inf).
SoftExtended DefaultNaN() {
    return SoftExtended::FromBits(SoftExtended::kSignBit | SoftExtended::kExponentMask,
                                  kIntegerBit | kQuietBit);
}

// A NaN operand makes the result a NaN: of two, the one with the larger significand (the
// positive one when they are equal), made quiet. An invalid encoding gives the default NaN.
SoftExtended PropagateNaN(const SoftExtended& a, const SoftExtended& b) {
    if (a.IsUnsupported() || b.IsUnsupported()) {
        return DefaultNaN();
    }
    const bool takeA =
        !b.IsNaN() || (a.IsNaN() && (a.Significand() > b.Significand() ||
                                     (a.Significand() == b.Significand() && !a.IsNegative())));
    const SoftExtended& chosen = takeA ? a : b;
    return SoftExtended::FromBits(chosen.SignExponent(), chosen.Significand() | kQuietBit);
}

// A finite non-zero value as significand * 2^(exponent - bias - 63) with the significand's top
// bit set; the exponent falls below 1 for values under the smallest normal one.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

Unpacked Unpack(const SoftExtended& value) {
    Unpacked result{value.IsNegative(), value.SignExponent() & SoftExtended::kExponentMask,
                    value.Significand()};
    if (result.exponent == 0) {
        result.exponent = 1; // a subnormal has the smallest normal exponent, no integer bit
    }
    const int shift = std::countl_zero(result.significand);
    result.significand <<= shift;
    result.exponent -= shift;
    return result;
}

// The value (significand + rest / 2^64) * 2^(exponent - bias - 63), significand normalized,
// rounded to nearest with ties to even; `rest` has its lowest bit set whenever anything non-zero
// lies below it. Below the smallest normal exponent the value is rounded once, at its subnormal
// place, as the x87 does with underflow masked.
SoftExtended Round(bool negative, int exponent, std::uint64_t significand, std::uint64_t rest) {
    if (exponent <= 0) {
        const int shift = 1 - exponent;
        if (shift >= 128) {
            rest = (significand | rest) != 0 ? 1 : 0;
            significand = 0;
        } else if (shift >= 64) {
            const std::uint64_t lost = rest | (shift == 64 ? 0 : significand << (128 - shift));
            rest = (shift == 64 ? significand : significand >> (shift - 64)) | (lost != 0 ? 1 : 0);
            significand = 0;
        } else {
            const std::uint64_t lost = rest << (64 - shift);
            rest = (rest >> shift) | (significand << (64 - shift)) | (lost != 0 ? 1 : 0);
            significand >>= shift;
        }
        exponent = 0;
    }
    if (rest > kHalf || (rest == kHalf && (significand & 1) != 0)) {
        ++significand;
        if (significand == 0) { // carried out of the significand: 1.111..1 became 10.000..0
            significand = kIntegerBit;
            ++exponent;
        } else if (exponent == 0 && significand == kIntegerBit) {
            exponent = 1; // a subnormal rounded up to the smallest normal value
        }
    }
    if (exponent >= kInfinityExponent) {
        return Infinity(negative);
    }
    return SoftExtended::FromBits(SignOf(negative) | static_cast<std::uint16_t>(exponent),
                                  significand);
}

SoftExtended Canonical(const SoftExtended& value) {
    if (value.IsZero() || !value.IsFinite()) {
        return value;
    }
    const Unpacked u = Unpack(value);
    return Round(u.negative, u.exponent, u.significand, 0);
}

// a + b, or a - b when `negateB`.
SoftExtended Add(const SoftExtended& a, const SoftExtended& bOperand, bool negateB) {
    if (a.IsNaN() || bOperand.IsNaN()) {
        return PropagateNaN(a, bOperand);
    }
    const SoftExtended b = negateB ? -bOperand : bOperand;
    if (!a.IsFinite() || !b.IsFinite()) {
        if (!a.IsFinite() && !b.IsFinite() && a.IsNegative() != b.IsNegative()) {
            return DefaultNaN();
        }
        return a.IsFinite() ? b : a;
    }
    if (a.IsZero() && b.IsZero()) {
        return Zero(a.IsNegative() && b.IsNegative());
    }
    if (a.IsZero() || b.IsZero()) {
        return Canonical(a.IsZero() ? b : a);
    }
    Unpacked big = Unpack(a);
    Unpacked small = Unpack(b);
    if (big.exponent < small.exponent ||
        (big.exponent == small.exponent && big.significand < small.significand)) {
        std::swap(big, small);
    }
    // The smaller operand aligned to the larger: 128 bits, then what falls off as one bit.
    const int distance = big.exponent - small.exponent;
    std::uint64_t smallHigh = 0;
    std::uint64_t smallLow = 0;
    if (distance == 0) {
        smallHigh = small.significand;
    } else if (distance < 64) {
        smallHigh = small.significand >> distance;
        smallLow = small.significand << (64 - distance);
    } else if (distance < 128) {
        smallLow = distance == 64 ? small.significand : small.significand >> (distance - 64);
        const std::uint64_t lost = distance == 64 ? 0 : small.significand << (128 - distance);
        smallLow |= lost != 0 ? 1 : 0;
    } else {
        smallLow = 1;
    }

    int exponent = big.exponent;
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    if (big.negative == small.negative) {
        low = smallLow;
        high = big.significand + smallHigh;
        if (high < big.significand) { // the sum needs 65 bits
            low = (low >> 1) | (high << 63) | (low & 1);
            high = (high >> 1) | kIntegerBit;
            ++exponent;
        }
    } else {
        low = 0 - smallLow;
        high = big.significand - smallHigh - (smallLow != 0 ? 1 : 0);
        if (high == 0 && low == 0) {
            return Zero(false); // exact cancellation gives +0 when rounding to nearest
        }
        const int shift = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(low);
        if (shift >= 64) {
            high = low << (shift - 64);
            low = 0;
        } else if (shift > 0) {
            high = (high << shift) | (low >> (64 - shift));
            low <<= shift;
        }
        exponent -= shift;
    }
    return Round(big.negative, exponent, high, low);
}

// The full 128-bit product of two 64-bit numbers, from 32-bit halves.
void MultiplyWide(std::uint64_t a, std::uint64_t b, std::uint64_t& high, std::uint64_t& low) {
    const std::uint64_t aLow = a & 0xffffffffu;
    const std::uint64_t aHigh = a >> 32;
    const std::uint64_t bLow = b & 0xffffffffu;
    const std::uint64_t bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t highHigh = aHigh * bHigh;
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xffffffffu) + (highLow & 0xffffffffu);
    low = (middle << 32) | (lowLow & 0xffffffffu);
    high = highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
}

// (high * 2^64 + low) / divisor for a divisor with its top bit set and high below it, so that
// the quotient fits 64 bits: two steps of schoolbook division by 32-bit digits, each estimate
// corrected at most twice (Knuth's algorithm D, as in Hacker's Delight). Wrapping products are
// intended: only their low 64 bits matter.
std::uint64_t DivideWide(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                         std::uint64_t& remainder) {
    constexpr std::uint64_t kDigit = std::uint64_t{1} << 32;
    const std::uint64_t divisorHigh = divisor >> 32;
    const std::uint64_t divisorLow = divisor & 0xffffffffu;
    const std::uint64_t lowHigh = low >> 32;
    const std::uint64_t lowLow = low & 0xffffffffu;
    const auto digit = [&](std::uint64_t top, std::uint64_t next) {
        std::uint64_t q = top / divisorHigh;
        std::uint64_t r = top - q * divisorHigh;
        while (q >= kDigit || q * divisorLow > r * kDigit + next) {
            --q;
            r += divisorHigh;
            if (r >= kDigit) {
                break;
            }
        }
        return q;
    };
    const std::uint64_t q1 = digit(high, lowHigh);
    const std::uint64_t middle = high * kDigit + lowHigh - q1 * divisor;
    const std::uint64_t q0 = digit(middle, lowLow);
    remainder = middle * kDigit + lowLow - q0 * divisor;
    return q1 * kDigit + q0;
}

} // namespace

SoftExtended::SoftExtended(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7ff) {
        // Loading a NaN makes it quiet, as the x87's load does.
        *this = fraction == 0 ? Infinity(negative)
                              : FromBits(SignOf(negative) | kExponentMask,
                                         kIntegerBit | kQuietBit | (fraction << 11));
        return;
    }
    if (exponent == 0 && fraction == 0) {
        *this = Zero(negative);
        return;
    }
    // A subnormal double is a normal extended value.
    const int unbiased = exponent == 0 ? -1022 - 52 : exponent - 1023 - 52;
    const std::uint64_t integer = exponent == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int shift = std::countl_zero(integer);
    *this = FromBits(SignOf(negative) | static_cast<std::uint16_t>(unbiased + 63 - shift + kBias),
                     integer << shift);
}

SoftExtended::SoftExtended(long long value) {
    const bool negative = value < 0;
    const auto magnitude = negative ? 0 - static_cast<unsigned long long>(value)
                                    : static_cast<unsigned long long>(value);
    *this = SoftExtended(magnitude);
    signExponent_ |= SignOf(negative && magnitude != 0);
}

SoftExtended::SoftExtended(unsigned long long value) {
    if (value == 0) {
        return;
    }
    const int shift = std::countl_zero(static_cast<std::uint64_t>(value));
    significand_ = static_cast<std::uint64_t>(value) << shift;
    signExponent_ = static_cast<std::uint16_t>(kBias + 63 - shift);
}

double SoftExtended::ToDouble() const {
    std::uint64_t bits = std::uint64_t{IsNegative() ? 1u : 0u} << 63;
    const std::uint64_t infinity = std::uint64_t{0x7ff} << 52;
    if (IsUnsupported()) {
        bits |= infinity | (std::uint64_t{1} << 51) | (std::uint64_t{1} << 63);
    } else if (IsNaN()) {
        bits |= infinity | (std::uint64_t{1} << 51) | ((significand_ << 1) >> 12);
    } else if (!IsFinite()) {
        bits |= infinity;
    } else if (!IsZero()) {
        const Unpacked u = Unpack(*this);
        const int unbiased = u.exponent - kBias; // the value is 1.f * 2^unbiased
        // 53 bits are kept for a normal double, fewer for a subnormal one.
        const int dropped = unbiased >= -1022 ? 11 : 11 + (-1022 - unbiased);
        std::uint64_t kept = 0;
        std::uint64_t rest = 0;
        if (dropped < 64) {
            kept = u.significand >> dropped;
            rest = u.significand << (64 - dropped);
        } else if (dropped == 64) {
            rest = u.significand;
        } else {
            rest = 1; // below half the smallest subnormal
        }
        if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) {
            ++kept;
        }
        if (unbiased >= -1022) {
            int exponent = unbiased;
            if (kept == std::uint64_t{1} << 53) {
                kept >>= 1;
                ++exponent;
            }
            if (exponent > 1023) {
                bits |= infinity;
            } else {
                bits |= (static_cast<std::uint64_t>(exponent + 1023) << 52) |
                        (kept & ((std::uint64_t{1} << 52) - 1));
            }
        } else {
            bits |= kept; // 2^52 here is the smallest normal double, as its bits say
        }
    }
    double result = 0;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) {
    return Add(a, b, false);
}

SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) {
    return Add(a, b, true);
}

SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
    if (a.IsNaN() || b.IsNaN()) {
        return PropagateNaN(a, b);
    }
    const bool negative = a.IsNegative() != b.IsNegative();
    if (!a.IsFinite() || !b.IsFinite()) {
        return a.IsZero() || b.IsZero() ? DefaultNaN() : Infinity(negative);
    }
    if (a.IsZero() || b.IsZero()) {
        return Zero(negative);
    }
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    MultiplyWide(x.significand, y.significand, high, low);
    int exponent = x.exponent + y.exponent - SoftExtended::kBias + 1;
    if ((high & kIntegerBit) == 0) {
        high = (high << 1) | (low >> 63);
        low <<= 1;
        --exponent;
    }
    return Round(negative, exponent, high, low);
}

SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
    if (a.IsNaN() || b.IsNaN()) {
        return PropagateNaN(a, b);
    }
    const bool negative = a.IsNegative() != b.IsNegative();
    if (!a.IsFinite()) {
        return b.IsFinite() ? Infinity(negative) : DefaultNaN();
    }
    if (!b.IsFinite()) {
        return Zero(negative);
    }
    if (b.IsZero()) {
        return a.IsZero() ? DefaultNaN() : Infinity(negative);
    }
    if (a.IsZero()) {
        return Zero(negative);
    }
    const Unpacked x = Unpack(a);
    const Unpacked y = Unpack(b);
    // The 64-bit quotient has its top bit set: a dividend below the divisor is scaled by 2^64,
    // one at or above it by 2^63 (and the exponent raised by one).
    const bool doubled = x.significand < y.significand;
    std::uint64_t remainder = 0;
    const std::uint64_t quotient =
        doubled ? DivideWide(x.significand, 0, y.significand, remainder)
                : DivideWide(x.significand >> 1, x.significand << 63, y.significand, remainder);
    // The remainder against half the divisor gives the round bit; what is left, the sticky one.
    const bool roundBit = remainder >= y.significand - remainder;
    const std::uint64_t below = roundBit ? remainder - (y.significand - remainder) : remainder;
    const std::uint64_t rest = (roundBit ? kHalf : 0) | (below != 0 ? 1 : 0);
    const int exponent = x.exponent - y.exponent + SoftExtended::kBias - (doubled ? 1 : 0);
    return Round(negative, exponent, quotient, rest);
}

namespace {

// |x| as a pair ordered like the value: a subnormal has the smallest normal exponent and no
// integer bit, so a pseudo-subnormal (exponent 0 with the integer bit) equals its normal twin.
std::pair<int, std::uint64_t> MagnitudeKey(const SoftExtended& x) {
    return {std::max(x.SignExponent() & SoftExtended::kExponentMask, 1), x.Significand()};
}

} // namespace

bool operator==(const SoftExtended& a, const SoftExtended& b) {
    if (a.IsNaN() || b.IsNaN()) {
        return false;
    }
    if (a.IsZero() && b.IsZero()) {
        return true;
    }
    return a.IsNegative() == b.IsNegative() && MagnitudeKey(a) == MagnitudeKey(b);
}

bool operator<(const SoftExtended& a, const SoftExtended& b) {
    if (a.IsNaN() || b.IsNaN() || (a.IsZero() && b.IsZero())) {
        return false;
    }
    if (a.IsNegative() != b.IsNegative()) {
        return a.IsNegative();
    }
    return a.IsNegative() ? MagnitudeKey(b) < MagnitudeKey(a) : MagnitudeKey(a) < MagnitudeKey(b);
}

SoftExtended Floor(const SoftExtended& a) {
    if (a.IsNaN()) {
        return PropagateNaN(a, a);
    }
    if (a.IsZero() || !a.IsFinite()) {
        return a;
    }
    const int unbiased = (a.SignExponent() & SoftExtended::kExponentMask) - SoftExtended::kBias;
    if (unbiased >= 63) {
        return a; // no fractional bits left
    }
    if (unbiased < 0) {
        return a.IsNegative() ? SoftExtended(-1) : Zero(false);
    }
    const std::uint64_t fractionMask = (std::uint64_t{1} << (63 - unbiased)) - 1;
    if ((a.Significand() & fractionMask) == 0) {
        return a;
    }
    const SoftExtended truncated =
        SoftExtended::FromBits(a.SignExponent(), a.Significand() & ~fractionMask);
    return a.IsNegative() ? truncated - SoftExtended(1) : truncated; // exact: integers < 2^63
}

} // namespace orvenna
