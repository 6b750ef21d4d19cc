#include "app/controls/CaptionFit.h"

#include "app/controls/TextFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QTextDocument>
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

// The size the control asks for with its caption in its current font.
QSize CaptionedSize(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (const std::optional<QSize> size = PlainLabelSizeHint(label)) {
            return *size;
        }
    }
    return control->sizeHint();
}

} // namespace

std::optional<QSize> PlainLabelSizeHint(const QLabel* label) {
    label->ensurePolished();
    const QString text = label->text();
    const bool plain = label->textFormat() == Qt::PlainText ||
                       (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    const bool selectable = (label->textInteractionFlags() &
                             (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) != 0;
    // Anything but one plain line with no mnemonic and no least width is left to the label, and
    // so is no text at all, which the label sizes by rules of its own.
    if (text.isEmpty() || !plain || selectable || label->wordWrap() || !label->pixmap().isNull() ||
        text.contains(QLatin1Char('&')) || label->minimumWidth() > 0) {
        return std::nullopt;
    }
    // The label's own measure, without the two more it takes for its minimum size.
    const QFontMetrics metrics = label->fontMetrics();
    const int align = QStyle::visualAlignment(
        text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, label->alignment());
    int widthExtra = 2 * label->margin();
    int heightExtra = widthExtra;
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() != 0) {
        indent = metrics.horizontalAdvance(QLatin1Char('x')) - 2 * label->margin();
    }
    if (indent > 0) {
        if ((align & Qt::AlignLeft) != 0 || (align & Qt::AlignRight) != 0) {
            widthExtra += indent;
        }
        if ((align & Qt::AlignTop) != 0 || (align & Qt::AlignBottom) != 0) {
            heightExtra += indent;
        }
    }
    const QMargins margins = label->contentsMargins();
    const int marginsWidth = margins.left() + margins.right();
    constexpr int kRoom = 2000;
    const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const QRect bounds =
        metrics.boundingRect(0, 0, kRoom - widthExtra - marginsWidth, kRoom, flags, text);
    const QSize size(bounds.width() + widthExtra + marginsWidth,
                     bounds.height() + heightExtra + margins.top() + margins.bottom());
    return size.expandedTo(label->minimumSize());
}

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
    QSize captioned = CaptionedSize(control);
    if (captioned.width() > available) {
        // Besides its text a control needs room for its indicator and margins; that room does
        // not change with a slightly smaller font.
        const QString caption = CaptionOf(control);
        const int captionWidth = QFontMetrics(layoutFont).horizontalAdvance(caption);
        const int room = captioned.width() - captionWidth;
        const auto widthIn = [&](const QFont& candidate) {
            if (candidate == layoutFont) {
                return captionWidth;
            }
            return QFontMetrics(candidate).horizontalAdvance(caption);
        };
        const QFont fitted = FontThatFits(layoutFont, available - room, widthIn);
        if (fitted != layoutFont) {
            control->setFont(fitted);
            captioned = CaptionedSize(control);
        }
    }
    control->resize(std::min(captioned.width(), available),
                    std::max(control->height(), captioned.height()));
}

} // namespace orvenna
