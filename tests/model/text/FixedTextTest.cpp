/*
 * Checks the decimal text that FixedText gives for an Extended value, first against a table of
 * hand-checkable cases that needs no particular long double. Where long double is the 80-bit x87
 * type, PrintfFixedText also works out the expected text separately, from the digits printf gives.
 * Random operands start as raw bits and go to both sides, through ExtendedFromBits and X87Value,
 * so no conversion can round them apart. The exact ties start as long double values and reach
 * FixedText through FromX87.
 */
#include "model/text/FixedText.h"

#include "tests/model/extended/ExtendedOperands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <string>

namespace orvenna {
namespace {

struct FixedCase {
    const char* name;
    // Extended(3) / 800 is divided as Extended, while 3.0 / 800 is rounded to a double before it
    // gets here. The two cases differ in their last decimal for that reason.
    Extended value;
    // precision caps the significant digits kept; digits is the number of decimals written, padded
    // with zeros where precision runs out first.
    int precision, digits;
    const char* expected; // with "." as the separator
};

class FixedTextTest : public testing::TestWithParam<FixedCase> {};

// The last step takes a half away from zero: 0.125 to two decimals is 0.13, where half to even
// would give 0.12.
TEST_P(FixedTextTest, RoundsHalfUpOnEighteenDigits) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FixedText(c.value, c.precision, c.digits, "."), c.expected);
}

// Each name becomes part of a test name, so it must be unique here and hold only letters, digits
// and underscores. With digits at 0 the separator is still written, as in "1.".
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedTextTest,
    testing::Values(FixedCase{"ZeroHasAllDecimals", 0, 7, 6, "0.000000"},
                    FixedCase{"NegativeZero", -0.0, 5, 4, "0.0000"},
                    FixedCase{"SixTenMillionthsRoundsUp", 0.0000006, 7, 6, "0.000001"},
                    FixedCase{"TwoTenMillionthsRoundsDown", 0.0000002, 7, 6, "0.000000"},
                    // The extended nearest 3/800 has the 18 digits 375000000000000000.
                    FixedCase{"ExtendedThreeEighthHundredths", Extended(3) / 800, 5, 4, "0.0038"},
                    // The double just below 0.00375 has 374999999999999986: the steps give 0.0037.
                    FixedCase{"DoubleThreeEighthHundredths", 3.0 / 800, 5, 4, "0.0037"},
                    FixedCase{"CarryThroughNines", 0.99999, 5, 4, "1.0000"},
                    FixedCase{"IntegerPadded", 2, 8, 7, "2.0000000"},
                    FixedCase{"PrecisionLimitsDigits", Extended(12345678901) / 1000000000, 10, 9,
                              "12.345678900"},
                    FixedCase{"LargeRZero", Extended(10524603989) / 100000000, 10, 9,
                              "105.246039900"},
                    FixedCase{"NegativeKeepsSign", -0.25, 5, 4, "-0.2500"},
                    FixedCase{"NegativeRoundedToZeroLosesSign", -0.00004, 5, 4, "0.0000"},
                    FixedCase{"NothingKeptRoundsUpToOneUnit", 0.00006, 5, 4, "0.0001"},
                    FixedCase{"FarBelowLastDecimal", 1e-9, 7, 6, "0.000000"},
                    FixedCase{"HalfExactlyRoundsUp", 0.5, 1, 0, "1."},
                    FixedCase{"ExactHalfOfLastDecimal", 0.125, 5, 2, "0.13"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FixedTextSeparatorTest, UsesTheGivenSeparatorOnce) {
    EXPECT_EQ(FixedText(0.5, 10, 9, ","), "0,500000000");
    EXPECT_EQ(FixedText(11, 10, 9, ","), "11,000000000");
    EXPECT_EQ(FixedText(0, 5, 4, ","), "0,0000");
}

// The word replaces the whole text, with no separator or decimals.
TEST(FixedTextSeparatorTest, NonFiniteValuesAreNamedNotPrinted) {
    EXPECT_EQ(FixedText(INFINITY, 5, 4, "."), "inf");
    EXPECT_EQ(FixedText(-INFINITY, 5, 4, "."), "-inf");
    EXPECT_EQ(FixedText(NAN, 5, 4, "."), "nan");
}

#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))

// The text the C library's printf of the x87 value leads to: its 18 significant digits (to
// nearest, ties to even), then half up to the kept digits. Every place of the program that
// shows a number gave this text before the digits were worked out from the bits.
std::string PrintfFixedText(long double value, int precision, int digits) {
    // Negative zero compares equal to 0 as well, so it gets no sign.
    if (value == 0) {
        return "0." + std::string(static_cast<std::size_t>(digits), '0');
    }
    char buffer[64];
    // The sign is left out here, since the loop below would take a '-' for a digit; it is put back
    // at the end. The value must be finite, because "inf" and "nan" have no 'e' to stop that loop.
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    std::string significant;
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            significant += *p;
        }
    }
    // Adding 1 moves the point in front of the first digit: 3.75e-03 becomes 0.375 x 10^-2.
    int exponent = std::atoi(p + 1) + 1;
    // exponent + digits counts the significant digits down to the last decimal. For 0.00375 with
    // (5, 4) that is -2 + 4 = 2, so "37" is kept and the 5 after it rounds it to "38".
    const int keep = std::min(precision, exponent + digits);
    // Below 0 even the first digit lies past the place that decides the rounding, so the value is
    // under a tenth of the last unit. At exactly 0 the first digit still decides.
    if (keep < 0) {
        return "0." + std::string(static_cast<std::size_t>(digits), '0');
    }
    if (keep < static_cast<int>(significant.size())) {
        const bool up = significant[static_cast<std::size_t>(keep)] >= '5';
        significant.resize(static_cast<std::size_t>(keep));
        int position = keep - 1;
        for (; up && position >= 0 && significant[static_cast<std::size_t>(position)] == '9';
             --position) {
            significant[static_cast<std::size_t>(position)] = '0';
        }
        if (up && position >= 0) {
            ++significant[static_cast<std::size_t>(position)];
        } else if (up) {
            // The carry ran through every kept digit, or none was kept. 0.99999 with four decimals
            // goes from "9999" to "1" with exponent 1, giving 1.0000; 0.00006 goes from nothing to
            // "1" with exponent -3, giving 0.0001.
            significant = "1";
            ++exponent;
        }
    }
    // Tested before the sign is written, so that -0.00004 becomes 0.0000 and not -0.0000.
    if (significant.find_first_not_of('0') == std::string::npos) {
        return "0." + std::string(static_cast<std::size_t>(digits), '0');
    }
    // Positions outside the kept digits read as 0. This fills both the zeros after the point in
    // 0.0038 and the decimals beyond the precision.
    const auto digitAt = [&](int position) {
        return position >= 0 && position < static_cast<int>(significant.size())
                   ? significant[static_cast<std::size_t>(position)]
                   : '0';
    };
    std::string text = value < 0 ? "-" : "";
    if (exponent <= 0) {
        text += '0';
    }
    for (int position = 0; position < exponent; ++position) {
        text += digitAt(position);
    }
    text += '.';
    for (int decimal = 0; decimal < digits; ++decimal) {
        text += digitAt(exponent + decimal);
    }
    return text;
}

long double X87Value(const testing_support::ExtendedBits& bits) {
    long double value = 0;
    // The x87 format keeps its significand in the low 8 bytes and the sign and exponent in the
    // next 2; the rest of a long double is padding.
    std::memcpy(&value, &bits.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &bits.signExponent, 2);
    return value;
}

Extended FromX87(long double value) {
    testing_support::ExtendedBits bits{};
    std::memcpy(&bits.significand, &value, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return ExtendedFromBits(bits.signExponent, bits.significand);
}

// Every (precision, digits) pair the program shows, and all 18 digits with room to spare.
constexpr int kFormats[][2] = {{7, 6}, {5, 4}, {14, 13}, {8, 7}, {10, 9}, {18, 30}};

// Each value is shown in one of the formats in turn, so that every format meets a sixth of them.
void CompareWithPrintf(std::mt19937_64& random, testing_support::OperandKind kind, int count) {
    // Stopping at ten failures keeps one systematic error from flooding the output.
    int failures = 0;
    for (int i = 0; i < count && failures < 10; ++i) {
        const testing_support::ExtendedBits bits = testing_support::RandomOperand(random, kind);
        const Extended value = ExtendedFromBits(bits.signExponent, bits.significand);
        const auto& format = kFormats[static_cast<std::size_t>(i) % std::size(kFormats)];
        const std::string text = FixedText(value, format[0], format[1], ".");
        const std::string expected = PrintfFixedText(X87Value(bits), format[0], format[1]);
        if (text != expected) {
            ++failures;
            ADD_FAILURE() << bits << " at (" << format[0] << ", " << format[1] << "): " << text
                          << " instead of " << expected;
        }
    }
}

TEST(FixedTextDigitsTest, SameTextAsPrintfOfTheX87ValueInTheProgramsRange) {
    std::mt19937_64 random(31415u);
    // The fixed seed gives the same operands on every run, so a failure can be repeated.
    CompareWithPrintf(random, testing_support::OperandKind::ProgramRange, 1'000'000);
}

TEST(FixedTextDigitsTest, SameTextAsPrintfOfTheX87ValueOverTheWholeFormat) {
    std::mt19937_64 random(27182u);
    // Values here can have more than 4,900 digits before the point; 1,200 of them give each format
    // 200.
    CompareWithPrintf(random, testing_support::OperandKind::WholeFormat, 1'200);
}

// Values whose 19th significant digit is an exact 5: the 18 digits go to the even neighbour.
TEST(FixedTextDigitsTest, ExactTiesGoToTheEvenDigitAsPrintfDoes) {
    // The 18th digits are 0, 1, 8 and 9, so unshifted the first and third stay and the others go
    // up, the last carrying through all its nines to 10^19.
    for (const unsigned long long whole : {1000000000000000005ull, 1000000000000000015ull,
                                           1234567890123456785ull, 9999999999999999995ull}) {
        for (const int shift : {0, -1, -2, -3, -10}) {
            // whole * 2^shift is exact in 64 bits and keeps its tie for shifts the 5s absorb.
            const long double x87 = std::ldexp(static_cast<long double>(whole), shift);
            // A precision of 18 keeps every digit printf gives, so the half-up step changes
            // nothing and only the rounding to 18 digits is compared.
            EXPECT_EQ(FixedText(FromX87(x87), 18, 30, "."), PrintfFixedText(x87, 18, 30))
                << whole << " * 2^" << shift;
        }
    }
}

#endif

} // namespace
} // namespace orvenna
