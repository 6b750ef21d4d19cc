/*
 * Turns a LabText into its Russian words: SourceText renders the arguments first, however deeply
 * nested, and FillIn then puts them into the pattern in a single pass.
 */
#include "lab/texts/LabText.h"

namespace orvenna {

std::string FillIn(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A place has one digit, so "%12" with the single argument "x" gives "x2".
        const bool place = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                           pattern[i + 1] <= '9';
        const std::size_t index = place ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
        if (place && index < arguments.size()) {
            filled += arguments[index];
            // Skips the digit, which belongs to the place.
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

std::string SourceText(const LabText& text) {
    if (text.source.empty()) {
        return text.plain;
    }
    std::vector<std::string> arguments;
    arguments.reserve(text.arguments.size());
    for (const LabText& argument : text.arguments) {
        arguments.push_back(SourceText(argument));
    }
    return FillIn(text.source, arguments);
}

} // namespace orvenna
