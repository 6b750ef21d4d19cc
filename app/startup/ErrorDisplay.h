#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

namespace orvenna {

// Shows an exception that escaped a handler or start-up: a modal error box with its message
// under the application's title. Tests replace the box to see what would be shown.
using ErrorBox = std::function<void(const QString& message)>;
void SetErrorBox(ErrorBox box);
void ShowException(std::exception_ptr error);

// Runs `handler` and shows any exception it throws, so that none crosses Qt's event code and
// the window stays usable; what the handler changed before the throw stays.
template <typename Handler> void RunShowingErrors(Handler&& handler) {
    try {
        handler();
    } catch (...) {
        ShowException(std::current_exception());
    }
}

// The last line of defence for anything thrown from an event outside the window's handlers.
class ErrorReportingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace orvenna
