#include "ErrorDisplay.h"
#include "Main_Form.h"
#include "WindowFonts.h"

#include <QStringList>

#include <exception>

int main(int argc, char* argv[]) {
    orvenna::ErrorReportingApplication application(argc, argv);
    orvenna::InstallWindowFonts();
    // Lets the desktop match the window to its launcher entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvenna.Orvenna"));
    try {
        TMainForm window;
        MainForm = &window;
        window.show();
        // `orvenna FILE`, as a file manager starts it for a report, opens that report.
        const QStringList arguments = QApplication::arguments();
        if (arguments.size() > 1) {
            orvenna::RunShowingErrors([&] { window.OpenReport(arguments.at(1)); });
        }
        const int status = QApplication::exec();
        MainForm = nullptr;
        return status;
    } catch (...) {
        // A failure while starting is shown like any other, then the program ends normally.
        MainForm = nullptr;
        orvenna::ShowException(std::current_exception());
    }
    return 0;
}
