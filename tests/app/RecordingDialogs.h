#pragma once

#include "app/Main_Form.h"
#include "app/dialogs/Dialogs.h"

#include <QList>
#include <QPrinter>
#include <QStringList>

#include <functional>
#include <memory>

namespace orvenna::testing_support {

// Stands in for the window's dialogs: records every message and answers every question with
// what the test has set (by default: cancelled).
class RecordingDialogs : public Dialogs {
public:
    QStringList messages;
    QList<PictureKind> picturesAsked;
    // Runs after a message is recorded, as if the user did something while the box was up.
    std::function<void(const QString& text)> onMessage;
    std::function<QString()> reportSaveName = [] { return QString(); };
    std::function<QString()> reportOpenName = [] { return QString(); };
    QString pictureSaveName;
    QStringList reportOpenNames;
    QString reportFolderName;
    QString assignmentListName;
    QString tableSaveName;
    QString rosterName;
    QString handOutSaveName;
    QString sheetSaveName;
    QStringList sheetNamesSuggested;
    // Where a print is put as a PDF file, as if the user printed from the preview to a file;
    // none: the user closed the preview.
    QString printedPdf;
    int printsAsked = 0;

    void ShowMessage(const QString& text) override {
        messages.append(text);
        if (onMessage) {
            onMessage(text);
        }
    }
    QString AskReportSaveName() override { return reportSaveName(); }
    QString AskReportOpenName() override { return reportOpenName(); }
    QString AskPictureSaveName(PictureKind kind) override {
        picturesAsked.append(kind);
        return pictureSaveName;
    }
    QStringList AskReportOpenNames() override { return reportOpenNames; }
    QString AskReportFolderName() override { return reportFolderName; }
    QString AskAssignmentListName() override { return assignmentListName; }
    QString AskTableSaveName() override { return tableSaveName; }
    QString AskRosterName() override { return rosterName; }
    QString AskHandOutSaveName() override { return handOutSaveName; }
    QString AskSheetSaveName(const QString& suggested) override {
        sheetNamesSuggested.append(suggested);
        return sheetSaveName;
    }
    void PrintWithPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override {
        ++printsAsked;
        if (!printedPdf.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printedPdf);
            paint(&printer);
        }
    }
};

// Gives the window a recording stand-in for its dialogs; the window owns it.
inline RecordingDialogs& RecordDialogsOf(TMainForm& window) {
    auto dialogs = std::make_unique<RecordingDialogs>();
    RecordingDialogs& recording = *dialogs;
    window.SetDialogs(std::move(dialogs));
    return recording;
}

} // namespace orvenna::testing_support
