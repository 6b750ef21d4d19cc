#pragma once

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Judges a text of ShortestText by the standard library: the shortest digits of std::to_chars
// (libstdc++'s, which owes nothing to the code under test), std::from_chars reading the text
// back, and JavaScript's shape of a number. Shared by the unit test and the fuzz target.
namespace orvenna::testing_support {

// A number text read as digits: |value| = 0.digits x 10^exponent, digits without leading or
// trailing zeros (none for zero).
struct NumberText {
    bool negative = false;
    std::string digits;
    int exponent = 0;
    bool exponentForm = false;
};

inline bool AllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Nothing unless the text has a shape JavaScript writes: "-"?, then digits before the point
// without leading zeros, a fraction that does not end in 0, and for the exponent form one
// digit before the point and a signed exponent without leading zeros.
inline std::optional<NumberText> ReadNumberText(std::string_view text) {
    NumberText number;
    if (text.starts_with('-')) {
        number.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t mark = text.find('e');
    const std::string_view significand = text.substr(0, mark);
    const std::size_t point = significand.find('.');
    const std::string_view whole = significand.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : significand.substr(point + 1);
    if (whole.empty() || !AllDigits(whole) || (whole.size() > 1 && whole[0] == '0') ||
        !AllDigits(fraction) ||
        (point != std::string_view::npos && (fraction.empty() || fraction.back() == '0'))) {
        return std::nullopt;
    }
    int shift = 0;
    if (mark != std::string_view::npos) {
        const std::string_view exponent = text.substr(mark + 1);
        if (whole.size() != 1 || whole[0] == '0' || exponent.size() < 2 ||
            (exponent[0] != '+' && exponent[0] != '-') || exponent[1] == '0' ||
            exponent.size() > 5 || !AllDigits(exponent.substr(1))) {
            return std::nullopt;
        }
        std::from_chars(exponent.data() + 1, exponent.data() + exponent.size(), shift);
        shift = exponent[0] == '-' ? -shift : shift;
        number.exponentForm = true;
    }
    const std::string all = std::string(whole) + std::string(fraction);
    const std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos) {
        return number;
    }
    number.digits = all.substr(first, all.find_last_not_of('0') + 1 - first);
    number.exponent = static_cast<int>(whole.size()) - static_cast<int>(first) + shift;
    return number;
}

// std::to_chars's shortest digits of a finite, non-zero magnitude, in the same terms.
inline NumberText ReferenceDigits(double magnitude) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t mark = text.find('e');
    NumberText number;
    for (const char c : text.substr(0, mark)) {
        if (c != '.') {
            number.digits += c;
        }
    }
    int exponent = 0;
    const std::string_view written = text.substr(mark + 1); // "+308", "-07"
    std::from_chars(written.data() + 1, written.data() + written.size(), exponent);
    number.exponent = (written[0] == '-' ? -exponent : exponent) + 1;
    return number;
}

inline std::string Describe(double value, std::string_view text, std::string_view fault) {
    char bits[32];
    std::snprintf(bits, sizeof bits, "0x%016llx",
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
    return std::string(bits) + " gives \"" + std::string(text) + "\": " + std::string(fault);
}

// Empty when `text` is what ShortestText must give for `value`; otherwise what is wrong.
inline std::string ShortestTextFault(double value, std::string_view text) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const std::uint64_t magnitudeBits = bits & ~(std::uint64_t{1} << 63);
    if ((magnitudeBits >> 52) == 0x7ff) {
        return text == "null" ? "" : Describe(value, text, "not null");
    }
    if (magnitudeBits == 0) {
        return text == "0" ? "" : Describe(value, text, "not 0");
    }
    const std::optional<NumberText> read = ReadNumberText(text);
    if (!read) {
        return Describe(value, text, "not a number as JavaScript writes one");
    }
    if (read->negative != negative) {
        return Describe(value, text, "wrong sign");
    }
    const NumberText reference = ReferenceDigits(std::bit_cast<double>(magnitudeBits));
    if (read->digits != reference.digits || read->exponent != reference.exponent) {
        return Describe(value, text,
                        "to_chars has 0." + reference.digits + "e" +
                            std::to_string(reference.exponent));
    }
    const bool plain = read->exponent >= -5 && read->exponent <= 21;
    if (read->exponentForm == plain) {
        return Describe(value, text, plain ? "needs no exponent" : "needs an exponent");
    }
    double back = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), back);
    if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() ||
        std::bit_cast<std::uint64_t>(back) != bits) {
        return Describe(value, text, "does not read back as the value");
    }
    return "";
}

} // namespace orvenna::testing_support
