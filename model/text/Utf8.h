#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvenna {

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is not a valid one
// (overlong forms, surrogates and code points above U+10FFFF are not).
std::size_t Utf8SequenceLength(std::string_view text);

// Whether all of `text` is valid UTF-8.
bool IsUtf8(std::string_view text);

// Whether `text` is exactly one UTF-8 character.
bool IsOneUtf8Character(std::string_view text);

// The code point of the valid UTF-8 sequence `sequence` (as long as Utf8SequenceLength has it).
char32_t Utf8CodePoint(std::string_view sequence);

// Appends the UTF-8 sequence of a code point up to U+10FFFF.
void AppendUtf8(char32_t cp, std::string& out);

} // namespace orvenna
