/*
 * Answers an attempt to open a saved report with one JSON object. OpeningJson branches on the
 * verdict: a fault goes to Refused, which UnreadableJson uses too, while an opened report is
 * written with its settings from the report and its run and check from the session. The session
 * must therefore have taken the report in before the call.
 */
#include "lab/json/OpeningJson.h"

#include "lab/json/LabJson.h"
#include "lab/texts/OpeningMessages.h"

namespace orvenna {
namespace {

std::string Refused(const LabText& message) {
    JsonWriter json;
    json.BeginObject().Key("opened").Bool(false);
    // The single message still goes into an array, so "messages" has the same form for refused and
    // opened files.
    WriteTexts(json, "messages", {message});
    json.EndObject();
    return json.Take();
}

} // namespace

std::string OpeningJson(std::string_view fileName, const ReportVerdict& verdict,
                        const LabSession& session) {
    if (const auto* fault = std::get_if<NotAReport>(&verdict)) {
        return Refused(NotAReportMessage(fileName, *fault));
    }
    const OpenedReport& report = std::get<OpenedReport>(verdict);
    const ReportContents& contents = report.contents;
    const auto& check = session.Check();
    JsonWriter json;
    json.BeginObject().Key("opened").Bool(true);
    json.Key("mCount").Integer(contents.mCount).Key("testCount").Integer(contents.testCount);
    json.Key("rejectText");
    if (contents.rejectText) {
        json.String(*contents.rejectText);
    } else {
        json.Null();
    }
    json.Key("run");
    WriteRun(json, session.Texts());
    json.Key("check");
    WriteCheck(json, check ? &*check : nullptr);
    WriteTexts(json, "messages", OpenedReportRemarks(report));
    json.EndObject();
    return json.Take();
}

std::string UnreadableJson(std::string_view fileName, std::string_view reason) {
    return Refused(UnreadableFileMessage(fileName, reason));
}

} // namespace orvenna
