/*
 * Turns option texts into checked values or into a one-line refusal. The numeric readers share one
 * template, which parses an unsigned 64-bit number, holds it against a range and narrows it to the
 * option's type; the separator has a rule of its own. Refusals pass the offending text through the
 * same quoting. The range texts are built from the limit constants that the readers check against,
 * so the two agree when a limit changes.
 */
#include "lab/session/CommandValues.h"

#include "lab/session/RepeatedExperiment.h"
#include "model/experiment/ExperimentLimits.h"
#include "model/text/Utf8.h"

#include <charconv>
#include <system_error>

namespace orvenna {
namespace {

std::optional<std::uint64_t> WholeNumber(std::string_view text, std::uint64_t low,
                                         std::uint64_t high) {
    // Leading zeros pass, so "007" reads as 7; an empty text is refused here.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    // A number too large for 64 bits comes back as an error rather than wrapping round to a small
    // value that could pass the range check.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// The cast loses nothing only while high fits into Value, so a caller must pick a type that holds
// its whole range.
template <typename Value>
ReadValue<Value> WholeNumberOption(std::string_view option, std::string_view text,
                                   std::uint64_t low, std::uint64_t high) {
    if (const auto value = WholeNumber(text, low, high)) {
        return static_cast<Value>(*value);
    }
    return ValueError{std::string(option) + " must be a whole number from " + std::to_string(low) +
                      " to " + std::to_string(high) + ", not " + Quoted(text)};
}

} // namespace

ReadValue<std::int32_t> ReadMCountOption(std::string_view option, std::string_view text) {
    return WholeNumberOption<std::int32_t>(option, text, kMinMCount, kMaxMCount);
}

ReadValue<std::int32_t> ReadTestCountOption(std::string_view option, std::string_view text) {
    return WholeNumberOption<std::int32_t>(option, text, kMinTestCount, kMaxTestCount);
}

ReadValue<std::uint32_t> ReadSeedOption(std::string_view option, std::string_view text) {
    return WholeNumberOption<std::uint32_t>(option, text, 0, kMaxSeed);
}

ReadValue<std::int32_t> ReadRepeatOption(std::string_view option, std::string_view text) {
    return WholeNumberOption<std::int32_t>(option, text, kMinRepeats, kMaxRepeats);
}

// Both limits must be 0 or more: they are cast to unsigned, and a low of -1 would become 2^64 - 1,
// above any sensible high, so that no text would pass.
ReadValue<std::int32_t> ReadCountOption(std::string_view option, std::string_view text,
                                        std::int32_t low, std::int32_t high) {
    return WholeNumberOption<std::int32_t>(option, text, static_cast<std::uint64_t>(low),
                                           static_cast<std::uint64_t>(high));
}

ReadValue<std::string> ReadSeparatorOption(std::string_view option, std::string_view text) {
    // An empty text gives 0, which counts as a control character below, and text[0] is not read.
    const auto c = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    const bool control = c < 0x20 || c == 0x7F;
    const bool digit = c >= '0' && c <= '9';
    // For a character of several bytes c is its lead byte, above 0x7F, so none of the ASCII tests
    // excludes it.
    const bool usable = IsOneUtf8Character(text) && !control && !digit && c != '+' && c != '-' &&
                        c != 'e' && c != 'E' && c != ' ';
    if (usable) {
        return std::string(text);
    }
    return ValueError{std::string(option) +
                      " must be one character other than a digit, a sign, e, E, a blank or a "
                      "control character, not " +
                      Quoted(text)};
}

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        // Where char is signed, the bytes of a non-ASCII character are negative and would pass for
        // control characters; as unsigned they are copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\r') {
            quoted += "\\r";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            constexpr std::string_view kHex = "0123456789abcdef";
            quoted += "\\x";
            // High half first: byte 0x1B gives 1 and then 11, so "\x1b".
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0x0F];
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

std::string RangeText(long long low, long long high) {
    return std::to_string(low) + " to " + std::to_string(high);
}

std::string MCountRangeText() {
    return RangeText(kMinMCount, kMaxMCount);
}

std::string TestCountRangeText() {
    return RangeText(kMinTestCount, kMaxTestCount);
}

std::string RepeatCountRangeText() {
    return RangeText(kMinRepeats, kMaxRepeats);
}

} // namespace orvenna
