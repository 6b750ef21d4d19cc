#include "lab/classcheck/AssignmentList.h"

#include "lab/classcheck/PersonNames.h"
#include "model/experiment/ExperimentLimits.h"
#include "model/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace orvenna {
namespace {

struct Row {
    std::vector<std::string> fields;
    int line = 0;
};

bool IsText(std::string_view bytes) {
    const bool controls = std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && c != '\n' && c != '\r' && c != '\t') || byte == 0x7F;
    });
    return !controls && IsUtf8(bytes);
}

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The field separator: the header's semicolons, as spreadsheets write in locales whose decimal
// separator is a comma, or else commas.
char SeparatorOf(std::string_view bytes) {
    const std::string_view header = bytes.substr(0, bytes.find('\n'));
    const bool semicolons =
        header.find(';') != std::string_view::npos && header.find(',') == std::string_view::npos;
    return semicolons ? ';' : ',';
}

// Splits the list into rows of fields. A quoted field may hold separators and line ends.
std::variant<std::vector<Row>, AssignmentListError> Rows(std::string_view bytes, char separator) {
    std::vector<Row> rows;
    Row row{{}, 1};
    std::string field;
    bool quoted = false;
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
        const bool blank = row.fields.size() == 1 && row.fields.front().empty();
        if (!blank) {
            rows.push_back(std::move(row));
        }
        row = Row{{}, line};
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (quoted) {
            if (c == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                line += c == '\n' ? 1 : 0;
                field += c;
            }
        } else if (c == '"' && Trimmed(field).empty()) {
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
            field += c;
        }
    }
    if (quoted) {
        return AssignmentListError{AssignmentFault::UnclosedQuote, quoteLine};
    }
    endRow();
    return rows;
}

template <typename Whole>
std::optional<Whole> WholeNumberIn(const std::string& text, Whole low, Whole high) {
    if (text.empty() || text.size() > 10 ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char digit : text) {
        value = value * 10 + (digit - '0');
    }
    if (value < low || value > high) {
        return std::nullopt;
    }
    return static_cast<Whole>(value);
}

std::optional<std::size_t> ColumnOf(const std::vector<std::string>& header, std::string_view name) {
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (Lowered(header[i]) == name) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

bool Names(const Assignment& assignment, std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    const std::string wanted = FoldedName(assignment.file);
    return wanted == FoldedName(name) ||
           (dot != std::string_view::npos && dot > 0 && wanted == FoldedName(name.substr(0, dot)));
}

std::variant<std::vector<Assignment>, AssignmentListError>
ReadAssignmentList(std::string_view bytes) {
    if (bytes.size() > kMaxAssignmentListBytes) {
        return AssignmentListError{AssignmentFault::TooLarge, 0};
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    if (!IsText(bytes)) {
        return AssignmentListError{AssignmentFault::NotText, 0};
    }
    auto split = Rows(bytes, SeparatorOf(bytes));
    if (const auto* error = std::get_if<AssignmentListError>(&split)) {
        return *error;
    }
    const auto& rows = std::get<std::vector<Row>>(split);
    if (rows.empty()) {
        return AssignmentListError{AssignmentFault::Empty, 0};
    }
    const Row& header = rows.front();
    const auto fileColumn = ColumnOf(header.fields, "file");
    const auto mColumn = ColumnOf(header.fields, "m");
    const auto nColumn = ColumnOf(header.fields, "n");
    const auto seedColumn = ColumnOf(header.fields, "seed");
    if (!fileColumn) {
        return AssignmentListError{AssignmentFault::NoFileColumn, header.line};
    }
    if (!mColumn) {
        return AssignmentListError{AssignmentFault::NoMColumn, header.line};
    }
    const std::size_t needed =
        std::max({*fileColumn, *mColumn, nColumn.value_or(0), seedColumn.value_or(0)}) + 1;
    std::vector<Assignment> list;
    std::set<std::string> listed;
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        const auto fault = [&row](AssignmentFault what) {
            return AssignmentListError{what, row->line};
        };
        if (row->fields.size() < needed) {
            return fault(AssignmentFault::MissingField);
        }
        Assignment assignment;
        assignment.file = row->fields[*fileColumn];
        assignment.line = row->line;
        if (assignment.file.empty()) {
            return fault(AssignmentFault::NoFileName);
        }
        const auto m = WholeNumberIn<std::int32_t>(row->fields[*mColumn], kMinMCount, kMaxMCount);
        if (!m) {
            return fault(AssignmentFault::MOutOfRange);
        }
        assignment.mCount = *m;
        // A blank N leaves the student's N free.
        if (nColumn && !row->fields[*nColumn].empty()) {
            const auto n =
                WholeNumberIn<std::int32_t>(row->fields[*nColumn], kMinTestCount, kMaxTestCount);
            if (!n) {
                return fault(AssignmentFault::NOutOfRange);
            }
            assignment.testCount = *n;
        }
        // A blank seed checks the report against itself and the list's M and N alone.
        if (seedColumn && !row->fields[*seedColumn].empty()) {
            const auto seed = WholeNumberIn<std::uint32_t>(row->fields[*seedColumn], 0u, kMaxSeed);
            if (!seed) {
                return fault(AssignmentFault::SeedOutOfRange);
            }
            assignment.seed = *seed;
        }
        if (!listed.insert(FoldedName(assignment.file)).second) {
            return fault(AssignmentFault::FileListedTwice);
        }
        list.push_back(std::move(assignment));
    }
    return list;
}

} // namespace orvenna
