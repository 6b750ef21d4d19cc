// e^v, ln v and sqrt(v) in extended precision against mpmath's values rounded to the x87's
// 64-bit significand (tests/model/reference/extended_math_reference.py prints the table), for
// SoftExtended and, where the compiler gives it, the x87's long double.

#include "model/extended/ExtendedMath.h"

#include "tests/model/extended/ExtendedOperands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <iterator>
#include <utility>

namespace orvenna {
namespace {

using testing_support::ExtendedBits;

// The input is a double, which a 64-bit significand holds exactly, so a difference from the
// expected bits comes from the function and not from converting its argument.
struct MathCase {
    double input;
    ExtendedBits expected;
};

// As the script prints them: the input as a hexadecimal double, the rounded result's bits.
constexpr MathCase kExpCases[] = {
    {0x0.0p+0, {0x3fff, 0x8000000000000000}},
    {-0x1.0000000000000p-40, {0x3ffe, 0xffffffffff000000}},
    {-0x1.0000000000000p-2, {0x3ffe, 0xc75f7cf564105743}},
    {-0x1.62d0e56041893p-2, {0x3ffe, 0xb5085c41eab3b1f9}},
    {-0x1.62e5de15ca6cap-2, {0x3ffe, 0xb504a729b72b9321}},
    {0x1.0000000000000p-1, {0x3fff, 0xd3094c70f034de4c}},
    {-0x1.0000000000000p+0, {0x3ffd, 0xbc5ab1b16779be35}},
    {-0x1.4000000000000p+1, {0x3ffb, 0xa81c2e04a7a1253b}},
    {-0x1.4800000000000p+3, {0x3ff0, 0x944cd3d41aa23190}},
    {-0x1.9000000000000p+6, {0x3f6e, 0xd460f8a7157ae57a}},
    {-0x1.5e40000000000p+9, {0x3c0c, 0xa7fa3ae346500dbb}},
    {-0x1.3880000000000p+13, {0x07a4, 0x8479f29f94542ce4}},
    {-0x1.57c0000000000p+13, {0x0201, 0xa3a8bc537a427c0f}},
    {0x1.6000000000000p+2, {0x4006, 0xf4b122790ddfb12a}},
    {0x1.2c00000000000p+8, {0x41af, 0xe02e0538b35a539f}},
};

// The inputs next to one on either side are the demanding ones: ln(1 + e) is about e, so an
// absolute error that is harmless elsewhere would span many units in the last place here.
constexpr MathCase kLogCases[] = {
    {0x0.0000000000001p-1022, {0xc008, 0xba1c2a236b8e1b1d}},
    {0x1.56e1fc2f8f359p-997, {0xc008, 0xacb1a23fc3fda9aa}},
    {0x1.b7cdfd9d7bdbbp-34, {0xc003, 0xb834f1551552d708}},
    {0x1.999999999999ap-4, {0xc000, 0x935d8dddaaa8ab17}},
    {0x1.6a00000000000p-1, {0xbffd, 0xb1801859d56249dc}},
    {0x1.8000000000000p-1, {0xbffd, 0x934b1089a6dc93c2}},
    {0x1.fffffffffffffp-1, {0xbfca, 0x8000000000000200}},
    {0x1.0000000000001p+0, {0x3fca, 0xfffffffffffff800}},
    {0x1.6a00000000000p+0, {0x3ffd, 0xb1641795ce3ca97b}},
    {0x1.6a007dd441355p+0, {0x3ffd, 0xb164c98d8f12239e}},
    {0x1.0000000000000p+1, {0x3ffe, 0xb17217f7d1cf79ac}},
    {0x1.8000000000000p+1, {0x3fff, 0x8c9f53d5681854bb}},
    {0x1.4000000000000p+3, {0x4000, 0x935d8dddaaa8ac17}},
    {0x1.2a05f20000000p+33, {0x4003, 0xb834f1551552d71d}},
    {0x1.7e43c8800759cp+996, {0x4008, 0xacb1a23fc3fda9ac}},
};

// The first input is 2^-1074, the smallest positive double; its root is 2^-537, with exponent
// field 16383 - 537 = 15846 = 0x3de6. The inputs 0.5 and 2 have roots with the same significand
// and neighbouring exponents.
constexpr MathCase kSqrtCases[] = {
    {0x0.0000000000001p-1022, {0x3de6, 0x8000000000000000}},
    {0x1.56e1fc2f8f359p-997, {0x3e0c, 0xd17f3b51fca3a85e}},
    {0x1.0000000000000p-1, {0x3ffe, 0xb504f333f9de6484}},
    {0x1.0000000000000p+1, {0x3fff, 0xb504f333f9de6484}},
    {0x1.8000000000000p+1, {0x3fff, 0xddb3d742c265539e}},
    {0x1.4000000000000p+3, {0x4000, 0xca62c1d6d2da9490}},
    {0x1.0000000000001p+0, {0x3fff, 0x8000000000000400}},
    {0x1.fffffffffffffp+1, {0x3fff, 0xfffffffffffffc00}},
    {0x1.7e43c8800759cp+996, {0x41f1, 0x9c69a97284b57a00}},
};

template <typename Number> class ExtendedMathTest : public testing::Test {
protected:
    using Math = ExtendedMath<Number>;
    using Access = ExtendedAccess<Number>;

    // Results are compared as bits, so that zeros of different sign do not pass as equal and a
    // difference can be counted in last places.
    static ExtendedBits BitsOf(const Number& value) {
        return {Access::SignExponentOf(value), Access::SignificandOf(value)};
    }

    // Units in the last place between two values of one sign, in the same or neighbouring
    // binades; -1 when they are further apart than that.
    static long long UlpsApart(ExtendedBits a, ExtendedBits b) {
        // Puts the larger magnitude in a, so that the subtractions below do not wrap. For values
        // of different sign this order means nothing, but the next check turns such a pair away.
        if (a.signExponent < b.signExponent ||
            (a.signExponent == b.signExponent && a.significand < b.significand)) {
            std::swap(a, b);
        }
        if ((a.signExponent ^ b.signExponent) & 0x8000) {
            return -1;
        }
        if (a.signExponent == b.signExponent) {
            // Within one binade, normal significands both have the top bit set, so their
            // difference is below 2^63 and fits the signed result.
            return static_cast<long long>(a.significand - b.significand);
        }
        if (a.signExponent == b.signExponent + 1) { // a is in the next binade, twice the place
            // The distance is counted in b's smaller units: the way from b up to the binade's end,
            // plus twice a's distance above it. For a = 1 and b the largest value below it, aAbove
            // is 0 and bBelow is 1, which gives one unit.
            const std::uint64_t aAbove = a.significand - testing_support::kIntegerBit;
            const std::uint64_t bBelow = ~b.significand + 1; // 2^64 - b.significand
            return static_cast<long long>(2 * aAbove + bBelow);
        }
        return -1;
    }

    template <typename Function>
    static void ExpectWithinUlps(const char* name, Function function, const MathCase* cases,
                                 std::size_t count, long long allowed) {
        for (std::size_t i = 0; i < count; ++i) {
            const ExtendedBits result = BitsOf(function(Number(cases[i].input)));
            const long long apart = UlpsApart(result, cases[i].expected);
            // The lower bound is needed because UlpsApart reports values it cannot compare as -1,
            // which would pass the upper bound alone.
            EXPECT_TRUE(apart >= 0 && apart <= allowed)
                << name << "(" << std::hexfloat << cases[i].input << "): " << result << ", mpmath "
                << cases[i].expected << ", " << std::dec << apart << " units apart";
        }
    }
};

using ExtendedTypes = testing::Types<SoftExtended
#if ORVENNA_X87_LONG_DOUBLE
                                     ,
                                     long double
#endif
                                     >;
TYPED_TEST_SUITE(ExtendedMathTest, ExtendedTypes);

// The table holds the nearest representable value, so an allowance of one accepts that value and
// its direct neighbours.
TYPED_TEST(ExtendedMathTest, ExpIsWithinAUnitOfTheLastPlace) {
    this->ExpectWithinUlps("Exp", TestFixture::Math::Exp, kExpCases, std::size(kExpCases), 1);
}

TYPED_TEST(ExtendedMathTest, LogIsWithinAUnitOfTheLastPlace) {
    this->ExpectWithinUlps("Log", TestFixture::Math::Log, kLogCases, std::size(kLogCases), 1);
}

TYPED_TEST(ExtendedMathTest, SqrtIsWithinAUnitOfTheLastPlace) {
    this->ExpectWithinUlps("Sqrt", TestFixture::Math::Sqrt, kSqrtCases, std::size(kSqrtCases), 1);
}

TYPED_TEST(ExtendedMathTest, ExactWhereTheResultIsRepresentable) {
    using Math = typename TestFixture::Math;
    using Number = TypeParam;
    EXPECT_EQ(this->BitsOf(Math::Exp(Number(0))), this->BitsOf(Number(1)));
    EXPECT_EQ(this->BitsOf(Math::Log(Number(1))), this->BitsOf(Number(0)));
    // Even powers of two have exact roots. The largest argument is 2^16000 and the smallest
    // 2^-16000, both inside the format's normal exponent range of -16382 to 16383.
    for (const int half : {-8000, -1, 0, 1, 8000}) {
        EXPECT_EQ(this->BitsOf(Math::Sqrt(Math::PowerOfTwo(2 * half))),
                  this->BitsOf(Math::PowerOfTwo(half)))
            << "4^" << half;
    }
    EXPECT_EQ(this->BitsOf(Math::Sqrt(Number(9))), this->BitsOf(Number(3)));
    // The argument is 2^-1074 * 2^-1000 = 2^-2074, too small for a double, so the product has to
    // be formed in Number; its root is exactly 2^-1037.
    EXPECT_EQ(this->BitsOf(Math::Sqrt(Number(0x1p-1074) * 0x1p-1000)),
              this->BitsOf(Math::PowerOfTwo(-1037))); // an extended subnormal
}

TYPED_TEST(ExtendedMathTest, ExpBeyondItsRangeIsZeroOrInfinite) {
    using Math = typename TestFixture::Math;
    using Number = TypeParam;
    // e^-11000.5 is about 2^-15871, which the format could still hold, so the zero comes from the
    // function's own limit and not from underflow. The table's input -11000 must still give a
    // nonzero result, which places the limit between the two.
    EXPECT_EQ(this->BitsOf(Math::Exp(Number(-11000.5))), this->BitsOf(Number(0)));
    // Infinity has all exponent bits set and only the integer bit in the significand; other
    // significand bits would make it a NaN.
    EXPECT_EQ(this->BitsOf(Math::Exp(Number(11000.5))),
              (ExtendedBits{0x7fff, testing_support::kIntegerBit}));
}

#if ORVENNA_X87_LONG_DOUBLE
// The constants' bits are written out in the code; they must be what the x87 makes of the
// decimals, read by the compiler to the nearest long double.
TEST(ExtendedMathConstantsTest, AreTheX87sReadingsOfTheirDecimals) {
    using Math = ExtendedMath<long double>;
    // Neither part alone is ln 2 to full precision; their sum, rounded to long double, must be the
    // nearest value to it.
    EXPECT_EQ(Math::Ln2High() + Math::Ln2Low(), 0.693147180559945309417232121458176568L);
    // With 48 bits in the high part, its product with an integer of up to 16 bits is exact in a
    // 64-bit significand. A longer constant would lose that property.
    EXPECT_EQ(Math::Ln2High(), 0x1.62e42fefa39ep-1L); // ln 2 cut to 48 bits
    EXPECT_EQ(Math::InverseSqrtPi(), 0.564189583547756286948079451560772585844L);
}
#endif

} // namespace
} // namespace orvenna
