#include "CaptionFit.h"

#include <QLabel>
#include <QVariant>

#include <algorithm>

namespace orvenna {
namespace {

const char* const kLayoutFont = "orvennaLayoutFont";
constexpr double kSmallestPointSize = 6.0;
constexpr double kPointStep = 0.25;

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

} // namespace

void FitToCaption(QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->pixmap().isNull()) {
        return;
    }
    // Each fit starts again from the font of the layout, so a shorter caption gets it back.
    if (!control->property(kLayoutFont).isValid()) {
        control->setProperty(kLayoutFont, control->font());
    }
    QFont font = control->property(kLayoutFont).value<QFont>();
    control->setFont(font);
    const int available = RightLimit(control) - control->x();
    while (control->sizeHint().width() > available && font.pointSizeF() > kSmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - kPointStep);
        control->setFont(font);
    }
    control->resize(std::min(control->sizeHint().width(), available),
                    std::max(control->height(), control->sizeHint().height()));
}

} // namespace orvenna
