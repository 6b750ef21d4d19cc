#pragma once

#include "model/draws/BulkMt19937.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvenna {

// The generator's place as text, to be carried to another instance of the core (the page's
// worker) and back: its 624 words, the index of the next and the words given out so far, in
// decimal, separated by blanks.
std::string GeneratorText(const BulkMt19937::SavedState& saved);
// Exactly 625 whole numbers that fit in 32 bits and one that fits in 64, and nothing else; none
// otherwise.
std::optional<BulkMt19937::SavedState> ReadGeneratorText(std::string_view text);

} // namespace orvenna
