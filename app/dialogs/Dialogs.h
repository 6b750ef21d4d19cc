#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;

namespace orvenna {

enum class PictureKind { Png, Svg };

// Everything the window asks the user in a modal dialog. The window is given one: the real
// dialogs by default, a recording stand-in in the tests.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Shows a message in a modal box with one OK button and returns when it is closed.
    virtual void ShowMessage(const QString& text) = 0;
    // The name of a file to save a report in, or an empty text when the user cancelled.
    virtual QString AskReportSaveName() = 0;
    // The name of a report to open, or an empty text when the user cancelled.
    virtual QString AskReportOpenName() = 0;
    // The name of a file to save the chart in as a picture of the kind, or an empty text.
    virtual QString AskPictureSaveName(PictureKind kind) = 0;
    // For a class's check: the reports handed in, a folder of them, the assignment list and
    // the file the table is exported to; each empty when the user cancelled.
    virtual QStringList AskReportOpenNames() = 0;
    virtual QString AskReportFolderName() = 0;
    virtual QString AskAssignmentListName() = 0;
    virtual QString AskTableSaveName() = 0;
    // For handing out the variants: the roster read, and the file the list is saved in.
    virtual QString AskRosterName() = 0;
    virtual QString AskHandOutSaveName() = 0;
    // The name of a PDF file to save the lab sheet in, `suggested` offered; empty when
    // cancelled.
    virtual QString AskSheetSaveName(const QString& suggested) = 0;
    // Qt's print preview of what `paint` draws on `printer`, from which the user prints it, or
    // does not.
    virtual void PrintWithPreview(QPrinter& printer,
                                  const std::function<void(QPrinter*)>& paint) = 0;
};

} // namespace orvenna
