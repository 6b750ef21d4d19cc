#include "FixedText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orvenna {
namespace {

constexpr int kSignificantDigits = 18;

// |value| as 0.d1 d2 ... d18 x 10^exponent with d1 != 0, rounded to nearest.
struct DecimalDigits {
    std::string digits; // d1 .. dn, most significant first
    int exponent = 0;
};

DecimalDigits EighteenDigits(Extended magnitude) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", kSignificantDigits - 1, magnitude);
    // buffer reads "d.ddddd...e+XX"
    DecimalDigits result;
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            result.digits.push_back(*p);
        }
    }
    result.exponent = std::atoi(p + 1) + 1;
    return result;
}

// Keeps `keep` digits, rounding half up on the first dropped one. A carry out of the first
// digit, or rounding up with nothing kept, leaves the single digit 1 one place higher.
void RoundHalfUp(DecimalDigits& number, int keep) {
    if (keep >= static_cast<int>(number.digits.size())) {
        return;
    }
    const bool roundUp = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (!roundUp) {
        return;
    }
    int position = keep - 1;
    while (position >= 0 && number.digits[static_cast<std::size_t>(position)] == '9') {
        number.digits[static_cast<std::size_t>(position)] = '0';
        --position;
    }
    if (position >= 0) {
        ++number.digits[static_cast<std::size_t>(position)];
        return;
    }
    number.digits.assign(1, '1');
    ++number.exponent;
}

std::string ZeroText(int digits, std::string_view separator) {
    std::string text = "0";
    text += separator;
    text.append(static_cast<std::size_t>(std::max(digits, 0)), '0');
    return text;
}

} // namespace

std::string FixedText(Extended value, int precision, int digits, std::string_view separator) {
    if (value == 0) {
        return ZeroText(digits, separator);
    }
    if (!std::isfinite(value)) {
        // No value of the program gets here; say what it is rather than print a number.
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    }
    DecimalDigits number = EighteenDigits(std::fabs(value));
    const int keep = std::min(precision, number.exponent + digits);
    if (keep < 0) {
        return ZeroText(digits, separator);
    }
    RoundHalfUp(number, keep);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    if (number.digits.empty()) {
        return ZeroText(digits, separator);
    }

    std::string text = value < 0 ? "-" : "";
    const int exponent = number.exponent;
    const auto digitAt = [&](int position) {
        // position 0 is d1; places outside the kept digits are zeros
        return position >= 0 && position < static_cast<int>(number.digits.size())
                   ? number.digits[static_cast<std::size_t>(position)]
                   : '0';
    };
    if (exponent <= 0) {
        text += '0';
    }
    for (int position = 0; position < exponent; ++position) {
        text += digitAt(position);
    }
    text += separator;
    for (int decimal = 0; decimal < digits; ++decimal) {
        text += digitAt(exponent + decimal);
    }
    return text;
}

} // namespace orvenna
