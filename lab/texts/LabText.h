#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvenna {

// A text the lab hands a face to show. `source` is the Russian text as the program's own code
// states it (marked for translation in the scope "Lab"); each face shows it in its own language
// and puts the arguments, themselves texts, into its places %1, %2, ... A plain argument (a
// number, a file name, a line of a file) has no source, only its words.
struct LabText {
    std::string_view source;
    std::vector<LabText> arguments;
    std::string plain;

    LabText(std::string_view sourceText = {}, std::vector<LabText> argumentTexts = {})
        : source(sourceText), arguments(std::move(argumentTexts)) {}

    static LabText Plain(std::string_view words) {
        LabText text;
        text.plain = std::string(words);
        return text;
    }
    static LabText Number(long long value) { return Plain(std::to_string(value)); }

    bool operator==(const LabText&) const = default;
};

// `pattern` with each %1 .. %9 replaced by the argument of that number; "%%" is not special,
// and a place without an argument stays as it is. Arguments are not searched for places.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& arguments);

// The text in its Russian source form, with every argument filled in.
std::string SourceText(const LabText& text);

} // namespace orvenna
