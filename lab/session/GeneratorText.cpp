#include "lab/session/GeneratorText.h"

#include <charconv>

namespace orvenna {

std::string GeneratorText(const BulkMt19937::SavedState& saved) {
    std::string text;
    for (const std::uint32_t word : saved) {
        if (!text.empty()) {
            text.push_back(' ');
        }
        text.append(std::to_string(word));
    }
    return text;
}

std::optional<BulkMt19937::SavedState> ReadGeneratorText(std::string_view text) {
    BulkMt19937::SavedState saved{};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (i > 0) {
            if (at == end || *at != ' ') {
                return std::nullopt;
            }
            ++at;
        }
        const auto [next, error] = std::from_chars(at, end, saved[i]);
        if (error != std::errc() || next == at) {
            return std::nullopt;
        }
        at = next;
    }
    if (at != end) {
        return std::nullopt;
    }
    return saved;
}

} // namespace orvenna
