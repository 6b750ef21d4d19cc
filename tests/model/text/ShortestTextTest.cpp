#include "model/text/ShortestText.h"

#include "tests/model/text/ShortestTextCheck.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace orvenna {
namespace {

struct TextCase {
    const char* name;
    double value;
    const char* expected; // JavaScript's String(value)
};

class ShortestTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ShortestTextTest, WritesWhatJavaScriptWrites) {
    const TextCase& c = GetParam();
    EXPECT_EQ(ShortestText(c.value), c.expected);
}

// value * 2^exponent, exactly.
double TimesPowerOfTwo(double value, int exponent) {
    return std::ldexp(value, exponent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortestTextTest,
    testing::Values(
        TextCase{"Zero", 0.0, "0"}, TextCase{"NegativeZeroHasNoSign", -0.0, "0"},
        TextCase{"One", 1.0, "1"}, TextCase{"MinusOne", -1.0, "-1"},
        TextCase{"OneTenth", 0.1, "0.1"}, TextCase{"SevenTenths", 0.7, "0.7"},
        TextCase{"OneAndAQuarter", 1.25, "1.25"}, TextCase{"Hundred", 100.0, "100"},
        TextCase{"SumOfTenthsShowsItsError", 0.1 + 0.2, "0.30000000000000004"},
        TextCase{"LargestUnsignedInt", 4294967295.0, "4294967295"},
        // Where the plain form ends: 1e-6 is still plain, 1e-7 and 1e21 take an exponent.
        TextCase{"TenThousandth", 1e-5, "0.00001"}, TextCase{"Millionth", 1e-6, "0.000001"},
        TextCase{"SmallPlainWithDigits", -0.0000033, "-0.0000033"},
        TextCase{"TenMillionth", 1e-7, "1e-7"}, TextCase{"SmallWithPoint", 1.5e-7, "1.5e-7"},
        TextCase{"TwoToMinusTwenty", TimesPowerOfTwo(1, -20), "9.5367431640625e-7"},
        TextCase{"TwentyOneDigitsWithZeros", 123456789012345680000.0, "123456789012345680000"},
        TextCase{"LargestBelowTenToTwentyOne", 999999999999999900000.0, "999999999999999900000"},
        TextCase{"TenToTwentyOne", 1e21, "1e+21"}, TextCase{"LargeWithPoint", 1.5e21, "1.5e+21"},
        TextCase{"TwoToSeventy", TimesPowerOfTwo(1, 70), "1.1805916207174113e+21"},
        TextCase{"LargeNegative", -2e300, "-2e+300"},
        // Integers past 2^53 are written with zeros where their digits stop mattering.
        TextCase{"TwoToFiftyThree", TimesPowerOfTwo(1, 53), "9007199254740992"},
        TextCase{"AboveTwoToFiftyThree", TimesPowerOfTwo(1, 53) + 2, "9007199254740994"},
        TextCase{"TwoToSixtyThree", TimesPowerOfTwo(1, 63), "9223372036854776000"},
        // The ends of the format, and the powers of two where the gap below halves.
        TextCase{"SmallestDenormal", std::numeric_limits<double>::denorm_min(), "5e-324"},
        TextCase{"TwiceSmallestDenormal", TimesPowerOfTwo(1, -1073), "1e-323"},
        TextCase{"ThriceSmallestDenormal", TimesPowerOfTwo(3, -1074), "1.5e-323"},
        TextCase{"LargestDenormal",
                 std::numeric_limits<double>::min() - std::numeric_limits<double>::denorm_min(),
                 "2.225073858507201e-308"},
        TextCase{"SmallestNormal", std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
        TextCase{"TwiceSmallestNormal", TimesPowerOfTwo(1, -1021), "4.450147717014403e-308"},
        TextCase{"LargestPowerOfTwo", TimesPowerOfTwo(1, 1023), "8.98846567431158e+307"},
        TextCase{"LargestDouble", std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        TextCase{"NegativeLargestDouble", -std::numeric_limits<double>::max(),
                 "-1.7976931348623157e+308"},
        TextCase{"TenToMinusEighteen", 1.23e-18, "1.23e-18"},
        TextCase{"TenToTwentyTwo", 1e22, "1e+22"},
        // 10^23 lies exactly halfway between two doubles. The one below has an even
        // significand, so "1e+23" reads back as it; the one above must say more.
        TextCase{"MidpointReadsBackToEvenSignificand", 1e23, "1e+23"},
        TextCase{"AboveTheMidpoint", 1.0000000000000001e23, "1.0000000000000001e+23"},
        // 2^49 + 1/4 and + 3/4 are each halfway between two 16-digit texts that both read back:
        // the even last digit is taken.
        TextCase{"TieGoesToEvenDigitBelow", TimesPowerOfTwo(1, 49) + 0.25, "562949953421312.2"},
        TextCase{"TieGoesToEvenDigitAbove", TimesPowerOfTwo(1, 49) + 0.75, "562949953421312.8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShortestTextNonFiniteTest, NonFiniteValuesAreJsonNull) {
    EXPECT_EQ(ShortestText(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(ShortestText(-std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(ShortestText(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(ShortestText(-std::numeric_limits<double>::quiet_NaN()), "null");
}

// Checks the text of each value against the standard library; stops after a few faults.
class ReferenceComparison {
public:
    void Check(double value) {
        if (faults_ >= 10) {
            return;
        }
        const std::string fault = testing_support::ShortestTextFault(value, ShortestText(value));
        if (!fault.empty()) {
            ++faults_;
            ADD_FAILURE() << fault;
        }
    }

    // The value and its `steps` nearest neighbours on either side with the same sign.
    void CheckAround(double value, int steps) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int step = -steps; step <= steps; ++step) {
            const std::uint64_t neighbour = bits + static_cast<std::uint64_t>(step);
            // Stay off the other sign and off the infinities and NaNs.
            if ((neighbour >> 63) == (bits >> 63) && ((neighbour >> 52) & 0x7ff) != 0x7ff) {
                Check(std::bit_cast<double>(neighbour));
            }
        }
    }

private:
    int faults_ = 0;
};

TEST(ShortestTextReferenceTest, RandomBitPatternsAsTheStandardLibrary) {
    std::mt19937_64 random(20240611u);
    ReferenceComparison comparison;
    for (int i = 0; i < 200'000; ++i) {
        comparison.Check(std::bit_cast<double>(random()));
    }
}

// Every binary exponent alike, denormals included, with significands at random.
TEST(ShortestTextReferenceTest, RandomValuesOfEveryExponentAsTheStandardLibrary) {
    std::mt19937_64 random(16180u);
    ReferenceComparison comparison;
    for (std::uint64_t exponent = 0; exponent < 0x7ff; ++exponent) {
        for (int i = 0; i < 40; ++i) {
            const std::uint64_t fraction = random() & ((std::uint64_t{1} << 52) - 1);
            comparison.Check(std::bit_cast<double>(exponent << 52 | fraction));
        }
    }
}

// The nearest double to every power of ten and every power of two, and their neighbours:
// where the decimal exponent changes, the gap below halves and the form switches.
TEST(ShortestTextReferenceTest, AroundPowersOfTenAndTwoAsTheStandardLibrary) {
    ReferenceComparison comparison;
    for (int exponent = -323; exponent <= 308; ++exponent) {
        const std::string text = "1e" + std::to_string(exponent);
        double power = 0;
        std::from_chars(text.data(), text.data() + text.size(), power);
        comparison.CheckAround(power, 4);
        comparison.CheckAround(-power, 1);
    }
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        comparison.CheckAround(TimesPowerOfTwo(1, exponent), 4);
    }
    comparison.CheckAround(std::numeric_limits<double>::max(), 4);
}

} // namespace
} // namespace orvenna
