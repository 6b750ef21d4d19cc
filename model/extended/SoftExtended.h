#pragma once

#include <cstdint>

namespace orvenna {

// The x87 double-extended format in software, for processors whose long double is something
// else: a sign, a 15-bit biased exponent and a 64-bit significand whose integer bit is stored.
// Every operation rounds to nearest, ties to even, on 64 bits, with gradual underflow, exactly
// as the x87 does with its precision control at 64 bits, so both give the same bits.
class SoftExtended {
public:
    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint16_t kExponentMask = 0x7fff;
    static constexpr int kBias = 16383;

    constexpr SoftExtended() = default; // +0

    // Exact: every value of these types fits a 64-bit significand.
    // Implicit, as long double converts from these types.
    SoftExtended(double value);
    SoftExtended(float value) : SoftExtended(static_cast<double>(value)) {}
    SoftExtended(int value) : SoftExtended(static_cast<long long>(value)) {}
    SoftExtended(unsigned value) : SoftExtended(static_cast<unsigned long long>(value)) {}
    SoftExtended(long value) : SoftExtended(static_cast<long long>(value)) {}
    SoftExtended(unsigned long value) : SoftExtended(static_cast<unsigned long long>(value)) {}
    SoftExtended(long long value);
    SoftExtended(unsigned long long value);

    static constexpr SoftExtended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        SoftExtended result;
        result.signExponent_ = signExponent;
        result.significand_ = significand;
        return result;
    }
    std::uint16_t SignExponent() const { return signExponent_; }
    std::uint64_t Significand() const { return significand_; }

    // The x87 takes encodings without the integer bit where it should be (unnormals, pseudo-
    // infinities and pseudo-NaNs) for invalid operands, which behave as NaNs. No arithmetic
    // makes them; only bits from outside can.
    bool IsUnsupported() const {
        return (signExponent_ & kExponentMask) != 0 && (significand_ >> 63) == 0;
    }
    bool IsNaN() const {
        return IsUnsupported() ||
               ((signExponent_ & kExponentMask) == kExponentMask && (significand_ << 1) != 0);
    }
    bool IsFinite() const {
        return (signExponent_ & kExponentMask) != kExponentMask && !IsUnsupported();
    }
    bool IsZero() const { return (signExponent_ & kExponentMask) == 0 && significand_ == 0; }
    bool IsNegative() const { return (signExponent_ & kSignBit) != 0; }

    // Rounded to nearest, ties to even, overflowing to infinity, underflowing gradually.
    double ToDouble() const;

    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator-(const SoftExtended& a) {
        return FromBits(static_cast<std::uint16_t>(a.signExponent_ ^ kSignBit), a.significand_);
    }
    SoftExtended& operator+=(const SoftExtended& b) { return *this = *this + b; }
    SoftExtended& operator-=(const SoftExtended& b) { return *this = *this - b; }
    SoftExtended& operator*=(const SoftExtended& b) { return *this = *this * b; }
    SoftExtended& operator/=(const SoftExtended& b) { return *this = *this / b; }

    // IEEE comparisons: a NaN is unordered, -0 equals +0.
    friend bool operator==(const SoftExtended& a, const SoftExtended& b);
    friend bool operator<(const SoftExtended& a, const SoftExtended& b);
    friend bool operator!=(const SoftExtended& a, const SoftExtended& b) { return !(a == b); }
    friend bool operator>(const SoftExtended& a, const SoftExtended& b) { return b < a; }
    friend bool operator<=(const SoftExtended& a, const SoftExtended& b) { return a < b || a == b; }
    friend bool operator>=(const SoftExtended& a, const SoftExtended& b) { return b <= a; }

    friend SoftExtended Floor(const SoftExtended& a);
    friend SoftExtended Abs(const SoftExtended& a) {
        return FromBits(static_cast<std::uint16_t>(a.signExponent_ & kExponentMask),
                        a.significand_);
    }

private:
    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

} // namespace orvenna
