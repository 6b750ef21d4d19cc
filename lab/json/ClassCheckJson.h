#pragma once

#include "lab/classcheck/ClassCheck.h"

#include <string>
#include <string_view>

namespace orvenna {

// A class's check for the page: "headings" (texts), "rows" (each with the "file" name, its
// "kind" — consistent, edited, differs, notReport, unreadable or missing — the "line" it names
// or null, and the "cells" as texts in the headings' order) and the "summary" text.
std::string ClassCheckJson(const ClassCheck& check);

// An assignment list refused: {"refused": true, "message": text}; or {"refused": false}.
std::string AssignmentListJson(std::string_view fileName, const AssignmentListError* error);

} // namespace orvenna
