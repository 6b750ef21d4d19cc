// Renders the window after one run into a PNG file, for the README and for looking at changes
// without a display: orvenna_screenshot FILE.png (QT_SCALE_FACTOR=2 for a high-DPI picture).
#include "ErrorDisplay.h"
#include "Main_Form.h"
#include "WindowFonts.h"

#include <QPixmap>
#include <QTest>
#include <QToolButton>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvenna_screenshot FILE.png\n");
        return 2;
    }
    orvenna::ErrorReportingApplication application(argc, argv);
    orvenna::InstallWindowFonts();
    TMainForm window;
    window.SetMessageSeam([](const QString& text) {
        std::fprintf(stderr, "message: %s\n", text.toUtf8().constData());
    });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    window.findChild<QToolButton*>(QStringLiteral("spbtnExpRun"))->click();
    QTest::qWait(50);
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
