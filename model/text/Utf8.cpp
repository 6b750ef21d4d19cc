/*
 * Checks, reads and writes UTF-8 by hand, one sequence at a time. Utf8SequenceLength holds the
 * rules of validity, and both IsUtf8 and IsOneUtf8Character rest on it. Utf8CodePoint and
 * AppendUtf8 check nothing themselves, so their callers must pass a valid sequence or code point.
 */
#include "model/text/Utf8.h"

namespace orvenna {

std::size_t Utf8SequenceLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the second byte's range
    // Leads 0x80 to 0xBF are following bytes, 0xC0 and 0xC1 could only start overlong forms, and
    // those from 0xF5 up lie beyond U+10FFFF: they all end in the last branch.
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // No overlong forms and no surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 90 starts U+10000, the first code point that needs four bytes, and F4 8F ends at
        // U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to `length` bytes.
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) {
            return 0;
        }
    }
    return length;
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

bool IsOneUtf8Character(std::string_view text) {
    return !text.empty() && Utf8SequenceLength(text) == text.size();
}

char32_t Utf8CodePoint(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence.front());
    if (sequence.size() == 1) {
        return lead;
    }
    // The lead byte's bits after its length, then six from each following byte.
    char32_t cp = lead & (0x7Fu >> sequence.size());
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        cp = cp << 6 | (static_cast<unsigned char>(sequence[i]) & 0x3Fu);
    }
    return cp;
}

void AppendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
        return;
    }
    // The lead byte's high bits give the length; each byte after it holds six bits.
    constexpr unsigned kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    // U+20AC has two bytes following: E0 | 2 gives E2, then 82 and AC.
    const int following = cp < 0x800 ? 1 : cp < 0x10000 ? 2 : 3;
    out += static_cast<char>(kLead[following] | cp >> (6 * following));
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6) {
        out += static_cast<char>(0x80u | (cp >> shift & 0x3Fu));
    }
}

} // namespace orvenna
