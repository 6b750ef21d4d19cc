/*
 * Paints a line edit as usual, then draws grey lines over its right and bottom edges.
 */
#include "SoftBevelEdit.h"

#include <QPainter>

namespace orvenna {

void SoftBevelEdit::paintEvent(QPaintEvent* event) {
    // The base class paints first; otherwise it would cover the lines.
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(0xA0, 0xA0, 0xA0));
    const QRect box = rect();
    painter.drawLine(box.topRight(), box.bottomRight());
    painter.drawLine(box.bottomLeft(), box.bottomRight());
}

} // namespace orvenna
