#include "ErrorDisplay.h"
#include "FontConfigWarmUp.h"
#include "Main_Form.h"
#include "StartHeap.h"
#include "WindowFonts.h"
#include "WindowLanguage.h"
#include "WindowOptions.h"

#include <QLocale>

#include <cstdio>
#include <exception>
#include <optional>
#include <variant>

namespace {

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// A refused option, --help and --version are answered on the terminal, with the program's exit
// status; anything else opens the window.
std::optional<int> AnswerWithoutAWindow(
    const std::variant<orvenna::WindowOptions, orvenna::WindowOptionsError>& parsed) {
    if (const auto* error = std::get_if<orvenna::WindowOptionsError>(&parsed)) {
        Print(stderr, QStringLiteral("orvenna: %1\n").arg(error->message));
        return 2;
    }
    const auto& options = std::get<orvenna::WindowOptions>(parsed);
    if (options.help) {
        Print(stdout, orvenna::WindowUsage());
        return 0;
    }
    if (options.version) {
        Print(stdout, QStringLiteral("orvenna %1\n").arg(QApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    orvenna::FontConfigWarmUp fontConfig;
    orvenna::ErrorReportingApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("orvenna"));
    QApplication::setApplicationVersion(QStringLiteral(ORVENNA_VERSION));
    // Lets the desktop match the window to its launcher entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvenna.Orvenna"));

    const auto parsed = orvenna::ParseWindowOptions(QApplication::arguments());
    if (const std::optional<int> status = AnswerWithoutAWindow(parsed)) {
        // Qt frees the font configuration with the application: it must be read by then, or
        // what the reading made would outlive it.
        fontConfig.Wait();
        return *status;
    }
    const auto& options = std::get<orvenna::WindowOptions>(parsed);

    orvenna::PrepareHeapForTheWindow();
    fontConfig.Wait();
    orvenna::InstallWindowFonts();
    const orvenna::WindowLanguage language(
        options.language.value_or(orvenna::PreferredLanguage(QLocale::system().uiLanguages())));
    try {
        TMainForm window(nullptr, options.seed);
        window.show();
        // `orvenna FILE`, as a file manager starts it for a report, opens that report.
        if (options.file) {
            orvenna::RunShowingErrors([&] { window.OpenReport(*options.file); });
        }
        return QApplication::exec();
    } catch (...) {
        // A failure while starting is shown like any other, then the program ends normally.
        orvenna::ShowException(std::current_exception());
    }
    return 0;
}
