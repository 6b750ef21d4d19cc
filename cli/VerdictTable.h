#pragma once

#include "lab/classcheck/ClassCheck.h"

#include <string>

namespace orvenna {

// The class's verdicts as a table for a spreadsheet or a program: a row per file with its
// verdict, the line it names, M, N, a, R0, P0, the decision and the remarks, the texts the same
// as --verify's lines.

// Tab-separated, a header row first; a tab, line end or backslash inside a field is written
// \t, \n, \r or \\ so that every row stays one line of as many fields as the header.
std::string VerdictTsv(const ClassCheck& check);

// {"reports": [...], "summary": {...}}; a value the row has not is null.
std::string VerdictJson(const ClassCheck& check);

} // namespace orvenna
