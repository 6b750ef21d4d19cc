// Fuzzes the name key with bytes of any kind. It never fails on them, gives valid UTF-8 for
// valid UTF-8, and gives its own key for a key. For text, spellings that Unicode counts as the
// same give the same key: each character decomposed a level, pairs composed again, neighbouring
// marks of different classes swapped, a letter put in another case, е written as ё or Ё; and й
// written as и gives another. These spellings are made from the Unicode tables read here on
// their own, run by run into maps, not looked up the way the key looks them up.
//
// Input: text as it is, or, when the first byte is odd, a text of the characters the tables
// name: each byte pair picks one of them.

#include "lab/classcheck/PersonNames.h"
#include "lab/classcheck/unicode/UnicodeTables.h"
#include "model/text/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Text = std::u32string;

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "fuzz_person_names: %s:", what);
    for (const char c : text) {
        std::fprintf(stderr, " %02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
    }
    std::fprintf(stderr, "\n");
    std::abort();
}

// The tables, read once into plain maps.
struct Tables {
    std::map<char32_t, Text> decompositions; // one level
    std::map<std::pair<char32_t, char32_t>, char32_t> compositions;
    std::map<char32_t, Text> foldings;
    std::map<char32_t, int> classes;
    // For each letter that folds to one letter, neither decomposing nor a mark, the next such
    // letter that folds to the same, round the group: 'a' to 'A', 'A' to 'a'.
    std::map<char32_t, char32_t> otherCase;
    std::vector<char32_t> named; // every code point the tables name
};

Tables Read() {
    const orvenna::UnicodeTables& unicode = orvenna::TheUnicodeTables();
    Tables tables;
    std::set<char32_t> named;
    const auto first = [](std::uint32_t word) { return word & orvenna::kCodePointMask; };
    for (std::size_t run = 0; run < unicode.decompositionRuns.size(); ++run) {
        const std::uint32_t word = unicode.decompositionRuns[run];
        for (std::uint32_t k = 0; k <= word >> orvenna::kCodePointBits; ++k) {
            const std::uint32_t value =
                unicode.decompositions[unicode.decompositionRunStarts[run] + k];
            Text parts(1, first(value));
            if (const std::uint32_t mark = value >> orvenna::kCodePointBits; mark != 0) {
                parts += unicode.decompositionMarks[mark - 1];
            }
            const char32_t cp = first(word) + k;
            tables.decompositions[cp] = parts;
            if (parts.size() == 2) {
                tables.compositions[{parts[0], parts[1]}] = cp;
            }
            named.insert(cp);
            named.insert(parts.begin(), parts.end());
        }
    }
    for (std::size_t run = 0; run < unicode.foldingRuns.size(); ++run) {
        const std::uint32_t word = unicode.foldingRuns[run];
        const std::uint32_t count = ((word >> orvenna::kCodePointBits) & 0x7F) + 1;
        const std::uint32_t stride = (word >> (orvenna::kCodePointBits + 7)) + 1;
        for (std::uint32_t k = 0; k < count; ++k) {
            const char32_t cp = first(word) + k * stride;
            const auto to =
                static_cast<char32_t>(static_cast<std::int32_t>(cp) + unicode.foldingDeltas[run]);
            tables.foldings[cp] = Text(1, to);
            named.insert({cp, to});
        }
    }
    for (const orvenna::FullFolding& full : unicode.fullFoldings) {
        Text to;
        for (const std::uint16_t part : full.to) {
            if (part != 0) {
                to += part;
            }
        }
        tables.foldings[full.from] = to;
        named.insert(full.from);
    }
    for (std::size_t run = 0; run < unicode.combiningRuns.size(); ++run) {
        const std::uint32_t word = unicode.combiningRuns[run];
        for (std::uint32_t k = 0; k <= word >> orvenna::kCodePointBits; ++k) {
            tables.classes[first(word) + k] = unicode.combiningClasses[run];
            named.insert(first(word) + k);
        }
    }
    const auto plain = [&tables](char32_t cp) {
        return !tables.decompositions.contains(cp) && !tables.classes.contains(cp);
    };
    std::map<char32_t, std::vector<char32_t>> groups; // by what they fold to
    for (const auto& [cp, to] : tables.foldings) {
        if (to.size() == 1 && plain(cp) && plain(to[0])) {
            auto& group = groups[to[0]];
            if (group.empty()) {
                group.push_back(to[0]); // folding once more changes nothing
            }
            group.push_back(cp);
        }
    }
    for (const auto& [to, group] : groups) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            tables.otherCase[group[i]] = group[(i + 1) % group.size()];
        }
    }
    tables.named.assign(named.begin(), named.end());
    return tables;
}

const Tables& TheTables() {
    static const Tables tables = Read();
    return tables;
}

std::string Utf8Of(const Text& text) {
    std::string out;
    for (const char32_t cp : text) {
        orvenna::AppendUtf8(cp, out);
    }
    return out;
}

// The code points of valid UTF-8.
Text Decoded(std::string_view utf8) {
    Text text;
    while (!utf8.empty()) {
        const std::size_t length = orvenna::Utf8SequenceLength(utf8);
        text += orvenna::Utf8CodePoint(utf8.substr(0, length));
        utf8.remove_prefix(length);
    }
    return text;
}

int ClassOf(char32_t cp) {
    const auto found = TheTables().classes.find(cp);
    return found == TheTables().classes.end() ? 0 : found->second;
}

Text DecomposedOnce(const Text& text) {
    Text out;
    for (const char32_t cp : text) {
        const auto found = TheTables().decompositions.find(cp);
        out += found == TheTables().decompositions.end() ? Text(1, cp) : found->second;
    }
    return out;
}

Text Composed(const Text& text) {
    Text out;
    for (const char32_t cp : text) {
        if (!out.empty()) {
            const auto found = TheTables().compositions.find({out.back(), cp});
            if (found != TheTables().compositions.end()) {
                out.back() = found->second;
                continue;
            }
        }
        out += cp;
    }
    return out;
}

Text MarksSwapped(Text text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        const int a = ClassOf(text[i - 1]);
        const int b = ClassOf(text[i]);
        if (a != 0 && b != 0 && a != b) {
            std::swap(text[i - 1], text[i]);
            ++i;
        }
    }
    return text;
}

Text OtherCase(Text text) {
    for (char32_t& cp : text) {
        if (const auto found = TheTables().otherCase.find(cp);
            found != TheTables().otherCase.end()) {
            cp = found->second;
        }
    }
    return text;
}

Text Replaced(Text text, char32_t from, const Text& to) {
    Text out;
    for (const char32_t cp : text) {
        out += cp == from ? to : Text(1, cp);
    }
    return out;
}

void Check(std::string_view bytes) {
    const std::string key = orvenna::FoldedName(bytes);
    if (orvenna::FoldedName(key) != key) {
        Fail("the key of a key is another", bytes);
    }
    if (!orvenna::IsUtf8(bytes)) {
        return;
    }
    if (!orvenna::IsUtf8(key)) {
        Fail("text gives a key that is no text", bytes);
    }
    const Text text = Decoded(bytes);
    const Text decomposed = DecomposedOnce(text);
    const std::vector<std::pair<const char*, Text>> alike = {
        {"decomposed a level", decomposed},
        {"composed", Composed(text)},
        {"composed after decomposing", Composed(decomposed)},
        {"marks swapped", MarksSwapped(DecomposedOnce(decomposed))},
        {"in another case", OtherCase(decomposed)},
        {"with ё for е", Replaced(text, 0x0435, U"\u0451")},
        {"with е and a diaeresis for е", Replaced(text, 0x0435, U"\u0435\u0308")},
        {"with Ё for Е", Replaced(text, 0x0415, U"\u0401")},
    };
    for (const auto& [what, spelling] : alike) {
        if (orvenna::FoldedName(Utf8Of(spelling)) != key) {
            Fail(what, bytes);
        }
    }
    if (text.find(U'\u0439') != Text::npos &&
        orvenna::FoldedName(Utf8Of(Replaced(text, 0x0439, U"\u0438"))) == key) {
        Fail("и matches й", bytes);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0 && data[0] % 2 == 1) {
        const std::vector<char32_t>& named = TheTables().named;
        Text text;
        for (std::size_t i = 1; i + 1 < size; i += 2) {
            text += named[(static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) % named.size()];
        }
        Check(Utf8Of(text));
        return 0;
    }
    Check(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
