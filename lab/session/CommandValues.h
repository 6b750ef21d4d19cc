#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orvenna {

// The values that the lab's programs take on their command lines, each read strictly (digits
// only: a sign, blanks, a fraction or an exponent make a text no whole number) and checked
// against the lab's own limits. A refusal is one line that names the option and the text.
struct ValueError {
    std::string message;
};

template <typename Value> using ReadValue = std::variant<Value, ValueError>;

ReadValue<std::int32_t> ReadMCountOption(std::string_view option, std::string_view text);
ReadValue<std::int32_t> ReadTestCountOption(std::string_view option, std::string_view text);
ReadValue<std::uint32_t> ReadSeedOption(std::string_view option, std::string_view text);
// K runs of a repeat, 1 to 10000.
ReadValue<std::int32_t> ReadRepeatOption(std::string_view option, std::string_view text);
// A whole number from low to high, for a count whose range depends on other values.
ReadValue<std::int32_t> ReadCountOption(std::string_view option, std::string_view text,
                                        std::int32_t low, std::int32_t high);
// The decimal separator stands inside every number text and inside the rejection probability
// that is read back: a digit, a sign, an exponent mark or a blank there would make "0" + C + "1"
// read as another number, and a control character would break the report's lines.
ReadValue<std::string> ReadSeparatorOption(std::string_view option, std::string_view text);

// The ranges of M, N and K as the programs' help and messages state them: "1 to 95".
std::string RangeText(long long low, long long high);
std::string MCountRangeText();
std::string TestCountRangeText();
std::string RepeatCountRangeText();

// The text between single quotes, with control characters spelled out (\r, \n, \t, \xHH) so that
// a message about it stays on one line.
std::string Quoted(std::string_view text);

} // namespace orvenna
