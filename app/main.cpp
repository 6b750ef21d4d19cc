#include "app/Main_Form.h"
#include "app/startup/ErrorDisplay.h"
#include "app/startup/FontConfigWarmUp.h"
#include "app/startup/StartHeap.h"
#include "app/startup/WindowFonts.h"
#include "app/startup/WindowLanguage.h"
#include "app/startup/WindowOptions.h"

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
        Print(stdout, QStringLiteral("orvenna %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

void NameTheProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("orvenna"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVENNA_VERSION));
}

// The arguments as the application would give them, before there is one.
QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

bool OpensTheWindow(
    const std::variant<orvenna::WindowOptions, orvenna::WindowOptionsError>& parsed) {
    const auto* options = std::get_if<orvenna::WindowOptions>(&parsed);
    return options != nullptr && !options->help && !options->version;
}

} // namespace

int main(int argc, char* argv[]) {
    // --help, --version and a refused option need no window, and so neither a display nor the
    // window's start: they are answered before the window's application is made, with Qt's own
    // options (-platform, -style and the like) left to Qt.
    std::variant<orvenna::WindowOptions, orvenna::WindowOptionsError> parsed =
        orvenna::ParseWindowOptions(orvenna::WithoutQtOptions(ArgumentsOf(argc, argv)));
    if (!OpensTheWindow(parsed)) {
        const QCoreApplication application(argc, argv);
        NameTheProgram();
        return AnswerWithoutAWindow(parsed).value_or(0);
    }
    orvenna::FontConfigWarmUp fontConfig;
    orvenna::ErrorReportingApplication application(argc, argv);
    NameTheProgram();
    // Lets the desktop match the window to its launcher entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvenna.Orvenna"));

    // What the application left of the arguments is what counts: were Qt to take fewer of them
    // than were left out above, the rest is refused now.
    parsed = orvenna::ParseWindowOptions(QApplication::arguments());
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
        window.SetVariant(options.mCount, options.testCount);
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
