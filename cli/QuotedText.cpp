/*
 * Builds a one-line quoted copy of a text, byte by byte: ASCII control characters become escapes,
 * and everything else, bytes from 0x80 up included, goes through unchanged.
 */
#include "QuotedText.h"

namespace orvenna {

std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    for (const char c : text) {
        // Unsigned, because a plain char may be negative from 0x80 up and would then pass the test
        // below 0x20.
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
            // High half first: byte 0x1B gives kHex[1] and kHex[11], so \x1b.
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0x0F];
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

} // namespace orvenna
