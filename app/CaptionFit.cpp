#include "CaptionFit.h"

#include "TextFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

#include <algorithm>

namespace orvenna {
namespace {

const char* const kLayoutFont = "orvennaLayoutFont";

// The x where the control must end: its parent's inner edge or the nearest control to its
// right on the same line.
int RightLimit(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    int limit = parent->contentsRect().right() + 1;
    const QRect own = control->geometry();
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (sibling == nullptr || sibling == control || sibling->isHidden()) {
            continue;
        }
        const QRect other = sibling->geometry();
        const bool sameLine = other.top() < own.bottom() && own.top() < other.bottom();
        if (sameLine && other.left() > own.left()) {
            limit = std::min(limit, other.left());
        }
    }
    return limit;
}

QString CaptionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        return button->text();
    }
    return {};
}

} // namespace

void FitToCaption(QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control);
        label && !label->pixmap().isNull()) {
        return;
    }
    // Each fit starts again from the font of the layout, so a shorter caption gets it back.
    if (!control->property(kLayoutFont).isValid()) {
        control->setProperty(kLayoutFont, control->font());
    }
    const QFont layoutFont = control->property(kLayoutFont).value<QFont>();
    // A font set again, even the same, makes the control forget its measures.
    if (control->font() != layoutFont) {
        control->setFont(layoutFont);
    }
    const int available = RightLimit(control) - control->x();
    // Most captions fit as laid out, which the control's own measure tells; only the others
    // are measured again for a smaller font (each text measured costs a layout of it).
    if (control->sizeHint().width() > available) {
        // Besides its text a control needs room for its indicator and margins; that room does
        // not change with a slightly smaller font.
        const QString caption = CaptionOf(control);
        const int captionWidth = QFontMetrics(layoutFont).horizontalAdvance(caption);
        const int room = control->sizeHint().width() - captionWidth;
        const auto widthIn = [&](const QFont& candidate) {
            if (candidate == layoutFont) {
                return captionWidth;
            }
            return QFontMetrics(candidate).horizontalAdvance(caption);
        };
        const QFont fitted = FontThatFits(layoutFont, available - room, widthIn);
        if (fitted != layoutFont) {
            control->setFont(fitted);
        }
    }
    control->resize(std::min(control->sizeHint().width(), available),
                    std::max(control->height(), control->sizeHint().height()));
}

} // namespace orvenna
