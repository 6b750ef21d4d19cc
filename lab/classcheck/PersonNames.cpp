#include "lab/classcheck/PersonNames.h"

#include "lab/classcheck/unicode/UnicodeTables.h"
#include "model/text/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace orvenna {
namespace {

// Above Unicode's last code point stand the bytes of no valid UTF-8 sequence, each as itself:
// they fold to nothing else and are written back unchanged.
constexpr char32_t kRawByte = 0x110000;

constexpr char32_t kCyrillicSmallIe = 0x0435;    // е
constexpr char32_t kCombiningDiaeresis = 0x0308; // ё is е with it

// The Hangul syllables decompose by arithmetic (the Unicode Standard, 3.12).
constexpr char32_t kHangulFirst = 0xAC00;
constexpr char32_t kHangulCount = 11172;
constexpr char32_t kLeadingFirst = 0x1100;
constexpr char32_t kVowelFirst = 0x1161;
constexpr char32_t kTrailingFirst = 0x11A7;
constexpr char32_t kVowelCount = 21;
constexpr char32_t kTrailingCount = 28;

// The index of the last run word whose first code point is at or below cp, if any.
std::optional<std::size_t> RunFrom(std::span<const std::uint32_t> runs, char32_t cp) {
    const auto after =
        std::upper_bound(runs.begin(), runs.end(), cp, [](char32_t c, std::uint32_t word) {
            return c < (word & kCodePointMask);
        });
    if (after == runs.begin()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(after - runs.begin() - 1);
}

// The index of cp in a table of runs of consecutive code points, the first of each run at
// `starts`' index (nothing: the runs follow each other), if cp is in one.
std::optional<std::size_t> IndexInRuns(std::span<const std::uint32_t> runs, char32_t cp,
                                       std::span<const std::uint16_t> starts) {
    const std::optional<std::size_t> run = RunFrom(runs, cp);
    if (!run) {
        return std::nullopt;
    }
    const std::uint32_t word = runs[*run];
    const char32_t offset = cp - (word & kCodePointMask);
    if (offset > (word >> kCodePointBits)) {
        return std::nullopt;
    }
    return starts.empty() ? *run : starts[*run] + static_cast<std::size_t>(offset);
}

// Appends the full canonical decomposition of cp.
void Decompose(char32_t cp, std::u32string& out) {
    if (cp >= kHangulFirst && cp < kHangulFirst + kHangulCount) {
        const char32_t index = cp - kHangulFirst;
        out += kLeadingFirst + index / (kVowelCount * kTrailingCount);
        out += kVowelFirst + index % (kVowelCount * kTrailingCount) / kTrailingCount;
        if (index % kTrailingCount != 0) {
            out += kTrailingFirst + index % kTrailingCount;
        }
        return;
    }
    const UnicodeTables& tables = TheUnicodeTables();
    const std::optional<std::size_t> index =
        IndexInRuns(tables.decompositionRuns, cp, tables.decompositionRunStarts);
    if (!index) {
        out += cp;
        return;
    }
    const std::uint32_t word = tables.decompositions[*index];
    Decompose(word & kCodePointMask, out);
    if (const std::uint32_t mark = word >> kCodePointBits; mark != 0) {
        Decompose(tables.decompositionMarks[mark - 1], out);
    }
}

// Appends the full case folding of cp.
void Fold(char32_t cp, std::u32string& out) {
    const UnicodeTables& tables = TheUnicodeTables();
    const auto full =
        std::lower_bound(tables.fullFoldings.begin(), tables.fullFoldings.end(), cp,
                         [](const FullFolding& folding, char32_t c) { return folding.from < c; });
    if (full != tables.fullFoldings.end() && full->from == cp) {
        for (const std::uint16_t to : full->to) {
            if (to != 0) {
                out += to;
            }
        }
        return;
    }
    if (const std::optional<std::size_t> run = RunFrom(tables.foldingRuns, cp)) {
        const std::uint32_t word = tables.foldingRuns[*run];
        const char32_t count = ((word >> kCodePointBits) & 0x7F) + 1;
        const char32_t stride = (word >> (kCodePointBits + 7)) + 1;
        const char32_t offset = cp - (word & kCodePointMask);
        if (offset % stride == 0 && offset / stride < count) {
            out +=
                static_cast<char32_t>(static_cast<std::int32_t>(cp) + tables.foldingDeltas[*run]);
            return;
        }
    }
    out += cp;
}

int CombiningClass(char32_t cp) {
    const UnicodeTables& tables = TheUnicodeTables();
    const std::optional<std::size_t> run = IndexInRuns(tables.combiningRuns, cp, {});
    return run ? tables.combiningClasses[*run] : 0;
}

// The canonical ordering: every stretch of combining marks (class not 0) sorted by class,
// marks of one class keeping their order.
void OrderMarks(std::u32string& text) {
    for (std::size_t i = 0; i < text.size();) {
        if (CombiningClass(text[i]) == 0) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && CombiningClass(text[end]) != 0) {
            ++end;
        }
        std::stable_sort(
            text.begin() + static_cast<std::ptrdiff_t>(i),
            text.begin() + static_cast<std::ptrdiff_t>(end),
            [](char32_t a, char32_t b) { return CombiningClass(a) < CombiningClass(b); });
        i = end;
    }
}

std::u32string Decoded(std::string_view utf8) {
    std::u32string text;
    while (!utf8.empty()) {
        const std::size_t length = Utf8SequenceLength(utf8);
        if (length == 0) {
            text += kRawByte + static_cast<unsigned char>(utf8.front());
            utf8.remove_prefix(1);
            continue;
        }
        text += Utf8CodePoint(utf8.substr(0, length));
        utf8.remove_prefix(length);
    }
    return text;
}

} // namespace

std::string FoldedName(std::string_view utf8) {
    // NFD(case fold(NFD(name))). The first NFD orders the marks before folding, since folding
    // can make a mark a letter (the Greek ypogegrammeni becomes ι); the second decomposes what
    // folding composed and orders the marks again.
    std::u32string decomposed;
    for (const char32_t cp : Decoded(utf8)) {
        if (cp >= kRawByte) {
            decomposed += cp;
        } else {
            Decompose(cp, decomposed);
        }
    }
    OrderMarks(decomposed);
    std::u32string folded;
    std::u32string letters;
    for (const char32_t cp : decomposed) {
        if (cp >= kRawByte) {
            folded += cp;
            continue;
        }
        letters.clear();
        Fold(cp, letters);
        for (const char32_t letter : letters) {
            Decompose(letter, folded);
        }
    }
    OrderMarks(folded);

    std::string key;
    key.reserve(utf8.size());
    bool afterIe = false; // within the marks of an е
    for (const char32_t cp : folded) {
        if (CombiningClass(cp) == 0) {
            afterIe = cp == kCyrillicSmallIe;
        } else if (afterIe && cp == kCombiningDiaeresis) {
            continue;
        }
        if (cp >= kRawByte) {
            key += static_cast<char>(cp - kRawByte);
        } else {
            AppendUtf8(cp, key);
        }
    }
    return key;
}

} // namespace orvenna
