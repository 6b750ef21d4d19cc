/*
 * Writes a printable sheet and the captions around it as one JSON object. SheetJson writes the
 * captions in any case and the sheet when there is one. WriteSheet then goes down through rows,
 * columns and blocks, and WriteItem turns each item of a block into an object. Order carries the
 * layout at every level, since the arrays follow the vectors as they stand. Texts and charts go
 * through the functions of LabJson, so they have the same form as elsewhere on the page.
 */
#include "lab/json/SheetJson.h"

#include "lab/json/Json.h"
#include "lab/json/LabJson.h"

#include <type_traits>

namespace orvenna {
namespace {

void WriteItem(JsonWriter& json, const SheetItem& item) {
    json.BeginObject();
    // Each item becomes an object with a single member, and its key, "paragraph", "fields",
    // "table" or "chart", tells the reader which kind it is. The branch is chosen at compile time
    // for each alternative. The last one takes any type not named before it, so a new kind of item
    // needs its own branch above, or it must have the fields of a chart.
    std::visit(
        [&json](const auto& part) {
            using Part = std::decay_t<decltype(part)>;
            if constexpr (std::is_same_v<Part, LabText>) {
                json.Key("paragraph");
                WriteText(json, part);
            } else if constexpr (std::is_same_v<Part, std::vector<SheetField>>) {
                json.Key("fields").BeginArray();
                for (const SheetField& field : part) {
                    json.BeginObject().Key("caption");
                    WriteText(json, field.caption);
                    json.Key("value");
                    WriteText(json, field.value);
                    json.Key("colour");
                    // A field without a colour gets null, so the key is there for every field.
                    // WriteColour returns nothing, hence the cast to void on the other branch.
                    field.colour ? WriteColour(json, *field.colour) : void(json.Null());
                    json.EndObject();
                }
                json.EndArray();
            } else if constexpr (std::is_same_v<Part, SheetTable>) {
                json.Key("table").BeginObject().Key("caption");
                WriteText(json, part.caption);
                json.Key("cells").BeginArray();
                for (const auto& row : part.cells) {
                    json.Strings(row);
                }
                json.EndArray();
                json.Key("headingRows").Integer(part.headingRows);
                json.Key("headingColumns").Integer(part.headingColumns);
                json.EndObject();
            } else {
                json.Key("chart").BeginObject().Key("title");
                WriteText(json, part.title);
                // The theoretical caption comes first and the empirical one second, the same order
                // as in WriteChart. Here the captions are held by the item itself, so no chart
                // mode is needed.
                json.Key("legend").BeginArray();
                WriteText(json, part.theoretical);
                WriteText(json, part.empirical);
                json.EndArray();
                WriteAxis(json, "x", part.drawing.x);
                WriteAxis(json, "y", part.drawing.y);
                WritePoints(json, "theoretical", part.drawing.theoretical);
                WritePoints(json, "empirical", part.drawing.empirical);
                json.EndObject();
            }
        },
        item);
    json.EndObject();
}

void WriteBlock(JsonWriter& json, const SheetBlock& block) {
    json.BeginObject().Key("id").String(block.id).Key("heading");
    // The heading counts as missing only when both fields are empty, and is then null. Testing
    // plain alone would drop a translatable heading, whose text is in source; WriteText alone
    // would write "" for a missing one.
    block.heading.source.empty() && block.heading.plain.empty() ? void(json.Null())
                                                                : WriteText(json, block.heading);
    json.Key("items").BeginArray();
    for (const SheetItem& item : block.items) {
        WriteItem(json, item);
    }
    json.EndArray().EndObject();
}

void WriteSheet(JsonWriter& json, const LabSheet& sheet) {
    json.BeginObject();
    json.Key("paper").String(PaperName(sheet.paper));
    json.Key("size").BeginObject();
    json.Key("width").Number(sheet.size.width).Key("height").Number(sheet.size.height);
    json.EndObject();
    json.Key("margin").Number(sheet.margin);
    json.Key("type").BeginObject();
    json.Key("title").Number(sheet.type.title).Key("heading").Number(sheet.type.heading);
    json.Key("text").Number(sheet.type.text).Key("small").Number(sheet.type.small);
    json.EndObject();
    json.Key("gaps").BeginObject();
    json.Key("column").Number(sheet.gaps.column).Key("row").Number(sheet.gaps.row);
    json.Key("block").Number(sheet.gaps.block);
    json.EndObject();
    json.Key("title");
    WriteText(json, sheet.title);
    json.Key("rows").BeginArray();
    // Rows, columns and blocks are nested arrays of objects. A row without columns or a column
    // without blocks still gives its array, only empty.
    for (const SheetRow& row : sheet.rows) {
        json.BeginObject().Key("columns").BeginArray();
        for (const SheetColumn& column : row.columns) {
            json.BeginObject().Key("percent").Integer(column.percent).Key("blocks").BeginArray();
            for (const SheetBlock& block : column.blocks) {
                WriteBlock(json, block);
            }
            json.EndArray().EndObject();
        }
        json.EndArray().EndObject();
    }
    json.EndArray();
    json.Key("fingerprint").String(sheet.fingerprint);
    json.Key("documentTitle");
    WriteText(json, sheet.documentTitle);
    json.Key("author").String(sheet.author);
    json.EndObject();
}

} // namespace

std::string SheetJson(const std::optional<LabSheet>& sheet) {
    JsonWriter json;
    json.BeginObject();
    json.Key("title");
    WriteText(json, {SheetTabTitle()});
    json.Key("nameCaption");
    WriteText(json, {StudentNameCaption()});
    json.Key("groupCaption");
    WriteText(json, {StudentGroupCaption()});
    // The status text is written even when a sheet follows, so a reader has to go by "sheet" being
    // null or not.
    json.Key("status");
    WriteText(json, NoSheetYet());
    json.Key("sheet");
    sheet ? WriteSheet(json, *sheet) : void(json.Null());
    json.EndObject();
    return json.Take();
}

} // namespace orvenna
