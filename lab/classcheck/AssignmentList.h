#pragma once

#include "lab/classcheck/ClassCsv.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvenna {

// What one student was given: the report's file name (or the name without its extension), M
// and, when the list has the columns, N and the seed of the generator.
struct Assignment {
    std::string file;
    std::int32_t mCount = 0;
    std::optional<std::int32_t> testCount;
    int line = 0; // where the list has it, from 1
    std::optional<std::uint32_t> seed = std::nullopt;

    bool operator==(const Assignment&) const = default;
};

// Reads the class's list, a CSV file as ClassCsv.h reads it, with the columns file, M and
// optionally N and seed.
std::variant<std::vector<Assignment>, AssignmentListError>
ReadAssignmentList(std::string_view bytes);

// Whether the list means the report at `path`: its file name without the folders, with or
// without the extension, spelled alike as FoldedName (PersonNames.h) has it: in any letter
// case, in composed letters or letters and marks, with ё or е. The list's names are told apart
// the same way.
bool Names(const Assignment& assignment, std::string_view path);

} // namespace orvenna
