/*
 * Writes a saved generator state as one line of decimal numbers and reads it back. Both directions
 * take the numbers in the same order, the block, then next, then given, so a change to one needs
 * the same change in the other.
 */
#include "lab/session/GeneratorText.h"

#include <charconv>

namespace orvenna {

std::string GeneratorText(const BulkMt19937::SavedState& saved) {
    std::string text;
    for (const std::uint32_t word : saved.block) {
        text.append(std::to_string(word)).push_back(' ');
    }
    text.append(std::to_string(saved.next)).push_back(' ');
    text.append(std::to_string(saved.given));
    return text;
}

namespace {

// One whole number at `at`, after a blank unless it is the first; false when there is none or
// it does not fit.
template <typename Number>
bool ReadNumber(const char*& at, const char* end, bool first, Number& number) {
    if (!first) {
        if (at == end || *at != ' ') {
            return false;
        }
        ++at;
    }
    const auto [next, error] = std::from_chars(at, end, number);
    if (error != std::errc() || next == at) {
        return false;
    }
    at = next;
    return true;
}

} // namespace

std::optional<BulkMt19937::SavedState> ReadGeneratorText(std::string_view text) {
    BulkMt19937::SavedState saved;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    bool first = true;
    for (std::uint32_t& word : saved.block) {
        if (!ReadNumber(at, end, first, word)) {
            return std::nullopt;
        }
        first = false;
    }
    // These two need a blank before them, and the text must end right after the second: a trailing
    // blank or a further number refuses the whole text.
    if (!ReadNumber(at, end, false, saved.next) || !ReadNumber(at, end, false, saved.given) ||
        at != end) {
        return std::nullopt;
    }
    return saved;
}

} // namespace orvenna
