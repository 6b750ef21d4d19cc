#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvenna {

// A teacher's CSV files (the class's list, the roster) as spreadsheets write them: a header row
// naming the columns, then a row per student. Fields are separated by commas, or by semicolons
// when the header has those and no comma; a field may be quoted, with "" for a quote inside,
// and then may hold separators and line ends; lines end in LF or CR LF; a byte-order mark at
// the start and blank lines are passed over.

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
    NoNameColumn,    // a roster's header names no column "name"
};

struct AssignmentListError {
    AssignmentFault fault;
    int line = 0; // the line at fault, from 1; 0 where no line is

    bool operator==(const AssignmentListError&) const = default;
};

struct CsvRow {
    std::vector<std::string> fields;
    int line = 0; // where the row begins, from 1
};

// The rows, the header first; the file refused as too large, not text, empty or with a quote
// left open.
std::variant<std::vector<CsvRow>, AssignmentListError> ReadCsvRows(std::string_view bytes);

// The column the header names `name`, in any ASCII letter case.
std::optional<std::size_t> CsvColumn(const std::vector<std::string>& header, std::string_view name);

// A field of digits alone that holds a whole number from `low` to `high`.
std::optional<std::int64_t> CsvWholeNumber(const std::string& field, std::int64_t low,
                                           std::int64_t high);

// A student's row of a list or a roster: the name in the column the reader was told, and M, N
// and the seed where the row gives them.
struct StudentRow {
    std::string name;
    std::optional<std::int32_t> mCount;
    std::optional<std::int32_t> testCount;
    std::optional<std::uint32_t> seed;
    int line = 0;
};

// Every student's row of a file whose header names the column `nameColumn` ("file" or "name")
// and, where `mRequired`, "M"; N and seed are optional columns, a blank field a value not
// given, other columns ignored. Two rows may not name the same student, names compared as
// people write them.
std::variant<std::vector<StudentRow>, AssignmentListError>
ReadStudentRows(std::string_view bytes, std::string_view nameColumn, bool mRequired);

// A field as a CSV file writes it: quoted where it holds the separator, a quote or a line end,
// or begins or ends with a blank.
std::string CsvField(std::string_view text, char separator);

} // namespace orvenna
