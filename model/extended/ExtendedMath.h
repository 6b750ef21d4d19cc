#pragma once

#include "model/extended/ExtendedAccess.h"

#include <cmath>
#include <cstdint>

namespace orvenna {

// e^v, ln v and the square root in extended precision, from nothing but + - * / on the extended
// type, comparisons, conversions and the double square root, whose results IEEE 754 and the
// x87's format fix to the bit. A C library's exp, log or pow may differ in the last bit from
// another's, so these give the same bits on every processor and with every library instead.
// Each is accurate to a few units in the last of 64 places, far below a double's rounding.
template <typename Number> class ExtendedMath {
    using Access = ExtendedAccess<Number>;

public:
    static constexpr int kBias = 16383;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

    // Beyond this |v| the result of Exp is taken as 0 or infinity: e^-11000 is about 2^-15870,
    // far below any double, and 2^n stays a normal extended value for every n it needs.
    static constexpr int kExpLimit = 11000;

    // 2^n for n from -16382 to 16383, where it is a normal extended value.
    static Number PowerOfTwo(int n) {
        return Access::FromBits(static_cast<std::uint16_t>(kBias + n), kIntegerBit);
    }

    // ln 2 in two parts, given by their bits so that no compiler's or library's reading of a
    // decimal is involved. The high part has 48 bits: its product with any whole number below
    // 2^15 is exact. The low part is ln 2 minus the high part, rounded.
    static Number Ln2High() { return Access::FromBits(0x3ffe, 0xb17217f7d1cf0000); }
    static Number Ln2Low() { return Access::FromBits(0x3fcd, 0xf35793c7673007e6); }

    // 1/sqrt(pi) rounded to extended, by its bits as above.
    static Number InverseSqrtPi() { return Access::FromBits(0x3ffe, 0x906eba8214db688d); }

    // e^v for finite v: v = n ln 2 + t with |t| <= ln 2 / 2, then e^t by its Taylor series and
    // 2^n by its bits. n ln 2 is taken off in two steps: with the 48-bit high part the product
    // and the difference are exact, so t carries only the low part's rounding.
    static Number Exp(const Number& v) {
        if (v < -kExpLimit) {
            return 0;
        }
        if (v > kExpLimit) {
            return Access::FromBits(0x7fff, kIntegerBit);
        }
        const double turns = Access::ToDouble(v / Ln2High());
        const int n = static_cast<int>(turns < 0 ? turns - 0.5 : turns + 0.5);
        const Number whole = n;
        const Number t = (v - whole * Ln2High()) - whole * Ln2Low();
        // 1 + t (1 + t/2 (1 + t/3 (...))): the divisors are whole numbers, so no constant needs
        // rounding; the first term left out, |t|^19 / 19!, is below 2^-80.
        Number sum = 1;
        for (int k = kExpTerms; k >= 1; --k) {
            sum = 1 + t * sum / k;
        }
        return sum * PowerOfTwo(n);
    }

    // ln v for finite v > 0: v = m 2^e with m in [181/256, 181/128), a little either side of
    // sqrt(2)/2 and sqrt(2); then ln m = 2 atanh(s) with s = (m - 1)/(m + 1), |s| < 0.172.
    static Number Log(const Number& v) {
        Split split = SplitOf(v);
        if (split.fraction > Number(1.4140625)) {
            split.fraction = split.fraction / 2;
            ++split.exponent;
        }
        const Number s = (split.fraction - 1) / (split.fraction + 1);
        const Number s2 = s * s;
        // atanh(s) / s = 1 + s^2/3 + s^4/5 + ...; the first term left out, s^30 / 31, is below
        // 2^-80.
        Number series = 0;
        for (int j = kLogTerms; j >= 1; --j) {
            series = s2 * (Number(1) / (2 * j + 1) + series);
        }
        const Number e = split.exponent;
        return e * Ln2High() + (e * Ln2Low() + (s + s) * (1 + series));
    }

    // sqrt(v) for finite v > 0: v = w 4^h with w in [1, 4); the double square root of w (correct
    // to half a unit in the last of 53 places) and one Newton step in extended give 64 places.
    static Number Sqrt(const Number& v) {
        Split split = SplitOf(v);
        if (split.exponent % 2 != 0) {
            split.fraction = split.fraction * 2;
            --split.exponent;
        }
        const Number w = split.fraction;
        const Number s = std::sqrt(Access::ToDouble(w));
        return (s + (w - s * s) / (s + s)) * PowerOfTwo(split.exponent / 2);
    }

private:
    static constexpr int kExpTerms = 18;
    static constexpr int kLogTerms = 14;

    // v = fraction * 2^exponent with fraction in [1, 2).
    struct Split {
        int exponent;
        Number fraction;
    };

    static Split SplitOf(const Number& v) {
        constexpr std::uint16_t kExponentMask = 0x7fff;
        Number normal = v;
        int scale = 0;
        if ((Access::SignExponentOf(v) & kExponentMask) == 0) { // subnormal: 2^64 makes it normal
            normal = v * PowerOfTwo(64);
            scale = 64;
        }
        const int biased = Access::SignExponentOf(normal) & kExponentMask;
        return {biased - kBias - scale,
                Access::FromBits(static_cast<std::uint16_t>(kBias), Access::SignificandOf(normal))};
    }
};

} // namespace orvenna
