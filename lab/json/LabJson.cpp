/*
 * Turns the lab's results into JSON text. Each function returning a string makes its own
 * JsonWriter, lets the Write functions append to it and moves the finished text out with Take. The
 * Write functions that take a name write the key first, so they need an open object. Those without
 * one write a bare value, which needs a key just before it or an open array around it;
 * WriteDensityChart differs, as it writes members only. PageOpeningJson places the finished texts
 * of SetupJson and PressJson inside its own object.
 */
#include "lab/json/LabJson.h"

#include "lab/session/ExperimentLink.h"
#include "lab/texts/LabCaptions.h"
#include "model/experiment/ExperimentLimits.h"
#include "report/ReadReport.h"

namespace orvenna {
namespace {

// Writes the pair as [low, high], lower end first. The reader tells the two apart by position
// alone, so their order must stay.
void WriteRange(JsonWriter& json, std::string_view name, long long low, long long high) {
    json.Key(name).BeginArray().Integer(low).Integer(high).EndArray();
}

// Each heading becomes [column, row, text], with the column before the row. A heading at column 2,
// row 0 starts [2,0, and its text follows.
void WriteHeadings(JsonWriter& json, std::string_view name,
                   const std::vector<GridHeading>& headings) {
    json.Key(name).BeginArray();
    for (const GridHeading& heading : headings) {
        json.BeginArray().Integer(heading.column).Integer(heading.row).String(heading.text);
        json.EndArray();
    }
    json.EndArray();
}

} // namespace

void WriteAxis(JsonWriter& json, std::string_view name, const ChartAxis& axis) {
    json.Key(name).BeginObject();
    json.Key("low").Number(axis.low).Key("high").Number(axis.high);
    json.Key("labels").Strings(axis.labels);
    json.EndObject();
}

// Points keep the order of the vector, and no points give an empty array, so the key is present
// either way.
void WritePoints(JsonWriter& json, std::string_view name, const std::vector<ChartPoint>& points) {
    json.Key(name).BeginArray();
    for (const ChartPoint& point : points) {
        json.BeginArray().Number(point.x).Number(point.y).EndArray();
    }
    json.EndArray();
}

void WriteTable(JsonWriter& json, std::string_view name, const TextTable& table) {
    json.Key(name).BeginObject().Key("headings").BeginArray();
    // Headings go through WriteText because they may be translatable, so an entry here is a string
    // or an object. The cells in the rows below are plain strings.
    for (const LabText& heading : table.headings) {
        WriteText(json, heading);
    }
    json.EndArray().Key("rows").BeginArray();
    for (const auto& row : table.rows) {
        json.Strings(row);
    }
    json.EndArray().Key("marked").BeginArray();
    for (const bool marked : table.marked) {
        json.Bool(marked);
    }
    json.EndArray().EndObject();
}

// Writes a bare array for a place where a value is due; the overload with a name puts the key
// before it.
void WriteTexts(JsonWriter& json, const std::vector<LabText>& texts) {
    json.BeginArray();
    for (const LabText& text : texts) {
        WriteText(json, text);
    }
    json.EndArray();
}

void WriteTexts(JsonWriter& json, std::string_view name, const std::vector<LabText>& texts) {
    json.Key(name);
    WriteTexts(json, texts);
}

void WriteColour(JsonWriter& json, const ChartColour& colour) {
    json.BeginArray().Integer(colour.red).Integer(colour.green).Integer(colour.blue).EndArray();
}

void WriteText(JsonWriter& json, const LabText& text) {
    // An empty source is what makes a text plain; its arguments are then not looked at. A plain
    // "5" is written as "5", and a text with both fields empty as "", not null.
    if (text.source.empty()) {
        json.String(text.plain);
        return;
    }
    json.BeginObject().Key("source").String(text.source).Key("arguments").BeginArray();
    // An argument is a LabText itself, so it may be plain or carry arguments of its own. Source
    // "s" with one plain argument "5" gives {"source":"s","arguments":["5"]}.
    for (const LabText& argument : text.arguments) {
        WriteText(json, argument);
    }
    json.EndArray().EndObject();
}

std::string SetupJson(std::string_view separator) {
    JsonWriter json;
    json.BeginObject();
    json.Key("limits").BeginObject();
    WriteRange(json, "mCount", kMinMCount, kMaxMCount);
    WriteRange(json, "testCount", kMinTestCount, kMaxTestCount);
    WriteRange(json, "seed", 0, kMaxSeed);
    // WriteRange takes long long, so the byte limit is cast to it explicitly; the lower end is 0,
    // as for the seed.
    WriteRange(json, "reportBytes", 0, static_cast<long long>(kMaxReportBytes));
    json.EndObject();
    json.Key("start").BeginObject();
    json.Key("mCount").Integer(kStartMCount).Key("testCount").Integer(kStartTestCount);
    json.EndObject();
    // This is the one value in the setup that depends on the separator passed in; the rest comes
    // from constants and the heading functions.
    json.Key("rejectText").String(DefaultRejectText(separator));
    json.Key("colours").BeginObject();
    // The names become the keys of "colours", so renaming one changes what the page's script has
    // to look up. A new colour needs only a new pair here.
    const std::pair<std::string_view, ChartColour> colours[] = {{"theoretical", kTheoreticalColour},
                                                                {"empirical", kEmpiricalColour},
                                                                {"title", kTitleColour},
                                                                {"accepted", kAcceptedColour},
                                                                {"rejected", kRejectedColour},
                                                                {"gauge", kGaugeColour}};
    for (const auto& [name, colour] : colours) {
        json.Key(name);
        WriteColour(json, colour);
    }
    json.EndObject();
    json.Key("headings").BeginObject();
    WriteHeadings(json, "expRes", ExpResHeadings());
    WriteHeadings(json, "distrRes", DistrResHeadings());
    WriteHeadings(json, "statVals", StatValsHeadings());
    json.EndObject();
    json.EndObject();
    return json.Take();
}

// Everything in a run is written as strings, formatted beforehand in RunTexts. A reader shows the
// cells as they come and should not expect JSON numbers; ResultJson gives those.
void WriteRun(JsonWriter& json, const RunTexts& texts) {
    json.BeginObject();
    json.Key("expRes").BeginArray();
    for (const auto& row : texts.expRes) {
        json.Strings(row);
    }
    json.EndArray();
    json.Key("distrRes").BeginArray();
    for (const auto& row : texts.distrRes) {
        json.Strings(row);
    }
    json.EndArray();
    json.Key("statVals").Strings(texts.statVals);
    json.Key("maxFreqDif").String(texts.maxFreqDif);
    json.Key("maxDistrDif").String(texts.maxDistrDif);
    json.EndObject();
}

void WriteCheck(JsonWriter& json, const CheckOutcome* outcome) {
    // A null pointer stands for "no check made" and becomes a JSON null, so callers can write the
    // key first and call this either way.
    if (outcome == nullptr) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("r0Text").String(outcome->r0Text);
    json.Key("p0Text").String(outcome->p0Text);
    json.Key("message");
    // An empty message becomes null. WriteText would write it as "", which a reader could not tell
    // from a message to show.
    if (outcome->message.empty()) {
        json.Null();
    } else {
        WriteText(json, {outcome->message});
    }
    json.Key("gauge").Integer(outcome->gauge);
    json.Key("accepted").Bool(outcome->accepted);
    json.Key("decision");
    // The caption is derived from the same flag as "accepted", so the two members cannot
    // contradict each other.
    WriteText(json, {DecisionCaption(outcome->accepted)});
    json.EndObject();
}

std::string DetailsJson(const std::optional<DetailsView>& view) {
    JsonWriter json;
    json.BeginObject();
    json.Key("title");
    WriteText(json, {DetailsTitle()});
    json.Key("help").BeginObject().Key("title");
    WriteText(json, {HelpTitle()});
    WriteTexts(json, "paragraphs", HelpParagraphs());
    json.EndObject();
    // The status text is written whether or not there is a view. A reader has to look at "details"
    // to know if a check exists.
    json.Key("status");
    WriteText(json, NoCheckYet());
    json.Key("details");
    if (!view) {
        json.Null();
    } else {
        json.BeginObject();
        WriteTable(json, "classes", view->classes);
        WriteTexts(json, "findings", view->findings);
        WriteTable(json, "merged", view->merged);
        WriteTexts(json, "mergedFindings", view->mergedFindings);
        WriteTexts(json, "otherTests", view->otherTests);
        WriteTexts(json, "causes", view->causes);
        // WriteDensityChart writes members without brackets, so the object is opened and closed
        // here.
        json.Key("chart").BeginObject();
        WriteDensityChart(json, view->chart);
        json.EndObject();
        json.EndObject();
    }
    json.EndObject();
    return json.Take();
}

void WriteChart(JsonWriter& json, const ChartDrawing& drawing, ChartMode mode) {
    // The legend captions come from the mode, the lines and title from the drawing. A caller must
    // pass the mode the drawing was made for, as PressJson does, or the legend would not fit the
    // lines.
    const ChartCaptions captions = CaptionsOf(mode);
    json.BeginObject();
    json.Key("title");
    WriteText(json, {drawing.title});
    // The legend is matched by position: the theoretical line first, the empirical one second.
    json.Key("legend").BeginArray();
    WriteText(json, {captions.theoretical});
    WriteText(json, {captions.empirical});
    json.EndArray();
    WriteAxis(json, "x", drawing.x);
    WriteAxis(json, "y", drawing.y);
    WritePoints(json, "theoretical", drawing.theoretical);
    WritePoints(json, "empirical", drawing.empirical);
    json.EndObject();
}

void WriteDensityChart(JsonWriter& json, const DensityChart& chart) {
    // The caller must have an object open before this call and close it after; DetailsJson does
    // both.
    json.Key("title");
    WriteText(json, chart.title);
    WritePoints(json, "curve", chart.curve);
    WritePoints(json, "beyond", chart.beyond);
    json.Key("marked").Number(chart.marked);
    WriteAxis(json, "x", chart.x);
    WriteAxis(json, "y", chart.y);
}

// WriteRun does the work, so a run has the same members here, in a press and in an opened report.
std::string RunJson(const RunTexts& texts) {
    JsonWriter json;
    WriteRun(json, texts);
    return json.Take();
}

std::string CheckJson(const CheckOutcome* outcome) {
    JsonWriter json;
    WriteCheck(json, outcome);
    return json.Take();
}

std::string ChartJson(const ChartDrawing& drawing, ChartMode mode) {
    JsonWriter json;
    WriteChart(json, drawing, mode);
    return json.Take();
}

std::string PageOpeningJson(const PageAddress& address, const LabSession& session,
                            std::string_view separator) {
    JsonWriter json;
    // SetupJson returns a complete value from a writer of its own, so it goes in through Written.
    // String would quote and escape it into one long text.
    json.BeginObject().Key("setup").Written(SetupJson(separator));
    json.Key("address").BeginObject();
    // Writes the key in either case, so a setting that was not asked for is null and not a missing
    // member. The test is for presence, not for the value: an autoCheck that was given as false is
    // written as false.
    const auto optional = [&json](std::string_view key, const auto& value, auto write) {
        json.Key(key);
        // The write lambdas return nothing while Null returns the writer; the cast to void gives
        // both branches of the conditional the same type.
        value ? write(*value) : void(json.Null());
    };
    const auto integer = [&json](long long value) { json.Integer(value); };
    const auto text = [&json](const std::string& value) { json.String(value); };
    optional("mCount", address.mCount, integer);
    optional("testCount", address.testCount, integer);
    optional("rejectText", address.rejectText, text);
    optional("mode", address.chartMode,
             [&json](ChartMode mode) { json.Integer(static_cast<int>(mode)); });
    optional("autoCheck", address.autoCheck, [&json](bool on) { json.Bool(on); });
    optional("name", address.name, text);
    json.EndObject();
    json.Key("copyLink");
    WriteText(json, LabText(CopyLinkCaption()));
    json.Key("press");
    if (address.run) {
        // A link that asks for a run without a mode gets its chart as Polygons, while "mode" in
        // the address above stays null. The press of an asked run therefore holds a chart.
        json.Written(PressJson(session, address.chartMode.value_or(ChartMode::Polygons)));
    } else {
        json.Null();
    }
    json.EndObject();
    return json.Take();
}

std::string PressJson(const LabSession& session, std::optional<ChartMode> mode) {
    JsonWriter json;
    json.BeginObject().Key("run");
    WriteRun(json, session.Texts());
    json.Key("check");
    // WriteCheck takes a pointer, so a session without a check is passed as nullptr and ends up as
    // null.
    WriteCheck(json, session.Check() ? &*session.Check() : nullptr);
    json.Key("chart");
    if (mode) {
        // The same mode picks the drawing and its captions, which keeps the legend in step with
        // the lines.
        WriteChart(json, session.Chart(*mode), *mode);
    } else {
        json.Null();
    }
    json.EndObject();
    return json.Take();
}

} // namespace orvenna
