/*
 * Turns a double into text by testing its bits first: an exponent field of all ones, or nothing
 * set but the sign, is answered at once. ShortestDigits therefore sees only finite numbers above
 * zero, and the sign is written separately. The decimal exponent it returns then chooses between
 * the plain and the exponent form.
 */
#include "model/text/ShortestText.h"

#include "model/text/ShortestDigits.h"

#include <bit>
#include <cstdint>

namespace orvenna {
namespace {

constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kExponentBits = std::uint64_t{0x7ff} << 52;

// Plain texts have at most 21 digits before the point and 6 zeros after it, as in JavaScript.
constexpr int kLargestPlainExponent = 21;
constexpr int kSmallestPlainExponent = -5;

void AppendExponentForm(std::string& text, const DecimalForm& form) {
    text += form.digits[0];
    if (form.digits.size() > 1) {
        text += '.';
        text.append(form.digits, 1);
    }
    // DecimalForm has its point before d1, this form after it, so the exponent drops by one:
    // digits "15" with exponent 22 give "1.5e+21".
    const int exponent = form.exponent - 1; // of d1.d2...
    text += exponent < 0 ? "e-" : "e+";
    text += std::to_string(exponent < 0 ? -exponent : exponent);
}

void AppendPlainForm(std::string& text, const DecimalForm& form) {
    const auto count = static_cast<int>(form.digits.size());
    // Three places for the point: before the digits (0.000001 is "1" with exponent -5, so five
    // zeros), after them (padded with zeros), or among them.
    if (form.exponent <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-form.exponent), '0');
        text += form.digits;
    } else if (form.exponent >= count) {
        text += form.digits;
        text.append(static_cast<std::size_t>(form.exponent - count), '0');
    } else {
        text.append(form.digits, 0, static_cast<std::size_t>(form.exponent));
        text += '.';
        text.append(form.digits, static_cast<std::size_t>(form.exponent));
    }
}

} // namespace

std::string ShortestText(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if ((bits & kExponentBits) == kExponentBits) {
        return "null";
    }
    if ((bits & ~kSignBit) == 0) {
        return "0";
    }
    const DecimalForm form = ShortestDigits(std::bit_cast<double>(bits & ~kSignBit));
    std::string text = (bits & kSignBit) != 0 ? "-" : "";
    if (form.exponent >= kSmallestPlainExponent && form.exponent <= kLargestPlainExponent) {
        AppendPlainForm(text, form);
    } else {
        AppendExponentForm(text, form);
    }
    return text;
}

} // namespace orvenna
