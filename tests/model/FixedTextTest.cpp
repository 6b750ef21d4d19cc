/*
 * Pins the exact text FixedText gives for a number, down to the last decimal. A table of cases
 * runs through one parameterised test with "." as the separator, and two plain tests cover a comma
 * and the values that are not finite. The table holds both Extended quotients and plain double
 * literals, because the type in which a value was rounded can decide its last decimal.
 */
#include "FixedText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvenna {
namespace {

struct FixedCase {
    const char* name;
    Extended value;
    // Precision counts significant digits and digits counts decimals: 12.345678901 with 10 and 9
    // keeps 12.34567890, and a zero fills the ninth decimal.
    int precision, digits;
    const char* expected; // with "." as the separator
};

class FixedTextTest : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedTextTest, RoundsHalfUpOnEighteenDigits) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FixedText(c.value, c.precision, c.digits, "."), c.expected);
}

// The lambda makes each case's name part of its test's name, so names must be unique and hold no
// spaces or punctuation. With no decimals the separator still stands: 0.5 gives "1.".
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

// Precision, digits and separator leave no trace in these texts; only the sign of an infinity is
// kept.
TEST(FixedTextSeparatorTest, NonFiniteValuesAreNamedNotPrinted) {
    EXPECT_EQ(FixedText(INFINITY, 5, 4, "."), "inf");
    EXPECT_EQ(FixedText(-INFINITY, 5, 4, "."), "-inf");
    EXPECT_EQ(FixedText(NAN, 5, 4, "."), "nan");
}

} // namespace
} // namespace orvenna
