// orvenna-report: one run, its chi-square check and its report, as the window makes them,
// without the window; or the check of saved reports.

#include "DrawReplay.h"
#include "LabCaptions.h"
#include "LabSession.h"
#include "LocaleSeparator.h"
#include "RepeatedExperiment.h"
#include "ReportFile.h"
#include "ReportOptions.h"
#include "ResultJson.h"
#include "VerdictText.h"

#include <QCoreApplication>
#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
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
// carries the program's own messages only, so that one warning is left out.
void LeaveOutTheLocaleWarning(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("Detected locale \""))) {
        return;
    }
    if (QtsOwnHandler() != nullptr) {
        QtsOwnHandler()(type, context, message);
    } else {
        std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
    }
}

constexpr int kDone = 0;
constexpr int kNotWritten = 1;
constexpr int kBadArguments = 2;

// --verify's statuses: every file consistent; some file differs; some file no report.
constexpr int kAllConsistent = 0;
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
    orvenna::RepeatedExperiment repeat(start,
                                       {options.repeat.value_or(1), options.mCount,
                                        options.testCount, rejectText, separator, options.check});
    repeat.Advance(repeat.Total());
    const orvenna::LabSession& session = repeat.Finished();
    if (options.check) {
        const auto& check = session.Check();
        // The window shows this in a box and goes on; so does the report here.
        if (check && !check->message.empty()) {
            PrintLine(stderr, check->message);
        }
    }
    const std::string report = *session.ReportBytes(rejectText);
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
        const std::string json = options.repeat
                                     ? orvenna::RepeatJson(repeat.Summary(), session, rejectText)
                                     : orvenna::ResultJson(session, rejectText);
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

// One line per file on standard output, in the order given. A status never goes down: a file
// that is no report outweighs one that differs.
int Verify(const std::vector<std::string>& files) {
    int status = kAllConsistent;
    std::string lines;
    for (const std::string& name : files) {
        const auto read = orvenna::ReadReportFile(QFile::decodeName(name.c_str()));
        std::string text;
        if (const auto* error = std::get_if<orvenna::FileReadError>(&read)) {
            text = orvenna::UnreadableText(error->message.toStdString());
            status = kNotAReport;
        } else {
            // Each file in a session of its own: nothing of one report reaches the next.
            orvenna::LabSession session(0);
            const orvenna::ReportVerdict verdict = session.OpenReport(std::get<std::string>(read));
            text = orvenna::VerdictText(verdict);
            status = std::max(status, orvenna::VerdictStatus(verdict));
        }
        lines += name + ": " + text + "\n";
    }
    if (!WriteAll(stdout, lines)) {
        PrintLine(stderr, "orvenna-report: the verdicts could not be written");
        return kNotAReport;
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    // Under a file size limit a write then fails like one to a full disk, and is reported as
    // such, instead of ending the program halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    QtMessageHandler qtsOwn = qInstallMessageHandler(LeaveOutTheLocaleWarning);
    QtsOwnHandler() = qtsOwn;
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvenna-report"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVENNA_VERSION));

    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const orvenna::ParsedOptions parsed = orvenna::ParseReportOptions(args);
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
        return Verify(options.files);
    }
    return Report(options);
}
