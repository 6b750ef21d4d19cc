/*
 * Fits a text into a line edit by shrinking the font. SetBoxText stores the box's first font in a
 * dynamic property and starts from it for each new text, so a short text after a long one returns
 * to full size.
 */
#include "TextFit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QVariant>

namespace orvenna {
namespace {

constexpr double kSmallestPointSize = 6.0;
constexpr double kPointStep = 0.25;
const char* const kLayoutFont = "orvennaLayoutFont";

} // namespace

QFont FontThatFits(const QFont& font, const QString& text, int width) {
    QFont fitted = font;
    // From 8 points, eight steps at most reach 6.0, where the loop ends even if the text is still
    // too wide. A font sized in pixels reports -1 points and comes back unchanged.
    while (QFontMetrics(fitted).horizontalAdvance(text) > width &&
           fitted.pointSizeF() > kSmallestPointSize) {
        fitted.setPointSizeF(fitted.pointSizeF() - kPointStep);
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
    // setText leaves the cursor at the end, which would scroll a text still too wide to its tail.
    box->setCursorPosition(0);
}

} // namespace orvenna
