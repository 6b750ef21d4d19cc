#pragma once

#include "lab/classcheck/ClassCheck.h"
#include "lab/texts/LabText.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvenna {

// The class's table described once: its columns, each row's cells and the words its verdicts
// are known by. The window's and the page's tables, the CSV a spreadsheet opens, and
// orvenna-report's lines, TSV and JSON are all made from it.

enum class ClassColumn { File, Verdict, Line, M, N, A, R0, P0, Decision, Remarks, Fingerprint };

struct ClassColumnInfo {
    ClassColumn column;
    std::string_view key; // the column's name in the TSV header and the JSON rows
    LabText heading;      // its heading on screen
};

// file, verdict, line, M, N, a, R0, P0, decision, remarks, fingerprint: the last added after the
// others, so that the places of the TSV's fields stay as scripts know them.
const std::vector<ClassColumnInfo>& ClassColumns();

// The word a verdict is known by where a program reads it: "consistent", "wrong variant", "not
// from seed", "edited", "differs", "not a report", "unreadable", "missing".
std::string_view ClassKindName(ClassVerdict verdict);

// One cell: its texts as shown (one text, the remarks one each, none for no value), and for
// the JSON form its value as a number or as a word of the report's own where it has one.
struct ClassCell {
    std::vector<LabText> texts;
    std::optional<double> number;
    std::optional<std::string_view> word;
};

// A row's cells in the order of ClassColumns.
std::vector<ClassCell> ClassRowCells(const ClassRow& row);

// How a face puts a text of the lab into words: the window and the page in their language,
// orvenna-report in English.
using RenderText = std::function<std::string(const LabText&)>;

// A line per report, "file: verdict (remarks)", then the summary.
std::string ClassTableLines(const ClassCheck& check, const RenderText& render);

// Tab-separated, the keys as the header; a tab, line end or backslash inside a field is written
// \t, \n, \r or \\ so that every row stays one line of as many fields as the header.
std::string ClassTableTsv(const ClassCheck& check, const RenderText& render);

// {"reports": [...], "summary": {...}}: each row's cells by their keys, numbers as numbers, the
// "kind", and "recomputedDecision" and "fromSeed" beside them; a value the row has not is null.
std::string ClassTableJson(const ClassCheck& check, const RenderText& render);

// The list separator a spreadsheet of the locale expects between fields: a semicolon where
// numbers are written with a decimal comma, else a comma.
char ListSeparatorFor(std::string_view decimalSeparator);

// The table as a CSV file for a spreadsheet: UTF-8 with a byte-order mark, as spreadsheets
// expect to tell the encoding, fields separated by `listSeparator` and quoted where they must
// be, lines ended by CR LF. `rows` are the texts as shown, the headings first.
std::string ClassTableCsv(const std::vector<std::vector<std::string>>& rows, char listSeparator);

} // namespace orvenna
