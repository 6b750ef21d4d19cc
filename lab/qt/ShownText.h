#pragma once

#include "lab/texts/LabText.h"

#include <QString>

#include <string_view>

namespace orvenna {

// A text of the lab as the window shows it: its source looked up in the loaded translations
// (scope "Lab"), and its arguments filled in, each shown the same way.
QString Shown(const LabText& text);
QString Shown(std::string_view source);

// UTF-8 text as the window shows it, untranslated.
QString Utf8(std::string_view text);

} // namespace orvenna
