#pragma once

#include <QString>

namespace orvenna {

// The window asks for "MS Sans Serif" 8 pt, and the chart title for Arial; on Linux these come
// from their metric look-alikes, then the default sans. The window's font is also made the
// program's own, so message boxes and dialogs match the window, and no second family has to
// be looked up while the window starts.
void InstallWindowFonts();

// The families installed in their place, once InstallWindowFonts has looked: a font asking
// for a family that is not installed makes Qt rank every font on the system for it, once for
// each script and style drawn, which would be most of the window's start.
QString WindowFontFamily();
QString TitleFontFamily();

} // namespace orvenna
