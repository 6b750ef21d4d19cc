/*
 * Feeds texts of a to ReadRejectProb and compares both parts of the result, the value and the
 * message. The cases are rows of one table, run by a single parameterized test. A number inside
 * the open interval (0,1) comes back without a message, a well-formed number outside it gives the
 * interval message, and other text gives the not-a-number message. Both messages come with the
 * default 0.1. A row names only the kind of message, which TextOf turns into the full text.
 */
#include "model/chisquare/RejectProb.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orvenna {
namespace {

enum class Message { None, NotANumber, OutOfInterval };

// Holds the expected texts, which are compared byte for byte. As the switch has no default label,
// a compiler with switch warnings can point out an enumerator added without a text.
std::string TextOf(Message message) {
    switch (message) {
    case Message::NotANumber:
        return "Вероятность отвержения гипотезы введена неверно! "
               "Принято значение по умолчанию - 0.1";
    case Message::OutOfInterval:
        return "Вероятность отвержения гипотезы должна лежать в интервале (0,1)! "
               "Принято значение по умолчанию - 0.1";
    case Message::None:
        break;
    }
    return "";
}

struct RejectCase {
    const char* name;
    const char* text;
    // A string and not a char, because a separator such as U+066B takes more than one byte in
    // UTF-8.
    const char* separator;
    // This is 0.1 whenever a message is expected. For 0.1 typed with the wrong separator the value
    // therefore proves nothing, and only the message tells a fallback from a successful reading.
    double a;
    Message message;
};

void PrintTo(const RejectCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadRejectProbTest : public testing::TestWithParam<RejectCase> {};

TEST_P(ReadRejectProbTest, ValueAndMessage) {
    const RejectCase& c = GetParam();
    const RejectProb result = ReadRejectProb(c.text, c.separator);
    // Exact equality asks for the same double that the compiler makes of the literal; a reader
    // that rounds in several steps could miss it by the last bit.
    EXPECT_EQ(result.a, c.a);
    EXPECT_EQ(result.message, TextOf(c.message));
}

constexpr Message kNone = Message::None;
constexpr Message kFirst = Message::NotANumber;
constexpr Message kSecond = Message::OutOfInterval;

// Form is judged before range. 1E400 and exponents of many digits are well formed, so they count
// as outside the interval and not as unreadable, and 0 with a huge exponent is still 0. Blanks may
// surround the number but not split it. Digits may be missing on one side of the separator but not
// on both: ,5 is 0.5, while 5, is 5 and so out of range. An exponent needs at least one digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadRejectProbTest,
    testing::Values(
        RejectCase{"LayoutDefault", "0,1", ",", 0.1, kNone},
        RejectCase{"PointWhereCommaIsTheSeparator", "0.1", ",", 0.1, kFirst},
        RejectCase{"PointSeparator", "0.1", ".", 0.1, kNone},
        RejectCase{"CommaWherePointIsTheSeparator", "0,1", ".", 0.1, kFirst},
        RejectCase{"Letters", "abc", ",", 0.1, kFirst}, RejectCase{"Empty", "", ",", 0.1, kFirst},
        RejectCase{"OnlyBlanks", "   ", ",", 0.1, kFirst},
        RejectCase{"Zero", "0", ",", 0.1, kSecond},
        RejectCase{"NegativeZero", "-0", ",", 0.1, kSecond},
        RejectCase{"One", "1", ",", 0.1, kSecond},
        RejectCase{"Negative", "-0,5", ",", 0.1, kSecond},
        RejectCase{"AboveOne", "1,5", ",", 0.1, kSecond},
        RejectCase{"BlanksAround", " 0,05 ", ",", 0.05, kNone},
        RejectCase{"BlanksAroundWithPoint", "  0.05  ", ".", 0.05, kNone},
        RejectCase{"Exponent", "5E-2", ",", 0.05, kNone},
        RejectCase{"LowerCaseExponentWithSign", "2,5e-1", ",", 0.25, kNone},
        RejectCase{"ExponentWithPlus", "0,25E+0", ",", 0.25, kNone},
        RejectCase{"ExponentToOneHundredThousand", "1E5", ",", 0.1, kSecond},
        RejectCase{"TooLargeForADouble", "1E400", ",", 0.1, kSecond},
        RejectCase{"NegativeTooLargeForADouble", "-1E400", ",", 0.1, kSecond},
        RejectCase{"ManyDigitsTooLarge", "123456789E99999999999999999999", ",", 0.1, kSecond},
        // Too small for a double: it rounds to 0, which lies outside the interval.
        RejectCase{"UnderflowsToZero", "1E-400", ",", 0.1, kSecond},
        RejectCase{"FarBelowDoubles", "0,0001E-99999999999999999999", ",", 0.1, kSecond},
        // A subnormal double still holds it, so it is a valid a above 0.
        RejectCase{"Subnormal", "1E-310", ",", 1e-310, kNone},
        RejectCase{"ZeroWithHugeExponent", "0E99999999999", ",", 0.1, kSecond},
        RejectCase{"Hexadecimal", "0x1", ",", 0.1, kFirst},
        RejectCase{"Infinity", "inf", ",", 0.1, kFirst},
        RejectCase{"InfinityWord", "INFINITY", ",", 0.1, kFirst},
        RejectCase{"NotANumber", "nan", ",", 0.1, kFirst},
        RejectCase{"ThousandsBlank", "1 000", ",", 0.1, kFirst},
        RejectCase{"ThousandsPoint", "0.000,1", ",", 0.1, kFirst},
        RejectCase{"PlusSign", "+0,5", ",", 0.5, kNone},
        RejectCase{"NoWholeDigits", ",5", ",", 0.5, kNone},
        RejectCase{"NoFractionDigits", "5,", ",", 0.1, kSecond},
        RejectCase{"SeparatorAlone", ",", ",", 0.1, kFirst},
        RejectCase{"SignAlone", "-", ",", 0.1, kFirst},
        RejectCase{"ExponentWithoutDigits", "1e", ",", 0.1, kFirst},
        RejectCase{"ExponentSignWithoutDigits", "1e-", ",", 0.1, kFirst},
        RejectCase{"ExponentWithoutMantissa", "e5", ",", 0.1, kFirst},
        RejectCase{"TwoSigns", "--1", ",", 0.1, kFirst},
        RejectCase{"BlankAfterSign", "- 0,5", ",", 0.1, kFirst},
        RejectCase{"BlankBeforeSeparator", "0 ,5", ",", 0.1, kFirst},
        RejectCase{"TwoSeparators", "0,0,1", ",", 0.1, kFirst},
        RejectCase{"TrailingLetters", "0,1abc", ",", 0.1, kFirst},
        RejectCase{"LeadingZeros", "00,25", ",", 0.25, kNone},
        RejectCase{"LongFraction", "0,100000000000000000000000000001", ",", 0.1, kNone},
        RejectCase{"JustBelowOne", "0,999999", ",", 0.999999, kNone},
        // U+066B ARABIC DECIMAL SEPARATOR, two bytes in UTF-8.
        RejectCase{"MultiByteSeparator", "0\u066B25", "\u066B", 0.25, kNone},
        RejectCase{"PointWhereSeparatorIsMultiByte", "0.25", "\u066B", 0.1, kFirst}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orvenna
