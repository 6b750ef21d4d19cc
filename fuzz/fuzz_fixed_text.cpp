// Fuzzes FixedText: the text has an optional "-", at least one digit, the separator once and
// exactly `digits` digits after it, and it equals the text built here from the exact decimal
// expansion of the value, rounded by hand: to 18 significant digits to nearest (ties to even,
// as the C library rounds), then half up to min(precision, e + digits) digits.
//
// The rule does not say how a number with more integer digits than `precision` is written, so
// such values are skipped.

#include "model/text/FixedText.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using orvenna::Extended;

constexpr int kSignificantDigits = 18;

// A non-negative integer as decimal digits, least significant first.
class Decimal {
public:
    explicit Decimal(std::uint64_t value) {
        do {
            digits_.push_back(static_cast<int>(value % 10));
            value /= 10;
        } while (value != 0);
    }

    void MultiplyBy(int factor) {
        int carry = 0;
        for (int& digit : digits_) {
            const int product = digit * factor + carry;
            digit = product % 10;
            carry = product / 10;
        }
        for (; carry != 0; carry /= 10) {
            digits_.push_back(carry % 10);
        }
    }

    // Most significant first, no leading zeros ("0" for zero).
    std::string Text() const {
        std::string text;
        for (auto digit = digits_.rbegin(); digit != digits_.rend(); ++digit) {
            text += static_cast<char>('0' + *digit);
        }
        const std::size_t first = text.find_first_not_of('0');
        return first == std::string::npos ? "0" : text.substr(first);
    }

private:
    std::vector<int> digits_;
};

// |value| = significant x 10^(-shift), exactly: a binary fraction m / 2^k is m 5^k / 10^k.
struct ExactDecimal {
    std::string significant; // no leading zeros
    int shift = 0;
};

ExactDecimal Expand(Extended magnitude) {
    int binaryExponent = 0;
    const Extended fraction = std::frexp(magnitude, &binaryExponent); // in [0.5, 1)
    // 64 significand bits make the fraction times 2^64 an exact integer.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int power = binaryExponent - 64;
    Decimal number(mantissa);
    ExactDecimal result;
    for (int i = 0; i < power; ++i) {
        number.MultiplyBy(2);
    }
    for (int i = 0; i < -power; ++i) {
        number.MultiplyBy(5);
    }
    result.shift = std::max(-power, 0);
    result.significant = number.Text();
    return result;
}

// Digits d1 d2 ... with |value| = 0.d1 d2 ... x 10^exponent.
struct Rounded {
    std::string digits;
    int exponent = 0;
};

// Adds one unit in the last place of a digit string; true when it carried out of the first.
bool Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return false;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    return true;
}

Rounded ToNearest18(const ExactDecimal& exact) {
    Rounded result{exact.significant, static_cast<int>(exact.significant.size()) - exact.shift};
    if (result.digits.size() <= kSignificantDigits) {
        return result;
    }
    const std::string dropped = result.digits.substr(kSignificantDigits);
    result.digits.resize(kSignificantDigits);
    const bool aboveHalf =
        dropped[0] > '5' ||
        (dropped[0] == '5' && dropped.find_first_not_of('0', 1) != std::string::npos);
    const bool exactlyHalf = dropped[0] == '5' && !aboveHalf;
    const bool lastOdd = ((result.digits.back() - '0') % 2) != 0;
    if (aboveHalf || (exactlyHalf && lastOdd)) {
        if (Increment(result.digits)) {
            ++result.exponent;
        }
    }
    return result;
}

// The expected text, or nothing when the value lies outside what the rule covers.
std::optional<std::string> Expected(Extended value, int precision, int digits, char separator) {
    const std::string zero = std::string("0") + separator + std::string(digits, '0');
    if (value == 0) {
        return zero;
    }
    const Extended magnitude = std::fabs(value);
    // Below 2^-120 (about 7.5e-37) e is at most -36, so e + digits < 0 and the text is zero.
    if (std::ilogb(magnitude) < -120) {
        return zero;
    }
    // From 2^70 (about 1.2e21) on there are more integer digits than any precision tried.
    if (std::ilogb(magnitude) >= 70) {
        return std::nullopt;
    }
    Rounded number = ToNearest18(Expand(magnitude));
    if (number.exponent > precision) {
        return std::nullopt;
    }
    const int keep = std::min(precision, number.exponent + digits);
    if (keep < 0) {
        return zero;
    }
    if (keep < static_cast<int>(number.digits.size())) {
        const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
        number.digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            if (number.digits.empty()) {
                number.digits = "1";
                ++number.exponent;
            } else if (Increment(number.digits)) {
                ++number.exponent;
            }
        }
    }
    // The value times 10^digits as an integer: the kept digits, then zeros up to the last
    // decimal place.
    std::string scaled = number.digits;
    const int zeros = number.exponent + digits - static_cast<int>(number.digits.size());
    if (zeros < 0) {
        std::fprintf(stderr, "fuzz_fixed_text: reference kept digits below the last place\n");
        std::abort();
    }
    scaled.append(static_cast<std::size_t>(zeros), '0');
    const std::size_t first = scaled.find_first_not_of('0');
    if (first == std::string::npos) {
        return zero;
    }
    scaled.erase(0, first);
    if (scaled.size() < static_cast<std::size_t>(digits) + 1) {
        scaled.insert(0, static_cast<std::size_t>(digits) + 1 - scaled.size(), '0');
    }
    scaled.insert(scaled.size() - static_cast<std::size_t>(digits), 1, separator);
    return (value < 0 ? "-" : "") + scaled;
}

// The shape every text must have, whatever its value.
bool WellFormed(const std::string& text, int digits, char separator) {
    std::size_t pos = text.starts_with('-') ? 1 : 0;
    const std::size_t separatorAt = text.find(separator);
    if (separatorAt == std::string::npos ||
        text.find(separator, separatorAt + 1) != std::string::npos) {
        return false;
    }
    const std::string whole = text.substr(pos, separatorAt - pos);
    const std::string decimals = text.substr(separatorAt + 1);
    const auto allDigits = [](const std::string& part) {
        return part.find_first_not_of("0123456789") == std::string::npos;
    };
    if (whole.empty() || !allDigits(whole) || !allDigits(decimals) ||
        decimals.size() != static_cast<std::size_t>(digits)) {
        return false;
    }
    if (whole.size() > 1 && whole[0] == '0') {
        return false; // leading zero
    }
    const bool zeroValue = whole.find_first_not_of('0') == std::string::npos &&
                           decimals.find_first_not_of('0') == std::string::npos;
    return !(pos == 1 && zeroValue); // no "-0,00"
}

// Any finite value from a 10-byte x87 pattern; the encodings that the unit itself never
// produces (unnormals, pseudo-denormals) are left out.
std::optional<Extended> FromX87Bits(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes.data(), 8);
    const unsigned exponent = (bytes[8] | (bytes[9] << 8)) & 0x7FFFu;
    const bool integerBit = (significand >> 63) != 0;
    if (exponent == 0x7FFFu || integerBit != (exponent != 0)) {
        return std::nullopt;
    }
    Extended value = 0;
    std::memcpy(&value, bytes.data(), 10);
    return value;
}

std::optional<Extended> MakeValue(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0: { // any x87 pattern
        std::vector<std::uint8_t> bytes = input.ConsumeBytes<std::uint8_t>(10);
        bytes.resize(10);
        return FromX87Bits(bytes);
    }
    case 1: { // any double, as the program's probabilities and moments are
        const double value = input.ConsumeFloatingPoint<double>();
        return std::isfinite(value) ? std::optional<Extended>(value) : std::nullopt;
    }
    case 2: { // a 64-bit significand at a scale where texts have digits
        const bool negative = input.ConsumeBool();
        const int exponent = input.ConsumeIntegralInRange(-140, 70);
        const auto significand = input.ConsumeIntegral<std::uint64_t>();
        const Extended value = std::ldexp(static_cast<Extended>(significand), exponent);
        return negative ? -value : value;
    }
    default: { // a short decimal such as 0.00375, rounded to binary, and its neighbours
        const bool negative = input.ConsumeBool();
        const bool asDouble = input.ConsumeBool();
        const int places = input.ConsumeIntegralInRange(0, 24);
        const int steps = input.ConsumeIntegralInRange(-3, 3);
        const auto whole = input.ConsumeIntegral<std::uint64_t>();
        // 10^places is exact in an extended for places <= 27, so one rounding happens here.
        Extended value = static_cast<Extended>(whole) / std::pow(10.0L, places);
        if (asDouble) {
            double rounded = static_cast<double>(value);
            for (int i = 0; i < std::abs(steps); ++i) {
                rounded = std::nextafter(rounded, steps > 0 ? 1e300 : 0.0);
            }
            value = rounded;
        } else {
            for (int i = 0; i < std::abs(steps); ++i) {
                value = std::nextafter(value, steps > 0 ? 1e300L : 0.0L);
            }
        }
        return negative ? -value : value;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int precision = input.ConsumeIntegralInRange(1, 20);
    const int digits = input.ConsumeIntegralInRange(0, 20);
    const char separator = input.ConsumeBool() ? '.' : ',';
    const std::optional<Extended> value = MakeValue(input);
    if (!value) {
        return 0;
    }
    const std::optional<std::string> expected = Expected(*value, precision, digits, separator);
    if (!expected) {
        return 0;
    }
    const std::string text =
        orvenna::FixedText(*value, precision, digits, std::string_view(&separator, 1));
    const bool wellFormed = WellFormed(text, digits, separator);
    if (!wellFormed || text != *expected) {
        std::fprintf(stderr,
                     "fuzz_fixed_text: %s\n  value %.40Lg (%La), precision %d, digits %d, "
                     "separator '%c'\n  got      [%s]\n  expected [%s]\n",
                     wellFormed ? "text differs from the exact rounding" : "malformed text", *value,
                     *value, precision, digits, separator, text.c_str(), expected->c_str());
        std::abort();
    }
    return 0;
}
