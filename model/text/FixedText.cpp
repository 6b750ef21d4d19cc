#include "model/text/FixedText.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orvenna {
namespace {

constexpr int kSignificantDigits = 18;

// |value| as 0.d1 d2 ... d18 x 10^exponent with d1 != 0, rounded to nearest.
struct DecimalDigits {
    std::string digits; // d1 .. dn, most significant first
    int exponent = 0;
};

// A non-negative integer in base 10^9, least significant limb first: big enough for the exact
// decimal value of any finite extended number.
class DecimalInteger {
public:
    explicit DecimalInteger(std::uint64_t value) {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    // factor below 2^32; limb * factor + carry stays below 2^64.
    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    std::string Digits() const {
        std::string text = std::to_string(limbs_.back());
        for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            text.append(9 - part.size(), '0');
            text += part;
        }
        return text;
    }

private:
    static constexpr std::uint64_t kBase = 1000000000;
    std::vector<std::uint32_t> limbs_;
};

// All the decimal digits of the finite non-zero value significand * 2^binaryExponent, exactly:
// a negative power of two is 5^k / 10^k, so the digits are those of significand * 5^k.
DecimalDigits ExactDigits(std::uint64_t significand, int binaryExponent) {
    DecimalInteger number(significand);
    int scale = 0; // the value is number * 10^scale
    for (int left = binaryExponent; left > 0; left -= 31) {
        number.MultiplyBy(std::uint32_t{1} << std::min(left, 31));
    }
    constexpr std::uint32_t kFivePow13 = 1220703125;
    for (int left = -binaryExponent; left > 0; left -= 13) {
        std::uint32_t factor = kFivePow13;
        if (left < 13) {
            factor = 1;
            for (int k = 0; k < left; ++k) {
                factor *= 5;
            }
        }
        number.MultiplyBy(factor);
    }
    if (binaryExponent < 0) {
        scale = binaryExponent;
    }
    DecimalDigits result;
    result.digits = number.Digits();
    result.exponent = static_cast<int>(result.digits.size()) + scale;
    return result;
}

// |value| to 18 significant digits, rounded to nearest with an exact tie going to the even
// digit. The digits come from the value's bits with integer arithmetic alone, so they are the
// same whichever type does the extended arithmetic.
DecimalDigits EighteenDigits(Extended value) {
    const int biased = SignExponentOf(value) & 0x7fff;
    const std::uint64_t significand = SignificandOf(value);
    // Subnormals (biased 0) share the smallest normal exponent and lack the integer bit.
    const int binaryExponent = std::max(biased, 1) - 16383 - 63;
    DecimalDigits number = ExactDigits(significand, binaryExponent);
    const auto size = static_cast<std::size_t>(kSignificantDigits);
    if (number.digits.size() <= size) {
        number.digits.append(size - number.digits.size(), '0');
        return number;
    }
    const char dropped = number.digits[size];
    const bool beyondHalf = number.digits.find_first_not_of('0', size + 1) != std::string::npos;
    const bool lastOdd = (number.digits[size - 1] - '0') % 2 != 0;
    number.digits.resize(size);
    if (dropped > '5' || (dropped == '5' && (beyondHalf || lastOdd))) {
        std::size_t position = size;
        while (position > 0 && number.digits[position - 1] == '9') {
            number.digits[--position] = '0';
        }
        if (position > 0) {
            ++number.digits[position - 1];
        } else {
            number.digits.assign(size, '0');
            number.digits[0] = '1';
            ++number.exponent;
        }
    }
    return number;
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

// True when |value| is below 10^-(digits + 2): even rounded to 18 digits it is then at most
// 0.1 x 10^-(digits + 1), with no digit left in the last decimal place, so its text is zero.
// Told from the binary exponent alone, with 2^-4 < 10^-1, so the exact digits of a value
// thousands of places below the text (an extended reaches 10^-4951) are never worked out.
bool FarBelowTheLastPlace(Extended value, int digits) {
    const int biased = SignExponentOf(value) & 0x7fff;
    // |value| < 2^(above), 2^above <= 2^(-4 (digits + 2)) < 10^-(digits + 2).
    const int above = std::max(biased, 1) - 16383 + 1;
    return above <= -4 * (std::max(digits, 0) + 2);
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
    if (!IsFinite(value)) {
        // No value of the program gets here; say what it is rather than print a number.
        return IsNaN(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    }
    if (FarBelowTheLastPlace(value, digits)) {
        return ZeroText(digits, separator);
    }
    DecimalDigits number = EighteenDigits(value);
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
