/*
 * Reads a class list or roster from CSV bytes into student rows, and writes single fields back in
 * the same form. ReadCsvRows refuses unfit bytes, picks the separator from the header and splits
 * the rest into rows; ReadStudentRows then finds its columns by name and checks the values row by
 * row. The first fault ends the reading and is returned with its line in place of the rows, so a
 * caller gets either the complete result or one error. Line numbers are carried along from the
 * splitting, since blank lines and quoted line ends make a row's index differ from its line.
 */
#include "lab/classcheck/ClassCsv.h"

#include "lab/classcheck/PersonNames.h"
#include "model/experiment/ExperimentLimits.h"
#include "model/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace orvenna {
namespace {

// The byte is compared as unsigned: where char is signed, the bytes of non-ASCII letters are
// negative and would pass for control bytes.
bool IsText(std::string_view bytes) {
    const bool controls = std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\n' && c != '\r' && c != '\t') || byte == 0x7F;
    });
    return !controls && IsUtf8(bytes);
}

// Takes off spaces and tabs alone; a text of nothing else becomes empty. For " ab " the first kept
// index is 1 and the last 2, so 2 - 1 + 1 = 2 characters remain.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF.
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The field separator: the header's semicolons, as spreadsheets write in locales whose decimal
// separator is a comma, or else commas.
char SeparatorOf(std::string_view bytes) {
    const std::string_view header = bytes.substr(0, bytes.find('\n'));
    // "file;M;N" is split at semicolons, while "file;M,N" has a comma and is split at commas. The
    // choice holds for the whole file.
    const bool semicolons =
        header.find(';') != std::string_view::npos && header.find(',') == std::string_view::npos;
    return semicolons ? ';' : ',';
}

// Splits the list into rows of fields. A quoted field may hold separators and line ends.
std::variant<std::vector<CsvRow>, AssignmentListError> Rows(std::string_view bytes,
                                                            char separator) {
    std::vector<CsvRow> rows;
    CsvRow row{{}, 1};
    std::string field;
    bool quoted = false;
    // Remembers, after the closing quote, that the field was quoted: blanks inside quotes belong
    // to the value, so " 40 " is trimmed when bare and kept when quoted.
    bool wasQuoted = false;
    int line = 1;
    int quoteLine = 0;
    const auto endField = [&] {
        row.fields.push_back(wasQuoted ? field : Trimmed(field));
        field.clear();
        wasQuoted = false;
    };
    const auto endRow = [&] {
        endField();
        // A blank line yields one empty field and is dropped. A line of separators alone yields
        // several fields and is kept as a row.
        const bool blank = row.fields.size() == 1 && row.fields.front().empty();
        if (!blank) {
            rows.push_back(std::move(row));
        }
        // The row was possibly moved from, so it is replaced whole. Its line is the current one,
        // which is why the caller counts the line end before calling.
        row = CsvRow{{}, line};
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (quoted) {
            // Must be tested before the closing quote: a doubled quote stands for one quote in the
            // value, and the second is skipped. "a""b" in quotes gives a"b.
            if (c == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // Line ends inside quotes are part of the value but still count, or the rows after
                // them would report lines too small.
                line += c == '\n' ? 1 : 0;
                field += c;
            }
        } else if (c == '"' && Trimmed(field).empty()) {
            // A quote opens a quoted field only where nothing but blanks precedes it, and those
            // blanks are dropped. A quote after other text is kept as an ordinary character.
            field.clear();
            quoted = true;
            wasQuoted = true;
            quoteLine = line;
        } else if (c == separator) {
            endField();
        } else if (c == '\n') {
            ++line;
            endRow();
        } else if (c != '\r') {
            // Outside quotes CR is left out, so CR LF ends a row just as LF does.
            field += c;
        }
    }
    if (quoted) {
        // The fault names the line where the open quote began, as the reading has by now run to
        // the end of the file.
        return AssignmentListError{AssignmentFault::UnclosedQuote, quoteLine};
    }
    // Ends a last row that has no line end. After a final line end it closes an empty row, which
    // is dropped as blank.
    endRow();
    return rows;
}

} // namespace

std::variant<std::vector<CsvRow>, AssignmentListError> ReadCsvRows(std::string_view bytes) {
    if (bytes.size() > kMaxAssignmentListBytes) {
        return AssignmentListError{AssignmentFault::TooLarge, 0};
    }
    // Left in place, the mark would become part of the first column's name, and a header beginning
    // with "file" would not be recognised.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    if (!IsText(bytes)) {
        return AssignmentListError{AssignmentFault::NotText, 0};
    }
    auto rows = Rows(bytes, SeparatorOf(bytes));
    // Success means at least one row, which lets ReadStudentRows take the front row as the header
    // without a test.
    if (const auto* split = std::get_if<std::vector<CsvRow>>(&rows); split && split->empty()) {
        return AssignmentListError{AssignmentFault::Empty, 0};
    }
    return rows;
}

// The header's side alone is lowered, so `name` must be given in lower case: "m" finds "M", but
// "M" would find nothing. Of two columns with the same name the first is taken.
std::optional<std::size_t> CsvColumn(const std::vector<std::string>& header,
                                     std::string_view name) {
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (Lowered(header[i]) == name) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> CsvWholeNumber(const std::string& field, std::int64_t low,
                                           std::int64_t high) {
    // Ten digits are enough for the largest seed, 4294967295, and cannot overflow 64 bits below.
    // Leading zeros count towards the ten; signs and decimal separators are refused.
    if (field.empty() || field.size() > 10 ||
        field.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char digit : field) {
        value = value * 10 + (digit - '0');
    }
    if (value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::variant<std::vector<StudentRow>, AssignmentListError>
ReadStudentRows(std::string_view bytes, std::string_view nameColumn, bool mRequired) {
    auto read = ReadCsvRows(bytes);
    if (const auto* error = std::get_if<AssignmentListError>(&read)) {
        return *error;
    }
    const auto& rows = std::get<std::vector<CsvRow>>(read);
    const CsvRow& header = rows.front();
    const auto nameAt = CsvColumn(header.fields, nameColumn);
    const auto mAt = CsvColumn(header.fields, "m");
    const auto nAt = CsvColumn(header.fields, "n");
    const auto seedAt = CsvColumn(header.fields, "seed");
    if (!nameAt) {
        return AssignmentListError{nameColumn == "file" ? AssignmentFault::NoFileColumn
                                                        : AssignmentFault::NoNameColumn,
                                   header.line};
    }
    if (!mAt && mRequired) {
        return AssignmentListError{AssignmentFault::NoMColumn, header.line};
    }
    // An absent column counts as index 0 and so asks for nothing more. With file at 0, M at 1 and
    // seed at 3 a row needs 4 fields; extra fields do no harm.
    const std::size_t needed =
        std::max({*nameAt, mAt.value_or(0), nAt.value_or(0), seedAt.value_or(0)}) + 1;
    std::vector<StudentRow> students;
    std::set<std::string> named;
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        const auto fault = [&row](AssignmentFault what) {
            return AssignmentListError{what, row->line};
        };
        if (row->fields.size() < needed) {
            return fault(AssignmentFault::MissingField);
        }
        StudentRow student{row->fields[*nameAt], {}, {}, {}, row->line};
        if (student.name.empty()) {
            return fault(AssignmentFault::NoFileName);
        }
        // A blank field gives nothing: a roster's M or N is drawn, a list's N left free, and
        // without a seed a report is checked against itself and its variant alone.
        const auto given = [&row](std::optional<std::size_t> at) {
            // The index is valid because rows shorter than `needed` were refused above.
            return at && !row->fields[*at].empty() ? std::optional(row->fields[*at]) : std::nullopt;
        };
        if (const auto m = given(mAt)) {
            const auto value = CsvWholeNumber(*m, kMinMCount, kMaxMCount);
            if (!value) {
                return fault(AssignmentFault::MOutOfRange);
            }
            student.mCount = static_cast<std::int32_t>(*value);
        } else if (mRequired) {
            // A required M left blank is reported as out of range, not as a missing field, since
            // the field itself is there.
            return fault(AssignmentFault::MOutOfRange);
        }
        if (const auto n = given(nAt)) {
            const auto value = CsvWholeNumber(*n, kMinTestCount, kMaxTestCount);
            if (!value) {
                return fault(AssignmentFault::NOutOfRange);
            }
            student.testCount = static_cast<std::int32_t>(*value);
        }
        if (const auto seed = given(seedAt)) {
            const auto value = CsvWholeNumber(*seed, 0, kMaxSeed);
            if (!value) {
                return fault(AssignmentFault::SeedOutOfRange);
            }
            student.seed = static_cast<std::uint32_t>(*value);
        }
        // Folded names are compared, so spellings that fold alike clash. This test comes after the
        // values, so a repeated row with a bad M is reported for its M.
        if (!named.insert(FoldedName(student.name)).second) {
            return fault(AssignmentFault::FileListedTwice);
        }
        students.push_back(std::move(student));
    }
    return students;
}

std::string CsvField(std::string_view text, char separator) {
    // Blanks at either end are quoted too: a reader takes them off a field left bare.
    const bool blankAtAnEnd = !text.empty() && (text.front() == ' ' || text.front() == '\t' ||
                                                text.back() == ' ' || text.back() == '\t');
    if (!blankAtAnEnd &&
        text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        // Doubling the quotes is what Rows undoes: a"b is written as "a""b" and read back as a"b.
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

} // namespace orvenna
