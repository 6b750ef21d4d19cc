/*
 * Turns a checked class into tab-separated text or JSON. Both writers pass each row through
 * TableRowOf first, so they share one reading of which values a row has, and they take the wording
 * from VerdictText and RemarkTexts. A value the row lacks stays an empty optional until the end,
 * where it becomes an empty cell or a null.
 */
#include "cli/VerdictTable.h"

#include "cli/VerdictText.h"
#include "lab/json/Json.h"

#include <optional>
#include <vector>

namespace orvenna {
namespace {

// One row's fields, as both tables write them; nothing where the row has no value.
struct TableRow {
    std::string file;
    // The verdict's bare category, which a program can compare; only the JSON carries it, while
    // the verdict below is the full sentence.
    std::string kind;
    std::string verdict;
    std::optional<int> line;
    std::optional<std::int32_t> mCount;
    std::optional<std::int32_t> testCount;
    std::optional<std::string> rejectText;
    // This and the next two are filled together, and only when the row holds a decision.
    std::optional<std::string> r0;
    std::optional<std::string> p0;
    std::optional<std::string> decision;
    std::vector<std::string> remarks;
};

std::string KindName(ClassVerdict verdict) {
    switch (verdict) {
    case ClassVerdict::Consistent:
        return "consistent";
    case ClassVerdict::Edited:
        return "edited";
    case ClassVerdict::Differs:
        return "differs";
    case ClassVerdict::NotAReport:
        return "not a report";
    case ClassVerdict::Unreadable:
        return "unreadable";
    case ClassVerdict::Missing:
        return "missing";
    }
    // Reached only by a value that has no case above.
    return {};
}

TableRow TableRowOf(const ClassRow& row) {
    TableRow table;
    table.file = row.file;
    table.kind = KindName(row.verdict);
    table.verdict = VerdictText(row);
    // A line of 0 means that the verdict names none, so the cell stays empty instead of showing 0.
    if (row.line > 0) {
        table.line = row.line;
    }
    if (row.opened) {
        const ReportContents& contents = row.opened->contents;
        table.mCount = contents.mCount;
        table.testCount = contents.testCount;
        table.rejectText = contents.rejectText;
    }
    // This tests whether there is a decision, not which one: a rejection also enters the branch,
    // and the value inside then picks the word.
    if (row.accepted) {
        table.r0 = row.r0Text;
        table.p0 = row.p0Text;
        table.decision = std::string(*row.accepted ? kReceived : kRejected);
    }
    table.remarks = RemarkTexts(row);
    return table;
}

// The backslash is escaped too, so that the original can be recovered: a real tab becomes \t,
// while a backslash followed by the letter t becomes \\t.
std::string TsvField(std::string_view text) {
    std::string field;
    for (const char c : text) {
        switch (c) {
        case '\t':
            field += "\\t";
            break;
        case '\n':
            field += "\\n";
            break;
        case '\r':
            field += "\\r";
            break;
        case '\\':
            field += "\\\\";
            break;
        default:
            field += c;
        }
    }
    return field;
}

template <typename Value> std::string Or(const std::optional<Value>& value) {
    if (!value) {
        return {};
    }
    // The choice must be made at compile time, since std::to_string does not accept a std::string
    // and a plain if would not compile.
    if constexpr (std::is_same_v<Value, std::string>) {
        return *value;
    } else {
        return std::to_string(*value);
    }
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        joined += i == 0 ? "" : "; ";
        joined += texts[i];
    }
    return joined;
}

// The key is written even without a value, so every report object has the same keys.
void OptionalString(JsonWriter& json, std::string_view key, const std::optional<std::string>& v) {
    json.Key(key);
    v ? json.String(*v) : json.Null();
}

// The optional<int> and optional<int32_t> fields convert to this wider optional on the call, and
// an empty one stays empty.
void OptionalInteger(JsonWriter& json, std::string_view key, const std::optional<long long>& v) {
    json.Key(key);
    v ? json.Integer(*v) : json.Null();
}

} // namespace

std::string VerdictTsv(const ClassCheck& check) {
    // The ten names must keep the order of the ten fields built below; a new column has to be
    // added in both places.
    std::string tsv = "file\tverdict\tline\tM\tN\ta\tR0\tP0\tdecision\tremarks\n";
    for (const ClassRow& row : check.rows) {
        const TableRow table = TableRowOf(row);
        const std::vector<std::string> fields = {
            table.file,          table.verdict,        Or(table.line), Or(table.mCount),
            Or(table.testCount), Or(table.rejectText), Or(table.r0),   Or(table.p0),
            Or(table.decision),  Joined(table.remarks)};
        for (std::size_t i = 0; i < fields.size(); ++i) {
            tsv += i == 0 ? "" : "\t";
            // Fields are escaped one by one, after the separators are chosen, so the nine tabs of
            // a row remain the only ones in it.
            tsv += TsvField(fields[i]);
        }
        tsv += '\n';
    }
    return tsv;
}

std::string VerdictJson(const ClassCheck& check) {
    JsonWriter json;
    json.BeginObject().Key("reports").BeginArray();
    // A class without rows still gives an empty array and its summary.
    for (const ClassRow& row : check.rows) {
        const TableRow table = TableRowOf(row);
        json.BeginObject();
        json.Key("file").String(table.file);
        json.Key("kind").String(table.kind);
        json.Key("verdict").String(table.verdict);
        OptionalInteger(json, "line", table.line);
        OptionalInteger(json, "M", table.mCount);
        OptionalInteger(json, "N", table.testCount);
        OptionalString(json, "a", table.rejectText);
        OptionalString(json, "R0", table.r0);
        OptionalString(json, "P0", table.p0);
        OptionalString(json, "decision", table.decision);
        json.Key("remarks").Strings(table.remarks);
        json.EndObject();
    }
    json.EndArray();
    const ClassSummary& s = check.summary;
    json.Key("summary").BeginObject();
    json.Key("files").Integer(s.files).Key("consistent").Integer(s.consistent);
    json.Key("differing").Integer(s.differing).Key("notReports").Integer(s.notReports);
    json.Key("remarks").Integer(s.remarks).Key("missing").Integer(s.missing);
    json.EndObject().EndObject();
    return json.Take() + "\n";
}

} // namespace orvenna
