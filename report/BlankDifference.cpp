/*
 * Names the way a file's line departs from the report's when only spaces and tabs tell them apart;
 * the tests run from the narrowest kind to the catch-all, so their order decides the answer.
 */
#include "report/BlankDifference.h"

#include <string>

namespace orvenna {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string WithoutBlanks(std::string_view text) {
    std::string rest;
    for (const char c : text) {
        if (!IsBlank(c)) {
            rest += c;
        }
    }
    return rest;
}

} // namespace

BlankDifference BlankDifferenceOf(std::string_view found, std::string_view expected) {
    using Kind = BlankDifference::Kind;
    if (found == expected || WithoutBlanks(found) != WithoutBlanks(expected)) {
        return {};
    }
    // Only spaces count as trailing, so a tab added at the end falls through to the tests below.
    const auto trailing = [](std::string_view longer, std::string_view shorter) {
        return longer.starts_with(shorter) &&
               longer.substr(shorter.size()).find_first_not_of(' ') == std::string_view::npos;
    };
    const int sizeDifference = static_cast<int>(found.size()) - static_cast<int>(expected.size());
    // Found "a" against expected "a" and two spaces gives sizeDifference -2, hence the negation.
    if (trailing(expected, found)) {
        return {Kind::TrailingMissing, -sizeDifference};
    }
    if (trailing(found, expected)) {
        return {Kind::TrailingExtra, sizeDifference};
    }
    if (found.find('\t') != std::string_view::npos &&
        expected.find('\t') == std::string_view::npos) {
        return {Kind::Tabs, 0};
    }
    return {Kind::Blanks, 0};
}

} // namespace orvenna
