#include "model/text/ShortestDigits.h"

#include "model/text/BigUnsigned.h"

#include <bit>
#include <cstdint>

// The free-format method of Steele & White as Burger & Dybvig state it: every decimal string
// strictly between the midpoints to the two neighbouring doubles reads back as the value, and
// so does a string on a midpoint when the significand is even (ties go to the even one). The
// value and both half-gaps are exact fractions r / s, m+ / s and m- / s; the digits of r / s
// come out one at a time, and the first digit that leaves the rest within a half-gap ends it.
//
// How large the integers get. Let e2 = floor(log2 value) and k the decimal exponent below.
// - Values of 2^52 and more (whole numbers): s = 2 or 4 times 10^k with k <= 309, since every
//   double is below 2^1024 < 10^309, so s < 4 * 10^309 < 2^1029.
// - Smaller values: s = 2^(1 - b) or 2^(2 - b) for the binary exponent b >= -1074 of the last
//   significand bit; s <= 2^1075, reached by the denormals. When k <= 0, r and the half-gaps are
//   multiplied by 10^-k instead; the estimate of k may fall short by up to 2, so r can reach
//   100 s before the correction multiplies s by up to 100: s < 2^1075 * 100 < 2^1082.
// - Then r < s, and each digit multiplies r and m+ by 10 while r + m+ <= s held before: every
//   intermediate value is below 20 s < 2^1087, within BigUnsigned's 1216 bits.

namespace orvenna {
namespace {

constexpr int kSignificandBits = 52;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kSignificandBits;
constexpr int kExponentBias = 1075; // of the last significand bit

// floor(e2 * log10 2) or one less, for |e2| <= 1100: log10 2 = 0.30102999566... lies between
// 78913 / 2^18 and 78914 / 2^18, the one that makes the product smaller is taken for either
// sign of e2, and 1100 times their difference from log10 2 stays below 1, so the floor falls
// short by at most one. The shift of a negative product rounds down (C++20).
int LowerLog10OfPowerOfTwo(int e2) {
    const int factor = e2 >= 0 ? 78913 : 78914;
    return (e2 * factor) >> 18;
}

} // namespace

DecimalForm ShortestDigits(double magnitude) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>(bits >> kSignificandBits);
    const std::uint64_t fraction = bits & (kHiddenBit - 1);
    // value = significand * 2^binaryExponent; denormals share the smallest normal's exponent.
    const std::uint64_t significand = biased == 0 ? fraction : fraction | kHiddenBit;
    const int binaryExponent = (biased == 0 ? 1 : biased) - kExponentBias;
    const bool evenSignificand = significand % 2 == 0;
    // At a power of two the double below is twice as near as the one above, except at the
    // smallest normal, whose neighbour below is a denormal one step away.
    const bool nearerBelow = fraction == 0 && biased > 1;

    // value = r / s and the half-gap below m- / s; the half-gap above m+ is m-, or 2 m- where
    // the double below is nearer.
    const int scale = nearerBelow ? 2 : 1;
    BigUnsigned r(significand);
    r.ShiftLeft(scale);
    BigUnsigned s(std::uint64_t{1} << scale);
    BigUnsigned mMinus(1);
    if (binaryExponent >= 0) {
        r.ShiftLeft(binaryExponent);
        mMinus.ShiftLeft(binaryExponent);
    } else {
        s.ShiftLeft(-binaryExponent);
    }

    // The decimal exponent k is the least one with (r + m+) / s below 10^k (or at most 10^k
    // when the upper midpoint itself does not read back), so that the first digit is not zero.
    // 2^e2 <= value < value + half-gap <= 2^(e2 + 1) puts k at floor(e2 log10 2) + 1 or + 2,
    // and the estimate is at most one below the first: at most two corrections.
    const int e2 = binaryExponent + std::bit_width(significand) - 1;
    int k = LowerLog10OfPowerOfTwo(e2) + 1;
    if (k >= 0) {
        s.MultiplyByPowerOfTen(k);
    } else {
        r.MultiplyByPowerOfTen(-k);
        mMinus.MultiplyByPowerOfTen(-k);
    }
    // Whether (r + m+) / s reaches 1, an exact 1 counting only where the upper midpoint reads
    // back as the value: while scaling, k is still too small; after a digit, digit + 1 reads
    // back.
    const std::uint32_t upperGapFactor = nearerBelow ? 2 : 1;
    const auto reachesUpperEnd = [&] {
        const int order = CompareSum(r, upperGapFactor, mMinus, s);
        return evenSignificand ? order >= 0 : order > 0;
    };
    while (reachesUpperEnd()) {
        s.MultiplyBy(10);
        ++k;
    }

    DecimalForm form;
    form.exponent = k;
    for (;;) {
        r.MultiplyBy(10);
        mMinus.MultiplyBy(10);
        int digit = r.DivideDigit(s);
        // Whether stopping at digit, or at digit + 1, already reads back as the value.
        const int belowOrder = Compare(r, mMinus);
        const bool lowEnough = evenSignificand ? belowOrder <= 0 : belowOrder < 0;
        const bool highEnough = reachesUpperEnd();
        if (!lowEnough && !highEnough) {
            form.digits += static_cast<char>('0' + digit);
            continue;
        }
        if (lowEnough && highEnough) {
            // Both read back: the nearer of the two, and on an exact tie the even digit.
            BigUnsigned twiceR = r;
            twiceR.ShiftLeft(1);
            const int order = Compare(twiceR, s);
            if (order > 0 || (order == 0 && digit % 2 != 0)) {
                ++digit;
            }
        } else if (highEnough) {
            ++digit;
        }
        // A last digit of 10 cannot happen: r + m+ stayed within s at the digit before.
        form.digits += static_cast<char>('0' + digit);
        return form;
    }
}

} // namespace orvenna
