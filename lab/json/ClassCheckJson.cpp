/*
 * Writes a class check as one JSON object whose keys, headings and row cells all follow the order
 * of ClassColumns and so match by position, and whether an assignment list was refused as another.
 */
#include "lab/json/ClassCheckJson.h"

#include "lab/classcheck/ClassCheckTexts.h"
#include "lab/classcheck/ClassTable.h"
#include "lab/json/LabJson.h"

namespace orvenna {

std::string ClassCheckJson(const ClassCheck& check) {
    JsonWriter json;
    json.BeginObject();
    json.Key("keys").BeginArray();
    for (const ClassColumnInfo& column : ClassColumns()) {
        json.String(column.key);
    }
    json.EndArray();
    json.Key("headings").BeginArray();
    for (const ClassColumnInfo& column : ClassColumns()) {
        WriteText(json, column.heading);
    }
    json.EndArray();
    json.Key("rows").BeginArray();
    for (const ClassRow& row : check.rows) {
        json.BeginObject();
        json.Key("file").String(row.file);
        json.Key("kind").String(ClassKindName(row.verdict));
        json.Key("line");
        // Only a positive number names a line; 0 or less is written as null.
        row.line > 0 ? json.Integer(row.line) : json.Null();
        // Each cell's texts, shown one after another.
        json.Key("cells").BeginArray();
        // A cell with no texts is written too: left out, it would shift the later cells under the
        // wrong headings.
        for (const ClassCell& cell : ClassRowCells(row)) {
            WriteTexts(json, cell.texts);
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.Key("summary");
    WriteText(json, ClassSummaryText(check.summary));
    json.EndObject();
    return json.Take();
}

// A null error means the list was not refused; fileName is then unused.
std::string AssignmentListJson(std::string_view fileName, const AssignmentListError* error) {
    JsonWriter json;
    json.BeginObject().Key("refused").Bool(error != nullptr);
    if (error != nullptr) {
        json.Key("message");
        WriteText(json, AssignmentListMessage(fileName, *error));
    }
    json.EndObject();
    return json.Take();
}

} // namespace orvenna
