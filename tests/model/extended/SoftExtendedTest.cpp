#include "model/extended/SoftExtended.h"

#include "tests/model/extended/ExtendedOperands.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <random>

namespace orvenna {
namespace {

using testing_support::ExtendedBits;

ExtendedBits BitsOf(const SoftExtended& value) {
    return {value.SignExponent(), value.Significand()};
}

SoftExtended Soft(ExtendedBits bits) {
    return SoftExtended::FromBits(bits.signExponent, bits.significand);
}

constexpr std::uint64_t kOne = std::uint64_t{1} << 63;
constexpr std::uint16_t kBias = 0x3fff;

// Hand-checkable cases that hold on every platform: each names the rounding rule it shows.
struct ArithmeticCase {
    const char* name;
    char operation;
    ExtendedBits a, b, expected;
};

// The operation named by its sign, on either type.
template <typename Number> Number Apply(char operation, const Number& a, const Number& b) {
    switch (operation) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    default:
        return a / b;
    }
}

class SoftExtendedCaseTest : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(SoftExtendedCaseTest, GivesTheRoundedBits) {
    const ArithmeticCase& c = GetParam();
    EXPECT_EQ(BitsOf(Apply(c.operation, Soft(c.a), Soft(c.b))), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoftExtendedCaseTest,
    testing::Values(
        // 1 + 2^-64 lies half way between 1 and its successor: the even one, 1, wins.
        ArithmeticCase{"TieToEvenDown", '+', {kBias, kOne}, {kBias - 64, kOne}, {kBias, kOne}},
        // (1 + 2^-63) + 2^-64 is half way again; now the even neighbour is above.
        ArithmeticCase{
            "TieToEvenUp", '+', {kBias, kOne | 1}, {kBias - 64, kOne}, {kBias, kOne | 2}},
        // A hair above half way rounds up.
        ArithmeticCase{
            "AboveHalfRoundsUp", '+', {kBias, kOne}, {kBias - 64, kOne | 1}, {kBias, kOne | 1}},
        // (2 - 2^-63) + 2^-63 carries out of the significand: exactly 2.
        ArithmeticCase{"CarryOutOfTheSignificand",
                       '+',
                       {kBias, ~std::uint64_t{0}},
                       {kBias - 63, kOne},
                       {kBias + 1, kOne}},
        // 1 - (1 - 2^-64) cancels all but the last bit: 2^-64, exact.
        ArithmeticCase{
            "Cancellation", '-', {kBias, kOne}, {kBias - 1, ~std::uint64_t{0}}, {kBias - 64, kOne}},
        // x - x is +0 when rounding to nearest.
        ArithmeticCase{"ExactCancellationIsPlusZero", '-', {kBias, kOne}, {kBias, kOne}, {0, 0}},
        // 1 - 2^-65 is below 1: the result has 64 bits of ones and is rounded back up to 1.
        ArithmeticCase{"BelowAPowerOfTwo", '-', {kBias, kOne}, {kBias - 65, kOne}, {kBias, kOne}},
        // (2^64 - 1)^2 = 2^128 - 2^65 + 1: the 1 lies far below the last place (2^64), so the
        // product rounds down to 2^128 - 2^65.
        ArithmeticCase{"ProductDropsItsLowHalf",
                       '*',
                       {kBias + 63, ~std::uint64_t{0}},
                       {kBias + 63, ~std::uint64_t{0}},
                       {kBias + 127, ~std::uint64_t{1}}},
        // 1 / 3 = 1.0101... * 2^-2: 64 bits 0xaaaa...aaaa, then 0.1010... of a last place,
        // above half, so the last bit rounds up.
        ArithmeticCase{"OneThird",
                       '/',
                       {kBias, kOne},
                       {kBias + 1, kOne | (kOne >> 1)},
                       {kBias - 2, 0xaaaaaaaaaaaaaaabu}},
        // The smallest subnormal halved is a tie between 0 and itself: 0 is even.
        ArithmeticCase{"SubnormalTieToZero", '*', {0, 1}, {kBias - 1, kOne}, {0, 0}},
        // The largest subnormal plus the smallest: the smallest normal value.
        ArithmeticCase{"SubnormalCarriesIntoNormal", '+', {0, kOne - 1}, {0, 1}, {1, kOne}},
        // The largest finite value doubled overflows to infinity.
        ArithmeticCase{
            "Overflow", '*', {0x7ffe, ~std::uint64_t{0}}, {kBias + 1, kOne}, {0x7fff, kOne}},
        // 0 / 0 is the x87's default NaN, negative and quiet.
        ArithmeticCase{"ZeroByZero", '/', {0, 0}, {0, 0}, {0xffff, kOne | (kOne >> 1)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoftExtendedTest, ConversionsFromIntegersAndDoublesAreExact) {
    EXPECT_EQ(BitsOf(SoftExtended(1)), (ExtendedBits{kBias, kOne}));
    EXPECT_EQ(BitsOf(SoftExtended(-3)), (ExtendedBits{0x8000 | (kBias + 1), kOne | (kOne >> 1)}));
    EXPECT_EQ(BitsOf(SoftExtended(~0ull)), (ExtendedBits{kBias + 63, ~std::uint64_t{0}}));
    EXPECT_EQ(BitsOf(SoftExtended(-0.0)), (ExtendedBits{0x8000, 0}));
    EXPECT_EQ(BitsOf(SoftExtended(DBL_TRUE_MIN)), (ExtendedBits{kBias - 1074, kOne}));
    EXPECT_EQ(BitsOf(SoftExtended(0.1)), (ExtendedBits{kBias - 4, 0xccccccccccccd000u}));
}

TEST(SoftExtendedTest, ToDoubleRoundsOnceToNearestEven) {
    // 1 + 2^-53 is a tie between 1 and 1 + 2^-52: 1 is even.
    EXPECT_EQ(Soft({kBias, kOne | (1u << 10)}).ToDouble(), 1.0);
    // 1 + 3 * 2^-53 is a tie again; now 1 + 2^-51 is even.
    EXPECT_EQ(Soft({kBias, kOne | (3u << 10)}).ToDouble(), 1.0 + 0x1p-51);
    // 2^-1075 is half the smallest subnormal double; a hair above it rounds up to it.
    EXPECT_EQ(Soft({kBias - 1075, kOne}).ToDouble(), 0.0);
    EXPECT_EQ(Soft({kBias - 1075, kOne | 1}).ToDouble(), DBL_TRUE_MIN);
    EXPECT_EQ(Soft({kBias + 1024, kOne}).ToDouble(), HUGE_VAL);
}

TEST(SoftExtendedTest, FloorAbsAndComparisons) {
    EXPECT_EQ(Floor(SoftExtended(2.5)), SoftExtended(2));
    EXPECT_EQ(Floor(SoftExtended(-2.5)), SoftExtended(-3));
    EXPECT_EQ(Floor(SoftExtended(-0.25)), SoftExtended(-1));
    EXPECT_EQ(BitsOf(Floor(SoftExtended(0.75))), (ExtendedBits{0, 0}));
    EXPECT_EQ(Abs(SoftExtended(-7)), SoftExtended(7));
    const SoftExtended nan = SoftExtended(0) / SoftExtended(0);
    EXPECT_FALSE(nan == nan);
    EXPECT_FALSE(nan < SoftExtended(1));
    EXPECT_FALSE(SoftExtended(1) <= nan);
    EXPECT_TRUE(SoftExtended(-0.0) == SoftExtended(0));
    EXPECT_TRUE(SoftExtended(-1) < SoftExtended(-0.5));
    EXPECT_TRUE(Soft({0, 1}) > SoftExtended(0));
    // A pseudo-subnormal (exponent 0, integer bit set) is the normal number with exponent 1.
    EXPECT_TRUE(Soft({0, kOne}) == Soft({1, kOne}));
    EXPECT_TRUE(Soft({1, kOne}) < Soft({0, 0xff00000080000000u}));
    // An unnormal (integer bit missing) is an invalid operand: it compares like a NaN.
    EXPECT_FALSE(Soft({kBias, kOne >> 1}) == Soft({kBias, kOne >> 1}));
}

#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))

// The x87 does the same operation on the same bits; the two must agree in every bit.
long double Hardware(ExtendedBits bits) {
    long double value = 0;
    std::memcpy(&value, &bits.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &bits.signExponent, 2);
    return value;
}

ExtendedBits BitsOf(long double value) {
    ExtendedBits bits{};
    std::memcpy(&bits.significand, &value, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return bits;
}

constexpr int kPairsPerOperation = 10'000'000;

class SoftAgainstX87Test : public testing::TestWithParam<char> {};

TEST_P(SoftAgainstX87Test, EveryBitOnRandomOperands) {
    const char operation = GetParam();
    std::mt19937_64 random(20240611u + static_cast<unsigned>(operation));
    int failures = 0;
    for (int i = 0; i < kPairsPerOperation && failures < 10; ++i) {
        // Half from the values a run meets, half from the whole format with its edges.
        const auto kind = i % 2 == 0 ? testing_support::OperandKind::ProgramRange
                                     : testing_support::OperandKind::WholeFormat;
        const auto [a, b] = testing_support::RandomPair(random, kind);
        const ExtendedBits soft = BitsOf(Apply(operation, Soft(a), Soft(b)));
        const ExtendedBits x87 = BitsOf(Apply(operation, Hardware(a), Hardware(b)));
        if (soft != x87) {
            ++failures;
            ADD_FAILURE() << a << ' ' << operation << ' ' << b << ": software " << soft << ", x87 "
                          << x87;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, SoftAgainstX87Test, testing::Values('+', '-', '*', '/'),
                         [](const auto& info) {
                             switch (info.param) {
                             case '+':
                                 return std::string("Sum");
                             case '-':
                                 return std::string("Difference");
                             case '*':
                                 return std::string("Product");
                             default:
                                 return std::string("Quotient");
                             }
                         });

TEST(SoftAgainstX87Test, ConversionsComparisonsFloorAndAbs) {
    std::mt19937_64 random(77u);
    int failures = 0;
    for (int i = 0; i < 2'000'000 && failures < 10; ++i) {
        const auto kind = i % 2 == 0 ? testing_support::OperandKind::ProgramRange
                                     : testing_support::OperandKind::WholeFormat;
        const ExtendedBits a = testing_support::RandomOperand(random, kind);
        const ExtendedBits b = testing_support::RandomOperand(random, kind);
        const SoftExtended x = Soft(a);
        const SoftExtended y = Soft(b);
        const long double hx = Hardware(a);
        const long double hy = Hardware(b);
        const double softDouble = x.ToDouble();
        const double x87Double = static_cast<double>(hx);
        const std::uint64_t randomBits = random();
        double fromBits = 0;
        std::memcpy(&fromBits, &randomBits, sizeof fromBits);
        const auto randomInteger = static_cast<long long>(random());
        const bool same =
            std::memcmp(&softDouble, &x87Double, sizeof softDouble) == 0 && (x < y) == (hx < hy) &&
            (x == y) == (hx == hy) && (x <= y) == (hx <= hy) &&
            BitsOf(Floor(x)) == BitsOf(std::floor(hx)) && BitsOf(Abs(x)) == BitsOf(std::fabs(hx)) &&
            BitsOf(SoftExtended(fromBits)) == BitsOf(static_cast<long double>(fromBits)) &&
            BitsOf(SoftExtended(randomInteger)) == BitsOf(static_cast<long double>(randomInteger));
        if (!same) {
            ++failures;
            ADD_FAILURE() << "operands " << a << " and " << b << ", double bits " << randomBits
                          << ", integer " << randomInteger;
        }
    }
}

TEST(SoftAgainstX87Test, EdgeOperandsInEveryPair) {
    const std::vector<ExtendedBits> edges = testing_support::EdgeOperands();
    for (const char operation : {'+', '-', '*', '/'}) {
        for (const ExtendedBits& a : edges) {
            for (const ExtendedBits& b : edges) {
                EXPECT_EQ(BitsOf(Apply(operation, Soft(a), Soft(b))),
                          BitsOf(Apply(operation, Hardware(a), Hardware(b))))
                    << a << ' ' << operation << ' ' << b;
            }
        }
    }
}

#endif

} // namespace
} // namespace orvenna
