// Renders the window after one run into a PNG file, for the README and for looking at changes
// without a display: orvenna_screenshot FILE.png [SEED [LANG [VIEW]]] (QT_SCALE_FACTOR=2 for
// a high-DPI picture). The seed, 33 unless given, makes the same picture every time; the
// language is ru or en, by default the desktop's as the program chooses it. VIEW "details" or
// "help" pictures the second window at that tab instead of the main one.
#include "CommandValues.h"
#include "ErrorDisplay.h"
#include "Main_Form.h"
#include "PrintedDialogs.h"
#include "WindowFonts.h"
#include "WindowLanguage.h"

#include <QLocale>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

#include <cstdio>
#include <memory>
#include <string_view>

int main(int argc, char* argv[]) {
    const auto seed = orvenna::ReadSeedOption("SEED", argc >= 3 ? argv[2] : "33");
    const std::optional<orvenna::Language> asked =
        argc >= 4 ? orvenna::LanguageNamed(QString::fromLocal8Bit(argv[3])) : std::nullopt;
    const std::string_view view = argc >= 5 ? argv[4] : "main";
    if (argc < 2 || argc > 5 || std::holds_alternative<orvenna::ValueError>(seed) ||
        (argc >= 4 && !asked) || (view != "main" && view != "details" && view != "help")) {
        std::fprintf(stderr,
                     "usage: orvenna_screenshot FILE.png [SEED [ru|en [main|details|help]]]\n");
        return 2;
    }
    orvenna::ErrorReportingApplication application(argc, argv);
    orvenna::InstallWindowFonts();
    const orvenna::WindowLanguage language(
        asked.value_or(orvenna::PreferredLanguage(QLocale::system().uiLanguages())));
    TMainForm window(nullptr, std::get<std::uint32_t>(seed));
    window.SetDialogs(std::make_unique<orvenna::PrintedDialogs>());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window was not shown\n");
        return 1;
    }
    window.findChild<QToolButton*>(QStringLiteral("spbtnExpRun"))->click();
    QWidget* pictured = &window;
    if (view != "main") {
        window.Views().Open(view == "help" ? orvenna::LabViews::Tab::Help
                                           : orvenna::LabViews::Tab::Details);
        pictured = window.Views().Views();
        // Tall enough for the whole of the check in detail, chart included.
        pictured->resize(pictured->width(), 1180);
        if (!QTest::qWaitForWindowExposed(pictured)) {
            std::fprintf(stderr, "the second window was not shown\n");
            return 1;
        }
    }
    QTest::qWait(50);
    if (!pictured->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
