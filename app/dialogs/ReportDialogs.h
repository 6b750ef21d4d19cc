#pragma once

#include "app/dialogs/Dialogs.h"

#include <QFileDialog>
#include <QPointer>

class QWidget;

namespace orvenna {

// Where reports are saved and opened at first: ~/Saved when the user keeps one (the program
// never creates it), otherwise the home folder.
QString ReportFolder();

// The window's own dialogs: Qt's message box and file dialogs over the window. The report
// dialogs are made when first used and kept: the save dialog offers the last name chosen
// again, and the open dialog starts where the save dialog stands.
class ReportDialogs : public Dialogs {
public:
    explicit ReportDialogs(QWidget* window);

    void ShowMessage(const QString& text) override;
    QString AskReportSaveName() override;
    QString AskReportOpenName() override;
    QString AskPictureSaveName(PictureKind kind) override;
    QStringList AskReportOpenNames() override;
    QString AskReportFolderName() override;
    QString AskAssignmentListName() override;
    QString AskTableSaveName() override;
    QString AskRosterName() override;
    QString AskHandOutSaveName() override;
    QString AskSheetSaveName(const QString& suggested) override;
    void PrintWithPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override;

private:
    // A file dialog for reports, with the "Orvenna (*.ORV)" filter, starting in ReportFolder().
    QFileDialog* NewReportDialog(const QString& name, QFileDialog::AcceptMode acceptMode,
                                 QFileDialog::FileMode fileMode);

    QWidget* window_;
    QPointer<QFileDialog> saveDialog_; // SaveDialog
    QPointer<QFileDialog> openDialog_; // OpenDialog
    QString lastSavedName_;
};

} // namespace orvenna
