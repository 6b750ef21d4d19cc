/*
 * Turns an exception into a message and passes it to the current error box, one replaceable
 * function shared by the whole program. Exceptions that escape event handling arrive through
 * notify().
 */
#include "app/startup/ErrorDisplay.h"

#include <QMessageBox>

#include <stdexcept>

namespace orvenna {
namespace {

void ShowModalErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message,
                    QMessageBox::Ok);
    box.exec();
}

// The static is made on first use, so the box can be replaced at any time.
ErrorBox& CurrentErrorBox() {
    static ErrorBox box = ShowModalErrorBox;
    return box;
}

QString MessageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return QString::fromUtf8(known.what());
    } catch (...) {
        // Something that is not an exception class carries no message: the box stays empty.
        return {};
    }
}

} // namespace

void SetErrorBox(ErrorBox box) {
    // An empty function brings the modal box back.
    CurrentErrorBox() = box ? std::move(box) : ShowModalErrorBox;
}

void ShowException(std::exception_ptr error) {
    CurrentErrorBox()(MessageOf(error));
}

bool ErrorReportingApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
        // The event counts as unhandled, and the event loop goes on.
        return false;
    }
}

} // namespace orvenna
