#pragma once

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

// A class list is a few kilobytes; anything far larger is no list.
inline constexpr std::size_t kMaxAssignmentListBytes = 1024 * 1024;

enum class AssignmentFault {
    Empty,
    TooLarge,        // more than kMaxAssignmentListBytes
    NotText,         // control bytes or text that is not UTF-8
    NoFileColumn,    // the header names no column "file"
    NoMColumn,       // nor "M"
    UnclosedQuote,   // a quoted field runs to the end of the list
    MissingField,    // a row ends before a column the list needs
    NoFileName,      // an empty file name
    MOutOfRange,     // M no whole number in 1..95
    NOutOfRange,     // N no whole number in 0..100000
    SeedOutOfRange,  // a seed no whole number in 0..4294967295
    FileListedTwice, // the same file on two rows
};

struct AssignmentListError {
    AssignmentFault fault;
    int line = 0; // the line at fault, from 1; 0 where no line is

    bool operator==(const AssignmentListError&) const = default;
};

// Reads a CSV list as spreadsheets write it: a header row naming its columns (file, M and
// optionally N and seed, in any order and letter case, other columns ignored), then a row per
// student.
// Fields are separated by commas, or by semicolons when the header has those and no comma;
// a field may be quoted, with "" for a quote inside; lines end in LF or CR LF; a byte-order
// mark at the start and blank lines are passed over.
std::variant<std::vector<Assignment>, AssignmentListError>
ReadAssignmentList(std::string_view bytes);

// Whether the list means the report at `path`: its file name without the folders, with or
// without the extension, spelled alike as FoldedName (PersonNames.h) has it: in any letter
// case, in composed letters or letters and marks, with ё or е. The list's names are told apart
// the same way.
bool Names(const Assignment& assignment, std::string_view path);

} // namespace orvenna
