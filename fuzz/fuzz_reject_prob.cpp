// Fuzzes ReadRejectProb: whatever the text, a lies strictly inside (0, 1), and the verdict and
// the message are those that a separate recogniser of the number grammar and the C library's
// strtod call for. The first input byte picks the decimal separator, the rest is the text.

#include "model/chisquare/RejectProb.h"

#include <array>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr const char* kNotANumber = "Вероятность отвержения гипотезы введена неверно! "
                                    "Принято значение по умолчанию - 0.1";
constexpr const char* kOutOfInterval =
    "Вероятность отвержения гипотезы должна лежать в интервале (0,1)! "
    "Принято значение по умолчанию - 0.1";

// The grammar as a state machine over classes of characters, unlike the scanner under test:
// blanks, sign, digits, separator, digits, exponent mark, sign, digits, blanks.
enum Class { kBlank, kSignChar, kDigit, kSeparator, kExponentMark, kOther, kClassCount };
enum State {
    kLeading,         // blanks so far
    kSigned,          // after the sign
    kWhole,           // digits before the separator
    kPointAfterWhole, // separator after digits: a number already ("5,")
    kPointAlone,      // separator with no digits before it: not yet a number
    kFraction,        // digits after the separator
    kExponentStart,   // after E or e
    kExponentSigned,  // after the exponent's sign
    kExponent,        // digits of the exponent
    kTrailing,        // blanks after a complete number
    kDead,
    kStateCount
};

constexpr bool kAccepting[kStateCount] = {false, false, true, true, false, true,
                                          false, false, true, true, false};

// kNext[state][class]
constexpr State kNext[kStateCount][kClassCount] = {
    // blank     sign              digit      separator         mark            other
    {kLeading, kSigned, kWhole, kPointAlone, kDead, kDead},              // kLeading
    {kDead, kDead, kWhole, kPointAlone, kDead, kDead},                   // kSigned
    {kTrailing, kDead, kWhole, kPointAfterWhole, kExponentStart, kDead}, // kWhole
    {kTrailing, kDead, kFraction, kDead, kExponentStart, kDead},         // kPointAfterWhole
    {kDead, kDead, kFraction, kDead, kDead, kDead},                      // kPointAlone
    {kTrailing, kDead, kFraction, kDead, kExponentStart, kDead},         // kFraction
    {kDead, kExponentSigned, kExponent, kDead, kDead, kDead},            // kExponentStart
    {kDead, kDead, kExponent, kDead, kDead, kDead},                      // kExponentSigned
    {kTrailing, kDead, kExponent, kDead, kDead, kDead},                  // kExponent
    {kTrailing, kDead, kDead, kDead, kDead, kDead},                      // kTrailing
    {kDead, kDead, kDead, kDead, kDead, kDead},                          // kDead
};

Class ClassOf(char c, char separator) {
    if (c == ' ') {
        return kBlank;
    }
    if (c == '+' || c == '-') {
        return kSignChar;
    }
    if (c >= '0' && c <= '9') {
        return kDigit;
    }
    if (c == separator) {
        return kSeparator;
    }
    if (c == 'E' || c == 'e') {
        return kExponentMark;
    }
    return kOther;
}

// The number in the C locale's spelling when `text` is one, else nothing.
bool Recognise(std::string_view text, char separator, std::string& cSpelling) {
    State state = kLeading;
    for (const char c : text) {
        const Class kind = ClassOf(c, separator);
        state = kNext[state][kind];
        if (state == kDead) {
            return false;
        }
        if (kind == kSeparator) {
            cSpelling += '.';
        } else if (kind != kBlank) {
            cSpelling += c;
        }
    }
    return kAccepting[state];
}

[[noreturn]] void Fail(const char* what, std::string_view text, char separator,
                       const orvenna::RejectProb& got) {
    std::fprintf(stderr,
                 "fuzz_reject_prob: %s\n  separator '%c', text [%.*s]\n  a = %.17g, "
                 "message [%s]\n",
                 what, separator, static_cast<int>(text.size()), text.data(), got.a,
                 std::string(got.message).c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char separator = (data[0] & 1) != 0 ? '.' : ',';
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const orvenna::RejectProb got = orvenna::ReadRejectProb(text, std::string_view(&separator, 1));

    if (!(got.a > 0 && got.a < 1)) {
        Fail("a is not strictly inside (0, 1)", text, separator, got);
    }
    std::string cSpelling;
    if (!Recognise(text, separator, cSpelling)) {
        if (got.a != 0.1 || got.message != kNotANumber) {
            Fail("no number, yet not the default with the first message", text, separator, got);
        }
        return 0;
    }
    // strtod rounds correctly; a value beyond a double comes back infinite, one too small
    // for it comes back 0 or subnormal, and only the subnormal is inside (0, 1).
    const double value = std::strtod(cSpelling.c_str(), nullptr);
    if (!(value > 0 && value < 1)) {
        if (got.a != 0.1 || got.message != kOutOfInterval) {
            Fail("number outside (0, 1), yet not the default with the second message", text,
                 separator, got);
        }
        return 0;
    }
    if (got.a != value || !got.message.empty()) {
        Fail("number inside (0, 1), yet not taken as it is", text, separator, got);
    }
    return 0;
}
