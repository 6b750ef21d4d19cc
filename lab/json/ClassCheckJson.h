#pragma once

#include "lab/classcheck/ClassCheck.h"

#include <string>
#include <string_view>

namespace orvenna {

// A class's check for the page: the columns' "keys" as orvenna-report names them and their
// "headings" (texts), "rows" (each with the "file" name, its
// "kind" as ClassKindName words it, the "line" it names or null, and the "cells" in the
// headings' order, each a list of texts shown one after another) and the "summary" text.
std::string ClassCheckJson(const ClassCheck& check);

// An assignment list refused: {"refused": true, "message": text}; or {"refused": false}.
std::string AssignmentListJson(std::string_view fileName, const AssignmentListError* error);

} // namespace orvenna
