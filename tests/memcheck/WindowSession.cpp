// One whole window session for memory checkers: start, run, check, save, close.
#include "app/Main_Form.h"
#include "app/startup/ErrorDisplay.h"
#include "app/startup/WindowFonts.h"
#include "tests/app/RecordingDialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Qt reads this variable while the application object is built, so it must be set first; with
    // it the session needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    orvenna::ErrorReportingApplication application(argc, argv);
    orvenna::InstallWindowFonts();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("session.ORV"));
    int failures = 0;
    {
        // The window lives only in this block, so it is destroyed before the file is read back and
        // while the application object still exists.
        TMainForm window(nullptr, 1u);
        orvenna::testing_support::RecordingDialogs& dialogs =
            orvenna::testing_support::RecordDialogsOf(window);
        // A message shown during the session makes the final check fail, even if the file was
        // written.
        dialogs.onMessage = [&](const QString&) { ++failures; };
        dialogs.reportSaveName = [&] { return path; };
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            return 1;
        }
        for (const char* button : {"spbtnExpRun", "spbtnChkDistr", "spbtnSavDat"}) {
            window.findChild<QToolButton*>(QString::fromLatin1(button))->click();
        }
        window.close();
    }
    QFile saved(path);
    // The file is opened without QIODevice::Text, so its "\r\n" pairs arrive unchanged and can be
    // counted.
    if (failures != 0 || !saved.open(QIODevice::ReadOnly) || saved.readAll().count("\r\n") != 34) {
        std::fprintf(stderr, "the session did not save its report\n");
        return 1;
    }
    std::printf("session: run, check and save done\n");
    return 0;
}
