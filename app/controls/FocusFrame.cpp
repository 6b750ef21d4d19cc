/*
 * Adds a focus frame to a control from outside, through an event filter owned by the widget that
 * takes the focus. Focus changes request a repaint of the painted widget. Its next paint event
 * then gets the frame, if the focus is still there.
 */
#include "app/controls/FocusFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace orvenna {
namespace {

class FocusFramePainter : public QObject {
public:
    FocusFramePainter(QWidget* focusTaker, QWidget* paintedOn)
        : QObject(focusTaker), focusTaker_(focusTaker), paintedOn_(paintedOn) {
        focusTaker->installEventFilter(this);
        if (paintedOn != focusTaker) {
            paintedOn->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (paintedOn_.isNull()) {
            return false;
        }
        if (watched == focusTaker_ &&
            (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
            paintedOn_->update();
        }
        if (watched != paintedOn_ || event->type() != QEvent::Paint || painting_ ||
            !focusTaker_->hasFocus()) {
            return false;
        }
        // The control paints itself first, through every filter it has, then the frame goes
        // over it.
        painting_ = true;
        // Comes back through this filter, where painting_ lets it pass instead of recursing.
        QCoreApplication::sendEvent(watched, event);
        painting_ = false;
        QPainter painter(paintedOn_);
        painter.setPen(QPen(paintedOn_->palette().color(QPalette::Highlight), 1));
        painter.setBrush(Qt::NoBrush);
        // Half a pixel inward, the pen fills whole pixels: a width of 100 runs from 0.5 to 99.5.
        painter.drawRect(QRectF(paintedOn_->rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        // The original event stops here, or the control would paint over the frame.
        return true;
    }

private:
    QWidget* focusTaker_;
    QPointer<QWidget> paintedOn_;
    bool painting_ = false;
};

} // namespace

void ShowFocusFrame(QWidget* focusTaker, QWidget* paintedOn) {
    new FocusFramePainter(focusTaker, paintedOn);
}

} // namespace orvenna
