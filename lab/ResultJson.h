#pragma once

#include "LabSession.h"

#include <string>
#include <string_view>

namespace orvenna {

// The last run of a session, and its check taken apart when one was made, as one JSON object
// for scripts (orvenna-report --json): documented keys, numbers as the nearest double in
// the shortest form that reads back as it. `rejectText` is the text of a as typed.
std::string ResultJson(const LabSession& session, std::string_view rejectText);

// The same object written into a JSON being built, for bigger objects that hold a run.
class JsonWriter;
void WriteResult(JsonWriter& json, const LabSession& session, std::string_view rejectText);

} // namespace orvenna
