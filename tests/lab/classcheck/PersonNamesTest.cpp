/*
 * Checks that FoldedName gives two spellings of a name the same key exactly when they should
 * match. The parameterized pairs compare only key with key, the key tests then pin the exact
 * bytes, and a sweep over single code points compares each key with a table read from a fixture
 * file. Utf8Of turns code points into text for the sweep, both for its input and for the expected
 * keys.
 */
#include "lab/classcheck/PersonNames.h"
#include "model/text/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

namespace orvenna {
namespace {

struct NamePair {
    std::string name;
    std::string a;
    std::string b;
    // Expected result of comparing the two keys; false marks spellings that have to stay apart.
    bool same;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NamePair. Without it a failing case would print the struct as raw bytes.
std::ostream& operator<<(std::ostream& out, const NamePair& c) {
    return out << c.name;
}

class PersonNamesTest : public ::testing::TestWithParam<NamePair> {};

// Each pair matches or not as Python's unicodedata has it: NFD(casefold(NFD(name))), with the
// diaeresis taken off Cyrillic е.
TEST_P(PersonNamesTest, TwoSpellingsMatchOrNot) {
    const NamePair& c = GetParam();
    // Comparing the equality with the flag lets one body serve matching and differing pairs; the
    // message shows both keys, since the comparison itself would print only true or false.
    EXPECT_EQ(FoldedName(c.a) == FoldedName(c.b), c.same)
        << "\"" << FoldedName(c.a) << "\" and \"" << FoldedName(c.b) << "\"";
}

// The name field becomes part of the test's name, so it must be unique here and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Names, PersonNamesTest,
    ::testing::Values(
        NamePair{"CyrillicInCapitals", "Иванов Пётр", "ИВАНОВ ПЁТР", true},
        NamePair{"YoDecomposed", "Пётр", "Пе\u0308тр", true},
        NamePair{"YoWrittenAsYe", "Пётр", "Петр", true},
        NamePair{"CapitalYoAsSmallYe", "Ёлкина", "елкина", true},
        NamePair{"YoUnderAnotherMark", "Ё\u0323", "е\u0323", true},
        NamePair{"ShortIIsNoI", "Майя", "Маия", false},
        NamePair{"CapitalShortIIsNoI", "ЙОШКИН", "иошкин", false},
        NamePair{"ShortIDecomposed", "Майя", "Маи\u0306я", true},
        NamePair{"LatinAccentsComposedOrNot", "José Müller", "JOSE\u0301 MU\u0308LLER", true},
        NamePair{"AccentsStillCount", "José", "Jose", false},
        NamePair{"LatinUmlautIsNoYo", "Müller", "Muller", false},
        NamePair{"SharpSIsDoubleS", "Straße", "STRASSE", true},
        NamePair{"CapitalSharpS", "STRA\u1E9EE", "strasse", true},
        NamePair{"GreekFinalSigma", "ΟΔΥΣΣΕΥΣ", "οδυσσευς", true},
        NamePair{"GreekBreathingAndPerispomeni", "Ἀθηνᾶ", "Α\u0313θηνα\u0342", true},
        NamePair{"GreekCapitalWithProsgegrammeni", "\u1FBC", "αι", true},
        // The ypogegrammeni becomes ι only after the marks are in order: the acute stays on α.
        NamePair{"YpogegrammeniAfterTheAccent", "\u1FB3\u0301", "α\u0301ι", true},
        NamePair{"MarksOfTwoClassesInEitherOrder", "a\u0323\u0307", "a\u0307\u0323", true},
        NamePair{"MarksOfOneClassKeepTheirOrder", "a\u0301\u0300", "a\u0300\u0301", false},
        NamePair{"HangulSyllablesAndLetters", "한국", "\u1112\u1161\u11AB\u1100\u116E\u11A8", true},
        NamePair{"CompatibilityIdeograph", "\uF900", "\u8C48", true},
        NamePair{"KelvinAndAngstromSigns", "\u212A\u212B", "kå", true},
        NamePair{"DottedCapitalI", "\u0130", "i\u0307", true},
        NamePair{"DottedCapitalIIsNoPlainI", "\u0130", "i", false},
        NamePair{"Ligature", "\uFB01", "FI", true},
        NamePair{"BeyondTheFirstPlane", "\U00010400", "\U00010428", true},
        NamePair{"Empty", "", "", true},
        NamePair{"BytesOfNoTextKept", "Anna\xff", "ANNA\xff", true},
        NamePair{"BytesOfNoTextDiffer", "Anna\xff", "Anna\xfe", false},
        NamePair{"CutSequenceIsNoCharacter", "\xE2\x82", "\xE2\x82\xAC", false}),
    [](const ::testing::TestParamInfo<NamePair>& info) { return info.param.name; });

// Pairs would still match if both keys were wrong in the same way, so the spelling itself is fixed
// here.
TEST(PersonNamesKeyTest, KeysAsUnicodeSpellsThem) {
    EXPECT_EQ(FoldedName("ПЁТР"), "петр");
    EXPECT_EQ(FoldedName("Straße"), "strasse");
    EXPECT_EQ(FoldedName("Ä"), "a\u0308");
    EXPECT_EQ(FoldedName("Майя"), "маи\u0306я");
    EXPECT_EQ(FoldedName("\u0130"), "i\u0307");
    // Hangul syllables: with a final consonant, the first and the last.
    EXPECT_EQ(FoldedName("\uD55C"), "\u1112\u1161\u11AB");
    // U+AC00 is the first syllable, index 0, and has no final consonant, so the key has two
    // letters and not three.
    EXPECT_EQ(FoldedName("\uAC00"), "\u1100\u1161");
    EXPECT_EQ(FoldedName("\uD7A3"), "\u1112\u1175\u11C2");
    // Bytes of no UTF-8 sequence are themselves, around folded letters; an overlong form and a
    // surrogate are no characters either.
    EXPECT_EQ(FoldedName("\xff"
                         "A\xC3"),
              "\xff"
              "a\xC3");
    // C0 AF would decode to U+002F in one byte too many, and ED A0 80 to the surrogate U+D800.
    // Both stay byte for byte, while the letter after the surrogate is still folded.
    EXPECT_EQ(FoldedName("\xC0\xAF"), "\xC0\xAF");
    EXPECT_EQ(FoldedName("\xED\xA0\x80Ё"), "\xED\xA0\x80"
                                           "е");
}

std::string Utf8Of(char32_t cp) {
    std::string text;
    AppendUtf8(cp, text);
    return text;
}

// Every code point but the surrogates and the Hangul syllables, alone, against the keys Python
// makes (tests/lab/classcheck/reference/folded_names_reference.py): those listed have the key
// listed, every other one is its own key.
TEST(PersonNamesKeyTest, EveryCodePointAsPythonFoldsIt) {
    // The macro must expand to a string literal, because the file name is joined to it by literal
    // concatenation.
    std::ifstream file(ORVENNA_CLASSCHECK_FIXTURES "/folded_names.tsv");
    ASSERT_TRUE(file) << "no fixture";
    std::map<char32_t, std::string> keys;
    std::string line;
    while (std::getline(file, line)) {
        // The empty check comes first because front() on an empty string is undefined.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::uint32_t cp = 0;
        // A line of 130 69 307 gives U+0130 the key i followed by U+0307: the first number is the
        // code point, the rest its key.
        fields >> std::hex >> cp;
        std::string key;
        // Ends when no further number can be read; a code point standing alone gets an empty key.
        for (std::uint32_t part = 0; fields >> std::hex >> part;) {
            key += Utf8Of(part);
        }
        keys[cp] = key;
    }
    // Stops a truncated table here, before missing entries are taken for code points that are
    // their own key.
    ASSERT_GT(keys.size(), 3000u);
    int wrong = 0;
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        if ((cp >= 0xD800 && cp <= 0xDFFF) || (cp >= 0xAC00 && cp <= 0xD7A3)) {
            continue;
        }
        const auto listed = keys.find(cp);
        const std::string expected = listed == keys.end() ? Utf8Of(cp) : listed->second;
        // The count rises for every mismatch because it is tested after the comparison, but only
        // the first ten are reported one by one.
        if (FoldedName(Utf8Of(cp)) != expected && ++wrong <= 10) {
            // Cast to an integer because C++20 deletes the output of char32_t to a narrow stream.
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(cp);
        }
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace orvenna
