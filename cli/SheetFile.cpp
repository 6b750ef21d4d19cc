/*
 * Makes a session's lab sheet as a PDF: the options' values come first, and the environment, the
 * system locale and the clock fill in what they leave out. SheetOf turns this input into a sheet,
 * which is written with a function that words its texts in the chosen language.
 */
#include "cli/SheetFile.h"

#include "lab/qt/LabLanguage.h"
#include "lab/qt/ShownText.h"
#include "lab/sheet/LabSheet.h"
#include "print/SheetPdf.h"

#include <QDate>
#include <QFile>
#include <QLocale>

namespace orvenna {
namespace {

// The paper of the locale's region: LC_ALL, then LC_PAPER, then LANG, as the C library reads
// them.
Paper LocalePaper() {
    // The first variable that is not empty decides alone: with LC_ALL empty and LC_PAPER set, LANG
    // is never read.
    for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty()) {
            return PaperOfRegion(RegionOfLocale(value.toStdString()));
        }
    }
    return Paper::A4;
}

SheetDate Today() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

} // namespace

bool WriteSheetFile(const LabSession& session, const ReportOptions& options) {
    const SheetInput input{options.studentName.value_or(std::string()),
                           options.studentGroup.value_or(std::string()),
                           options.sheetDate.value_or(Today()), ChartMode::Polygons,
                           options.paper.value_or(LocalePaper())};
    const std::optional<LabSheet> sheet = SheetOf(session, input);
    // Without a sheet nothing is written, and the caller gets the same false as for a failed
    // write.
    if (!sheet) {
        return false;
    }
    // The dereference relies on sheetLanguage holding a name that LanguageNamed knows.
    const Language language = options.sheetLanguage
                                  ? *LanguageNamed(QString::fromStdString(*options.sheetLanguage))
                                  : PreferredLanguage(QLocale::system().uiLanguages());
    // The program's English is installed; Russian is the texts' own.
    const SheetWords words = [language](const LabText& text) {
        return language == Language::English ? Shown(text) : Utf8(SourceText(text));
    };
    // The path must be set; Report tests it before calling.
    return WriteSheetPdf(*sheet, words, QFile::decodeName(options.sheetPath->c_str()));
}

} // namespace orvenna
