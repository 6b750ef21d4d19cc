#pragma once

namespace orvenna {

// The window asks for "MS Sans Serif" 8 pt, and the chart title for Arial; on Linux these come
// from their metric look-alikes, then the default sans. The window's font is also made the
// program's own, so message boxes and dialogs match the window, and no second family has to
// be looked up while the window starts.
void InstallWindowFonts();

} // namespace orvenna
