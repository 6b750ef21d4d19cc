#include "model/text/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace orvenna {
namespace {

// The sequences at the edges of each length, as RFC 3629 lays them out.
TEST(Utf8Test, SequencesAtTheEdgesOfEachLength) {
    const struct {
        char32_t cp;
        std::string bytes;
    } kCases[] = {
        {0x0000, std::string(1, '\0')}, {0x007F, "\x7F"},
        {0x0080, "\xC2\x80"},           {0x07FF, "\xDF\xBF"},
        {0x0800, "\xE0\xA0\x80"},       {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},  {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0x0451, "\xD1\x91"}, // ё
    };
    for (const auto& c : kCases) {
        std::string written = "x";
        AppendUtf8(c.cp, written);
        EXPECT_EQ(written, "x" + c.bytes) << std::hex << static_cast<std::uint32_t>(c.cp);
        EXPECT_EQ(Utf8CodePoint(c.bytes), c.cp) << std::hex << static_cast<std::uint32_t>(c.cp);
    }
}

// Every code point but the surrogates is written as one valid sequence that reads back as it.
TEST(Utf8Test, EveryCodePointReadsBack) {
    int wrong = 0;
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            continue;
        }
        std::string bytes;
        AppendUtf8(cp, bytes);
        const bool same = IsOneUtf8Character(bytes) && Utf8CodePoint(bytes) == cp;
        if (!same && ++wrong <= 10) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(cp);
        }
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace orvenna
