// Starts the Orvenna window, or a bare Qt Widgets + Charts window of the same size ("bare"),
// or the same bare window with one caption ("bare-text"), says "shown" as soon as it is shown,
// "painted" once it is painted, and quits: the start-up benchmark times processes of this
// program up to those lines and to their end. The captioned window shows what any window pays for
// loading the font database, which the bare one never does.
#include "app/Main_Form.h"
#include "app/startup/ErrorDisplay.h"
#include "app/startup/FontConfigWarmUp.h"
#include "app/startup/StartHeap.h"
#include "app/startup/WindowFonts.h"

#include <QChartView>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

int main(int argc, char* argv[]) {
    const std::string_view kind = argc > 1 ? argv[1] : "orvenna";
    const bool bare = kind == "bare" || kind == "bare-text";
    // Orvenna's window starts as its program does; a bare window as any Qt program.
    std::optional<orvenna::FontConfigWarmUp> fontConfig;
    if (!bare) {
        fontConfig.emplace();
    }
    orvenna::ErrorReportingApplication application(argc, argv);
    std::unique_ptr<QWidget> window;
    if (bare) {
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
        fontConfig->Wait();
        orvenna::InstallWindowFonts();
        window = std::make_unique<TMainForm>();
    }
    window->show();
    // The first turn of the event loop comes once the window is shown, laid out and exposed,
    // but before Qt paints it here: the benchmark times the start to the line said then. The
    // window is then painted whole, as its first paint on a screen would, and a second line
    // says so; the benchmark times that too, and the program's end.
    const auto say = [](const char* line) {
        std::fputs(line, stdout);
        std::fflush(stdout);
    };
    QTimer::singleShot(0, &application, [&window, say] {
        say("shown\n");
        window->grab();
        say("painted\n");
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
