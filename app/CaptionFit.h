#pragma once

class QWidget;

namespace orvenna {

// Captioned controls (labels, radio buttons, check boxes) size themselves to their caption. A
// control grows rightwards while it stays inside its parent and clear of the controls to its
// right; a caption that still would not fit is drawn in a slightly smaller font, so no caption
// is ever cut or drawn over another control. Pictures are left as they are.
void FitToCaption(QWidget* control);

} // namespace orvenna
