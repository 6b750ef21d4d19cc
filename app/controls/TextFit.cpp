#include "app/controls/TextFit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace orvenna {
namespace {

constexpr double kSmallestPointSize = 6.0;
constexpr double kPointStep = 0.25;
const char* const kLayoutFont = "orvennaLayoutFont";

} // namespace

QFont FontThatFits(const QFont& font, const QString& text, int width) {
    return FontThatFits(font, width, [&text](const QFont& candidate) {
        return QFontMetrics(candidate).horizontalAdvance(text);
    });
}

QFont FontThatFits(const QFont& font, int width, const std::function<int(const QFont&)>& widthIn) {
    int needed = widthIn(font);
    if (needed <= width || needed <= 0) {
        return font;
    }
    // Widths grow in proportion to the size: start from the proportional size, on the grid of
    // quarter points, and step down from there. Every size tried costs a font of its own.
    QFont fitted = font;
    const double estimate = font.pointSizeF() * width / needed;
    fitted.setPointSizeF(
        std::max(kSmallestPointSize, std::floor(estimate / kPointStep) * kPointStep));
    needed = widthIn(fitted);
    while (needed > width && fitted.pointSizeF() > kSmallestPointSize) {
        fitted.setPointSizeF(fitted.pointSizeF() - kPointStep);
        needed = widthIn(fitted);
    }
    return fitted;
}

int TextWidthOf(const QLineEdit* box) {
    // QLineEdit keeps two pixels on each side of its text inside the contents rectangle.
    constexpr int kLineEditSideMargin = 2;
    const QMargins margins = box->textMargins();
    return box->contentsRect().width() - margins.left() - margins.right() -
           2 * kLineEditSideMargin - 1;
}

void SetBoxText(QLineEdit* box, const QString& text) {
    if (!box->property(kLayoutFont).isValid()) {
        box->setProperty(kLayoutFont, box->font());
    }
    box->setFont(FontThatFits(box->property(kLayoutFont).value<QFont>(), text, TextWidthOf(box)));
    box->setText(text);
    box->setCursorPosition(0);
}

} // namespace orvenna
