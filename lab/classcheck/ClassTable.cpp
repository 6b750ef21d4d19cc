/*
 * Lays a checked class out as a table and writes it as plain lines, TSV, JSON or CSV. ClassColumns
 * fixes the columns and their order, and CellOf turns a row into cells that hold texts for people
 * and, where there is one, a number or a fixed word for programs. The line, TSV and JSON writers
 * take a ClassCheck and a render function that turns a LabText into a string, so the language is
 * the caller's choice. The CSV writer takes strings that are already finished.
 */
#include "lab/classcheck/ClassTable.h"

#include "lab/classcheck/ClassCheckTexts.h"
#include "lab/classcheck/ClassCsv.h"
#include "lab/json/Json.h"
#include "model/text/Translatable.h"
#include "report/ReportLayout.h"

namespace orvenna {
namespace {

// The same value twice: as text for people and as a double for the JSON writer.
ClassCell NumberCell(long long value) {
    return {{LabText::Number(value)}, static_cast<double>(value), std::nullopt};
}

// A value of the check: its text as the report writes it, its number for a program.
ClassCell CheckCell(const ClassRow& row, std::string_view text, double value) {
    // The decision marks that the check was computed. Without it r0 and p0 are not results, and
    // the cell stays empty instead of showing their values.
    if (!row.accepted) {
        return {};
    }
    return {{LabText::Plain(text)}, value, std::nullopt};
}

// The word from the report's layout, independent of the language the table is rendered in.
std::string_view DecisionWord(bool accepted) {
    return accepted ? kReceived : kRejected;
}

// An empty cell means the row has no such value; writers show it as an empty field or, in JSON, as
// null or an empty list.
ClassCell CellOf(const ClassRow& row, ClassColumn column) {
    const ReportContents* read = row.read ? &*row.read : nullptr;
    switch (column) {
    case ClassColumn::File:
        return {{LabText::Plain(row.file)}, std::nullopt, std::nullopt};
    case ClassColumn::Verdict:
        return {{ClassVerdictText(row)}, std::nullopt, std::nullopt};
    case ClassColumn::Line:
        // Lines count from 1, so 0 stands for no line and gives no number.
        return row.line > 0 ? NumberCell(row.line) : ClassCell{};
    case ClassColumn::M:
        return read ? NumberCell(read->mCount) : ClassCell{};
    case ClassColumn::N:
        return read ? NumberCell(read->testCount) : ClassCell{};
    case ClassColumn::A:
        // a as the file has it, and as a number the a the check used.
        if (!read || !read->rejectText) {
            return {};
        }
        return {{LabText::Plain(*read->rejectText)}, row.a, std::nullopt};
    case ClassColumn::R0:
        return CheckCell(row, row.r0Text, row.r0);
    case ClassColumn::P0:
        return CheckCell(row, row.p0Text, row.p0);
    case ClassColumn::Decision:
        if (!row.accepted) {
            return {};
        }
        // The text may show both decisions, but the word is the file's own. When the file states
        // none, the cell has a text and no word, which WriteCell relies on.
        return {{ClassDecisionText(row)},
                std::nullopt,
                row.fileAccepted ? std::optional(DecisionWord(*row.fileAccepted)) : std::nullopt};
    case ClassColumn::Remarks:
        return {ClassRemarkTexts(row), std::nullopt, std::nullopt};
    case ClassColumn::Fingerprint:
        if (row.fingerprint.empty()) {
            return {};
        }
        return {{LabText::Plain(row.fingerprint)}, std::nullopt, std::nullopt};
    }
    return {};
}

// The texts of a cell in words, one after another: the remarks are sentences of their own.
std::string Rendered(const ClassCell& cell, const RenderText& render) {
    std::string text;
    for (const LabText& part : cell.texts) {
        text += text.empty() ? "" : " ";
        text += render(part);
    }
    return text;
}

// Escapes what would break the table: a tab would start a new column, a line end a new row. The
// backslash is escaped as well, so a real tab, written \t, stays distinct from a backslash
// followed by t, written \\t.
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

// The order of the tests sets the type: remarks are an array even when there are none, then a
// number is preferred to a word and a word to text. So a cell with both text and number, such as
// P0, is a JSON number.
void WriteCell(JsonWriter& json, ClassColumn column, const ClassCell& cell,
               const RenderText& render) {
    if (column == ClassColumn::Remarks) {
        json.BeginArray();
        for (const LabText& remark : cell.texts) {
            json.String(render(remark));
        }
        json.EndArray();
    } else if (cell.number) {
        json.Number(*cell.number);
    } else if (cell.word) {
        json.String(*cell.word);
    } else if (cell.texts.empty() || column == ClassColumn::Decision) {
        // A decision without a word is null although it has texts, because that text is the
        // recomputed decision in translated words and not the file's.
        json.Null();
    } else {
        json.String(Rendered(cell, render));
    }
}

// The key is written in either case, with null when there is no match, so a reader finds the same
// keys in each report.
void WriteFromSeed(JsonWriter& json, const ClassRow& row) {
    json.Key("fromSeed");
    if (!row.seed || !row.seed->after || !row.read) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("seed").Integer(*row.assigned->seed);
    // The same count from 1 as in the verdict's sentence: after = 4 and N = 100 give first 5 and
    // last 104. The two places must change together.
    json.Key("first").Integer(*row.seed->after + 1);
    json.Key("last").Integer(*row.seed->after + row.read->testCount);
    json.Key("chance").Number(row.seed->chance);
    json.EndObject();
}

} // namespace

// The order here is the order of the cells, the TSV columns and the JSON keys. The keys are for
// programs and are not translated, so renaming one breaks its readers; the titles are for people.
// The list is built at the first call and shared afterwards.
const std::vector<ClassColumnInfo>& ClassColumns() {
    static const std::vector<ClassColumnInfo> columns = {
        {ClassColumn::File, "file", {QT_TRANSLATE_NOOP("Lab", "Файл")}},
        {ClassColumn::Verdict, "verdict", {QT_TRANSLATE_NOOP("Lab", "Вердикт")}},
        {ClassColumn::Line, "line", {QT_TRANSLATE_NOOP("Lab", "Строка")}},
        {ClassColumn::M, "M", LabText::Plain("M")},
        {ClassColumn::N, "N", LabText::Plain("N")},
        {ClassColumn::A, "a", LabText::Plain("a")},
        {ClassColumn::R0, "R0", LabText::Plain("R0")},
        {ClassColumn::P0, "P0", LabText::Plain("P0")},
        {ClassColumn::Decision, "decision", {QT_TRANSLATE_NOOP("Lab", "Решение")}},
        {ClassColumn::Remarks, "remarks", {QT_TRANSLATE_NOOP("Lab", "Замечания")}},
        // The file's, as the lab sheet of the run that saved it shows it.
        {ClassColumn::Fingerprint, "fingerprint", {QT_TRANSLATE_NOOP("Lab", "Отпечаток")}},
    };
    return columns;
}

// Fixed names for the JSON "kind", since the verdict itself is a rendered sentence that changes
// with the language. Programs may compare them, so they should stay as they are.
std::string_view ClassKindName(ClassVerdict verdict) {
    switch (verdict) {
    case ClassVerdict::Consistent:
        return "consistent";
    case ClassVerdict::WrongVariant:
        return "wrong variant";
    case ClassVerdict::NotFromSeed:
        return "not from seed";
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
    return {};
}

// Cell i belongs to ClassColumns()[i]. The TSV and JSON writers pair the two by index, so a column
// without a value still needs its empty cell.
std::vector<ClassCell> ClassRowCells(const ClassRow& row) {
    std::vector<ClassCell> cells;
    for (const ClassColumnInfo& column : ClassColumns()) {
        cells.push_back(CellOf(row, column.column));
    }
    return cells;
}

std::string ClassTableLines(const ClassCheck& check, const RenderText& render) {
    std::string lines;
    for (const ClassRow& row : check.rows) {
        lines += row.file + ": " + render(ClassVerdictText(row));
        const ClassCell remarks = CellOf(row, ClassColumn::Remarks);
        // Brackets are written only around remarks that exist, so a row without them ends after
        // its verdict.
        if (!remarks.texts.empty()) {
            lines += " (" + Rendered(remarks, render) + ")";
        }
        lines += '\n';
    }
    return lines + render(ClassSummaryText(check.summary)) + '\n';
}

std::string ClassTableTsv(const ClassCheck& check, const RenderText& render) {
    std::string tsv;
    for (const ClassColumnInfo& column : ClassColumns()) {
        // The text is empty just before the first key, which is enough to tell where no tab
        // belongs.
        tsv += tsv.empty() ? "" : "\t";
        tsv += column.key;
    }
    tsv += '\n';
    for (const ClassRow& row : check.rows) {
        const std::vector<ClassCell> cells = ClassRowCells(row);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // The header is already in the text by now, so the index tells the first cell of a
            // row.
            tsv += i == 0 ? "" : "\t";
            tsv += TsvField(Rendered(cells[i], render));
        }
        tsv += '\n';
    }
    return tsv;
}

std::string ClassTableJson(const ClassCheck& check, const RenderText& render) {
    JsonWriter json;
    json.BeginObject().Key("reports").BeginArray();
    for (const ClassRow& row : check.rows) {
        const std::vector<ClassCell> cells = ClassRowCells(row);
        json.BeginObject();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const ClassColumnInfo& column = ClassColumns()[i];
            json.Key(column.key);
            WriteCell(json, column.column, cells[i], render);
            // The kind follows the file name directly, ahead of the rendered verdict, and has no
            // column of its own in the table.
            if (column.column == ClassColumn::File) {
                json.Key("kind").String(ClassKindName(row.verdict));
            }
        }
        json.Key("recomputedDecision");
        // Stands beside "decision", which holds the file's word, so a program can compare the two.
        // It is null when nothing was recomputed.
        row.accepted ? json.String(DecisionWord(*row.accepted)) : json.Null();
        WriteFromSeed(json, row);
        json.EndObject();
    }
    json.EndArray();
    const ClassSummary& s = check.summary;
    json.Key("summary").BeginObject();
    json.Key("files").Integer(s.files).Key("consistent").Integer(s.consistent);
    json.Key("differing").Integer(s.differing).Key("notReports").Integer(s.notReports);
    json.Key("remarks").Integer(s.remarks).Key("missing").Integer(s.missing);
    json.Key("wrongVariant").Integer(s.wrongVariant).Key("notFromSeed").Integer(s.notFromSeed);
    json.EndObject().EndObject();
    return json.Take() + "\n";
}

// A decimal comma would clash with a comma between fields: 0,05 would need quotes. With semicolons
// it stays bare, and SeparatorOf recognises such a file if its header has no comma.
char ListSeparatorFor(std::string_view decimalSeparator) {
    return decimalSeparator == "," ? ';' : ',';
}

std::string ClassTableCsv(const std::vector<std::vector<std::string>>& rows, char listSeparator) {
    // The byte-order mark lets spreadsheets recognise UTF-8, without which Cyrillic text may be
    // read in another encoding. ReadCsvRows takes the mark off again.
    std::string csv = "\xEF\xBB\xBF";
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            csv += i == 0 ? "" : std::string(1, listSeparator);
            // The field must be given the separator actually in use, as that decides whether it
            // needs quotes: "a,b" is quoted between commas and left bare between semicolons.
            csv += CsvField(row[i], listSeparator);
        }
        csv += "\r\n";
    }
    return csv;
}

} // namespace orvenna
