#include "app/controls/SoftBevelEdit.h"

#include <QPainter>

namespace orvenna {

void SoftBevelEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    // One logical pixel on each of the two edges, so the lines keep their weight at any scale.
    const QColor bevel(0xA0, 0xA0, 0xA0);
    QPainter painter(this);
    painter.fillRect(QRect(width() - 1, 0, 1, height()), bevel);
    painter.fillRect(QRect(0, height() - 1, width(), 1), bevel);
}

} // namespace orvenna
