#pragma once

#include "lab/sheet/LabSheet.h"

#include <optional>
#include <string>

namespace orvenna {

// The lab sheet for the page, which lays it out in its print style: null before a run, else
// the "paper" ("A4" or "letter") and its "size" in millimetres, the "margin", the "type" sizes
// in points, the "gaps" between columns, rows and blocks in millimetres, the "title", the "rows"
// (each its "columns", each its "percent" and "blocks", each its "id", "heading" (a text or null)
// and "items"), the "fingerprint", the "documentTitle" and the "author". An item is one member:
// "paragraph" (a text), "fields" (each its "caption", "value" and "colour" or null), "table"
// ("caption", "cells", "headingRows", "headingColumns") or "chart" ("title", "legend", the axes "x"
// and "y" and the points of "theoretical" and "empirical"). With it always: the tab's "title", the
// "nameCaption" and "groupCaption" of its fields and the "status" shown while there is no sheet.
std::string SheetJson(const std::optional<LabSheet>& sheet);

} // namespace orvenna
