#pragma once

namespace orvenna {

// The window asks for "MS Sans Serif" 8 pt, and the chart title for Arial; on Linux these come
// from their metric look-alikes, then the default sans.
void InstallFontSubstitutes();

} // namespace orvenna
