#include "lab/json/ClassCheckJson.h"

#include "lab/classcheck/ClassCheckTexts.h"
#include "lab/json/LabJson.h"

namespace orvenna {
namespace {

std::string_view KindName(ClassVerdict verdict) {
    switch (verdict) {
    case ClassVerdict::Consistent:
        return "consistent";
    case ClassVerdict::Edited:
        return "edited";
    case ClassVerdict::Differs:
        return "differs";
    case ClassVerdict::NotAReport:
        return "notReport";
    case ClassVerdict::Unreadable:
        return "unreadable";
    case ClassVerdict::Missing:
        return "missing";
    }
    return {};
}

} // namespace

std::string ClassCheckJson(const ClassCheck& check) {
    JsonWriter json;
    json.BeginObject();
    WriteTexts(json, "headings", ClassColumnHeadings());
    json.Key("rows").BeginArray();
    for (const ClassRow& row : check.rows) {
        json.BeginObject();
        json.Key("file").String(row.file);
        json.Key("kind").String(KindName(row.verdict));
        json.Key("line");
        row.line > 0 ? json.Integer(row.line) : json.Null();
        WriteTexts(json, "cells", ClassTableCells(row));
        json.EndObject();
    }
    json.EndArray();
    json.Key("summary");
    WriteText(json, ClassSummaryText(check.summary));
    json.EndObject();
    return json.Take();
}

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
