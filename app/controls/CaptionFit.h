#pragma once

#include <QSize>

#include <optional>

class QLabel;
class QWidget;

namespace orvenna {

// Captioned controls (labels, radio buttons, check boxes) size themselves to their caption. A
// control grows rightwards while it stays inside its parent and clear of the controls to its
// right; a caption that still would not fit is drawn in a slightly smaller font, so no caption
// is ever cut or drawn over another control. Pictures are left as they are.
void FitToCaption(QWidget* control);

// A label's own size hint for a caption of one plain line, from one measure of its text: the
// label's sizeHint() measures it three times, for its minimum size too, which a window laid out
// by hand never asks for. Nothing for any other label.
std::optional<QSize> PlainLabelSizeHint(const QLabel* label);

} // namespace orvenna
