// Starts the Orvenna window, or a bare Qt Widgets + Charts window of the same size ("bare"),
// or the same bare window with one caption ("bare-text"), says "shown" and quits as soon as
// it is shown: the start-up benchmark times processes of this program up to that line and to
// their end. The captioned window shows what any window pays for loading the font database,
// which the bare one never does.
#include "ErrorDisplay.h"
#include "Main_Form.h"
#include "StartHeap.h"
#include "WindowFonts.h"

#include <QChartView>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <string_view>

int main(int argc, char* argv[]) {
    const std::string_view kind = argc > 1 ? argv[1] : "orvenna";
    orvenna::ErrorReportingApplication application(argc, argv);
    std::unique_ptr<QWidget> window;
    if (kind == "bare" || kind == "bare-text") {
        window = std::make_unique<QWidget>();
        window->setFixedSize(792, 546);
        auto* chart = new QChartView(window.get());
        chart->setGeometry(433, 87, 251, 266);
        if (kind == "bare-text") {
            auto* caption = new QLabel(QStringLiteral("Параметры:"), window.get());
            caption->move(288, 0);
        }
    } else {
        orvenna::PrepareHeapForTheWindow();
        orvenna::InstallWindowFonts();
        window = std::make_unique<TMainForm>();
    }
    window->show();
    // The first turn of the event loop comes after the window has been exposed and painted:
    // the benchmark times the start to the line said then, and the program's end after it.
    QTimer::singleShot(0, &application, [] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
