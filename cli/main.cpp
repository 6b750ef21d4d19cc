// orvenna-report: one run, its chi-square check and its report, as the window makes them,
// without the window; or the check of saved reports.

#include "cli/LocaleSeparator.h"
#include "cli/ReportOptions.h"
#include "cli/SheetFile.h"
#include "lab/classcheck/AssignmentList.h"
#include "lab/classcheck/Assignments.h"
#include "lab/classcheck/ClassCheck.h"
#include "lab/classcheck/ClassCheckTexts.h"
#include "lab/classcheck/ClassTable.h"
#include "lab/json/ResultJson.h"
#include "lab/power/PowerExperiment.h"
#include "lab/qt/ClassFiles.h"
#include "lab/qt/LabTranslation.h"
#include "lab/qt/ShownText.h"
#include "lab/session/DrawReplay.h"
#include "lab/session/LabSession.h"
#include "lab/session/RepeatedExperiment.h"
#include "lab/texts/LabCaptions.h"
#include "lab/texts/OpeningMessages.h"
#include "report/ReportFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QtGlobal>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

QtMessageHandler& QtsOwnHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

// Where the locale's character encoding is not UTF-8 (LANG=C, say), newer Qt warns on standard
// error and takes C.UTF-8's encoding instead, which suits the program: its standard error
// carries the program's own messages only, so that warning is left out, and one more below.
void LeaveOutTheLocaleWarning(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("Detected locale \""))) {
        return;
    }
    // Qt Gui, started for a lab sheet, would say where it keeps files of a session the program
    // does not have: nothing the user asked about.
    if (type == QtWarningMsg &&
        message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
        return;
    }
    if (QtsOwnHandler() != nullptr) {
        QtsOwnHandler()(type, context, message);
    } else {
        std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
    }
}

// The program speaks English: the lab's texts in their English translation.
std::string English(const orvenna::LabText& text) {
    return orvenna::Shown(text).toStdString();
}

constexpr int kDone = 0;
constexpr int kNotWritten = 1;
constexpr int kBadArguments = 2;

// --verify's status when its verdicts could not be written: as for a file that is no report.
constexpr int kNotAReport = 2;

void PrintLine(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
}

bool WriteAll(std::FILE* stream, std::string_view bytes) {
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    return std::fflush(stream) == 0 && written;
}

std::uint32_t SecondsOfTheClock() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

int Report(const orvenna::ReportOptions& options) {
    const std::string separator = options.separator.value_or(orvenna::LocaleDecimalSeparator());
    const std::string rejectText =
        options.rejectText.value_or(orvenna::DefaultRejectText(separator));

    orvenna::LabSession start(options.seed.value_or(SecondsOfTheClock()));
    // A single run is a repeat of one: the same run, the same generator.
    orvenna::RepeatedExperiment repeat(
        start, {options.repeat.value_or(1),
                {options.mCount, options.testCount, rejectText, separator, options.check}});
    repeat.Advance(repeat.Total());
    const orvenna::LabSession& session = repeat.Finished();
    // The power's runs start where the first run began and leave the run and its report alone.
    std::optional<orvenna::PowerStudyResult> power;
    if (options.trueMCount) {
        orvenna::PowerStudy study(orvenna::PowerStart(start),
                                  {options.mCount, *options.trueMCount, options.testCount,
                                   options.repeat.value_or(1), rejectText, separator});
        while (!study.Advance(repeat.Total())) {
        }
        power = study.Result();
    }
    if (options.check) {
        const auto& check = session.Check();
        // The window shows this in a box and goes on; so does the report here.
        if (check && !check->message.empty()) {
            PrintLine(stderr, English({check->message}));
        }
    }
    const std::string report = *session.ReportBytes();
    // The sheet shows the fingerprint of these report bytes, wherever they are written.
    if (options.sheetPath && !orvenna::WriteSheetFile(session, options)) {
        PrintLine(stderr,
                  "orvenna-report: the lab sheet could not be written to " + *options.sheetPath);
        return kNotWritten;
    }
    if (options.draws && !WriteAll(stdout, orvenna::DrawLines(session, *options.draws))) {
        PrintLine(stderr, "orvenna-report: the draws could not be written");
        return kNotWritten;
    }

    if (options.outputPath) {
        const std::string& path = *options.outputPath;
        if (!orvenna::WriteReportFile(QFile::decodeName(path.c_str()), report)) {
            PrintLine(stderr, std::string(orvenna::kReportNotWritten) + " " + path);
            return kNotWritten;
        }
    }
    if (options.json) {
        const orvenna::PowerStudyResult* powerShown = power ? &*power : nullptr;
        const std::string json =
            options.repeat ? orvenna::RepeatJson(repeat.Summary(), session, rejectText, powerShown)
                           : orvenna::ResultJson(session, rejectText, powerShown);
        if (!WriteAll(stdout, json)) {
            PrintLine(stderr, "orvenna-report: the JSON could not be written");
            return kNotWritten;
        }
        return kDone;
    }
    if (options.outputPath) {
        return kDone;
    }
    if (!WriteAll(stdout, report)) {
        PrintLine(stderr, std::string(orvenna::kReportNotWritten) + " (standard output)");
        return kNotWritten;
    }
    return kDone;
}

// A teacher's CSV file (the list, the roster), or the message saying why it cannot be read.
std::optional<std::string> ReadClassFile(const std::string& path) {
    const auto read =
        orvenna::ReadFileUpTo(QFile::decodeName(path.c_str()), orvenna::kMaxAssignmentListBytes);
    if (const auto* error = std::get_if<orvenna::FileReadError>(&read)) {
        PrintLine(stderr, "orvenna-report: " + English(orvenna::UnreadableFileMessage(
                                                   path, error->message.toStdString())));
        return std::nullopt;
    }
    return std::get<std::string>(read);
}

// The class's variants: the list that --expect reads, with each student's link and command.
int Assign(const orvenna::ReportOptions& options) {
    const std::string& path = *options.rosterPath;
    const std::optional<std::string> bytes = ReadClassFile(path);
    if (!bytes) {
        return kBadArguments;
    }
    const auto roster = orvenna::ReadRoster(*bytes);
    if (const auto* error = std::get_if<orvenna::AssignmentListError>(&roster)) {
        PrintLine(stderr,
                  "orvenna-report: " + English(orvenna::AssignmentListMessage(path, *error)));
        return kBadArguments;
    }
    const std::string csv =
        orvenna::HandedOutCsv(orvenna::HandOut(std::get<std::vector<orvenna::StudentRow>>(roster),
                                               options.seed.value_or(SecondsOfTheClock())));
    if (options.outputPath) {
        // A file for a spreadsheet says it is UTF-8, as spreadsheets expect to be told.
        const std::string& output = *options.outputPath;
        if (!orvenna::WriteReportFile(QFile::decodeName(output.c_str()), "\xEF\xBB\xBF" + csv)) {
            PrintLine(stderr, "orvenna-report: the list could not be written to " + output);
            return kNotWritten;
        }
        return kDone;
    }
    if (!WriteAll(stdout, csv)) {
        PrintLine(stderr, "orvenna-report: the list could not be written");
        return kNotWritten;
    }
    return kDone;
}

// The reports and the list are read first, then checked together: a report is compared with
// the others of the class as well as with itself.
int Verify(const orvenna::ReportOptions& options) {
    std::optional<std::vector<orvenna::Assignment>> list;
    if (options.expectPath) {
        const std::string& path = *options.expectPath;
        const std::optional<std::string> bytes = ReadClassFile(path);
        if (!bytes) {
            return kBadArguments;
        }
        auto parsed = orvenna::ReadAssignmentList(*bytes);
        if (const auto* error = std::get_if<orvenna::AssignmentListError>(&parsed)) {
            PrintLine(stderr,
                      "orvenna-report: " + English(orvenna::AssignmentListMessage(path, *error)));
            return kBadArguments;
        }
        list = std::move(std::get<std::vector<orvenna::Assignment>>(parsed));
    }
    // A folder stands for the reports in it, by name; a file is named as it was given.
    QStringList paths;
    for (const std::string& name : options.files) {
        const QString path = QFile::decodeName(name.c_str());
        if (QFileInfo(path).isDir()) {
            paths.append(orvenna::ReportsInFolder(path));
        } else {
            paths.append(path);
        }
    }
    const orvenna::ClassCheck check =
        orvenna::CheckClass(orvenna::HandInFiles(paths, orvenna::NamedAsGiven::Yes), list);
    std::string out;
    switch (options.format) {
    case orvenna::VerdictFormat::Tsv:
        out = orvenna::ClassTableTsv(check, English);
        break;
    case orvenna::VerdictFormat::Json:
        out = orvenna::ClassTableJson(check, English);
        break;
    case orvenna::VerdictFormat::Lines:
        out = orvenna::ClassTableLines(check, English);
        break;
    }
    if (!WriteAll(stdout, out)) {
        PrintLine(stderr, "orvenna-report: the verdicts could not be written");
        return kNotAReport;
    }
    return orvenna::ClassStatus(check);
}

} // namespace

int main(int argc, char** argv) {
    // Under a file size limit a write then fails like one to a full disk, and is reported as
    // such, instead of ending the program halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    QtMessageHandler qtsOwn = qInstallMessageHandler(LeaveOutTheLocaleWarning);
    QtsOwnHandler() = qtsOwn;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const orvenna::ParsedOptions parsed = orvenna::ParseReportOptions(args);
    const auto* asked = std::get_if<orvenna::ReportOptions>(&parsed);
    // Only a lab sheet needs Qt Gui, and it is drawn on the offscreen platform, so that the
    // program asks for no display; everything else runs on Qt Core alone. Qt Gui is shown the
    // program's name only: it would take an argument such as -platform for its own.
    int guiArgc = 1;
    std::unique_ptr<QCoreApplication> application;
    if (asked != nullptr && asked->sheetPath && !asked->help && !asked->version) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(guiArgc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("orvenna-report"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVENNA_VERSION));
    orvenna::InstallEnglishTranslation();

    if (const auto* error = std::get_if<orvenna::OptionsError>(&parsed)) {
        PrintLine(stderr, "orvenna-report: " + error->message);
        return kBadArguments;
    }
    const auto& options = std::get<orvenna::ReportOptions>(parsed);
    if (options.help) {
        return WriteAll(stdout, orvenna::ReportUsage()) ? kDone : kNotWritten;
    }
    if (options.version) {
        const std::string version = "orvenna-report " ORVENNA_VERSION "\n";
        return WriteAll(stdout, version) ? kDone : kNotWritten;
    }
    if (options.verify) {
        return Verify(options);
    }
    if (options.rosterPath) {
        return Assign(options);
    }
    return Report(options);
}
