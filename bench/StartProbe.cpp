// Starts either the Orvenna window or a bare Qt Widgets + Charts window of the same size, and
// quits as soon as it is shown: the start-up benchmark times whole processes of this program.
#include "ErrorDisplay.h"
#include "Main_Form.h"
#include "WindowFonts.h"

#include <QChartView>
#include <QTimer>

#include <cstring>
#include <memory>

int main(int argc, char* argv[]) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    orvenna::ErrorReportingApplication application(argc, argv);
    std::unique_ptr<QWidget> window;
    if (bare) {
        window = std::make_unique<QWidget>();
        window->setFixedSize(792, 546);
        auto* chart = new QChartView(window.get());
        chart->setGeometry(433, 87, 251, 266);
    } else {
        orvenna::InstallFontSubstitutes();
        window = std::make_unique<TMainForm>();
    }
    window->show();
    // The first turn of the event loop comes after the window has been exposed and painted.
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
