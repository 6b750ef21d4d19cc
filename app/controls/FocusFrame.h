#pragma once

class QWidget;

namespace orvenna {

// Draws a frame in the highlight colour, one logical pixel wide, inside a control that has the
// keyboard focus but shows none of its own: a read-only box without a border shows no cursor,
// and the chart shows nothing at all. The frame is drawn on `paintedOn` (the chart's viewport,
// which covers the chart), while `focusTaker` has the focus. Without the focus nothing changes.
void ShowFocusFrame(QWidget* focusTaker, QWidget* paintedOn);
inline void ShowFocusFrame(QWidget* widget) {
    ShowFocusFrame(widget, widget);
}

} // namespace orvenna
