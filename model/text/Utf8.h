#pragma once

#include <cstddef>
#include <string_view>

namespace orvenna {

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is not a valid one
// (overlong forms, surrogates and code points above U+10FFFF are not).
std::size_t Utf8SequenceLength(std::string_view text);

// Whether all of `text` is valid UTF-8.
bool IsUtf8(std::string_view text);

// Whether `text` is exactly one UTF-8 character.
bool IsOneUtf8Character(std::string_view text);

} // namespace orvenna
